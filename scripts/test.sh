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
  ctest --preset release
fi
if wants lint; then
  scripts/lint.sh
fi
if wants sanitizers; then
  cmake --preset sanitize >/dev/null
  cmake --build --preset sanitize
  ctest --preset sanitize
fi
