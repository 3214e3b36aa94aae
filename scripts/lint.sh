#!/usr/bin/env bash
# Fails on any formatting or clang-tidy finding in the project's own sources.
# Needs build/compile_commands.json (scripts/build.sh makes it).
set -euo pipefail
cd "$(dirname "$0")/.."

# The sources keep the layout of clang-format 14 (Debian 12's). Later versions
# lay out a few constructs differently, so only that one judges it.
format_version=$(clang-format --version | sed -n 's/.*version \([0-9]*\)\..*/\1/p')
if [ "$format_version" = 14 ]; then
  mapfile -t sources < <(git ls-files '*.cpp' '*.h' | grep -v '^data/')
  clang-format --dry-run --Werror "${sources[@]}"
else
  echo "format: left to clang-format 14, whose layout the sources keep (this is clang-format $format_version)"
fi

mapfile -t units < <(git ls-files '*.cpp')
run-clang-tidy -p build -j2 -quiet "${units[@]}" >build/clang-tidy.log 2>&1 || {
  grep -E 'warning:|error:' build/clang-tidy.log || cat build/clang-tidy.log
  echo "clang-tidy found problems (full log: build/clang-tidy.log)"
  exit 1
}
echo "format and lint: clean"
