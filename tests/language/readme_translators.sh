#!/usr/bin/env bash
# readme_translators.sh SOURCE_DIR BUILD_DIR WORK_DIR TRANSLATIONS
#
# The README's translator commands, run as a translator types them (see
# translator_commands.sh) on the Korean texts of TRANSLATIONS.  Then the
# installed Korean module must deliver the translations, <missing> for the
# rest, beside what the Japanese module in build/ delivers.
set -euo pipefail
source_dir=$1 build_dir=$2 work=$3 translations=$4

source "$(dirname "$0")/translator_commands.sh"
run_translator_commands "$source_dir/README.md" "$source_dir" "$build_dir" "$work" "$translations"

# ---- what the translator got -------------------------------------------------

grep -qx '"Language: ko\\n"' ko.po || fail "ko.po's header does not give the language ko"
grep -qx '130 "트랙 %d이(가) 너무 짧습니다.\\n4초(300섹터) 이상으로 하십시오."' ko.msg ||
  fail "ko.msg lacks the translation of label 130"
grep -qx '0 "<missing>"' ko.msg || fail "ko.msg does not give <missing> for the untranslated label 0"
grep -qx '66 ""' ko.msg || fail "ko.msg does not keep the empty text of label 66"

# The KO build has no style rules of its own, and its tnlang knows its module.
[[ $(./build-ko/tools/tnlang/tnlangKO lint ko.msg) == *"no style rules were given"* ]] ||
  fail "the KO build's lint holds the texts to style rules it was not given"
# The Japanese tnlang holds Korean texts to no Japanese rule when told their
# language.
[[ $(./build/tools/tnlang/tnlang lint --language ko ko.msg) == *"no style rules were given for the language ko"* ]] ||
  fail "the Japanese tnlang's lint --language ko holds Korean texts to the Japanese rules"
[[ $(./build-ko/tools/tnlang/tnlangKO --help | tr -s ' \n' '  ') == *"Usage: tnlangKO "*"libtnlangKO, the module of the language ko"* ]] ||
  fail "tnlangKO --help does not name its module and language"
./build-ko/tools/tnlang/tnlangKO export --format po >ko-own.po
grep -qx '"Language: ko\\n"' ko-own.po || fail "the KO module's own PO export does not give the language ko"

prefix=$HOME/.local
korean=$(find "$prefix" -name libtnlangKO.so.1 -print -quit)
[[ -n $korean ]] || fail "libtnlangKO.so.1 is not installed below $prefix"
libdir=${korean%/*}
for file in "$libdir/pkgconfig/tnlangKO.pc" "$libdir/cmake/tnlangKO/tnlangKOConfig.cmake" \
            "$prefix/bin/tnlangKO" "$prefix/include/tnlangJP.h"; do
  [[ -e $file ]] || fail "not installed: $file"
done

# The installed tool loads the installed module beside it.
expect() {
  local got
  got=$("${@:2}") || fail "$* failed"
  [[ $got == "$1" ]] || fail "${*:2} printed '$got', not '$1'"
}
expect $'트랙 7이(가) 너무 짧습니다.\n4초(300섹터) 이상으로 하십시오.' "$prefix/bin/tnlangKO" show 130 7
expect $'速度\n(-5 <= 값 <= 255)' "$prefix/bin/tnlangKO" show 1262 速度 -5 0xff
expect '<missing>' "$prefix/bin/tnlangKO" show 0
# The pseudo-directives %で and %2) belong to the Japanese texts: the Korean
# ones leave them out, while ja.msg keeps them.
expect '8배속으로 기록하는 중 버퍼 잔량 50%에서 Burnproof가 3회 작동했습니다.' "$prefix/bin/tnlangKO" show 898 8 50 3
expect '리드인을 읽는 중 (섹터 5).' "$prefix/bin/tnlangKO" show 1120 5
grep -q '^898 ".*%で' "$source_dir/src/catalog/ja.msg" || fail "ja.msg's 898 lost its %で"
grep -q '^1120 ".*%2)' "$source_dir/src/catalog/ja.msg" || fail "ja.msg's 1120 lost its %2)"
expect 'キャンセル' ./build/tools/tnlang/tnlang show 739
expect '취소' ./build/tools/tnlang/tnlang --module "$korean" show 739
# The Japanese tnlang holds the Korean module to the Korean binding of the
# contract, which it reads from the module's name.
./build/tools/tnlang/tnlang --module "$korean" check >/dev/null ||
  fail "the Japanese tnlang's check refuses the Korean module"

echo "the README's translator commands build and install a Korean module"
