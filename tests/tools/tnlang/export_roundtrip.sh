#!/usr/bin/env bash
# export_roundtrip.sh EXPECTED_DIR WORK_DIR
#
# The whole catalogue, whatever its texts: list gives every label once in
# label order; the msg export is accepted by glibc's gencat, and catgets
# gives back exactly what list shows, for the project's module and for the
# broken one with its escapes; the project's generator accepts the export
# against the real contract; the filled PO export imports as the msg export;
# the TSV export is list under a header; and show --raw delivers label 637
# cut as the host receives it.
set -euo pipefail
expected=$1 work=$2
rm -rf "$work" && mkdir -p "$work" && cd "$work"
export LC_ALL=C

fail() {
  echo "FAIL: $*"
  exit 1
}

"$TNLANG" list >list.txt
seq 0 1514 | diff - <(cut -f1 list.txt) || fail "list does not give the labels 0 to 1514 in order"

for module in project broken; do
  options=()
  [[ $module == broken ]] && options=(--module "$BROKEN_MODULE")
  "$TNLANG" "${options[@]}" export --format msg >"$module.msg"
  diff "$expected/export_msg_head.txt" <(head -n 5 "$module.msg") ||
    fail "$module: the msg export starts differently"
  diff "$expected/export_msg_rows_$module.txt" <(grep -E '^(66|130|132|744|1262|1494) ' "$module.msg") ||
    fail "$module: fixed rows of the msg export differ"
  LC_ALL=C.UTF-8 gencat "$module.cat" "$module.msg" || fail "$module: gencat refuses the msg export"
  # POSIX message numbers start at 1: gencat keeps no message 0.
  diff <("$TNLANG" "${options[@]}" list 1-1514) <("$CATGETS" "$PWD/$module.cat" 0 1514) ||
    fail "$module: catgets does not give back what list shows"
done

"$MSGGEN" project.msg "$CONTRACT" generated.cpp ||
  fail "the catalogue generator refuses the msg export"

# The filled PO export comes back through import as the msg export,
"$TNLANG" export --format po --filled >filled.po
"$TNLANG" import filled.po >imported.msg || fail "import refuses the filled PO export"
# with the line that names the texts' language, and a first line that says
# it was imported.
grep -qx '\$ language: ja' imported.msg || fail "the imported source does not name its language ja"
head -n 1 imported.msg | grep -q '^\$ Message catalogue imported by tnlang from a PO file:' ||
  fail "the imported source does not say it was imported"
diff <(tail -n +2 project.msg) <(tail -n +2 imported.msg | grep -v '^\$ language:') ||
  fail "import of the filled PO export differs from the msg export"

"$TNLANG" export --format tsv >export.tsv
diff <(printf 'label\ttext\n'; cat list.txt) export.tsv || fail "the TSV export is not list under a header"

raw=$("$TNLANG" show --raw 637)
whole=$(grep '^637	' list.txt | cut -f2)
((${#whole} == 363)) || fail "list does not give label 637 whole (${#whole} characters)"
[[ $raw == "${whole:0:298}" ]] || fail "show --raw 637 is not the first 298 characters of the text"

echo "export round trip passes"
