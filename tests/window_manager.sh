# A window manager on the X server the tests run on, as a desktop has one:
# full screen and maximising need it. Sets wm to its process id; fails,
# saying so, where it has not taken over the screen within 30 seconds.
# shellcheck shell=bash
start_window_manager() {
  openbox >/dev/null 2>&1 &
  wm=$!
  # Until it has taken over the screen: a window mapped before is taken over
  # late, if at all. On a busy machine that can take seconds.
  for _ in $(seq 300); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    kill -0 "$wm" 2>/dev/null || break
    sleep 0.1
  done
  echo "FAIL: the window manager (openbox) did not take over the screen"
  return 1
}
