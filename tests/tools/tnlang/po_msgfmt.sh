#!/usr/bin/env bash
# po_msgfmt.sh WORK_DIR
#
# gettext's own tools take the PO export and the template as their own:
# msgfmt -c --check-format accepts them without a word (it holds each
# msgstr of the filled export to the c-format flags); msgcat, which writes
# a file again as gettext lays it out, changes no byte; msgmerge against a
# changed template keeps the translations; msginit makes a PO file of the
# template; and a file that msgattrib --translated left imports.  Exits 77
# (skipped) where gettext is not installed.
set -euo pipefail
work=$1
rm -rf "$work" && mkdir -p "$work" && cd "$work"

for tool in msgfmt msgcat msgmerge msgattrib msginit; do
  if ! command -v $tool >/dev/null; then
    echo "$tool is not installed (Debian package gettext): skipped the gettext checks"
    exit 77
  fi
done
fail() {
  echo "FAIL: $*"
  exit 1
}

"$TNLANG" export --format po --filled >filled.po
"$TNLANG" export --format po >empty.po
"$TNLANG" export --format po --language ko -o ko.po
SOURCE_DATE_EPOCH=0 "$TNLANG" export --format pot -o template.pot
for po in filled.po empty.po ko.po; do
  msgfmt -c --check-format -o /dev/null "$po" 2>msgfmt.err || { cat msgfmt.err; fail "msgfmt -c refuses $po"; }
  [[ ! -s msgfmt.err ]] || { cat msgfmt.err; fail "msgfmt -c has something to say about $po"; }
done
# A template has no Language yet: msgfmt -c says only that.
msgfmt -c --check-format -o /dev/null template.pot 2>msgfmt.err || { cat msgfmt.err; fail "msgfmt -c refuses the template"; }
grep -v "header field 'Language' still has the initial default value" msgfmt.err && fail "msgfmt -c warns of the template"

for po in filled.po empty.po ko.po template.pot; do
  msgcat "$po" -o "cat-$po"
  cmp -s "$po" "cat-$po" || { diff "$po" "cat-$po" | head -20; fail "msgcat rewrites $po"; }
done

# msgfmt holds the translation of a c-format text to the text's directives:
# a filled entry whose directives were changed must be refused, or the flags
# check nothing.
sed '/^msgctxt "0"$/,/^$/ s/^msgstr "%s/msgstr "%d/' filled.po >changed.po
! cmp -s filled.po changed.po || fail "the test could not change label 0"
if msgfmt -c --check-format -o /dev/null changed.po 2>/dev/null; then
  fail "msgfmt -c accepts a changed directive in a c-format entry"
fi

# Language codes in small letters, as gettext writes them; a region stays.
"$TNLANG" export --format po --language KO | grep -x '"Language: ko\\n"' >/dev/null || fail "--language KO is not written ko"
"$TNLANG" export --format po --language PT_BR | grep -x '"Language: pt_BR\\n"' >/dev/null || fail "--language PT_BR is not written pt_BR"
"$TNLANG" export --format po --language JP | grep -x '"Language: ja\\n"' >/dev/null || fail "--language JP, the build's code, is not written ja"

# ---- the template -----------------------------------------------------------
grep -qx '"POT-Creation-Date: 1970-01-01 00:00+0000\\n"' template.pot || fail "the template has no POT-Creation-Date"
grep -qx '"Plural-Forms: nplurals=1; plural=0;\\n"' template.pot || fail "the template has no Plural-Forms"
# Each entry names where its text stands in the message source, by a line
# that gives that label.
[[ $(grep -c '^#: ' template.pot) == $(grep -c '^msgctxt ' template.pot) ]] || fail "an entry of the template lacks its #: line"
awk 'FNR == NR { source[FNR] = $0; next }
     /^#: / { split($2, place, ":"); line = place[2] }
     /^msgctxt / { label = $2; gsub(/"/, "", label)
                   if (index(source[line], label " ") != 1) { print "#: line " line " does not give label " label; bad = 1 } }
     END { exit bad }' "$SOURCE_DIR/src/catalog/ja.msg" template.pot || fail "a #: line names the wrong line"
grep -q '^#: src/catalog/ja.msg:[0-9]*$' template.pot || fail "the #: lines do not name src/catalog/ja.msg"
# c-format only where a directive reads an argument; no-c-format on the
# texts that hold a pseudo-directive.
awk 'BEGIN { RS = "" }
     /#, c-format/ { id = $0; sub(/.*\nmsgid /, "", id); sub(/\nmsgstr.*/, "", id)
                     if (id !~ /%[-#0-9.]*[hlw]?[cCsSdiuxXp]/) { print; bad = 1 } }
     END { exit bad }' template.pot || fail "c-format on an entry without a directive that reads an argument"
for label in 160 168 898 1120 1121; do
  grep -B1 -x "msgctxt \"$label\"" template.pot | grep -qx '#, no-c-format' || fail "label $label is not no-c-format"
done
# Those five read real arguments as well: msgfmt -c, told no-c-format,
# checks none of them, and their comments say that tnlang import does.
for label in 160 168 898 1120 1121; do
  awk -v label="$label" 'BEGIN { RS = "" } index($0, "msgctxt \"" label "\"\n")' template.pot |
    grep -q '^#\. .*msgfmt -c does not check.*tnlang import' || fail "the comments of label $label do not say who checks it"
done
[[ $(grep -c '^#\. .*msgfmt -c does not check' template.pot) == 5 ]] || fail "another entry than the five says msgfmt -c does not check it"
sed '/^msgctxt "898"$/,/^$/ s/^msgstr .*/msgstr "%d倍速、%d％"/' filled.po >dropped.po
! cmp -s filled.po dropped.po || fail "the test could not change label 898"
msgfmt -c --check-format -o /dev/null dropped.po || fail "msgfmt -c checks the no-c-format entry 898 after all"
if "$TNLANG" import dropped.po -o dropped.msg 2>import.err; then
  fail "tnlang import accepts 898 without one of its arguments"
fi
grep -q 'label 898' import.err || { cat import.err; fail "tnlang import does not name label 898"; }
# Nothing to translate in the six empty texts.
for label in 66 530 744 905 1312 1398; do
  ! grep -qx "msgctxt \"$label\"" template.pot ko.po || fail "label $label, which is empty, is in the export"
done

# ---- msginit and msgmerge ---------------------------------------------------
msginit --no-translator -l ko_KR -i template.pot -o init.po 2>/dev/null
grep -qx '"Language: ko\\n"' init.po || fail "msginit gives the template no language"
msgfmt -c --check-format -o /dev/null init.po || fail "msgfmt -c refuses what msginit made of the template"
# The translator's file: every entry translated (as the texts themselves).
# The host's text of label 130 changes: every other translation stays as it
# is, and 130's is kept, marked fuzzy.
sed '/^msgctxt "130"$/,/^$/ s/^msgid "/msgid "とても/' template.pot >changed.pot
! cmp -s template.pot changed.pot || fail "the test could not change label 130 in the template"
msgmerge -q filled.po changed.pot -o merged.po
msgattrib --no-fuzzy --translated filled.po | grep -c '^msgstr' >before.count
[[ $(msgattrib --translated --no-fuzzy merged.po | grep -c '^msgstr') == $(($(cat before.count) - 1)) ]] ||
  fail "msgmerge lost translations"
msgattrib --only-fuzzy merged.po | grep -qx 'msgctxt "130"' || fail "130's translation is not kept as fuzzy"

# ---- a partial translation ----------------------------------------------------
sed '/^msgctxt "\(130\|739\)"$/,/^$/ s/^msgstr ""$/msgstr "번역"/' ko.po >partial.po
sed -i '/^msgctxt "130"$/,/^$/ s/^msgstr "번역"$/msgstr "트랙 %d"/' partial.po
msgattrib --translated partial.po -o translated.po
"$TNLANG" import translated.po -o imported.msg 2>import.err || { cat import.err; fail "import refuses what msgattrib --translated left"; }
left=$(( $(grep -c '^msgctxt ' ko.po) - 2 ))
grep -qx "2 translated messages, $left untranslated messages." import.err || { cat import.err; fail "import does not count what is left"; }
grep -qx '739 "번역"' imported.msg || fail "the translation of 739 is not imported"
grep -qx '0 "<missing>"' imported.msg || fail "an untranslated label does not hold <missing>"
for label in 66 530 744 905 1312 1398; do
  grep -qx "$label \"\"" imported.msg || fail "the empty label $label is not empty"
done
"$TNLANG" import --untranslated=source translated.po -o shown.msg 2>/dev/null
grep -qx "$(grep '^0 ' "$SOURCE_DIR/src/catalog/ja.msg")" shown.msg || fail "--untranslated=source does not give 0 its source text"

echo "gettext's tools take the PO export and the template as their own"
