#!/usr/bin/env bash
# Installs the Debian packages for the given purposes, only those that are
# missing, so that a machine set up once stays fast. Without root or a sudo
# that can be used here it changes nothing and says what an administrator
# should run. With --list it prints the packages of the given purposes.
set -euo pipefail

# To build the program (its sound module builds against libpulse).
build=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-svg-dev qt6-tools-dev qt6-l10n-tools libpulse-dev)
# To run it, beyond the libraries it links (its package depends on these).
# Qt's own translations, so that its dialogs speak the program's language.
run=(fonts-liberation2 qt6-translations-l10n)
# Used where present: a native window on Wayland desktops (its package recommends these).
recommended=(qt6-wayland)
# To make the Debian package.
package=(dpkg-dev file)
# To run the tests.
test=(
  git fonts-dejavu-core fontconfig libbenchmark-dev hyperfine
  xvfb xauth xdotool x11-utils
  # A window manager, for the window full screen on Xvfb.
  openbox
  desktop-file-utils appstream lintian
  xclip poppler-utils e2fsprogs
  dbus-daemon dbus-bin at-spi2-core
  valgrind clang-format clang-tidy
  # The sound tests play to a private PulseAudio server, record it with
  # parec and read WAV files with sox.
  pulseaudio pulseaudio-utils sox
  # The screen reader a blind pupil uses, speaking through espeak-ng, in
  # the desktop's language.
  orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng locales-all
)

# To check the program on Debian 13 from Debian 12 (scripts/test-debian13.sh).
debian13=(debootstrap)

usage() {
  echo "usage: $0 [--list] PURPOSE... (build, run, recommended, package, test, debian13)" >&2
  exit 2
}

list=false
if [ "${1-}" = --list ]; then
  list=true
  shift
fi
[ $# -gt 0 ] || usage
wanted=()
for purpose in "$@"; do
  case $purpose in
    build | run | recommended | package | test | debian13) ;;
    *) usage ;;
  esac
  group="$purpose[@]"
  wanted+=("${!group}")
done
if $list; then
  printf '%s\n' "${wanted[@]}"
  exit 0
fi

declare -A installed=()
while read -r status name; do
  [ "$status" = installed ] && installed[$name]=1
done < <(dpkg-query -W -f='${db:Status-Status} ${Package}\n' "${wanted[@]}" 2>/dev/null || true)
missing=()
for p in "${wanted[@]}"; do
  [ -n "${installed[$p]-}" ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  as_root=(env)
elif command -v sudo >/dev/null && { sudo -n true 2>/dev/null || [ -t 0 ]; }; then
  as_root=(sudo)
else
  cat >&2 <<MESSAGE
These Debian packages are missing: ${missing[*]}.
Installing them needs root, and this user can neither use sudo here nor is
root. Please ask an administrator to run

  apt-get install --no-install-recommends ${missing[*]}

and then start this command again.
MESSAGE
  exit 1
fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" DEBIAN_FRONTEND=noninteractive apt-get update -q
"${as_root[@]}" DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
