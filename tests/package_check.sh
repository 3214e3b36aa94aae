#!/usr/bin/env bash
# Checks the Debian package that scripts/package.sh made in a folder (the test
# package_build) as a school's IT person would meet it: its control fields and
# owners, lintian, and its contents unpacked with dpkg -x, never installed;
# then the unpacked program is started as a launcher would (launch_check.sh,
# on the X server this runs under).
#   package_check.sh FOLDER NAME VERSION ID MODULE...
set -euo pipefail
folder=$1
name=$2
version=$3
id=$4
shift 4
modules=("$@") # each relative to the program's folder
here=$(dirname "$0")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}

deb=$folder/${name}_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no $(basename "$deb") in $folder"

field() { dpkg-deb -f "$deb" "$1"; }
# The package names in a relation field such as Depends.
names() { field "$1" | tr ',|' '\n\n' | awk '{ print $1 }'; }
[ "$(field Package)" = "$name" ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
for f in Maintainer Section Priority; do
  [ -n "$(field "$f")" ] || fail "no $f field"
done
# Filled in from the project's build: the software centre's English texts.
[ "$(field Homepage)" = https://github.com/fourier-werkstatt/fourier-synthese ] || fail "Homepage: $(field Homepage)"
summary="Shows how odd sine harmonics add up to a triangle wave"
[ "$(field Description | head -n 1)" = "$summary" ] || fail "Description: $(field Description)"
[ "$(field Description | sed -n '2p;$p')" = " A classroom demonstration of Fourier synthesis, for teachers and their
 language where it has a translation into it, else German." ] || fail "the description's lines: $(field Description)"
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
"$here/tree_check.sh" package "$root/usr" "$name" "$id" "${modules[@]}"
# Built with Debian's hardening flags, whatever the project's build adds.
"$here/hardening_check.sh" "$root/usr/bin/$name" || fail "the packaged program lacks hardening"

"$here/launch_check.sh" "$root/usr/share/applications/$id.desktop" "$root/usr/bin"
echo "PASS package $(basename "$deb")"
