#!/usr/bin/env bash
# Installs what is missing and makes the program's Debian package with
# dpkg-buildpackage (debian/rules: debhelper, CMake, the program alone), in a
# copy of the working tree, so that the build leaves the tree as it was.
# Prints the package's path: fourier-synthese_<version>_<arch>.deb in
# build-program/, or in the folder given (one named build… if in the tree).
#   package.sh [FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build-program}
scripts/install-deps.sh build package
mkdir -p "$out"
out=$(realpath "$out")
# dpkg-buildpackage writes the package beside the tree it builds.
work=$out/package
source=$(dpkg-parsechangelog -S Source)
tree=$work/$source
rm -rf "$work"
mkdir -p "$tree"
# The working tree without the repository and the builds (this one's too).
tar -c --exclude-vcs --exclude='./build*' -f - . | tar -x -C "$tree"
(cd "$tree" && dpkg-buildpackage -b --no-sign) >"$out/package.log" 2>&1 || {
  cat "$out/package.log" >&2
  echo "The package could not be made; the output is above and in $out/package.log." >&2
  exit 1
}
deb=${source}_$(dpkg-parsechangelog -S Version)_$(dpkg --print-architecture).deb
mv "$work/$deb" "$out/$deb"
rm -rf "$work"
echo "$out/$deb"
