#!/usr/bin/env bash
# check_interface.sh COMPILER
# Has the engine describe its interface into a temporary folder, and compiles interface_check.cpp against that.
set -euo pipefail

root=$(realpath "$(dirname "$0")/../..")
godot=$(realpath "$("$root/tools/find_godot.sh")")
dump=$(mktemp -d)
trap 'rm -rf "$dump"' EXIT
cd "$dump"
"$godot" --headless --dump-gdextension-interface --dump-extension-api

python3 - >engine_sizes.h <<'PYTHON'
import json

builds = json.load(open("extension_api.json"))["builtin_class_sizes"]
single_precision = next(build for build in builds if build["build_configuration"] == "float_64")
for entry in single_precision["sizes"]:
    print(f"constexpr unsigned long SIZE_OF_{entry['name']} = {entry['size']};")
PYTHON

"$1" -std=c++20 -fsyntax-only -I. -I"$root" -I"$root/client-ext" "$root/tests/engine/interface_check.cpp"
