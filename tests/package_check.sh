#!/usr/bin/env bash
# Makes the Debian package from a build directory and checks it as a school's
# IT person would meet it: its control fields and owners, lintian, and its
# contents unpacked with dpkg -x, never installed. The unpacked program is
# started from each Exec line of its desktop entry on a real X server (run
# under xvfb-run, with a window manager for the full screen), as a launcher
# would, and ended with Alt+E.
set -euo pipefail
build=$1
name=$2
version=$3
id=$4
module=$5
here=$(dirname "$0")
scratch=$(mktemp -d)
wm=
trap '[ -z "$wm" ] || kill "$wm"; rm -rf "$scratch"' EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}

cpack --config "$build/CPackConfig.cmake" -B "$scratch" >"$scratch/cpack.log" 2>&1 ||
  fail "cpack: $(cat "$scratch/cpack.log")"
deb=$scratch/${name}_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no $(basename "$deb") among: $(ls "$scratch")"

field() { dpkg-deb -f "$deb" "$1"; }
# The package names in a relation field such as Depends.
names() { field "$1" | tr ',|' '\n\n' | awk '{ print $1 }'; }
[ "$(field Package)" = "$name" ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
for f in Maintainer Section Priority Homepage Description; do
  [ -n "$(field "$f")" ] || fail "no $f field"
done
# Found from the binary's libraries, and named by the project.
for p in libc6 libqt6widgets6 $("$here/../scripts/install-deps.sh" --list run); do
  names Depends | grep -qx "$p" || fail "Depends lacks $p: $(field Depends)"
done
for p in $("$here/../scripts/install-deps.sh" --list recommended); do
  names Recommends | grep -qx "$p" || fail "Recommends lacks $p: $(field Recommends)"
done
owners=$(dpkg-deb -c "$deb" | awk '$2 != "root/root"')
[ -z "$owners" ] || fail "entries not owned by root: $owners"

status=0
findings=$(lintian --fail-on error "$deb" 2>&1) || status=$?
grep -v 'running with root privileges' <<<"$findings" || true
[ "$status" -eq 0 ] || fail "lintian reports errors"

root=$scratch/root
dpkg -x "$deb" "$root"
[ "$(ls "$root")" = usr ] || fail "files outside /usr: $(ls "$root")"
"$here/tree_check.sh" "$root/usr" "$name" "$id" "$module"

desktop=$root/usr/share/applications/$id.desktop
wm_class=$(sed -n 's/^StartupWMClass=//p' "$desktop")
mapfile -t execs < <(sed -n 's/^Exec=//p' "$desktop")
# shellcheck source=window_manager.sh
source "$here/window_manager.sh"
start_window_manager
screen_width=$(xdpyinfo | sed -n 's/ *dimensions: *\([0-9]*\)x.*/\1/p')
width_of() { xdotool getwindowgeometry "$1" | sed -n 's/ *Geometry: \([0-9]*\)x.*/\1/p'; }
widths=()
for exec in "${execs[@]}"; do
  read -ra command <<<"$exec"
  PATH="$root/usr/bin:$PATH" "${command[@]}" &
  pid=$!
  win=$(timeout 10 xdotool search --sync --onlyvisible --pid "$pid" | head -n 1) || true
  [ -n "$win" ] || fail "Exec=$exec: no window appeared"
  class=$(xprop -id "$win" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = ".*", "\(.*\)"$/\1/p')
  [ "$class" = "$wm_class" ] || fail "Exec=$exec: window class \"$class\", the desktop entry says \"$wm_class\""
  # A full-screen window takes a moment to grow.
  for _ in $(seq 20); do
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
  LANGUAGE=$language PATH="$root/usr/bin:$PATH" "$name" &
  pid=$!
  win=$(timeout 10 xdotool search --sync --onlyvisible --pid "$pid" | head -n 1) || true
  [ -n "$win" ] || fail "LANGUAGE=$language: no window appeared"
  shown=$(xprop -id "$win" _NET_WM_NAME | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p')
  [[ $shown == "$title    "* ]] || fail "LANGUAGE=$language: the title is \"$shown\""
  xdotool windowfocus --sync "$win" key alt+e
  wait "$pid" || fail "LANGUAGE=$language: exit status $?"
  echo "PASS LANGUAGE=$language: $shown"
done
echo "PASS package $(basename "$deb")"
