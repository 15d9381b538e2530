#!/usr/bin/env bash
# run_cases.sh CASES EXPECTED_DIR WORK_DIR
#
# Runs tnlang ($TNLANG) once per line of the CASES table and compares its
# exit status, its whole stdout with EXPECTED_DIR/NAME.out and its whole
# stderr with EXPECTED_DIR/NAME.err (a missing file means no output).  In
# the expected files, @NAME@ stands for the value of the environment
# variable NAME, so that paths of the build tree can appear in them.
set -u
cases=$1 expected=$2 work=$3
rm -rf "$work" && mkdir -p "$work" || exit 1

# The modules and fixtures the cases name, as copies that their owner alone
# may write: tnlang warns of a group-writable module, and a checkout or a
# build made under umask 002 gives every file that mode.
for name in BROKEN_MODULE NO_INIT_LIB_MODULE NULL_INIT_LIB_MODULE TRUNCATED_MODULE DYNAMIC_OUTSIDE_MODULE; do
  copy=$work/modules/$name/${!name##*/}
  mkdir -p "${copy%/*}" && cp "${!name}" "$copy" && chmod go-w "$copy" || exit 1
  export "$name=$copy"
done
cp -R "$FIXTURES" "$work/fixtures" && chmod -R go-w "$work/fixtures" || exit 1
export FIXTURES=$work/fixtures

# The output is UTF-8 whatever the locale: run every case in the plain C one.
export LC_ALL=C
# A string argument too long for the expansion buffer.
LONG_ARG=$(printf '%4100s' '' | tr ' ' x)
export LONG_ARG

# The file's bytes, trailing newlines included, with @NAME@ placeholders
# replaced.
expected_text() {
  local text name
  text="$(cat "$1" 2>/dev/null; printf x)"
  text=${text%x}
  for name in TNLANG BROKEN_MODULE NO_INIT_LIB_MODULE NULL_INIT_LIB_MODULE TRUNCATED_MODULE DYNAMIC_OUTSIDE_MODULE FR_NAMED_MODULE FIXTURES \
      MESSAGE_SOURCE JA_STYLE_RULES; do
    text=${text//"@$name@"/"${!name}"}
  done
  printf '%s' "$text"
}

failed=0 ran=0
while IFS= read -r line; do
  [[ $line =~ ^[[:space:]]*(#|$) ]] && continue
  read -r name status words <<<"$line"
  eval "args=($words)"
  ran=$((ran + 1))
  "$TNLANG" "${args[@]}" >"$work/$name.out" 2>"$work/$name.err"
  got=$?
  problems=()
  [[ $got == "$status" ]] || problems+=("exit status $got, expected $status")
  for stream in out err; do
    expected_text "$expected/$name.$stream" >"$work/$name.$stream.expected"
    if ! cmp -s "$work/$name.$stream.expected" "$work/$name.$stream"; then
      problems+=("std$stream differs:
$(diff -u "$work/$name.$stream.expected" "$work/$name.$stream")")
    fi
  done
  if ((${#problems[@]})); then
    failed=$((failed + 1))
    printf 'FAIL %s: tnlang %s\n' "$name" "$words"
    printf '  %s\n' "${problems[@]}"
  fi
done <"$cases"

echo "$((ran - failed)) of $ran cases pass"
((failed == 0 && ran > 0))
