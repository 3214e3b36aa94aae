#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks that the program, its
# desktop entry and its icons land where a desktop looks for them.
set -euo pipefail
build=$1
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
echo "PASS install"
