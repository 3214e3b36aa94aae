#!/usr/bin/env bash
# Runs a command against a PulseAudio server of its own, whose one sink is a
# null sink: what is played there can be recorded from its monitor
# (@DEFAULT_MONITOR@). The sink takes the program's own format (16-bit mono
# at 48 kHz), so that a recording at that format holds the samples as
# played, unchanged. The server lives in a fresh directory, answers only
# there, and is stopped by its process id however the command ends.
#
#   with_private_pulse.sh COMMAND [ARGUMENT ...]
#
# The command sees PULSE_SERVER, PULSE_COOKIE and XDG_RUNTIME_DIR pointing at
# that server.
set -uo pipefail

dir=$(mktemp -d)
server_pid=
cleanup() {
  if [ -n "$server_pid" ]; then
    kill "$server_pid" 2>/dev/null
    wait "$server_pid" 2>/dev/null
  fi
  rm -rf "$dir"
}
trap cleanup EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

chmod 700 "$dir"
mkdir -m 700 "$dir/runtime" "$dir/home"
socket=$dir/runtime/pulse/native

# HOME and XDG_RUNTIME_DIR keep the cookie, socket and state files out of the
# real ones. Without DISPLAY and a session bus the server cannot start a
# D-Bus daemon of its own, which would outlive it. Run as root, it warns that
# it is meant for a user session and carries on.
env -u DISPLAY -u WAYLAND_DISPLAY \
  HOME="$dir/home" XDG_RUNTIME_DIR="$dir/runtime" DBUS_SESSION_BUS_ADDRESS=disabled: \
  pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --log-target=stderr \
  -L "module-null-sink sink_name=fourier_test format=s16le channels=1 rate=48000" \
  -L "module-native-protocol-unix socket=$socket" \
  2>"$dir/server.log" &
server_pid=$!

# The server's cookie, so that no client makes one in the real home.
export PULSE_SERVER=unix:$socket PULSE_COOKIE=$dir/home/.config/pulse/cookie
for _ in $(seq 100); do
  pactl info >/dev/null 2>&1 && break
  if ! kill -0 "$server_pid" 2>/dev/null; then
    echo "the private PulseAudio server did not start:" >&2
    cat "$dir/server.log" >&2
    exit 1
  fi
  sleep 0.1
done
if ! pactl info >/dev/null 2>&1; then
  echo "the private PulseAudio server does not answer:" >&2
  cat "$dir/server.log" >&2
  exit 1
fi

XDG_RUNTIME_DIR="$dir/runtime" "$@"
