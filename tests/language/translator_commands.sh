# shellcheck shell=bash
# translator_commands.sh: sourced by the tests that run a document's
# translator commands as a translator types them.
#
#   run_translator_commands DOCUMENT SOURCE_DIR BUILD_DIR WORK_DIR TRANSLATIONS
#
# Runs each command line of the ```sh blocks of DOCUMENT that stand between
# a "<!-- translator commands" mark and the end of the document, or a
# "<!-- end of translator commands" mark: in a checkout of SOURCE_DIR
# ($WORK_DIR/checkout, left as the current folder) whose build/ is the
# tested build BUILD_DIR and whose home is $WORK_DIR/home, with no
# terminal.  A "# translate"
# line is done by filling in the msgstr of ko.po's labels in TRANSLATIONS
# ("LABEL<TAB>msgstr as in the PO file"); every other entry stays
# untranslated.  What the commands print is kept in $WORK_DIR/commands.log.
# A function before_translator_commands, when the test has
# one, runs once the checkout and the home are laid out.  Any command that
# fails fails the test.

fail() {
  echo "FAIL: $*"
  exit 1
}

# Fills in ko.po's msgstr of the labels in the file $1.
translate_ko_po() {
  awk -F'\t' -v translations="$1" '
    BEGIN {
      while ((getline line < translations) > 0) {
        if (line ~ /^#/ || line == "") continue
        tab = index(line, "\t")
        text[substr(line, 1, tab - 1)] = substr(line, tab + 1)
      }
    }
    /^msgctxt "/ { label = $0; gsub(/^msgctxt "|"$/, "", label) }
    /^msgstr ""$/ && (label in text) { print "msgstr \"" text[label] "\""; filled++; next }
    { print }
    END { if (filled != length(text)) exit 1 }' ko.po >ko.translated.po ||
    fail "could not translate every label of $1 in ko.po"
  mv ko.translated.po ko.po
}

run_translator_commands() {
  local document=$1 source_dir=$2 build_dir=$3 work=$4 translations=$5 block entry name command
  rm -rf "$work"
  mkdir -p "$work/checkout" "$work/home"
  # A checkout of the source tree without its build trees, with build/ the
  # tested build.
  for entry in "$source_dir"/*; do
    name=${entry##*/}
    [[ $name == build* ]] || ln -s "$entry" "$work/checkout/$name"
  done
  ln -s "$build_dir" "$work/checkout/build"
  # What the test lays out before the commands run, when it says.
  if declare -F before_translator_commands >/dev/null; then before_translator_commands; fi

  block=$(awk '/<!-- translator commands/ { marked = 1; next }
               /<!-- end of translator commands/ { exit }
               marked && /^```sh/ { inside = 1; next }
               inside && /^```/ { inside = 0; next }
               inside' "$document")
  [[ -n $block ]] || fail "${document##*/} has no translator commands"
  grep -q '^# translate ' <<<"$block" || fail "${document##*/}'s commands have no '# translate' step"

  cd "$work/checkout" || fail "cannot enter $work/checkout"
  export HOME=$work/home
  while IFS= read -r command; do
    case $command in
    "# translate "*) echo "(translating ${translations##*/} into ko.po)"; translate_ko_po "$translations" ;;
    "#"* | "") ;;
    *)
      echo "\$ $command"
      # With no terminal, as in a script or CI.
      setsid -w bash -c "$command" </dev/null >"$work/last.out" 2>&1 || { cat "$work/last.out"; fail "$command"; }
      tail -n 3 "$work/last.out"
      cat "$work/last.out" >>"$work/commands.log"
      ;;
    esac
  done <<<"$block"
}
