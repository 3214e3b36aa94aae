#!/usr/bin/env bash
# Checks this checkout on Debian 13 from a Debian 12 machine (as root): makes
# a Debian 13 system with debootstrap (once; kept in $FOURIER_DEBIAN13, by
# default /var/tmp/fourier-synthese-debian13), copies the working tree into
# it and runs the test suite there (scripts/test.sh suite). Given the Debian
# package built on Debian 12, it then installs that package there with
# apt-get, starts it on Xvfb as a launcher would, has Orca read it in German
# and English (tests/orca_check.py), and removes it again.
#   test-debian13.sh [PACKAGE.deb]
set -euo pipefail
cd "$(dirname "$0")/.."
deb=${1-}
[ -z "$deb" ] || deb=$(realpath "$deb")
root=${FOURIER_DEBIAN13:-/var/tmp/fourier-synthese-debian13}
# The archive and any proxy this machine's apt uses (a school's own mirror or
# proxy): the Debian 13 system is made from them and keeps using them.
. /etc/os-release
mirror=$(apt-get indextargets --format '$(REPO_URI)' "Release: $VERSION_CODENAME" 'Identifier: Packages' | head -n 1)
if [ -z "$mirror" ]; then
  echo "This machine's apt names no archive for Debian $VERSION_CODENAME to take Debian 13 from." >&2
  exit 1
fi
proxy=
eval "$(apt-config shell proxy Acquire::http::Proxy)"

if [ "$(id -u)" -ne 0 ]; then
  echo "Making and entering a Debian 13 system takes root; please run $0 as root." >&2
  exit 1
fi
scripts/install-deps.sh debian13

if [ ! -x "$root/usr/bin/apt-get" ]; then
  echo "Making a Debian 13 system in $root"
  rm -rf "$root"
  http_proxy=$proxy debootstrap --variant=minbase trixie "$root" "$mirror" >/var/tmp/debootstrap.log 2>&1 || {
    tail -n 20 /var/tmp/debootstrap.log >&2
    echo "debootstrap could not make a Debian 13 system (its log: /var/tmp/debootstrap.log)." >&2
    exit 1
  }
fi
cp -L /etc/resolv.conf "$root/etc/resolv.conf"
if [ -n "$proxy" ]; then
  echo "Acquire::http::Proxy \"$proxy\";" >"$root/etc/apt/apt.conf.d/01proxy"
else
  rm -f "$root/etc/apt/apt.conf.d/01proxy"
fi

mounted=()
unmount() {
  for ((k = ${#mounted[@]} - 1; k >= 0; k--)); do
    umount -l "${mounted[k]}" || true
  done
}
trap unmount EXIT
mount_in() { # TARGET MOUNT-ARGUMENTS...
  local target=$root/$1
  shift
  mkdir -p "$target"
  mountpoint -q "$target" && return
  mount "$@" "$target"
  mounted+=("$target")
}
# Its root a mount of its own, which a PID namespace with its own /proc
# needs inside (tests/orca_check.py).
mount_in . --bind "$root"
mount_in proc -t proc proc
mount_in dev --bind /dev
mount_in dev/pts --bind /dev/pts
mount_in dev/shm -t tmpfs tmpfs

# The working tree as it stands, without builds: what git tracks and what it
# would add, and the repository itself (the lint lists its files with git).
rm -rf "$root/src"
mkdir -p "$root/src"
{
  git ls-files -z --cached --others --exclude-standard
  printf '.git\0'
} | tar -c --null -T - -f - 2>/dev/null | tar -x -C "$root/src"
in_debian13() {
  chroot "$root" env -i HOME=/root LANG=C.UTF-8 TERM="${TERM:-dumb}" \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@"
}
echo "Debian $(cat "$root/etc/debian_version") in $root"
in_debian13 /src/scripts/test.sh suite

if [ -n "$deb" ]; then
  cp "$deb" "$root/tmp/"
  package=$(dpkg-deb -f "$deb" Package)
  in_debian13 env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "/tmp/$(basename "$deb")"
  status=0
  desktop=$(in_debian13 dpkg -L "$package" | grep '^/usr/share/applications/.*\.desktop$')
  in_debian13 xvfb-run -a -s "-screen 0 1920x1080x24" \
    /src/tests/launch_check.sh "$desktop" /usr/bin || status=$?
  # Its code built against Qt 6.4, here on Qt 6.8, as Orca 48 reads it.
  for language in de en; do
    in_debian13 /src/tests/orca_check.py "/usr/bin/$package" "$language" || status=$?
  done
  in_debian13 env DEBIAN_FRONTEND=noninteractive apt-get purge -y -q "$package" >/dev/null
  [ "$status" -eq 0 ] || exit "$status"
  echo "PASS $(basename "$deb") installed and started on Debian 13"
fi
