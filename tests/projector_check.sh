#!/usr/bin/env bash
# The projector's start on screens of several sizes: the real program with
# the full-screen option on an Xvfb screen of each size, under a window
# manager, as a launcher starts it. The window must fill the screen, and
# "Exit" must be where the whole layout, enlarged to fit and centred, puts
# it: a click there ends the program with status 0.
#
#   projector_check.sh WINDOW_POINTS PROGRAM OPTION   (WINDOW_POINTS: the build's window_points.sh)
set -uo pipefail
points=$1
program=$2
option=$3
here=$(dirname "$0")

if [ "${4-}" != --on-this-screen ]; then
  failures=0
  for size in 800x600 1024x768 1920x1080; do
    xvfb-run -a -s "-screen 0 ${size}x24" "$0" "$points" "$program" "$option" --on-this-screen \
      || failures=$((failures + 1))
  done
  [ "$failures" -eq 0 ]
  exit
fi

# shellcheck disable=SC1090
source "$points"
fail() {
  echo "FAIL $screen: $*"
  exit 1
}
# shellcheck source=window_manager.sh
source "$here/window_manager.sh"
start_window_manager || exit 1
program_pid=
trap 'kill $wm $program_pid 2>/dev/null' EXIT
screen=$(xdpyinfo | sed -n 's/ *dimensions: *\([0-9]*x[0-9]*\) .*/\1/p')

"$program" "$option" &
program_pid=$!
win=$(timeout 10 xdotool search --sync --onlyvisible --name '^Satz von Fourier    ' | head -n 1)
[ -n "$win" ] || fail "no window appeared"
# A full-screen window takes a moment to grow, longer on a busy machine.
for _ in $(seq 200); do
  geometry=$(xdotool getwindowgeometry "$win" | sed -n 's/ *Geometry: //p')
  [ "$geometry" != "$screen" ] || break
  sleep 0.1
done
[ "$geometry" = "$screen" ] || fail "the window is $geometry, not full screen"

# Where a point of the normal layout lands in the enlarged one.
enlarged() {
  awk -v w="${screen%x*}" -v h="${screen#*x}" -v cw="${client[0]}" -v ch="${client[1]}" -v x="$1" -v y="$2" 'BEGIN {
    f = w / cw < h / ch ? w / cw : h / ch
    printf "%d %d\n", int((w - int(cw * f + 0.5)) / 2) + x * f + 0.5, int((h - int(ch * f + 0.5)) / 2) + y * f + 0.5
  }'
}
read -r exit_x exit_y < <(enlarged "${exit_button[@]}")
xdotool mousemove --window "$win" "$exit_x" "$exit_y" click 1
timeout 10 tail --pid="$program_pid" -f /dev/null || fail "a click at $exit_x,$exit_y did not reach \"Exit\""
wait "$program_pid"
status=$?
program_pid=
[ "$status" -eq 0 ] || fail "exit status $status"
echo "PASS $screen: full screen, \"Exit\" at $exit_x,$exit_y"
