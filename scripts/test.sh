#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the suite itself,
# the format and lint checks, and the suite again built with AddressSanitizer
# and UndefinedBehaviorSanitizer. Given stages (suite, lint, sanitizers), it
# runs only those, in that order.
set -euo pipefail
cd "$(dirname "$0")/.."

stages=("$@")
[ ${#stages[@]} -gt 0 ] || stages=(suite lint sanitizers)
for stage in "${stages[@]}"; do
  case $stage in
    suite | lint | sanitizers) ;;
    *)
      echo "usage: $0 [suite] [lint] [sanitizers]" >&2
      exit 2
      ;;
  esac
done
wants() { [[ " ${stages[*]} " == *" $1 "* ]]; }

scripts/install-deps.sh build run recommended package test
scripts/build.sh
if wants suite; then
  ctest --test-dir build --output-on-failure -j2
fi
if wants lint; then
  scripts/lint.sh
fi
if wants sanitizers; then
  cmake -S . -B build-asan -DFOURIER_SANITIZE=ON -DFOURIER_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build build-asan -j2
  ASAN_OPTIONS=detect_leaks=1 \
  LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0" \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-asan --output-on-failure -j2
fi
