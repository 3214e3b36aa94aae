#!/usr/bin/env bash
# The real program under valgrind on a real X server (run under xvfb-run):
# start, one "Darstellen" per option, then "Exit". Any memory error or
# definite leak fails the run.
set -uo pipefail
program=$1
suppressions=$2

logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
valgrind --error-exitcode=1 --errors-for-leak-kinds=definite --leak-check=full \
  --suppressions="$suppressions" --log-file="$logs/%p.log" \
  "$program" &
pid=$!
log="$logs/$pid.log"

win=$(timeout 120 xdotool search --sync --onlyvisible --name '^Satz von Fourier    ' | head -n 1)
if [ -z "$win" ]; then
  echo "FAIL: no window appeared"
  kill "$pid" 2>/dev/null
  cat "$log"
  exit 1
fi
# The options stand at 24, 56, 88, 120, 152, 240 and 272 px; "Darstellen" at 400.
for y in 36 68 100 132 164 252 284; do
  xdotool mousemove --window "$win" 520 "$y" click 1
  xdotool mousemove --window "$win" 596 400 click 1
done
xdotool mousemove --window "$win" 672 452 click 1 # "Exit"

if ! timeout 120 tail --pid="$pid" -f /dev/null; then
  echo "FAIL: the program did not end"
  kill "$pid" 2>/dev/null
  exit 1
fi
wait "$pid"
status=$?
grep -E 'ERROR SUMMARY|definitely lost|indirectly lost' "$log"
if [ "$status" -ne 0 ]; then
  echo "FAIL: exit status $status"
  cat "$log"
  exit 1
fi
echo "PASS valgrind session"
