#!/usr/bin/env bash
# Installs what building and running the program needs and is missing,
# builds the program alone and starts it. Arguments go to the program.
# Where it has to build (the first start), it says so in one line, in the
# program's language, and on a terminal counts the steps; later starts say
# nothing.
set -euo pipefail
cd "$(dirname "$0")/.."

# The program's language, chosen as the program chooses it
# (language/program_language.cpp, by Qt's rules): the first of German and
# English among the languages in LANGUAGE, or where that is empty, in the
# first of LC_ALL, LC_MESSAGES and LANG that is set; German otherwise.
program_language() {
  local tags=${LANGUAGE-} tag
  [ -n "$tags" ] || tags=${LC_ALL:-${LC_MESSAGES:-${LANG-}}}
  for tag in ${tags//:/ }; do
    case $tag in
      de | de[_.@-]*) echo de && return ;;
      en | en[_.@-]*) echo en && return ;;
    esac
  done
  echo de
}
case $(program_language) in
  en) building="Building the program (on the first start only) …" ;;
  *) building="Das Programm wird gebaut (nur beim ersten Start) …" ;;
esac

scripts/install-deps.sh build run recommended
scripts/build-program.sh --saying "$building" --target fourier-synthese
exec build-program/window/fourier-synthese "$@"
