#!/usr/bin/env bash
# library_man_page.sh PAGE EXPORTS WORK_DIR
#
# The manual page of the C interface renders under man --warnings without
# a word on stderr, and names every export of the version script EXPORTS,
# so that a new export cannot go without its line.
set -euo pipefail
page=$1 exports=$2 work=$3
rm -rf "$work" && mkdir -p "$work"

fail() { echo "FAIL: $*"; exit 1; }

LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" >"$work/page.txt" 2>"$work/page.err" \
  || fail "man cannot render $page: $(cat "$work/page.err")"
[[ ! -s $work/page.err ]] || fail "man warns about $page: $(cat "$work/page.err")"

names=$(sed -n '/global:/,/local:/s/^ *\([A-Za-z_][A-Za-z0-9_]*\);.*/\1/p' "$exports")
[[ -n $names ]] || fail "$exports names no export"
missing=()
for name in $names; do
  grep -qw -- "$name" "$work/page.txt" || missing+=("$name")
done
(( ${#missing[@]} == 0 )) || fail "$page does not name: ${missing[*]}"
echo "$page renders cleanly and names all $(wc -w <<<"$names") exports"
