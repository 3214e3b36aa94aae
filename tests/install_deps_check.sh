#!/usr/bin/env bash
# scripts/install-deps.sh with stand-ins for id, dpkg-query, sudo and apt-get
# on a PATH that holds nothing else: root installs, a usable sudo installs,
# and without either (no sudo, or one that wants a password it cannot get
# without a terminal) it prints the administrator's apt-get line, exits 1
# and installs nothing.
set -euo pipefail
script=$(realpath "$1")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

mapfile -t build < <("$script" --list build)
missing="${build[0]} ${build[2]}"
packages=$("$script" --list build run recommended package test debian13)

bin=$scratch/bin
mkdir "$bin"
for tool in bash env cat true; do
  ln -s "$(type -P "$tool")" "$bin/$tool"
done
cat >"$bin/id" <<'STANDIN'
#!/usr/bin/env bash
echo "$FAKE_UID"
STANDIN
# Every package of the lists is installed except those in FAKE_MISSING;
# debhelper, where installed, provides debhelper-compat, as Debian's does.
cat >"$bin/dpkg-query" <<'STANDIN'
#!/usr/bin/env bash
for p in $FAKE_PACKAGES debhelper; do
  [[ " $FAKE_MISSING " == *" $p "* ]] && continue
  case $p in
    debhelper-compat) ;;
    debhelper) echo "installed debhelper debhelper-compat (= 13), dh-sequence-dwz" ;;
    *) echo "installed $p " ;;
  esac
done
STANDIN
cat >"$bin/apt-get" <<'STANDIN'
#!/usr/bin/env bash
echo "${DEBIAN_FRONTEND-} apt-get $*" >>"$FAKE_LOG"
STANDIN
# FAKE_SUDO=works runs the command; FAKE_SUDO=password fails without a terminal.
cat >"$bin/sudo-standin" <<'STANDIN'
#!/usr/bin/env bash
if [ "$FAKE_SUDO" = password ]; then
  echo "sudo: a terminal is required to read the password" >&2
  exit 1
fi
[ "$1" = -n ] && shift
echo "sudo $*" >>"$FAKE_LOG"
exec env "$@"
STANDIN
chmod +x "$bin/id" "$bin/dpkg-query" "$bin/apt-get" "$bin/sudo-standin"

# name | uid | sudo (none, works, password) | missing | exit status | apt-get calls expected
cases=(
  "nothing missing|1000|none||0|"
  "debhelper-compat provided by debhelper|1000|none|debhelper-compat|0|"
  "debhelper missing|0|none|debhelper build-essential|0|noninteractive apt-get install -y -q --no-install-recommends debhelper-compat build-essential"
  "root installs|0|none|$missing|0|noninteractive apt-get install -y -q --no-install-recommends $missing"
  "sudo installs|1000|works|$missing|0|sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing"
  "no sudo|1000|none|$missing|1|"
  "sudo wants a password|1000|password|$missing|1|"
)
for case in "${cases[@]}"; do
  IFS='|' read -r title uid sudo fake_missing want_status want_install <<<"$case"
  rm -f "$bin/sudo" "$scratch/log" && touch "$scratch/log"
  [ "$sudo" = none ] || ln -s sudo-standin "$bin/sudo"
  status=0
  out=$(PATH=$bin FAKE_UID=$uid FAKE_SUDO=$sudo FAKE_MISSING=$fake_missing FAKE_LOG=$scratch/log \
    FAKE_PACKAGES=$packages "$script" build package </dev/null 2>&1) || status=$?
  problems=()
  [ "$status" = "$want_status" ] || problems+=("exit status $status, expected $want_status")
  if [ -n "$want_install" ]; then
    grep -qx "$want_install" "$scratch/log" || problems+=("apt-get was not run as: $want_install")
  else
    [ ! -s "$scratch/log" ] || problems+=("it ran: $(cat "$scratch/log")")
  fi
  if [ "$want_status" = 1 ]; then
    grep -qx "  apt-get install --no-install-recommends $missing" <<<"$out" ||
      problems+=("no apt-get line for the administrator")
  fi
  [ "$title" != "nothing missing" ] || [ -z "$out" ] || problems+=("it printed: $out")
  if [ ${#problems[@]} -eq 0 ]; then
    echo "PASS $title"
  else
    printf "FAIL $title: %s\n" "${problems[@]}"
    echo "$out"
    failures=$((failures + 1))
  fi
done
# The lists as debian/control gives them: a control file of the script's
# own beside a copy of it, with comments, versions, alternatives (the first
# counts), architectures, build profiles and substitution variables.
mkdir -p "$scratch/tree/scripts" "$scratch/tree/debian"
cp "$script" "$scratch/tree/scripts/"
cat >"$scratch/tree/debian/control" <<'CONTROL'
Source: example
# A comment: nothing-here,
Build-Depends: debhelper-compat (= 13), cmake (>= 3.25),
 libfoo-dev [amd64] | libfoo2-dev,
# another: comment,
 pkg-config <!nocheck>,
Build-Depends-Indep: not-this
Maintainer: Someone <someone@example.org>

Package: example
Depends: ${shlibs:Depends}, fonts-x,
 qt-y (>= 6),
 ${misc:Depends}
Pre-Depends: not-this-either
Recommends: z-wayland
Description: example
CONTROL
for want in "build|cmake libfoo-dev pkg-config" "package|debhelper-compat build-essential" "run|fonts-x qt-y" "recommended|z-wayland"; do
  IFS='|' read -r purpose packages <<<"$want"
  got=$("$scratch/tree/scripts/install-deps.sh" --list "$purpose" | tr '\n' ' ')
  if [ "$got" = "$packages " ]; then
    echo "PASS $purpose from debian/control"
  else
    echo "FAIL $purpose from debian/control: $got, expected $packages"
    failures=$((failures + 1))
  fi
done
[ "$failures" -eq 0 ]
