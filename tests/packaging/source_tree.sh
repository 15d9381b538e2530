#!/usr/bin/env bash
# source_tree.sh SOURCE_DIR WORK_DIR
#
# debian/source-tree copies a tree that a package build and builds by hand
# have left their folders and files in: the copy holds the tree's own files
# and none of the leftovers, whether the tree is a git checkout, no
# checkout at all, or a folder inside another checkout; a git checkout
# also shows none of them as untracked (.gitignore lists them).
set -euo pipefail
source_dir=$1 work=$2

fail() {
  echo "FAIL: $*"
  exit 1
}

# The tree's own files, names that tar or a shell could misread among them.
own=(README.md CMakeLists.txt src/catalog/ja.msg src/catalog/build.cpp tests/packaging/x.sh
     debian/control debian/rules debian/changelog debian/source/format debian/source-tree
     debian/libtnlangjp1.install debian/libtnlangjp1.symbols docs/host.md
     '-v' 'a name with spaces' $'line\nbreak')
# What dpkg-buildpackage, dh and the README's commands leave.
leftovers=(obj-x86_64-linux-gnu/CMakeCache.txt obj-x86_64-linux-gnu/src/libtnlangJP.so.1
           debian/tmp/usr/include/tnlangJP.h debian/.debhelper/generated/tnlang-tools/installed-by-dh_install
           debian/files debian/libtnlangjp1.substvars debian/tnlang-tools.substvars
           debian/libtnlangjp1.debhelper.log debian/libtnlangjp1.postinst.debhelper
           debian/debhelper-build-stamp debian/libtnlangjp1/DEBIAN/control
           debian/libtnlangjp-dev/usr/lib/x86_64-linux-gnu/libtnlangJP.so
           debian/libtnlang-common-dev/usr/include/tnlangJP.h debian/tnlang-tools/usr/bin/tnlang
           build/build.ninja build-asan/CMakeCache.txt build-deb/jp.log host host.c)

# make_tree DIR: the tree's own files and the leftovers.
make_tree() {
  local file
  for file in "${own[@]}" "${leftovers[@]}"; do
    mkdir -p "$1/$(dirname -- "$file")"
    echo "$file" >"$1/$file"
  done
  cp -p "$source_dir/debian/source-tree" "$1/debian/source-tree"
  cp "$source_dir/debian/control" "$1/debian/control"
  cp "$source_dir/.gitignore" "$1/.gitignore"
}

# expect_copy TREE COPY FILE...: COPY holds exactly the FILEs, as in TREE.
expect_copy() {
  local tree=$1 copy=$2 file
  shift 2
  (cd "$tree" && debian/source-tree "$copy") || fail "debian/source-tree failed in $tree"
  diff <(printf '%s\n' "$@" | LC_ALL=C sort) <(cd "$copy" && find . -type f -printf '%P\n' | LC_ALL=C sort) ||
    fail "the copy of $tree does not hold exactly the tree's own files (< missing, > taken too)"
  for file in "$@"; do
    cmp -s "$tree/$file" "$copy/$file" || fail "$copy/$file is not a copy of $tree/$file"
  done
}

rm -rf "$work"
mkdir -p "$work"

# No checkout: git does not know the tree.
make_tree "$work/plain"
expect_copy "$work/plain" "$work/plain-copy" "${own[@]}" .gitignore
# The copy made inside the tree leaves itself out.
expect_copy "$work/plain" "$work/plain/build-deb/copy" "${own[@]}" .gitignore
expect_copy "$work/plain" "$work/plain/copy" "${own[@]}" .gitignore

command -v git >/dev/null || { echo "git is not installed: skipped the checkouts"; exit 0; }
git_in() { git -C "$1" -c init.defaultBranch=main "${@:2}"; }

# A checkout whose own files are tracked, with one new file not yet added.
make_tree "$work/checkout"
git_in "$work/checkout" init -q
git_in "$work/checkout" add -- "${own[@]}" .gitignore
echo new >"$work/checkout/src/new.cpp"
untracked=$(git_in "$work/checkout" status --porcelain --untracked-files=all | grep '^??' || true)
[[ $untracked == '?? src/new.cpp' ]] ||
  fail "git shows leftovers as untracked (.gitignore misses them):"$'\n'"$untracked"
expect_copy "$work/checkout" "$work/checkout-copy" "${own[@]}" .gitignore src/new.cpp

# A tree inside another checkout that ignores it is no checkout of its own.
mkdir -p "$work/outer"
git_in "$work/outer" init -q
echo '/inner/' >"$work/outer/.gitignore"
make_tree "$work/outer/inner"
expect_copy "$work/outer/inner" "$work/inner-copy" "${own[@]}" .gitignore

echo "debian/source-tree copies the tree's own files and no leftover of a build"
