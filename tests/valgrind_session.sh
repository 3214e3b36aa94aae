#!/usr/bin/env bash
# The real program under valgrind on a real X server (run under xvfb-run):
# start, one "Darstellen" per option, then "Exit". Any memory error or
# definite leak fails the run.
#
#   valgrind_session.sh WINDOW_POINTS PROGRAM SUPPRESSIONS   (WINDOW_POINTS: the build's window_points.sh)
set -uo pipefail
# shellcheck disable=SC1090
source "$1"
program=$2
suppressions=$3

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
for k in "${!option_y[@]}"; do
  xdotool mousemove --window "$win" "${option_x[k]}" "${option_y[k]}" click 1
  xdotool mousemove --window "$win" "${darstellen[@]}" click 1
done
xdotool mousemove --window "$win" "${exit_button[@]}" click 1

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
