#!/usr/bin/env bash
# readme_blocks.sh README SECTION DIR
#
# Writes the code blocks of README's section "## SECTION", in order, to
# DIR/block1, DIR/block2, ... and prints how many there are.
set -euo pipefail
readme=$1 section=$2 dir=$3
mkdir -p "$dir"
awk -v dir="$dir" -v heading="## $section" '
  /^## / { in_section = ($0 == heading) }
  in_section && /^```/ {
    if (open) { open = 0; close(out) } else { out = sprintf("%s/block%d", dir, ++n); open = 1; printf "" >out }
    next
  }
  open { print >out }
  END { print n + 0 }' "$readme"
