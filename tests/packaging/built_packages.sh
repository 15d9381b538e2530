#!/usr/bin/env bash
# built_packages.sh SOURCE_DIR JP_CHANGES KO_CHANGES KO_EXPECTED WORK_DIR
#
# The packages that dpkg-buildpackage made, as a user of Debian gets them:
# the Japanese ones (JP_CHANGES) and those of a Korean build made with
# debian/source-tree (KO_CHANGES).  .ci/run builds both and runs this.
#
# - lintian prints no error and no warning for either;
# - each package holds what it should, and no path is in two packages;
# - the symbols file holds the module's exports, one line less fails;
# - dpkg installs all of them into one scratch root, refusing nothing;
# - unpacked with dpkg-deb -x into a folder whose name holds a space, the
#   man pages render under man --warnings, the README's C host builds with
#   pkg-config --cflags --libs from the -dev package's .pc and prints label
#   130 through the runtime package's module, tnlang and tnlangKO work from
#   there, and the bash completion completes.
#
# KO_EXPECTED is what the Korean module prints for label 130 with 7.
set -euo pipefail
source_dir=$1 jp_changes=$2 ko_changes=$3 ko_expected=$4 work=$5
rm -rf "$work" && mkdir -p "$work"
jp_changes=$(realpath "$jp_changes") ko_changes=$(realpath "$ko_changes")
work=$(cd "$work" && pwd)
export LC_ALL=C.UTF-8

fail() { echo "FAIL: $*"; exit 1; }

# The .deb files a .changes lists, with their folder.
debs_of() {
  local dir
  dir=$(dirname "$1")
  sed -n '/^Files:/,$ s/^ [0-9a-f]\{32\} [0-9]* [^ ]* [^ ]* \(.*\.deb\)$/\1/p' "$1" |
    while read -r deb; do echo "$dir/$deb"; done
}
mapfile -t jp_debs < <(debs_of "$jp_changes")
mapfile -t ko_debs < <(debs_of "$ko_changes")
(( ${#jp_debs[@]} > 0 && ${#ko_debs[@]} > 0 )) || fail "no .deb listed in $jp_changes or $ko_changes"

# ---- lintian -------------------------------------------------------------------

for changes in "$jp_changes" "$ko_changes"; do
  lintian "$changes" >"$work/lintian.out" 2>&1 || true
  if grep -E '^[EW]: ' "$work/lintian.out"; then
    fail "lintian reports errors or warnings for $(basename "$changes")"
  fi
done
echo "lintian: no error and no warning"

# ---- contents -------------------------------------------------------------------

# package: the paths it must hold (below ., a man page compressed).
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
lib=./usr/lib/$multiarch
declare -A must_hold=(
  [libtnlangjp1]="$lib/libtnlangJP.so.1 $lib/libtnlangJP.so.1.0.0"
  [libtnlangjp-dev]="$lib/libtnlangJP.so $lib/pkgconfig/tnlangJP.pc $lib/cmake/tnlangJP/tnlangJPConfig.cmake ./usr/share/man/man3/libtnlangJP.3.gz"
  [libtnlang-common-dev]="./usr/include/tnlangJP.h"
  [tnlang-tools]="./usr/bin/tnlang ./usr/share/man/man1/tnlang.1.gz ./usr/share/bash-completion/completions/tnlang"
  [libtnlangko1]="$lib/libtnlangKO.so.1 $lib/libtnlangKO.so.1.0.0"
  [libtnlangko-dev]="$lib/libtnlangKO.so $lib/pkgconfig/tnlangKO.pc $lib/cmake/tnlangKO/tnlangKOConfig.cmake ./usr/share/man/man3/libtnlangKO.3.gz"
  [tnlangko-tools]="./usr/bin/tnlangKO ./usr/share/man/man1/tnlangKO.1.gz ./usr/share/bash-completion/completions/tnlangKO"
)
: >"$work/all-paths"
for deb in "${jp_debs[@]}" "${ko_debs[@]}"; do
  package=$(dpkg-deb -f "$deb" Package)
  dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' >"$work/$package.paths"
  for path in ${must_hold[$package]:-}; do
    grep -qxF "$path" "$work/$package.paths" || fail "$package does not hold $path"
  done
  unset "must_hold[$package]"
  sed "s|\$|	$package|" "$work/$package.paths" >>"$work/all-paths"
done
(( ${#must_hold[@]} == 0 )) || fail "not built: ${!must_hold[*]}"
shared=$(cut -f1 "$work/all-paths" | sort | uniq -d)
[[ -z $shared ]] || fail "paths in more than one package: $(grep -F "$shared" "$work/all-paths")"
echo "contents: each package holds its files; no path is in two packages"

# ---- the symbols file guards the exports ---------------------------------------

# The package build checks the module against debian/libtnlangjp1.symbols
# with dpkg-gensymbols -c4: the file as it is passes, and the file without
# one export's line fails, as an export added without its line would.
symbols=$source_dir/debian/libtnlangjp1.symbols
gensymbols() { # SYMBOLS_FILE
  dpkg-gensymbols -c4 -plibtnlangjp1 -v"$(dpkg-deb -f "$runtime_deb" Version)" -P"$work/runtime" \
    -e"$work/runtime/usr/lib/$multiarch/libtnlangJP.so.1.0.0" -I"$1" -O/dev/null >"$work/gensymbols.out" 2>&1
}
for deb in "${jp_debs[@]}"; do
  [[ $(dpkg-deb -f "$deb" Package) == libtnlangjp1 ]] && runtime_deb=$deb
done
dpkg-deb -x "$runtime_deb" "$work/runtime"
gensymbols "$symbols" || fail "the module does not match $symbols: $(cat "$work/gensymbols.out")"
sed '/^ st_strcat@Base /d' "$symbols" >"$work/one-line-less.symbols"
! gensymbols "$work/one-line-less.symbols" || fail "dpkg-gensymbols -c4 passes a symbols file without st_strcat"
echo "symbols: the module matches its symbols file, and one line less fails"

# ---- dpkg installs them side by side -----------------------------------------------

# dpkg refuses a package that would overwrite another's file; the runtime
# libraries the packages depend on are not in the scratch root.
dpkg_root="$work/dpkg root"
mkdir -p "$dpkg_root/var/lib/dpkg/info" "$dpkg_root/var/lib/dpkg/updates" "$dpkg_root/var/lib/dpkg/triggers"
touch "$dpkg_root/var/lib/dpkg/status"
dpkg --root="$dpkg_root" --log=/dev/null --force-script-chrootless --force-depends --force-not-root \
  --no-triggers -i "${jp_debs[@]}" "${ko_debs[@]}" >"$work/dpkg.out" 2>&1 \
  || fail "dpkg does not install the packages side by side: $(grep -v 'depends on\|not installed\|dependency problems' "$work/dpkg.out")"
installed=$(dpkg-query --root="$dpkg_root" -W -f '${db:Status-Abbrev}\n' | grep -c '^ii' || true)
(( installed == ${#jp_debs[@]} + ${#ko_debs[@]} )) || fail "dpkg installed $installed of $(( ${#jp_debs[@]} + ${#ko_debs[@]} )) packages"
echo "dpkg: all $installed packages installed into one root"

# ---- unpacked, used as a host's developer uses them ---------------------------------

root="$work/unpacked root"
for deb in "${jp_debs[@]}" "${ko_debs[@]}"; do
  dpkg-deb -x "$deb" "$root"
done

for page in "$root"/usr/share/man/man1/tnlang.1.gz "$root"/usr/share/man/man1/tnlangKO.1.gz \
            "$root"/usr/share/man/man3/libtnlangJP.3.gz "$root"/usr/share/man/man3/libtnlangKO.3.gz; do
  MANWIDTH=80 man --warnings -l "$page" >"$work/man.out" 2>"$work/man.err" \
    || fail "man cannot render $page: $(cat "$work/man.err")"
  [[ ! -s $work/man.err ]] || fail "man warns about $page: $(cat "$work/man.err")"
done
echo "man pages: tnlang(1), tnlangKO(1), libtnlangJP(3), libtnlangKO(3) render cleanly"

blocks=$(bash "$source_dir/tests/support/readme_blocks.sh" "$source_dir/README.md" \
  "How a host loads the module" "$work/readme")
(( blocks >= 1 )) || fail "README.md has no host example"
cp "$work/readme/block1" "$work/host.c"
export PKG_CONFIG_PATH="$root/usr/lib/$multiarch/pkgconfig"
export LD_LIBRARY_PATH="$root/usr/lib/$multiarch"
for module in tnlangJP tnlangKO; do
  eval "cc -Wall -Wextra -Werror -o \"\$work/host-$module\" \"\$work/host.c\" $(pkg-config --cflags --libs "$module") -ldl" \
    || fail "the README's host does not build with pkg-config --cflags --libs $module from $root"
  "$work/host-$module" "$root/usr/lib/$multiarch/lib$module.so.1" >"$work/host-$module.out" \
    || fail "the README's host exits with $? on lib$module.so.1"
done
diff "$source_dir/tests/tools/tnlang/expected/show_130.out" "$work/host-tnlangJP.out" \
  || fail "the README's host prints something else through libtnlangJP.so.1"
diff "$ko_expected" "$work/host-tnlangKO.out" || fail "the README's host prints something else through libtnlangKO.so.1"
echo "the README's host builds from the unpacked -dev packages and runs with their modules"

# The tools look for their module in /usr; --module names the unpacked one.
"$root/usr/bin/tnlang" --module "$root/usr/lib/$multiarch/libtnlangJP.so.1" show 130 7 >"$work/show.out" \
  || fail "the unpacked tnlang exits with $?"
diff "$source_dir/tests/tools/tnlang/expected/show_130.out" "$work/show.out" || fail "the unpacked tnlang shows another text"
"$root/usr/bin/tnlangKO" --module "$root/usr/lib/$multiarch/libtnlangKO.so.1" check >/dev/null \
  || fail "the unpacked tnlangKO check exits with $?"

helpers=/usr/share/bash-completion/bash_completion
for tool in tnlang tnlangKO; do
  offered=$(bash -c 'source "$1" && source "$2" &&
    COMP_WORDS=("$3" "") COMP_CWORD=1 COMP_LINE="$3 " COMP_POINT=${#COMP_LINE} &&
    $(complete -p "$3" | sed "s/.*-F \([^ ]*\) .*/\1/") "$3" "" "$3" && echo "${COMPREPLY[*]}"' \
    bash "$helpers" "$root/usr/share/bash-completion/completions/$tool" "$tool") \
    || fail "the completion of $tool does not load"
  [[ $offered == *show*lint* ]] || fail "the completion of $tool offers \"$offered\""
done
echo "tnlang and tnlangKO run from the unpacked packages and complete their commands"
