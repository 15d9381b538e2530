#!/usr/bin/env bash
# po_msgfmt.sh WORK_DIR
#
# gettext's own checker accepts the PO export: msgfmt -c --check-format on
# the filled export, whose c-format flags it holds each msgstr to, and on the
# empty one.  Exits 77 (skipped) where msgfmt is not installed.
set -euo pipefail
work=$1
rm -rf "$work" && mkdir -p "$work" && cd "$work"

if ! command -v msgfmt >/dev/null; then
  echo "msgfmt is not installed (Debian package gettext): skipped the msgfmt check"
  exit 77
fi

"$TNLANG" export --format po --filled >filled.po
"$TNLANG" export --format po >empty.po
for po in filled.po empty.po; do
  msgfmt -c --check-format -o /dev/null "$po" || { echo "FAIL: msgfmt -c refuses $po"; exit 1; }
done
# msgfmt holds the translation of a c-format text to the text's directives:
# a filled entry whose directives were changed must be refused, or the flags
# check nothing.
sed '/^msgctxt "0"$/,/^$/ s/^msgstr "%s/msgstr "%d/' filled.po >changed.po
! cmp -s filled.po changed.po || { echo "FAIL: the test could not change label 0"; exit 1; }
if msgfmt -c --check-format -o /dev/null changed.po 2>/dev/null; then
  echo "FAIL: msgfmt -c accepts a changed directive in a c-format entry"
  exit 1
fi
echo "msgfmt -c accepts the PO export"
