#!/usr/bin/env bash
# output_targets.sh WORK
#
# Every tool that writes a file (tnlang export -o, tnlang import -o,
# tnlang_msggen) treats the path it is given alike: each kind of target in
# the table below meets the same outcome with each tool, and no run, not
# even one stopped by a signal while it writes, leaves a file beside it.
# Environment: TNLANG, TNLANG_MODULE, MSGGEN, CONTRACT, MESSAGE_SOURCE.
set -u
work=$1
rm -rf "$work" && mkdir -p "$work" || exit 1
work=$(cd "$work" && pwd)
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# One input per tool, copied into each scratch folder as "input".
"$TNLANG" export --format po --language ko --filled >"$work/ko.po" || exit 1
input_of() {
  case $1 in
    export) echo "$TNLANG_MODULE" ;;
    import) echo "$work/ko.po" ;;
    msggen) echo "$MESSAGE_SOURCE" ;;
  esac
}
# run TOOL TARGET: the tool writing TARGET from ./input, in the current folder.
run() {
  case $1 in
    export) "$TNLANG" export --module ./input --format msg -o "$2" ;;
    import) "$TNLANG" import input -o "$2" ;;
    msggen) "$MSGGEN" input "$CONTRACT" "$2" ;;
  esac
}

long_name=$(printf 'n%.0s' {1..255})
can_mknod=no
if mknod "$work/probe" c 1 3 2>/dev/null; then can_mknod=yes; fi
rm -f "$work/probe"

# NAME | how the target "out" is made | outcome: written (the file named
# in CHECK holds the new text), or the words of the one-line refusal.
targets=(
  "regular|echo old >out; chmod 0644 out|written out 644"
  "private|echo old >out; chmod 0600 out|written out 600"
  "read_only|echo old >out; chmod 0444 out|is read-only"
  "symlink|echo old >real; chmod 0640 real; ln -s real out|written real 640 link"
  "dangling_symlink|ln -s sub/made out; mkdir sub|written sub/made new link"
  "fifo_with_reader|mkfifo out; ln out pipe; cat pipe >got &|written got through"
  "character_device|mknod out c 1 3|written out device"
  "folder|mkdir out|is a directory, not a file"
  "same_as_input|ln -s input out|is the same file as the input"
  "hard_link_to_input|ln input out|is the same file as the input"
  "hard_link|echo old >out; chmod 0644 out; ln out other|written out 644 other_kept"
  "another_owner|echo old >out; chmod 0640 out; chown 65534:65534 out|written out 640 owner"
  "long_name|:|written $long_name new"
  "missing_folder|:|No such file or directory"
)

for tool in export import msggen; do
  for row in "${targets[@]}"; do
    IFS='|' read -r name make outcome <<<"$row"
    case_dir=$work/$tool-$name
    mkdir "$case_dir" && cd "$case_dir" || exit 1
    cp "$(input_of "$tool")" input && chmod 0644 input && cp input input.before
    if { [ "$name" = character_device ] || [ "$name" = another_owner ]; } && [ $can_mknod = no ]; then
      echo "skipped: $tool $name: needs root"
      cd "$work" && continue
    fi
    eval "$make"
    target=out
    [ "$name" = long_name ] && target=$long_name
    [ "$name" = missing_folder ] && target=nowhere/out
    run "$tool" "$target" >stdout 2>stderr
    status=$?
    # A reader of the named pipe still waiting for a writer gets its end,
    # through a second name that a faulty tool would not replace.
    if [ -p pipe ]; then : 1<>pipe; fi
    wait
    set -- $outcome
    if [ "$1" = written ]; then
      check=$2
      if [ $status -ne 0 ]; then
        fail "$tool $name: exit $status: $(cat stderr)"
      elif [ "${3:-}" = device ]; then
        [ -c out ] || fail "$tool $name: the device became a regular file"
      elif [ "${3:-}" = through ]; then
        [ -p out ] || fail "$tool $name: the named pipe became a regular file"
        [ -s got ] || fail "$tool $name: the reader got nothing through the pipe"
      elif ! [ -f "$check" ] || [ "$(head -c 4 "$check")" = old ] || ! [ -s "$check" ]; then
        fail "$tool $name: $check does not hold the new output"
      elif [ "${3:-}" != new ] && [ "$(stat -c %a "$check")" != "$3" ]; then
        fail "$tool $name: $check has mode $(stat -c %a "$check"), not $3"
      fi
      [ "${4:-}" = link ] && ! [ -L out ] && fail "$tool $name: the link was replaced by a file"
      [ "${4:-}" = owner ] && [ "$(stat -c %u:%g out)" != 65534:65534 ] &&
        fail "$tool $name: the owner changed to $(stat -c %u:%g out)"
      [ "${4:-}" = other_kept ] && [ "$(cat other)" != old ] &&
        fail "$tool $name: the other name of the hard link changed"
    else
      lines=$(wc -l <stderr)
      if [ $status -ne 1 ] || [ "$lines" -ne 1 ] || ! grep -qF -- "$outcome" stderr; then
        fail "$tool $name: expected exit 1 and one line with \"$outcome\", got exit $status:"
        cat stderr
      fi
      [ -f out ] && ! [ -L out ] && [ "$(cat out)" != old ] && ! cmp -s out input.before &&
        fail "$tool $name: the refused target changed"
    fi
    cmp -s input input.before || fail "$tool $name: the input changed"
    leftover=$(find . -name '.*' ! -name . | head -1)
    [ -n "$leftover" ] && fail "$tool $name: left $leftover"
    cd "$work" || exit 1
  done
done

# -o /dev/stdout writes to what standard output is.  Tried through the
# link /dev/stdout leads to: a writer that replaced the link would, as
# root, replace the machine's /dev/stdout.
for tool in export import msggen; do
  mkdir "$work/$tool-stdout" && cd "$work/$tool-stdout" || exit 1
  cp "$(input_of "$tool")" input
  bytes=$(run "$tool" /proc/self/fd/1 2>stderr | wc -c)
  [ "$bytes" -gt 1000 ] || fail "$tool -o /proc/self/fd/1: $bytes bytes through a pipe: $(cat stderr)"
  cd "$work" || exit 1
done

# Stopped by a signal held at the moment it flushes the new file, each
# tool leaves the old output as it was and nothing beside it; held at the
# moment the new file gets its short name (linkat, where the system makes
# it without one), the old output or the new one and nothing beside it.
if strace -o /dev/null true 2>/dev/null; then
  for tool in export import msggen; do
    for held in fsync linkat; do
      for signal in SIGINT SIGTERM SIGHUP; do
        case_dir=$work/$tool-$held-$signal
        mkdir "$case_dir" && cd "$case_dir" || exit 1
        cp "$(input_of "$tool")" input
        echo old >out
        strace -f -o /dev/null -e trace=$held \
          -e inject=$held:signal=$signal:when=1 bash -c "$(declare -f run); run $tool out" 2>/dev/null
        status=$?
        if [ $held = fsync ]; then
          ((status > 128)) || fail "$tool $held $signal: not stopped by the signal (exit $status)"
          [ "$(cat out)" = old ] || fail "$tool $held $signal: the old output changed"
        fi
        left=$(ls -A | tr '\n' ' ')
        [ "$left" = "input out " ] || fail "$tool $held $signal: left files beside the output: $left"
        cd "$work" || exit 1
      done
    done
  done
else
  echo "skipped: the signal cases: strace cannot trace here"
fi

# SOURCE_DATE_EPOCH that no date can show is refused in one line, and
# nothing is written.
for epoch in 99999999999999999 -1 12x abc 253402300800; do
  rm -f "$work/template.pot"
  SOURCE_DATE_EPOCH=$epoch "$TNLANG" export --format pot -o "$work/template.pot" 2>"$work/stderr"
  status=$?
  if [ $status -ne 1 ] || [ "$(wc -l <"$work/stderr")" -ne 1 ] ||
    ! grep -q "SOURCE_DATE_EPOCH" "$work/stderr" || [ -e "$work/template.pot" ]; then
    fail "SOURCE_DATE_EPOCH=$epoch: exit $status: $(cat "$work/stderr")"
  fi
done
for pair in "0|1970-01-01 00:00" "253402300799|9999-12-31 23:59"; do
  IFS='|' read -r epoch date <<<"$pair"
  SOURCE_DATE_EPOCH=$epoch "$TNLANG" export --format pot | grep -q "POT-Creation-Date: $date+0000" ||
    fail "SOURCE_DATE_EPOCH=$epoch: not dated $date"
done

((failures == 0)) || exit 1
echo "every output target met its outcome"
