#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the suite itself,
# the format and lint checks, and the suite again built with AddressSanitizer
# and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh build run recommended package test
scripts/build.sh
ctest --test-dir build --output-on-failure -j2
scripts/lint.sh

cmake -S . -B build-asan -DFOURIER_SANITIZE=ON -DFOURIER_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-asan -j2
ASAN_OPTIONS=detect_leaks=1 \
LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0" \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j2
