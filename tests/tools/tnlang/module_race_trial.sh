#!/usr/bin/env bash
# module_race_trial.sh TNLANG MODULE [RUNS] [inplace|rename|notrunc OTHER]
#
# A trial run by hand, not part of the test suite: runs
# "TNLANG --module FILE show 130 7" RUNS times (2000 by default) while a
# writer beside it keeps replacing FILE, a copy of MODULE, and counts how
# the runs end.  inplace (the default) rewrites the file in place: cut to
# nothing, then written again, so that a run meets it whole, empty or half
# written.  rename swaps in a whole copy and a copy cut short by rename.
# notrunc writes MODULE and OTHER (another module) over the file in turn
# without cutting it first, so that a run may read a mix of both.
# Every run must end with exit status 0 or 1, none on a signal; the script
# fails when one does.
set -u
tnlang=$1 module=$2 runs=${3:-2000} mode=${4:-inplace} other=${5:-}
work=$(mktemp -d)
trap 'kill "$writer" 2>/dev/null; wait "$writer" 2>/dev/null; rm -rf "$work"' EXIT
target=$work/libtnlangJP.so.1
cp "$module" "$target"
size=$(stat -c %s "$module")
head -c $((size / 2)) "$module" >"$work/half"

case $mode in
  inplace) (while :; do cat "$module" >"$target"; cat "$work/half" >"$target"; done) & ;;
  rename) (while :; do cp "$module" "$work/whole.new"; mv -f "$work/whole.new" "$target"
                       cp "$work/half" "$work/half.new"; mv -f "$work/half.new" "$target"; done) & ;;
  notrunc) (while :; do dd if="$module" of="$target" conv=notrunc bs=64k status=none
                        dd if="$other" of="$target" conv=notrunc bs=64k status=none; done) & ;;
  *) echo "unknown mode $mode" >&2; exit 2 ;;
esac
writer=$!

declare -A seen=()
for ((i = 0; i < runs; i++)); do
  # Run by a shell of its own, so that a signal is counted, not announced.
  sh -c '"$0" --module "$1" show 130 7 >/dev/null 2>"$2"' "$tnlang" "$target" "$work/err" 2>/dev/null
  status=$?
  seen[$status]=$((${seen[$status]:-0} + 1))
  if ((status > 1)) && [ ! -s "$work/first_signal" ]; then
    cp "$work/err" "$work/first_signal"
    echo "run $i ended with status $status: $(head -c 300 "$work/err")"
  fi
done

signals=0
for status in "${!seen[@]}"; do
  echo "exit status $status: ${seen[$status]} of $runs runs"
  ((status > 1)) && signals=$((signals + seen[$status]))
done
echo "$mode: $signals of $runs runs ended on a signal or an unexpected status"
((signals == 0))
