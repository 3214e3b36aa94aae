#!/usr/bin/env bash
# The real program on a real X server (run under xvfb-run), driven as a user
# would drive it: it opens where it should, "Darstellen" is clicked with
# "15 Terme" chosen, and then Alt+E, a click on "Exit", or Return or keypad
# Enter with the focus moved on to "Exit" ends it with status 0.
#
#   real_session.sh WINDOW_POINTS PROGRAM   (WINDOW_POINTS: the build's window_points.sh)
set -uo pipefail
# shellcheck disable=SC1090
source "$1"
program=$2
failures=0
fifteen=$(option_of 15) || exit 1

session() {
  local how=$1
  "$program" &
  local pid=$!
  local win
  win=$(timeout 10 xdotool search --sync --onlyvisible --name '^Satz von Fourier    ' | head -n 1)
  if [ -z "$win" ]; then
    echo "FAIL $how: no window appeared"
    kill "$pid" 2>/dev/null
    failures=$((failures + 1))
    return
  fi
  local geometry
  geometry=$(xdotool getwindowgeometry "$win" | tr -d ' ' | paste -sd' ')
  case "$geometry" in
    *Position:62,57*Geometry:705x476*) ;;
    *) echo "FAIL $how: window at $geometry, expected 705x476 at 62,57"; failures=$((failures + 1)) ;;
  esac
  # A drawing run first, so that the program ends after real use.
  xdotool mousemove --window "$win" "${option_x[fifteen]}" "${option_y[fifteen]}" click 1
  xdotool mousemove --window "$win" "${darstellen[@]}" click 1
  case $how in
    alt-e) xdotool key alt+e ;;
    click-exit) xdotool mousemove --window "$win" "${exit_button[@]}" click 1 ;;
    return-on-exit) xdotool key Tab Return ;;
    keypad-enter-on-exit) xdotool key Tab KP_Enter ;;
  esac
  if ! timeout 10 tail --pid="$pid" -f /dev/null; then
    echo "FAIL $how: the program did not end"
    kill "$pid" 2>/dev/null
    failures=$((failures + 1))
    return
  fi
  wait "$pid"
  local status=$?
  if [ "$status" -ne 0 ]; then
    echo "FAIL $how: exit status $status"
    failures=$((failures + 1))
  else
    echo "PASS $how"
  fi
}

for how in alt-e click-exit return-on-exit keypad-enter-on-exit; do
  session "$how"
done
[ "$failures" -eq 0 ]
