#!/usr/bin/env bash
# readme_host_example.sh SOURCE_DIR BUILD_DIR CONFIG WORK_DIR LIBDIR EXPECTED C_COMPILER SANITIZE
#
# The host example of README.md, built and run exactly as the README shows
# it: the code blocks of its section "How a host loads the module" are, in
# order, host.c, the commands against the build tree (run in a folder laid
# out like the source folder, with build/ the build tree) and the commands
# against an installed prefix (run with PREFIX set to a scratch install
# whose name holds a space).
# Each must print EXPECTED on stdout and nothing on stderr: the compiler
# gives no warning.
set -euo pipefail
source_dir=$1 build=$2 config=$3 work=$4 libdir=$5 expected=$6 c_compiler=$7 sanitize=${8:-}
rm -rf "$work" && mkdir -p "$work" && cd "$work"
export LC_ALL=C

fail() { echo "FAIL: $*"; exit 1; }

bash "$source_dir/tests/support/readme_blocks.sh" "$source_dir/README.md" \
  "How a host loads the module" "$work" >/dev/null
for n in 1 2 3; do
  [[ -s block$n ]] || fail "README.md has no code block $n in \"How a host loads the module\""
done
[[ ! -e block4 ]] || fail "README.md has more code blocks in \"How a host loads the module\" than this test knows"
cp block1 host.c
ln -s "$source_dir/include" include
ln -s "$build" build

# A module built with AddressSanitizer loads only into a process that has
# its runtime first; the example itself is built as printed.
if [[ $sanitize == *address* ]]; then
  export LD_PRELOAD=$("$c_compiler" -print-file-name=libasan.so)
  export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
fi

run_block() { # BLOCK WHAT
  local status=0
  rm -f host
  bash -eu "$1" >"$1.out" 2>"$1.err" || status=$?
  [[ $status == 0 ]] || fail "$2: the commands exit with $status: $(cat "$1.err")"
  [[ ! -s $1.err ]] || fail "$2: the commands say on stderr: $(cat "$1.err")"
  diff "$expected" "$1.out" || fail "$2: the host prints something else"
}

run_block block2 "against the build tree"

# A prefix whose name holds a space, which the commands must quote.
prefix="$work/install prefix"
"${CMAKE:-cmake}" --install "$build" --config "$config" --prefix "$prefix" >/dev/null
# The README names the library folder lib and says that a build configured
# for another one (lib/x86_64-linux-gnu on Debian) installs there instead.
if [[ $libdir != lib ]]; then
  sed -i "s|\$PREFIX/lib/|\$PREFIX/$libdir/|g" block3
fi
PREFIX=$prefix run_block block3 "against the installed prefix"

# A host that links the library takes pkg-config --libs as well, from the
# same prefix; the loader then finds the library by LD_LIBRARY_PATH.
export PKG_CONFIG_PATH="$prefix/$libdir/pkgconfig"
eval "\"$c_compiler\" -Wall -Wextra -Werror -o linked_host host.c $(pkg-config --cflags --libs tnlangJP) -ldl" \
  || fail "host.c does not build with pkg-config --cflags --libs from \"$prefix\""
LD_LIBRARY_PATH="$prefix/$libdir${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}" ./linked_host "$prefix/$libdir/libtnlangJP.so.1" \
  >linked.out || fail "the host linked with pkg-config --libs exits with $?"
diff "$expected" linked.out || fail "the host linked with pkg-config --libs prints something else"

# A module that cannot be loaded: the loader's reason, and exit status 1.
status=0
./host "$work/no/such/module.so" >/dev/null 2>missing.err || status=$?
[[ $status == 1 ]] || fail "without a module the host exits with $status"
grep -q "^host: $work/no/such/module.so: " missing.err || fail "without a module the host says: $(cat missing.err)"
echo "the README's host example builds without warnings and runs"
