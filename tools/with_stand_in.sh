#!/usr/bin/env bash
# with_stand_in.sh SERVER [server options...] -- COMMAND [arguments...]
# Runs the command with --server=ADDRESS appended while a stand-in server listens there, and then stops the server.
set -euo pipefail

server=()
while [[ $1 != -- ]]; do
    server+=("$1")
    shift
done
shift

exec 3< <(exec "${server[@]}")
server_pid=$!
trap 'kill "$server_pid" 2>/dev/null || true' EXIT
read -r address <&3 # fails when the server has ended, having said why

"$@" "--server=$address"
