#!/usr/bin/env bash
# completion.sh COMPLETION WORK_DIR
#
# The bash completion of tnlang, loaded with bash-completion as an
# interactive shell loads it, asked for each line of a table of cases in a
# folder of a few files: what it offers must be exactly what is expected.
# Every value that it offers for export --format is one that export takes
# ($TNLANG), and every command of tnlang --help is offered.  Skipped (77)
# without bash-completion.
set -uo pipefail
completion=$1 work=$2
helpers=/usr/share/bash-completion/bash_completion
[[ -f $helpers ]] || { echo "bash-completion is not installed"; exit 77; }
rm -rf "$work" && mkdir -p "$work/sub" && cd "$work"
touch libtnlangKO.so.1 plain.so notes.txt ko.po ko.msg sub/inner.so
export LC_ALL=C

fail() { echo "FAIL: $*"; exit 1; }

# shellcheck source=/dev/null
source "$helpers" || fail "cannot load $helpers"
# shellcheck source=/dev/null
source "$completion" || fail "cannot load $completion"
function=$(complete -p tnlang 2>/dev/null | sed -n 's/.*-F \([^ ]*\) tnlang$/\1/p')
[[ -n $function ]] || fail "$completion completes no command tnlang"

# The words offered for LINE with the cursor at its end, sorted, one line.
offered() {
  local line=$1
  COMP_LINE=$line COMP_POINT=${#line}
  # The shell splits the line at blanks and at the word breaks = and :.
  local split_line=${line//=/ = }
  read -ra COMP_WORDS <<<"$split_line"
  [[ $split_line == *' ' ]] && COMP_WORDS+=('')
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  "$function" tnlang "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ' | sed 's/ $//'
}

failures=0
while IFS='|' read -r line expected; do
  [[ -z $line || $line == \#* ]] && continue
  got=$(offered "$line")
  if [[ $got != "$expected" ]]; then
    echo "FAIL: \"$line\" offers \"$got\", not \"$expected\""
    failures=$((failures + 1))
  fi
done <<'CASES'
# line|what is offered
tnlang |check export help import lint list report show
tnlang l|lint list
tnlang --module plain.so e|export
tnlang --module |libtnlangKO.so.1 plain.so sub
tnlang --module sub/|sub/inner.so
tnlang --module=p|plain.so
tnlang --|--help --module --version
tnlang export --|--filled --format --help --language --module --version
tnlang export --format |msg po pot tsv
tnlang export --format=t|tsv
tnlang export --language |
tnlang --module plain.so export --format m|msg
tnlang show --|--help --module --raw --version
tnlang show 130 |
tnlang list --grep |
tnlang import |ko.po sub
tnlang import --untranslated=|missing source
tnlang import -o |ko.msg ko.po libtnlangKO.so.1 notes.txt plain.so sub
tnlang import -o ko.msg |ko.po sub
tnlang lint |ko.msg ko.po libtnlangKO.so.1 notes.txt plain.so sub
tnlang lint --rules n|notes.txt
tnlang report |ko.msg ko.po sub
tnlang report -o |ko.msg ko.po libtnlangKO.so.1 notes.txt plain.so sub
tnlang help |check export help import lint list report show
tnlang help ch|check
tnlang check |
CASES
((failures == 0)) || exit 1

# Every value offered for --format is one that export takes.
for format in $(offered "tnlang export --format "); do
  "$TNLANG" export --format "$format" >/dev/null 2>&1 || fail "export refuses --format $format, which the completion offers"
done
"$TNLANG" export --format none >/dev/null 2>&1 && fail "export takes --format none"
# Every command of the help is offered.
for command in $("$TNLANG" --help | sed -n '/^Commands:/,/^$/s/^  \([a-z][a-z]*\) .*/\1/p'); do
  [[ " $(offered "tnlang ") " == *" $command "* ]] || fail "the completion does not offer $command"
done
echo "the bash completion offers what the command table says"
