#!/usr/bin/env bash
# Prints the path of a Godot 4.6 or later: $GODOT, else the one on the PATH, else Debian's, which is unpacked
# once into a cache folder. Nothing is installed, and the machine's own package sources are not touched.
set -euo pipefail

suite=forky # Debian's testing suite; Debian 12 itself only has Godot 3
cache=${XDG_CACHE_HOME:-$HOME/.cache}/brisvane/godot-$suite

fail() {
    echo "No Godot 4.6 or later: $1. Set GODOT to the path of one." >&2
    exit 1
}

is_recent() {
    local version
    version=$("$1" --headless --version 2>/dev/null | tail -n 1) || return 1
    [[ $version =~ ^4\.([0-9]+) ]] && ((BASH_REMATCH[1] >= 6))
}

# Until apt has fetched its lists once it knows no origins, and only a source's release tells that it is Debian's.
debian_mirror() {
    # shellcheck disable=SC2016 # apt expands the field, not the shell
    local targets=(apt-get indextargets --format '$(REPO_URI)') release
    release=$(sed -n 's/^VERSION_CODENAME=//p' /etc/os-release)
    {
        "${targets[@]}" 'Origin: Debian' 'Label: Debian'
        "${targets[@]}" --no-release-info "Release: $release" 'Component: main'
    } | sed -n 1p
}

download_packages() {
    local work=$1 mirror=$2
    mkdir -p "$work"/{lists/partial,cache/archives/partial,none}
    touch "$work/status"
    echo "deb [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror $suite main" >"$work/sources.list"
    local private=(-qq -o "Dir::Etc::sourcelist=$work/sources.list" -o "Dir::Etc::sourceparts=$work/none"
        -o "Dir::State::lists=$work/lists" -o "Dir::Cache=$work/cache" -o "Dir::State::status=$work/status"
        -o "APT::Sandbox::User=$(id -un)" -o Acquire::Retries=3)
    apt-get "${private[@]}" update &&
        apt-get "${private[@]}" install --yes --download-only --no-install-recommends godot
}

# The engine needs a newer C library than the machine has, so it starts through the loader that came with it.
write_launcher() {
    cat >"$1" <<'LAUNCHER'
#!/bin/sh
root=$(dirname "$(readlink -f "$0")")
libraries=$root/usr/lib/x86_64-linux-gnu
exec "$libraries/ld-linux-x86-64.so.2" --library-path "$libraries:$libraries/pulseaudio" "$root/usr/bin/godot" "$@"
LAUNCHER
    chmod +x "$1"
}

unpack_from_debian() {
    command -v apt-get >/dev/null || fail "none is on the PATH, and this machine has no apt-get to fetch one"
    local mirror package
    mirror=$(debian_mirror)
    [[ -n $mirror ]] || fail "apt knows no Debian mirror to fetch one from"

    echo "Unpacking Godot from Debian $suite into $cache" >&2
    mkdir -p "$(dirname "$cache")"
    work=$(mktemp -d "$cache.XXXXXX")
    trap 'rm -rf "$work"' EXIT
    download_packages "$work" "$mirror" >&2 || fail "the download from Debian $suite failed"
    for package in "$work"/cache/archives/*.deb; do dpkg-deb -x "$package" "$work/root"; done
    write_launcher "$work/root/godot"
    is_recent "$work/root/godot" || fail "the one unpacked from Debian $suite does not start"
    mv -T "$work/root" "$cache"
}

if [[ -n ${GODOT:-} ]]; then
    is_recent "$GODOT" || fail "GODOT is '$GODOT', which is too old or does not start"
    command -v "$GODOT"
elif is_recent godot; then
    command -v godot
else
    [[ -x $cache/godot ]] || unpack_from_debian
    echo "$cache/godot"
fi
