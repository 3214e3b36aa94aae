# A window manager on the X server the tests run on, as a desktop has one:
# full screen and maximising need it. Sets wm to its process id; fails,
# saying so and what the manager said, where it has not taken over the
# screen within 30 seconds.
# shellcheck shell=bash
start_window_manager() {
  local said tries=3
  said=$(mktemp)
  openbox >"$said" 2>&1 &
  wm=$!
  # Until it has taken over the screen: a window mapped before is taken over
  # late, if at all. On a busy machine that can take seconds. One that ends
  # at once (seen on a freshly started server) is started again.
  for _ in $(seq 300); do
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
      rm -f "$said"
      return 0
    fi
    if ! kill -0 "$wm" 2>/dev/null; then
      tries=$((tries - 1))
      [ "$tries" -gt 0 ] || break
      openbox >"$said" 2>&1 &
      wm=$!
    fi
    sleep 0.1
  done
  echo "FAIL: the window manager (openbox) did not take over the screen: $(tail -n 3 "$said")"
  rm -f "$said"
  return 1
}
