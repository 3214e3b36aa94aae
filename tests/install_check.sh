#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks that the program, its
# desktop entry and its icons land where a desktop looks for them, and the
# sound module where the program looks for it (module: its path relative to
# the program's directory).
set -euo pipefail
build=$1
module=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

id=org.fourierdemo.FourierSynthese
for f in bin/fourier-synthese \
         share/applications/$id.desktop \
         share/icons/hicolor/32x32/apps/$id.png \
         share/icons/hicolor/16x16/apps/$id.png; do
  [ -s "$prefix/$f" ] || { echo "FAIL: $f not installed"; exit 1; }
done
out=$(desktop-file-validate "$prefix/share/applications/$id.desktop" 2>&1)
[ -z "$out" ] || { echo "FAIL: desktop-file-validate: $out"; exit 1; }
grep -qx "Exec=fourier-synthese" "$prefix/share/applications/$id.desktop"
grep -qx "Icon=$id" "$prefix/share/applications/$id.desktop"

[ -s "$prefix/bin/$module" ] || { echo "FAIL: sound module not at bin/$module"; exit 1; }
if ldd "$prefix/bin/$module" | grep -q 'not found'; then
  echo "FAIL: the sound module's libraries are not all there:"; ldd "$prefix/bin/$module"; exit 1
fi
# The sound library comes with the module on first use, never at start.
if readelf -dW "$prefix/bin/fourier-synthese" | grep -E 'NEEDED.*libpulse'; then
  echo "FAIL: the program links the sound library"; exit 1
fi
echo "PASS install"
