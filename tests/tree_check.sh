#!/usr/bin/env bash
# Checks an installed tree (a prefix such as /usr) as a desktop and a
# software centre read it: exactly the expected files, icons of the sizes
# their folders claim, a valid desktop entry and a valid AppStream file; the
# modules (sound, pictures) where the program looks for them (each given by
# its path relative to the program's folder), with all their libraries,
# which the program itself does not link.
# The Debian package adds its copyright and changelog and compresses the
# manual pages and the changelog (debhelper does); an install with cmake
# --install has neither, and the manual pages as they are: English's where
# man looks first, and one for each language FOURIER_MANUAL_LANGUAGES
# lists (codes, separated by spaces) in its language's folder.
#   tree_check.sh install|package PREFIX NAME ID MODULE...
set -euo pipefail
kind=$1
prefix=$2
name=$3
id=$4
shift 4
modules=("$@")
fail() {
  echo "FAIL: $*"
  exit 1
}

sizes=(16 32 64 128 256)
expected=(
  "bin/$name"
  "share/applications/$id.desktop"
  "share/metainfo/$id.metainfo.xml"
  "share/icons/hicolor/scalable/apps/$id.svg"
)
read -ra manual_languages <<<"${FOURIER_MANUAL_LANGUAGES?the languages of the manual pages besides English}"
manuals=("share/man/man1/$name.1")
for language in "${manual_languages[@]}"; do
  manuals+=("share/man/$language/man1/$name.1")
done
case $kind in
  install) expected+=("${manuals[@]}") ;;
  package)
    expected+=("${manuals[@]/%/.gz}" "share/doc/$name/copyright" "share/doc/$name/changelog.gz")
    ;;
  *) fail "no such kind of tree: $kind" ;;
esac
for module in "${modules[@]}"; do
  expected+=("$(realpath -m --relative-to="$prefix" "$prefix/bin/$module")")
done
for size in "${sizes[@]}"; do
  expected+=("share/icons/hicolor/${size}x$size/apps/$id.png")
done
diff -u <(printf '%s\n' "${expected[@]}" | sort) <(cd "$prefix" && find . -type f -printf '%P\n' | sort) ||
  fail "the installed files differ from the expected ones (- expected, + installed)"

for size in "${sizes[@]}"; do
  png=$prefix/share/icons/hicolor/${size}x$size/apps/$id.png
  file -b "$png" | grep -q "^PNG image data, $size x $size," || fail "$png is not $size x $size: $(file -b "$png")"
done

desktop=$prefix/share/applications/$id.desktop
out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $out"
[ -z "$out" ] || fail "desktop-file-validate: $out"
grep -qx "Exec=$name" "$desktop" || fail "the desktop entry does not start $name"
grep -qx "Icon=$id" "$desktop" || fail "the desktop entry does not name the icon $id"
# Each text in English, the entry's default, and in German, from the translations.
for line in "Comment=Shows how odd sine harmonics add up to a triangle wave" \
  "Comment[de]=Zeigt, wie sich ungerade Sinus-Oberschwingungen zu einer Dreieckschwingung überlagern" \
  "GenericName[de]=Fourier-Synthese" "Name=Large view (projector)" "Name[de]=Großansicht (Beamer)"; do
  grep -qxF "$line" "$desktop" || fail "the desktop entry lacks $line"
done

metainfo=$prefix/share/metainfo/$id.metainfo.xml
out=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "appstreamcli validate: $out"
for line in "  <name>Fourier's Theorem</name>" "  <name xml:lang=\"de\">Satz von Fourier</name>" \
  "      <caption xml:lang=\"de\">Das Fenster nach „Darstellen“ mit „15 Terme“</caption>" \
  "    <p>A classroom demonstration of Fourier synthesis, for teachers and their"; do
  grep -qxF "$line" "$metainfo" || fail "the AppStream file lacks $line"
done
# Each manual page in its language, its options as roff's minus signs, which
# can be copied and typed.
suffix=
[ "$kind" = install ] || suffix=.gz
manual_has() { # PAGE LINE
  local page=$prefix/share/man/$1/$name.1$suffix
  if [ -n "$suffix" ]; then zcat "$page"; else cat "$page"; fi | grep -qxF "$2" || fail "$page lacks the line $2"
}
manual_has man1 "$name \\- classroom demonstration of Fourier synthesis"
manual_has man1 "0 when the program is ended, and after \\-\\-help or \\-\\-version;"
manual_has de/man1 "$name \\- Demonstration der Fourier-Synthese für den Unterricht"
for module in "${modules[@]}"; do
  ldd "$prefix/bin/$module" | grep 'not found' && fail "the module $module lacks libraries"
done
readelf -dW "$prefix/bin/$name" | grep -E 'NEEDED.*(libpulse|Qt6Svg|Qt6PrintSupport)' &&
  fail "the program links a library that only a module needs"
echo "PASS installed tree"
