# A window manager on the X server the tests run on, as a desktop has one:
# full screen and maximising need it. Sets wm to its process id.
# shellcheck shell=bash
start_window_manager() {
  openbox >/dev/null 2>&1 &
  wm=$!
  # Until it has taken over the screen: windows mapped before are taken over late.
  for _ in $(seq 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return
    sleep 0.1
  done
}
