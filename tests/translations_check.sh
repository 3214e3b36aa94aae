#!/usr/bin/env bash
# Each translation is complete and current: lupdate, run on a copy of each
# .ts file against today's sources, finds no text without its translation
# and none that the sources no longer have.
# Usage: translations_check.sh LUPDATE PROJECT_CMAKE PROJECT_SCRIPT TS_FILE...
# with the options the project gives lupdate in FOURIER_LUPDATE_OPTIONS.
set -euo pipefail
lupdate=$1
project_cmake=$2
project_script=$3
shift 3

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cmake -DIN_FILE="$project_cmake" -DOUT_FILE="$scratch/project.json" -P "$project_script"

status=0
for ts in "$@"; do
  copy=$scratch/$(basename "$ts")
  cp "$ts" "$copy"
  # shellcheck disable=SC2086 # a list of options
  "$lupdate" -silent $FOURIER_LUPDATE_OPTIONS -project "$scratch/project.json" -ts "$copy"
  if ! cmp -s "$ts" "$copy"; then
    echo "$(basename "$ts") is not up to date with the sources; run: cmake --build build --target update_translations" >&2
    diff -u "$ts" "$copy" >&2 || true
    status=1
  fi
  if grep -n -E 'type="(unfinished|vanished|obsolete)"' "$copy" >&2; then
    echo "$(basename "$ts") has texts without a translation, or translations of texts gone (above)" >&2
    status=1
  fi
done
exit $status
