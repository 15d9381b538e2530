#!/usr/bin/env python3
"""Compares the paired benchmark rows of two revisions of this tree.

    benchmarks/compare.py REV_BEFORE REV_AFTER [RUNS]

Unpacks each revision into a scratch folder (git archive), builds its
benchmark there (Release, tests and tools off), then runs the two benchmarks in turn
RUNS times (default 3), which one goes first changing every time, pinned
to one core.  Prints one Markdown table: each paired row with the
revisions' ratios (module time / peer time, below 1 the module is faster)
run by run, and "slower" where every run of REV_AFTER is above every run of
REV_BEFORE, that is, worse beyond the spread of the runs, and by more than
a margin (default 3 %): some rows' medians repeat to the fourth digit, so
that a shift in the fourth digit would be beyond their spread.

Options: --filter REGEX (the rows to run, default "paired/"), --core N
(default: the last core), --jobs N (parallel build jobs), --scratch DIR
(default: build-compare in the top of the tree; the trees and builds
stay there, so that a second comparison of the same revision builds
nothing), --margin FRACTION (default 0.03), --out FILE (also write the
table there), --table-only (no runs: the table from the JSON files that the
last comparison of the same revisions left in the scratch folder).
"""

import argparse
import json
import os
import re
import shutil
import subprocess
import sys
import time

RUN_OPTIONS = re.compile(r"/(min_time:[0-9.]+|manual_time|real_time|iterations:\d+)")


def git(top, *args):
    return subprocess.run(["git", "-C", top, *args], check=True, capture_output=True, text=True).stdout.strip()


def prepare(top, scratch, rev, jobs):
    """The benchmark binary of rev, built in a folder of its own."""
    sha = git(top, "rev-parse", "--verify", rev + "^{commit}")
    tree = os.path.join(scratch, sha[:12])
    if not os.path.isfile(os.path.join(tree, "CMakeLists.txt")):
        os.makedirs(tree, exist_ok=True)
        archive = subprocess.run(["git", "-C", top, "archive", sha], check=True, capture_output=True).stdout
        subprocess.run(["tar", "-x", "-C", tree], input=archive, check=True)
    build = os.path.join(tree, "build-bench")
    if not os.path.isfile(os.path.join(build, "CMakeCache.txt")):
        subprocess.run(["cmake", "-S", tree, "-B", build, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release",
                        "-DTNLANG_BUILD_BENCHMARKS=ON", "-DTNLANG_BUILD_TESTS=OFF", "-DTNLANG_BUILD_TOOLS=OFF"],
                       check=True, stdout=subprocess.DEVNULL)
    command = ["cmake", "--build", build, "--target", "tnlang_benchmarks"]
    if jobs:
        command += ["-j", str(jobs)]
    subprocess.run(command, check=True, stdout=subprocess.DEVNULL)
    return sha[:12], os.path.join(build, "benchmarks", "tnlang_benchmarks")


def run(binary, pin, filter_, out):
    """One run of binary; {row: ratio} of its paired rows."""
    command = pin + [binary, "--benchmark_filter=" + filter_, "--benchmark_out=" + out,
                     "--benchmark_out_format=json"]
    result = subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    if result.returncode != 0:
        sys.exit(f"compare.py: {binary} failed:\n{result.stderr}")
    return ratios_of(out)


def ratios_of(out):
    """{row: ratio} of the paired rows in a JSON output file."""
    if not os.path.isfile(out):
        sys.exit(f"compare.py: no {out}; run the comparison first")
    with open(out, encoding="utf-8") as f:
        rows = json.load(f).get("benchmarks", [])
    ratios = {}
    for row in rows:
        value = row.get("tnlang/peer", row.get("tnlang/swprintf"))
        if value is not None and not row.get("error_occurred"):
            ratios[RUN_OPTIONS.sub("", row["name"]).removeprefix("paired/")] = value
    return ratios


def table(names, before, after, labels, margin):
    lines = [f"| Row | {labels[0]} | {labels[1]} | |", "|---|---|---|---|"]
    slower = 0
    for name in names:
        b = [r[name] for r in before if name in r]
        a = [r[name] for r in after if name in r]
        flag = ""
        if a and b and min(a) > max(b) * (1 + margin):
            flag = "slower"
            slower += 1
        lines.append(f"| {name} | {', '.join(f'{x:.3f}' for x in b)} | {', '.join(f'{x:.3f}' for x in a)} | {flag} |")
    lines.append("")
    lines.append(f"{slower} of {len(names)} rows slower beyond the spread of the runs"
                 f" and by more than {margin:.0%}.")
    return "\n".join(lines), slower


def main():
    parser = argparse.ArgumentParser(description="Compares the paired benchmark rows of two revisions.")
    parser.add_argument("before")
    parser.add_argument("after")
    parser.add_argument("runs", nargs="?", type=int, default=3)
    parser.add_argument("--filter", default="paired/")
    parser.add_argument("--core", type=int)
    parser.add_argument("--jobs", type=int)
    parser.add_argument("--scratch")
    parser.add_argument("--margin", type=float, default=0.03)
    parser.add_argument("--out")
    parser.add_argument("--table-only", action="store_true")
    args = parser.parse_args()
    if args.runs < 1:
        parser.error("RUNS must be at least 1")

    top = git(os.path.dirname(os.path.abspath(__file__)), "rev-parse", "--show-toplevel")
    scratch = os.path.abspath(args.scratch or os.path.join(top, "build-compare"))
    os.makedirs(scratch, exist_ok=True)
    start = time.monotonic()
    sides = [prepare(top, scratch, rev, args.jobs) for rev in (args.before, args.after)]
    built = time.monotonic()

    pin = []
    if shutil.which("taskset"):
        pin = ["taskset", "-c", str(args.core if args.core is not None else os.cpu_count() - 1)]
    else:
        print("compare.py: no taskset; the runs are not pinned to a core", file=sys.stderr)
    results = ([], [])
    for i in range(args.runs):
        for side in ((0, 1) if i % 2 == 0 else (1, 0)):
            sha, binary = sides[side]
            out = os.path.join(scratch, f"{sha}-run{i + 1}.json")
            if args.table_only:
                results[side].append(ratios_of(out))
                continue
            print(f"compare.py: run {i + 1} of {args.runs}, {sha}", file=sys.stderr)
            results[side].append(run(binary, pin, args.filter, out))
    names = list(dict.fromkeys(n for r in results[1] + results[0] for n in r))
    labels = (f"{args.before} ({sides[0][0]})", f"{args.after} ({sides[1][0]})")
    text, slower = table(names, results[0], results[1], labels, args.margin)
    print(text)
    if not args.table_only:
        print(f"\nBuilt in {built - start:.0f} s, ran in {time.monotonic() - built:.0f} s"
              f" ({args.runs} runs each{', ' + ' '.join(pin) if pin else ''}).")
    if args.out:
        with open(args.out, "w", encoding="utf-8") as f:
            f.write(text + "\n")


if __name__ == "__main__":
    main()
