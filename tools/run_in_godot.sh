#!/usr/bin/env bash
# run_in_godot.sh ADDON PROJECT [engine arguments...]
# Runs a throw-away copy of a Godot project with the add-on in it, and exits with the engine's status.
set -euo pipefail

addon=$1
project=$2
shift 2
godot=$("$(dirname "$0")/find_godot.sh")

copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp -r "$project/." "$copy"
mkdir -p "$copy/addons" "$copy/.godot"
cp -r "$addon" "$copy/addons/"
# The editor would write this list when it first imports the project.
echo "res://addons/brisvane/brisvane.gdextension" >"$copy/.godot/extension_list.cfg"

"$godot" --path "$copy" "$@"
