#!/usr/bin/env bash
# installed.sh BUILD_DIR CONFIG EXPECTED_DIR WORK_DIR
#
# tnlang installed into a scratch prefix, away from the source and build
# trees, finds the installed module beside it and checks it against the
# contract compiled into it.
set -euo pipefail
build=$1 config=$2 expected=$3 work=$4
rm -rf "$work" && mkdir -p "$work"
export LC_ALL=C

"${CMAKE:-cmake}" --install "$build" --config "$config" --prefix "$work/prefix" >/dev/null
tnlang=$work/prefix/bin/tnlang
diff "$expected/show_130.out" <("$tnlang" show 130 7) || { echo "FAIL: installed show"; exit 1; }
diff "$expected/check_project_module.out" <("$tnlang" check) || { echo "FAIL: installed check"; exit 1; }
echo "installed tnlang passes"
