#!/usr/bin/env bash
# Makes docs/screenshot.png anew from the real window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
mkdir -p docs
build/tools/screenshot docs/screenshot.png
