#!/usr/bin/env bash
# scripts/run.sh as a teacher meets it on a new machine, in a copy of the
# source tree without its builds: the first start builds the program and
# says so in one line, in the program's language, and the program answers;
# the next start says nothing. A build after a change says it again, in
# the language the desktop's settings choose, and on a terminal counts its
# steps.
#   run_script_check.sh SOURCE_DIR
set -uo pipefail
source_dir=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
tar -C "$source_dir" --exclude='./build*' --exclude=./.git -cf - . | tar -C "$scratch" -xf -
failures=0
german="Das Programm wird gebaut (nur beim ersten Start) …"
english="Building the program (on the first start only) …"
french="Construction du programme (au premier démarrage seulement)…"
brazilian="Compilando o programa (somente na primeira execução)…"
ukrainian="Збирання програми (лише під час першого запуску)…"
arabic="يُبنى البرنامج (عند التشغيل الأول فقط)…"

# run.sh --version with these language settings (NAME=value …) and no others.
start() {
  env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG "$@" \
    "$scratch/scripts/run.sh" --version >"$scratch/out" 2>"$scratch/err"
}
# WHAT EXPECTED-STDERR: what the start printed and its exit status.
check() {
  local what=$1 expected=$2 status=$3
  if [ "$status" -ne 0 ]; then
    echo "FAIL $what: exit status $status; stderr: $(tail -n 5 "$scratch/err")"
  elif [ "$(cat "$scratch/out")" != "fourier-synthese 1.0" ]; then
    echo "FAIL $what: the program answered \"$(cat "$scratch/out")\""
  elif [ "$(cat "$scratch/err")" != "$expected" ]; then
    echo "FAIL $what: stderr \"$(cat "$scratch/err")\", expected \"$expected\""
  else
    echo "PASS $what"
    return 0
  fi
  failures=$((failures + 1))
}
# A change to a source of the program's, which the next start builds.
change() { touch "$scratch/window/main.cpp"; }

start LANG=C.UTF-8
check "first start" "$german" $?
start LANG=C.UTF-8
check "second start" "" $?

while IFS='|' read -r settings expected; do
  change
  read -ra setting <<<"$settings"
  start "${setting[@]}"
  check "a build after a change, $settings" "$expected" $?
done <<ROWS
LANG=ar_EG.UTF-8|$arabic
LANG=en_US.UTF-8|$english
LANGUAGE=ja:fr LANG=de_DE.UTF-8|$french
LANGUAGE=pt LANG=en_US.UTF-8|$brazilian
LC_ALL=C LANG=en_US.UTF-8|$german
LC_MESSAGES=uk_UA.UTF-8 LANG=de_DE.UTF-8|$ukrainian
ROWS

# On a terminal (script's pseudo-terminal): the line, then the step count
# in place up to the last step, erased once the build is done.
change
script -qec "env LANGUAGE=en '$scratch/scripts/run.sh' --version" /dev/null >"$scratch/terminal" 2>&1
status=$?
shown=$(tr -d '\r' <"$scratch/terminal")
steps=$(grep -ao '\[[0-9]*/[0-9]*\]' "$scratch/terminal" | tail -n 1)
if [ "$status" -ne 0 ] || [[ $shown != "$english"$'\n'*"fourier-synthese 1.0"* ]]; then
  echo "FAIL on a terminal: exit status $status, shown: $(cat -v "$scratch/terminal")"
  failures=$((failures + 1))
elif ! [[ $steps =~ ^\[([0-9]+)/([0-9]+)\]$ && ${BASH_REMATCH[1]} -eq ${BASH_REMATCH[2]} ]] ||
  ! grep -q $'\r\033\\[K' "$scratch/terminal"; then
  echo "FAIL on a terminal: no step count up to the last step, erased after ($(cat -v "$scratch/terminal"))"
  failures=$((failures + 1))
else
  echo "PASS on a terminal: the line, then the steps up to $steps"
fi
[ "$failures" -eq 0 ]
