#!/usr/bin/env bash
# Builds the program alone, without tests, benchmarks or the screenshot
# maker, in build-program/ (the preset "program"). Quiet: the output is shown
# only if the build fails. Once configured it goes straight to the build, which
# Ninja finds has nothing to do in a few hundredths of a second. Arguments go
# to cmake --build (e.g. --target fourier-synthese).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=build-program
mkdir -p "$dir"
if ! { { [ -f "$dir/CMakeCache.txt" ] ||
  cmake --preset program; } &&
  cmake --build --preset program "$@"; } >"$dir/build.log" 2>&1; then
  cat "$dir/build.log" >&2
  echo "The build failed; its output is above and in $dir/build.log." >&2
  exit 1
fi
