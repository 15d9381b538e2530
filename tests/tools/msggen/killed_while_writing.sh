#!/usr/bin/env bash
# killed_while_writing.sh GENERATOR SOURCE CONTRACT WORK
#
# The generator replaces its output whole: killed while it writes (here by
# the file-size limit, SIGXFSZ, as a full disk or a kill would stop it), it
# leaves the catalogue of the earlier build byte for byte; let finish, it
# leaves the new catalogue and nothing beside it.
set -u
generator=$1 source=$2 contract=$3 work=$4
rm -rf "$work" && mkdir -p "$work" || exit 1
output=$work/tarn_text.cpp
printf '// the catalogue of an earlier build\n' >"$output"
cp "$output" "$work/old"

# 16 KiB of a catalogue of some 600 KiB.
(ulimit -f 16; exec "$generator" "$source" "$contract" "$output") 2>/dev/null
status=$?
if ((status <= 128)); then
  echo "FAIL: the generator was not stopped by the file-size limit (status $status)"
  exit 1
fi
if ! cmp -s "$work/old" "$output" || [ "$(ls -A "$work")" != $'old\ntarn_text.cpp' ]; then
  echo "FAIL: the generator, stopped while writing, left a changed catalogue:"
  ls -la "$work"
  exit 1
fi

"$generator" "$source" "$contract" "$output" || { echo "FAIL: the generator refused the source"; exit 1; }
if cmp -s "$work/old" "$output" || ! grep -q 'TarnText' "$output"; then
  echo "FAIL: the generator did not write the new catalogue"
  exit 1
fi
left=$(ls -A "$work")
if [ "$left" != $'old\ntarn_text.cpp' ]; then
  echo "FAIL: the generator left files beside its output: $left"
  exit 1
fi
echo "the old catalogue stayed whole; the new one replaced it whole"
