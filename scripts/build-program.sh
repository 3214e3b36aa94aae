#!/usr/bin/env bash
# Builds the program alone, without tests, benchmarks or the screenshot
# maker, in build-program/ (the preset "program"). Quiet: the output is shown
# only if the build fails; on a terminal a step count shows how far it has
# got. Once configured it goes straight to the build, which Ninja finds has
# nothing to do in a few hundredths of a second.
#   build-program.sh [--saying SENTENCE] [cmake --build arguments, e.g. --target fourier-synthese]
# SENTENCE goes to stderr once, before a build that has anything to do.
set -euo pipefail
cd "$(dirname "$0")/.."
saying=
if [ "${1-}" = --saying ]; then
  saying=$2
  shift 2
fi
dir=build-program
log=$dir/build.log
mkdir -p "$dir"
: >"$log"

say() {
  [ -z "$saying" ] || echo "$saying" >&2
  saying=
}
# Ninja's output into the log; each of its steps ("[12/85] Building …")
# means there is work, and on a terminal its count replaces the last one.
# Step 0 (re-checking the sources' folders, done every time) is no work.
follow() {
  local line counted=false
  while IFS= read -r line; do
    printf '%s\n' "$line" >>"$log"
    if [[ $line =~ ^\[([1-9][0-9]*/[0-9]+)\] ]]; then
      say
      if [ -t 2 ]; then
        printf '\r[%s]' "${BASH_REMATCH[1]}" >&2
        counted=true
      fi
    fi
  done
  if $counted; then
    printf '\r\033[K' >&2
  fi
}
failed() {
  cat "$log" >&2
  echo "The build failed; its output is above and in $log." >&2
  exit 1
}

if [ ! -f "$dir/CMakeCache.txt" ]; then
  say
  cmake --preset program >>"$log" 2>&1 || failed
fi
cmake --build --preset program "$@" 2>&1 | follow || failed
