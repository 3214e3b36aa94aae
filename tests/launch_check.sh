#!/usr/bin/env bash
# Starts the program as a launcher would, on the X server this runs under
# (xvfb-run), with a window manager for the full screen: from each Exec line
# of its desktop entry, and once in each language it speaks. Each time it
# checks the window and ends the program with Alt+E.
#   launch_check.sh DESKTOP_ENTRY BIN_DIR
set -euo pipefail
desktop=$1
bin=$2
here=$(dirname "$0")
wm=
trap '[ -z "$wm" ] || kill "$wm"' EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}

wm_class=$(sed -n 's/^StartupWMClass=//p' "$desktop")
mapfile -t execs < <(sed -n 's/^Exec=//p' "$desktop")
read -r program _ <<<"${execs[0]}"
# shellcheck source=window_manager.sh
source "$here/window_manager.sh"
start_window_manager || exit 1
screen_width=$(xdpyinfo | sed -n 's/ *dimensions: *\([0-9]*\)x.*/\1/p')
width_of() { xdotool getwindowgeometry "$1" | sed -n 's/ *Geometry: \([0-9]*\)x.*/\1/p'; }
widths=()
for exec in "${execs[@]}"; do
  read -ra command <<<"$exec"
  PATH="$bin:$PATH" "${command[@]}" &
  pid=$!
  win=$(timeout 10 xdotool search --sync --onlyvisible --pid "$pid" | head -n 1) || true
  [ -n "$win" ] || fail "Exec=$exec: no window appeared"
  class=$(xprop -id "$win" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = ".*", "\(.*\)"$/\1/p')
  [ "$class" = "$wm_class" ] || fail "Exec=$exec: window class \"$class\", the desktop entry says \"$wm_class\""
  # A full-screen window takes a moment to grow, longer on a busy machine.
  for _ in $(seq 200); do
    [ "$(width_of "$win")" != "$screen_width" ] || break
    sleep 0.1
  done
  widths+=("$(width_of "$win")")
  xdotool windowfocus --sync "$win" key alt+e
  timeout 10 tail --pid="$pid" -f /dev/null || fail "Exec=$exec: Alt+E did not end the program"
  wait "$pid" || fail "Exec=$exec: exit status $?"
  echo "PASS Exec=$exec: window of class $class, ${widths[-1]} px wide"
done
# The desktop entry's one action is the projector's: the window full screen.
[ "${#widths[@]}" -eq 2 ] && [ "${widths[0]}" -eq 705 ] && [ "${widths[1]}" -eq "$screen_width" ] ||
  fail "the action does not fill the screen ($screen_width px wide): widths ${widths[*]}"
# Each language the program speaks is in the package: the window's title in
# it, as the desktop entry names the program in it.
for spoken in "de:Satz von Fourier:Name[de]" "en:Fourier's Theorem:Name"; do
  IFS=: read -r language title key <<<"$spoken"
  grep -qxF "$key=$title" "$desktop" || fail "the desktop entry lacks $key=$title"
  LANGUAGE=$language PATH="$bin:$PATH" "$program" &
  pid=$!
  win=$(timeout 10 xdotool search --sync --onlyvisible --pid "$pid" | head -n 1) || true
  [ -n "$win" ] || fail "LANGUAGE=$language: no window appeared"
  shown=$(xprop -id "$win" _NET_WM_NAME | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p')
  [[ $shown == "$title    "* ]] || fail "LANGUAGE=$language: the title is \"$shown\""
  xdotool windowfocus --sync "$win" key alt+e
  wait "$pid" || fail "LANGUAGE=$language: exit status $?"
  echo "PASS LANGUAGE=$language: $shown"
done
