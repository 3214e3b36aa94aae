#!/usr/bin/env bash
# Confirms on the built program that the hardening flags took effect.
set -u
program=$1
failures=0
check() {
  if eval "$2" >/dev/null; then echo "PASS $1"; else echo "FAIL $1"; failures=$((failures + 1)); fi
}
check "position-independent executable" "readelf -h '$program' | grep 'Type:.*DYN'"
check "RELRO segment" "readelf -lW '$program' | grep GNU_RELRO"
check "bound now (full RELRO)" "readelf -dW '$program' | grep -E 'BIND_NOW|FLAGS.*NOW'"
check "stack protector" "readelf -sW --dyn-syms '$program' | grep __stack_chk_fail"
check "_FORTIFY_SOURCE" "readelf -sW --dyn-syms '$program' | grep -v __stack_chk_fail | grep -E '__[a-z]+_chk@'"
[ "$failures" -eq 0 ]
