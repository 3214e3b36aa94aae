#!/usr/bin/env bash
# Builds the program alone, without tests, benchmarks or the screenshot
# maker, in build-program/. Quiet: the output is shown only if the build
# fails. Ninja, because it finds nothing to do in a few hundredths of a
# second where make takes one. Arguments go to cmake --build (e.g. --target
# fourier-synthese).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=build-program
mkdir -p "$dir"
if ! { { [ -f "$dir/CMakeCache.txt" ] ||
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DFOURIER_BENCHMARKS=OFF; } &&
  cmake --build "$dir" -j2 "$@"; } >"$dir/build.log" 2>&1; then
  cat "$dir/build.log" >&2
  echo "The build failed; its output is above and in $dir/build.log." >&2
  exit 1
fi
