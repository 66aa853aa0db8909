#!/usr/bin/env bash
# check_library.sh LIBRARY
# The library exports one symbol, needs only the C library, and is never unmapped.
set -euo pipefail

fail() {
    echo "$1" >&2
    exit 1
}

exported=$(nm --dynamic --defined-only --format=just-symbols "$1")
[[ $exported == brisvane_library_init ]] || fail "It exports: $exported"

dynamic=$(readelf --dynamic "$1")
others=$(grep NEEDED <<<"$dynamic" | grep -vE '\[(libc|libm|ld-linux[^.]*)\.so' || true)
[[ -z $others ]] || fail "It needs: $others"
[[ $dynamic == *NODELETE* ]] || fail "It can be unloaded under its own threads."
