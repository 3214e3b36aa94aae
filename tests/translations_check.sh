#!/usr/bin/env bash
# Each translation is complete and current: lupdate, run on a copy of each
# .ts file against today's sources, finds no text without its translation
# and none that the sources no longer have (German's own file, which holds
# the forms of its counted texts alone, for those alone); then each entry
# is as translation_entries.py wants it, which names each one that is not.
# Usage: translations_check.sh LUPDATE SOURCE_LIST OPTION_LIST TS_FILE...
# (OPTION_LIST: lupdate's options, one to a line, as the build runs it)
set -euo pipefail
lupdate=$1
sources=$2
# Texts gone from the sources are kept in the copy, marked, so that they show.
mapfile -t options < <(grep -vx -- -no-obsolete "$3")
shift 3

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0
copies=()
english=
for ts in "$@"; do
  copy=$scratch/$(basename "$ts")
  cp "$ts" "$copy"
  only=()
  case $copy in
    *_de.ts) only=(-pluralonly) ;;
    *_en.ts) english=$copy ;;
  esac
  "$lupdate" -silent "${options[@]}" "${only[@]}" "@$sources" -ts "$copy"
  if grep -n -B2 -E 'type="(unfinished|vanished|obsolete)"' "$copy"; then
    echo "FAIL: $(basename "$ts") lacks the translations above, or has some of texts gone;" \
      "bring it up to date with: cmake --build build --target update_translations"
    status=1
  fi
  copies+=("$copy")
done
if [ -z "$english" ]; then
  echo "FAIL: no English translation among $*"
  exit 1
fi
"$(dirname "$0")/translation_entries.py" "$english" "${copies[@]}" || status=1
exit $status
