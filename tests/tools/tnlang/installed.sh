#!/usr/bin/env bash
# installed.sh BUILD_DIR CONFIG EXPECTED_DIR WORK_DIR PLANTED BINDIR LIBDIR OLD_BESIDE
#
# tnlang installed into a scratch prefix, away from the source and build
# trees, finds the installed module in the prefix's library folder and
# checks it against the contract compiled into it.
#
# It looks there and nowhere else.  PLANTED, a library that announces
# itself and exits when loaded, is planted as the module at every place
# tnlang used to look at: OLD_BESIDE (where the build tree put the module,
# relative to tnlang) beside the installed tnlang and beside a copy of it
# elsewhere, the library folder beside that copy, and the loader's search
# path.  None of them may ever be loaded.
set -euo pipefail
build=$1 config=$2 expected=$3 work=$4 planted=$5 bindir=$6 libdir=$7 old_beside=$8
rm -rf "$work" && mkdir -p "$work"
export LC_ALL=C
soname=libtnlangJP.so.1

"${CMAKE:-cmake}" --install "$build" --config "$config" --prefix "$work/prefix" >/dev/null
tnlang=$work/prefix/$bindir/tnlang
copy=$work/elsewhere/$bindir/tnlang
mkdir -p "$(dirname "$copy")" && cp "$tnlang" "$copy"

for dir in "$(dirname "$tnlang")/$old_beside" "$(dirname "$copy")/$old_beside" \
           "$work/elsewhere/$libdir" "$work/loader_path"; do
  mkdir -p "$dir" && cp "$planted" "$dir/$soname"
done
export LD_LIBRARY_PATH=$work/loader_path

fail() { echo "FAIL: $*"; exit 1; }

for exe in "$tnlang" "$copy"; do
  status=0
  "$exe" show 130 7 >"$work/show.out" 2>"$work/show.err" || status=$?
  [[ $status == 0 ]] || fail "$exe show exits with $status: $(cat "$work/show.err")"
  [[ ! -s $work/show.err ]] || fail "$exe show says: $(cat "$work/show.err")"
  diff "$expected/show_130.out" "$work/show.out" || fail "$exe show"
  diff "$expected/check_project_module.out" <("$exe" check) || fail "$exe check"
done

# Without the installed module it fails, naming the one place it looks.
module=$work/prefix/$libdir/$soname
mv "$module" "$work/moved_module"
status=0
"$copy" show 130 7 >/dev/null 2>"$work/missing.err" || status=$?
mv "$work/moved_module" "$module"
[[ $status == 1 ]] || fail "without its module, tnlang exits with $status: $(cat "$work/missing.err")"
diff <(echo "tnlang: cannot load the module: $module cannot be opened: No such file or directory (--module PATH loads another)") \
     "$work/missing.err" || fail "without its module"

# Staged with DESTDIR, it looks in the prefix it will run from.
DESTDIR=$work/stage "${CMAKE:-cmake}" --install "$build" --config "$config" \
  --prefix /nonexistent/prefix >/dev/null
status=0
"$work/stage/nonexistent/prefix/$bindir/tnlang" list 130 >/dev/null 2>"$work/staged.err" || status=$?
[[ $status == 1 ]] || fail "staged tnlang exits with $status"
diff <(echo "tnlang: cannot load the module: /nonexistent/prefix/$libdir/$soname cannot be opened: No such file or directory (--module PATH loads another)") \
     "$work/staged.err" || fail "staged tnlang"
# The installed man page renders without a warning and names every command
# that the help lists.
page=$(find "$work/prefix" -path '*/man1/tnlang.1')
[[ -n $page ]] || fail "no man page tnlang.1 is installed"
LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" >"$work/man.out" 2>"$work/man.err" \
  || fail "man cannot render $page: $(cat "$work/man.err")"
[[ ! -s $work/man.err ]] || fail "man warns about $page: $(cat "$work/man.err")"
commands=$("$tnlang" --help | sed -n '/^Commands:/,/^$/s/^  \([a-z][a-z]*\) .*/\1/p')
[[ -n $commands ]] || fail "tnlang --help lists no command"
for command in $commands; do
  grep -q "^       $command\b" "$work/man.out" || fail "the man page does not name $command"
done
# The bash completion is installed where bash-completion looks for it.
[[ -s $work/prefix/share/bash-completion/completions/tnlang ]] \
  || fail "no bash completion share/bash-completion/completions/tnlang is installed"
echo "installed tnlang passes, loads no planted library, and has its man page and completion"
