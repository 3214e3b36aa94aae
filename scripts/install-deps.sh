#!/usr/bin/env bash
# Installs the Debian packages for the given purposes, only those that are
# missing, so that a machine set up once stays fast. Without root or a sudo
# that can be used here it changes nothing and says what an administrator
# should run. With --list it prints the packages of the given purposes.
set -euo pipefail

# The package's relations in debian/control: its Build-Depends to build the
# program (less debhelper, which only the package needs), its Depends beyond
# the libraries it links to run it, its Recommends where present.
control=${BASH_SOURCE[0]%/*}/../debian/control
relation() { # FIELD: the package named first in each of its relations
  local line value= inside=false relations r name
  while IFS= read -r line; do
    case $line in
      '#'*) continue ;;
      [![:space:]]*)
        inside=false
        if [[ $line == "$1:"* ]]; then
          inside=true
          line=${line#*:}
        fi
        ;;
    esac
    if $inside; then value+=" $line"; fi
  done <"$control"
  IFS=, read -ra relations <<<"$value"
  for r in "${relations[@]}"; do
    read -r name _ <<<"${r%%[|[(<]*}"
    [[ -z $name || $name == '${'* ]] || echo "$name"
  done
}
mapfile -t build_depends < <(relation Build-Depends)
build=()
package=()
for p in "${build_depends[@]}"; do
  if [ "$p" = debhelper-compat ]; then package+=("$p"); else build+=("$p"); fi
done
# dpkg-buildpackage also wants what every Debian package may build with,
# which Build-Depends never names.
package+=(build-essential)
mapfile -t run < <(relation Depends)
mapfile -t recommended < <(relation Recommends)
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

# Installed: a package of the name, or one that provides it (debhelper
# provides debhelper-compat).
declare -A installed=()
while read -r status name provides; do
  [ "$status" = installed ] || continue
  installed[$name]=1
  IFS=, read -ra provided <<<"$provides"
  for p in "${provided[@]}"; do
    read -r p _ <<<"$p"
    installed[$p]=1
  done
done < <(dpkg-query -W -f='${db:Status-Status} ${Package} ${Provides}\n' 2>/dev/null || true)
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
