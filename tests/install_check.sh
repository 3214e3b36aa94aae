#!/usr/bin/env bash
# Installs the build into a scratch prefix, as someone building it themselves
# would with cmake --install, and checks what lands there.
set -euo pipefail
build=$1
name=$2
id=$3
shift 3
modules=("$@") # each relative to the program's folder
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
"$(dirname "$0")/tree_check.sh" install "$prefix" "$name" "$id" "${modules[@]}"
