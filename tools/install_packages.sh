#!/usr/bin/env bash
# install_packages.sh PACKAGE...
# Installs those of the Debian packages that are missing.
set -euo pipefail

if ! command -v apt-get >/dev/null; then
    echo "This machine has no apt-get. Make sure that it has what Debian calls: $*" >&2
    exit 0
fi

missing=()
for package in "$@"; do
    status=$(dpkg-query --show --showformat '${db:Status-Status}' "$package" 2>/dev/null) || true
    [[ $status == installed* ]] || missing+=("$package")
done
((${#missing[@]} > 0)) || exit 0

echo "Installing ${missing[*]}" >&2
apt=(env DEBIAN_FRONTEND=noninteractive apt-get -qq --yes)
((EUID == 0)) || apt=(sudo "${apt[@]}")
# One unreachable source fails the update, although the packages may well be had from another.
"${apt[@]}" update || true
"${apt[@]}" install --no-install-recommends "${missing[@]}" >/dev/null
