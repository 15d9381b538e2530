#!/usr/bin/env python3
"""Puts a run's tables into docs/performance.md.

    benchmarks/doc_tables.py TABLES.md PERFORMANCE.md

TABLES.md is what plot.py --tables writes: a first line naming the run, then
one "## Area" section a benchmark area, each with its Markdown tables.  Each
table of an area replaces the table in the same place of the page's section
for that area, and the page's line "Run of ..." names the run; the prose
around them stays.  A section whose number of
tables differs from the run's is left as it was and named, so that a new row
kind never lands in the wrong table unseen.
"""

import re
import sys

# The run's area headings and the page's section headings for them.
SECTIONS = {
    "Retrieval": "Retrieval",
    "Loading": "Loading",
    "Format engine": "Format engine",
    "Scaling": "Formatting at any length",
    "Toolkit": "String toolkit",
    "Conversions": "Conversions",
}


def tables_by_section(lines):
    """{heading: [(first, last) line index of each table]} of a Markdown text."""
    found, heading, start = {}, None, None
    for i, line in enumerate(lines + [""]):
        if line.startswith("## "):
            heading = line[3:].strip()
            found.setdefault(heading, [])
        is_row = line.startswith("|")
        if is_row and start is None:
            start = i
        if not is_row and start is not None:
            if heading is not None:
                found[heading].append((start, i))
            start = None
    return found


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: doc_tables.py TABLES.md PERFORMANCE.md")
    run = open(sys.argv[1], encoding="utf-8").read().split("\n")
    page_path = sys.argv[2]
    page = open(page_path, encoding="utf-8").read().split("\n")
    new_tables = tables_by_section(run)
    old_tables = tables_by_section(page)
    replacements, skipped = [], []
    for area, section in SECTIONS.items():
        new, old = new_tables.get(area, []), old_tables.get(section, [])
        if len(new) != len(old) or not new:
            skipped.append(f"{section} ({len(old)} tables on the page, {len(new)} in the run)")
            continue
        replacements += [(o, run[n[0]:n[1]]) for o, n in zip(old, new)]
    for (first, last), rows in sorted(replacements, reverse=True):
        page[first:last] = rows
    # The line that names the run the tables come from.
    page = [run[0] if line.startswith("Run of ") else line for line in page]
    open(page_path, "w", encoding="utf-8").write("\n".join(page))
    print(f"doc_tables.py: {len(replacements)} tables of {page_path} from {sys.argv[1]} ({run[0]})")
    for name in skipped:
        print(f"doc_tables.py: left as it was: {name}", file=sys.stderr)


if __name__ == "__main__":
    main()
