#!/usr/bin/env bash
# translating_guide.sh SOURCE_DIR BUILD_DIR WORK_DIR TRANSLATIONS
#
# docs/translating.md's commands, run as a translator types them (see
# translator_commands.sh) on the Korean texts of TRANSLATIONS, with no
# terminal: the template, msginit, the translation, a new template from a
# changed message source and msgmerge, the import, the Korean build and its
# install.  The changed source is ~/ja-new.msg, ja.msg with label 1262's
# text changed.
set -euo pipefail
source_dir=$1 build_dir=$2 work=$3 translations=$4

source "$(dirname "$0")/translator_commands.sh"
before_translator_commands() {
  sed 's/^1262 "/1262 "新しい/' "$source_dir/src/catalog/ja.msg" >"$HOME/ja-new.msg"
  ! cmp -s "$source_dir/src/catalog/ja.msg" "$HOME/ja-new.msg" || fail "could not change label 1262"
}
HOME=$work/home
run_translator_commands "$source_dir/docs/translating.md" "$source_dir" "$build_dir" "$work" "$translations"

# ---- what the translator got -------------------------------------------------

! grep '/dev/tty\|I/O error' "$work/commands.log" || fail "a command wanted a terminal"
grep -qx '"Language: ko\\n"' ko.po || fail "ko.po's header does not give the language ko"
[[ ! -e ko.po~ ]] || fail "msgmerge left a backup ko.po~"
# Every #: line of the new template names a file that exists, from the
# source folder, and a line of it that gives the entry's label.
awk '/^#: / { place = substr($0, 4); colon = match(place, /:[0-9]+$/)
              file = substr(place, 1, colon - 1); line = substr(place, colon + 1) }
     /^msgctxt / { label = $2; gsub(/"/, "", label); n = 0; found = ""
                   while ((getline text < file) > 0) if (++n == line) { found = text; break }
                   close(file)
                   if (index(found, label " ") != 1) { print "#: " file ":" line " does not give label " label; bad = 1 } }
     END { exit bad }' tnlang.pot || fail "a #: line of the new template names no line of its source"
grep -qx "#: $HOME/ja-new.msg:[0-9]*" tnlang.pot || fail "the new template's #: lines do not name ~/ja-new.msg"
# The changed text's translation is kept, fuzzy, with the old text; the
# others stay translated.
entry_1262=$(awk 'BEGIN { RS = "" } /msgctxt "1262"\n/' ko.po)
grep -q '^#, .*fuzzy' <<<"$entry_1262" || fail "1262's translation is not fuzzy after msgmerge"
grep -q '^#| msgid ' <<<"$entry_1262" || fail "1262's entry does not show its old text"
grep -qx '739 "취소"' ko.msg || fail "ko.msg lacks the translation of label 739"
grep -qx '1262 "<missing>"' ko.msg || fail "the fuzzy 1262 is not <missing> in ko.msg"
[[ $("$HOME/.local/bin/tnlangKO" show 739) == 취소 ]] || fail "the installed tnlangKO does not show 739's translation"

echo "docs/translating.md's commands take a Korean translation through a change of the texts to an installed module"
