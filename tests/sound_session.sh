#!/usr/bin/env bash
# The real program on a real X server (run under xvfb-run) and a sound server
# of its own (run under with_private_pulse.sh), used as a teacher would:
# "mit     (1/5)² sin(5x)" chosen and drawn, Ctrl+H, and what the server
# plays is recorded from its null sink's monitor and must be the sum of
# three terms.
#
#   sound_session.sh WINDOW_POINTS PROGRAM TONE_CHECK   (WINDOW_POINTS: the build's window_points.sh)
set -uo pipefail
# shellcheck disable=SC1090
source "$1"
program=$2
tone_check=$3
rate=48000
terms=3
option=$(option_of $terms) || exit 1

dir=$(mktemp -d)
parec_pid=
program_pid=
cleanup() {
  for pid in $parec_pid $program_pid; do
    kill "$pid" 2>/dev/null
  done
  rm -rf "$dir"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}

# An idle null sink takes a moment before its monitor delivers: record first,
# and wait until the recording has begun.
parec --raw --format=s16le --channels=1 --rate=$rate --latency-msec=20 \
  --device=@DEFAULT_MONITOR@ >"$dir/recording.raw" &
parec_pid=$!
for _ in $(seq 100); do
  [ -s "$dir/recording.raw" ] && break
  sleep 0.1
done
[ -s "$dir/recording.raw" ] || fail "the monitor records nothing"

"$program" &
program_pid=$!
win=$(timeout 10 xdotool search --sync --onlyvisible --name '^Satz von Fourier    ' | head -n 1)
[ -n "$win" ] || fail "no window appeared"
xdotool mousemove --window "$win" "${option_x[option]}" "${option_y[option]}" click 1
xdotool mousemove --window "$win" "${darstellen[@]}" click 1
xdotool key ctrl+h
sleep 2.5 # the sound lasts 1.5 s

kill "$parec_pid"
wait "$parec_pid" 2>/dev/null
parec_pid=
"$tone_check" "$dir/recording.raw" "$terms" || fail "what was heard is not the sum of $terms terms"

xdotool key alt+e
timeout 10 tail --pid="$program_pid" -f /dev/null || fail "the program did not end"
wait "$program_pid" || fail "exit status $?"
program_pid=
echo "PASS Ctrl+H plays the sum of $terms terms"
