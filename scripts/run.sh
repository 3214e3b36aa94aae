#!/usr/bin/env bash
# Installs what building and running the program needs and is missing,
# builds the program alone and starts it. Arguments go to the program.
# Where it has to build (the first start), it says so in one line, in the
# program's language, and on a terminal counts the steps; later starts say
# nothing.
set -euo pipefail
cd "$(dirname "$0")/.."

# The program's language, chosen as the program chooses it: the first it
# speaks (a translation in language/translations, or German, its own) among
# the languages LANGUAGE lists, then the one the first set of LC_ALL,
# LC_MESSAGES and LANG names, whatever the region or encoding (fr_CA.UTF-8
# is French, pt Brazilian Portuguese); German otherwise.
program_language() {
  local listed=${LANGUAGE-} tag language spoken
  for tag in ${listed//:/ } ${LC_ALL:-${LC_MESSAGES:-${LANG-}}}; do
    tag=${tag%%[.@]*}
    language=${tag%%_*}
    for spoken in "language/translations/fourier_$tag.ts" "language/translations/fourier_$language.ts" \
      language/translations/fourier_"$language"_*.ts; do
      if [ -f "$spoken" ]; then
        spoken=${spoken##*/fourier_}
        echo "${spoken%.ts}"
        return
      fi
    done
  done
  echo de
}

# The line said while building, as the language's translation has it (the
# program's own text for this line), German where it has none.
building_line() {
  local file="language/translations/fourier_$1.ts"
  [ "$1" != de ] || file=language/translations/fourier_en.ts
  awk -v german="$([ "$1" = de ] && echo 1)" '
    function text(line) {
      sub(/^[^>]*>/, "", line)
      sub(/<\/[a-z]*>.*$/, "", line)
      gsub(/&apos;/, "'\''", line)
      gsub(/&quot;/, "\"", line)
      gsub(/&lt;/, "<", line)
      gsub(/&gt;/, ">", line)
      gsub(/&amp;/, "\\&", line)
      return line
    }
    /<source>/ { source = text($0) }
    /<extracomment>.*scripts\/run\.sh/ { wanted = 1 }
    wanted && /<translation/ {
      translation = text($0)
      print (german || translation == "" || /unfinished/) ? source : translation
      exit
    }' "$file"
}
building=$(building_line "$(program_language)")
[ -n "$building" ] || building=$(building_line de)

scripts/install-deps.sh build run recommended
scripts/build-program.sh --saying "$building" --target fourier-synthese
exec build-program/window/fourier-synthese "$@"
