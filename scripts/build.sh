#!/usr/bin/env bash
# Configures and builds everything in build/ (a Release build, the preset
# "release" of CMakePresets.json).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset release >/dev/null
cmake --build --preset release
