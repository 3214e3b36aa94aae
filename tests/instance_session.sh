#!/usr/bin/env bash
# The real program started again on the same X server (run under xvfb-run),
# with a window manager, as a double click too many or the launcher does it:
# the second start brings the running window to the front (raised, restored
# if minimised, given the focus; full screen with --full-screen) and ends
# with status 0, one start after the other and two at once. Garbage and a
# silent client on the program's socket change nothing and hold nothing up;
# after the first start is killed, a new start opens a window.
#   instance_session.sh PROGRAM TST_INSTANCE
set -uo pipefail
program=$1
helper=$2
here=$(dirname "$0")
failures=0
wm=
other=
running=()
runtime=$(mktemp -d)
cleanup() {
  for pid in "${running[@]}" $other $wm; do
    kill "$pid" 2>/dev/null
  done
  rm -rf "$runtime"
}
trap cleanup EXIT
fail() {
  echo "FAIL $*"
  failures=$((failures + 1))
}
# shellcheck source=window_manager.sh
source "$here/window_manager.sh"
start_window_manager || exit 1

# As a desktop session has it: a private runtime folder; German, for the title.
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime LANGUAGE=de
title='^Satz von Fourier    '
# Waits up to 30 s for COMMAND… to succeed.
until_true() {
  for _ in $(seq 300); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}
windows() { xdotool search --name "$title" 2>/dev/null | wc -l; }
one_window() { [ "$(windows)" -eq 1 ]; }
# The program's window is the active one and the topmost of all.
in_front() {
  [ "$(xdotool getactivewindow 2>/dev/null)" = "$win" ] &&
    xprop -root _NET_CLIENT_LIST_STACKING | grep -qi "$(printf '0x%x$' "$win")"
}
shown() { xdotool search --onlyvisible --name "$title" 2>/dev/null | grep -qx "$win"; }
full_screen() { xdotool getwindowgeometry "$win" | grep -q "Geometry: $screen$"; }
screen=$(xdpyinfo | sed -n 's/ *dimensions: *\([0-9]*x[0-9]*\) .*/\1/p')

# The first start, and its window.
"$program" &
first=$!
running+=("$first")
win=$(timeout 30 xdotool search --sync --onlyvisible --pid "$first" | head -n 1)
[ -n "$win" ] || {
  echo "FAIL: the first start showed no window"
  exit 1
}
# Another program's window in front, as on a desktop.
xmessage -name other "another program" &
other=$!
until_true xdotool search --onlyvisible --classname other >/dev/null || fail "xmessage showed no window"
xdotool windowactivate --sync "$(xdotool search --onlyvisible --classname other | head -n 1)"

# later WHAT [ARGUMENT]: a second start, which must end with status 0.
later() {
  local what=$1
  shift
  timeout 60 "$program" "$@"
  local status=$?
  [ "$status" -eq 0 ] || fail "$what: the second start ended with status $status"
}

later "one start after the other"
if ! until_true in_front; then
  fail "one start after the other: the window is not in front"
elif ! one_window; then
  fail "one start after the other: $(windows) windows"
else
  echo "PASS one start after the other: one window, in front"
fi

xdotool windowminimize --sync "$win"
xdotool windowactivate --sync "$(xdotool search --onlyvisible --classname other | head -n 1)"
later "the window minimised"
if ! until_true shown || ! until_true in_front; then
  fail "the window minimised: not restored and in front"
else
  echo "PASS the window minimised: restored, in front"
fi

later "--full-screen" --full-screen
if ! until_true full_screen; then
  fail "--full-screen: the window is $(xdotool getwindowgeometry "$win" | sed -n 's/ *Geometry: //p'), the screen $screen"
else
  echo "PASS --full-screen: the running window fills the screen"
fi

# Garbage, and a client that says nothing: the window stays as it is, and
# a second start is served meanwhile; the silent client is let go.
socket=$("$helper" --path xcb)
"$helper" --silent "$socket" >"$runtime/silent" &
quiet=$!
running+=("$quiet")
until_true grep -q connected "$runtime/silent" || fail "the silent client did not connect"
answer=$("$helper" --send "$socket" $'hello\n')
[ "$answer" = "answer: " ] || fail "garbage: answered \"$answer\""
answer=$("$helper" --send "$socket" "fourier-synthese-window maximised")
[ "$answer" = "answer: " ] || fail "an unfinished request: answered \"$answer\""
if ! full_screen || ! one_window; then
  fail "garbage changed the window"
fi
xdotool windowactivate --sync "$(xdotool search --onlyvisible --classname other | head -n 1)"
later "beside a silent client"
if ! until_true in_front || ! full_screen || ! one_window; then
  fail "beside a silent client: the window is not in front as it was"
elif ! timeout 30 tail --pid="$quiet" -f /dev/null || ! grep -q closed "$runtime/silent"; then
  fail "the silent client was never let go"
else
  echo "PASS garbage and a silent client: nothing changed, the second start served"
fi

# Killed: its socket stays behind. Two starts at once then make one window.
kill -KILL "$first"
wait "$first" 2>/dev/null
until_true test "$(windows)" -eq 0 || fail "the killed start's window stayed"
"$program" &
one=$!
"$program" &
two=$!
running+=("$one" "$two")
ended() { ! kill -0 "$one" 2>/dev/null || ! kill -0 "$two" 2>/dev/null; }
if ! until_true ended; then
  fail "two starts at once: neither ended"
else
  survivor=$one ended_start=$two
  kill -0 "$one" 2>/dev/null || { survivor=$two ended_start=$one; }
  wait "$ended_start"
  status=$?
  win=$(timeout 30 xdotool search --sync --onlyvisible --pid "$survivor" | head -n 1)
  if [ "$status" -ne 0 ]; then
    fail "two starts at once: the one that ended had status $status"
  elif [ -z "$win" ] || ! one_window; then
    fail "two starts at once: $(windows) windows"
  else
    echo "PASS two starts at once, after the first was killed: one window"
  fi
  # Ended as a user ends it, then killed: a new start opens its window.
  xdotool windowactivate --sync "$win" key alt+e
  timeout 30 tail --pid="$survivor" -f /dev/null || fail "Alt+E did not end the program"
fi
"$program" &
last=$!
running+=("$last")
timeout 30 xdotool search --sync --onlyvisible --pid "$last" >/dev/null || fail "a start after Alt+E showed no window"
kill -KILL "$last"
wait "$last" 2>/dev/null
"$program" &
after=$!
running+=("$after")
if [ -n "$(timeout 30 xdotool search --sync --onlyvisible --pid "$after" | head -n 1)" ]; then
  echo "PASS after the first start was killed, a new start opens a window"
else
  fail "after the first start was killed, a new start opened no window"
fi
[ "$failures" -eq 0 ]
