#!/usr/bin/python3
"""Draws the benchmark's JSON output as SVG plots and Markdown tables.

    plot.py RESULTS.json OUT_DIR [--tables FILE]

RESULTS.json is what `tnlang_benchmarks --benchmark_out=FILE
--benchmark_out_format=json` writes.  Into OUT_DIR go
format-scaling.svg (the format engine's cost against the length of its
output, beside swprintf and a wmemcpy of the same output) and
toolkit-ratios.svg (each paired toolkit row's median ratio, module time /
peer time).  --tables writes one Markdown table per area, the goal columns
worded as the benchmark prints them.

The SVGs carry no date and a fixed hash salt, so that the same figures
give the same file.
"""

import argparse
import json
import re
import sys

import matplotlib

matplotlib.use("svg")
matplotlib.rcParams["svg.hashsalt"] = "tnlang-benchmarks"
# Text stays text (the reader's fonts draw it): smaller files, readable diffs.
matplotlib.rcParams["svg.fonttype"] = "none"
matplotlib.rcParams["font.size"] = 9
import matplotlib.pyplot as plt  # noqa: E402

# The run options Google Benchmark appends to a name.
RUN_OPTIONS = re.compile(r"/(min_time:[0-9.]+|manual_time|real_time|iterations:\d+)")

SCALING_KINDS = [
    ("literal text only", "literal text only"),
    ("one %s in a short text", "one %s (a wide path)"),
    ("one narrow %hs in a short text", "one %hs (a narrow path)"),
    ("a field of space fill", "a field of space fill"),
]
SCALING_CONTENDERS = [
    ("tnlang _tswprintf", "tnlang _tswprintf"),
    ("glibc swprintf", "glibc swprintf"),
    ("wmemcpy of the output", "wmemcpy of the output"),
]
TOOLKIT_SIZES = (10, 100, 1000)
# The toolkit's conversions have a table of their own.
CONVERSIONS = ("st_char_to_wchar", "st_char_to_wchar_usercp", "st_wchar_to_char", "st_wcharpath_to_charpath")


def load(path):
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    rows = {}
    for b in data.get("benchmarks", []):
        if b.get("error_occurred") or b.get("run_type", "iteration") != "iteration":
            continue
        rows[RUN_OPTIONS.sub("", b["name"])] = b
    if not rows:
        sys.exit(f"plot.py: {path} holds no benchmark results")
    return data.get("context", {}), rows


def ratio(row):
    return row.get("tnlang/peer", row.get("tnlang/swprintf"))


def goal_text(r, goal):
    """The goal column as the benchmark prints it."""
    if not goal:
        return "none"
    return f"at most {goal:.2f}: {'met' if r <= goal else 'NOT met'}"


# --- the plots ---------------------------------------------------------------


def plot_scaling(rows, path):
    fig, axes = plt.subplots(2, 2, figsize=(9, 6.5), sharex=True)
    styles = {"tnlang _tswprintf": "o-", "glibc swprintf": "s--", "wmemcpy of the output": "^:"}
    for ax, (kind, title) in zip(axes.flat, SCALING_KINDS):
        for who, label in SCALING_CONTENDERS:
            points = []
            for name, row in rows.items():
                m = re.fullmatch(r"scaling, " + re.escape(kind) + r", (\d+) units/" + re.escape(who), name)
                if m:
                    points.append((int(m.group(1)), row["real_time"]))
            if points:
                points.sort()
                ax.plot([p[0] for p in points], [p[1] for p in points], styles[who], label=label, markersize=4)
        ax.set_title(title)
        ax.set_xscale("log")
        ax.set_yscale("log")
        ax.grid(True, which="both", linewidth=0.3)
    for ax in axes[1]:
        ax.set_xlabel("units of output")
    for ax in axes[:, 0]:
        ax.set_ylabel("ns per call")
    axes[0, 0].legend(loc="upper left")
    fig.suptitle("The format engine's cost against the length of its output")
    fig.tight_layout()
    fig.savefig(path, metadata={"Date": None})
    plt.close(fig)


def toolkit_rows(rows, conversions):
    """{entry: (peer, {units: row})} for the paired st_ rows, in run order."""
    found = {}
    for name, row in rows.items():
        m = re.fullmatch(r"paired/(st_\w+) vs (.+), (\d+) units", name)
        if m and (m.group(1) in CONVERSIONS) == conversions:
            found.setdefault(m.group(1), (m.group(2), {}))[1][int(m.group(3))] = row
    return found


def plot_toolkit(rows, path):
    entries = toolkit_rows(rows, conversions=False)
    entries.update(toolkit_rows(rows, conversions=True))
    names = list(entries)
    height = 0.27
    fig, ax = plt.subplots(figsize=(8, 0.32 * len(names) + 1.5))
    for i, units in enumerate(TOOLKIT_SIZES):
        ys, xs = [], []
        for n, name in enumerate(names):
            row = entries[name][1].get(units)
            if row is not None:
                ys.append(n + (i - 1) * height)
                xs.append(ratio(row))
        ax.barh(ys, xs, height=height, label=f"{units} units")
    ax.axvline(1.0, color="black", linewidth=1)
    ax.set_yticks(range(len(names)))
    ax.set_yticklabels([f"{name} vs {entries[name][0]}" for name in names], fontsize=7)
    ax.invert_yaxis()
    ax.set_ylim(len(names) - 0.5, -0.5)
    ax.set_xscale("log")
    ax.set_xlabel("module time / peer time, median of paired runs (below 1: the module is faster)")
    ax.grid(True, axis="x", which="both", linewidth=0.3)
    # The class tests, below 1 at every size, leave the right free there.
    ax.legend(loc="center right", bbox_to_anchor=(1, 0.655))
    ax.set_title("The string toolkit and the conversions against their peers")
    fig.tight_layout()
    fig.savefig(path, metadata={"Date": None})
    plt.close(fig)


# --- the tables --------------------------------------------------------------


def unpaired_table(rows, prefixes):
    """Task | Contender | Time | Ratio to tnlang, for the unpaired groups."""
    groups = {}
    for name, row in rows.items():
        if name.startswith("paired/") or not name.startswith(prefixes) or "/" not in name:
            continue
        group, who = name.split("/", 1)
        groups.setdefault(group, []).append((who, row["real_time"]))
    lines = ["| Task | Contender | Time per run | Ratio to tnlang |", "|---|---|---:|---:|"]
    for group, contenders in groups.items():
        ours = next((t for who, t in contenders if who.startswith("tnlang")), None)
        for n, (who, t) in enumerate(contenders):
            shown = f"{t / 1e6:.3g} ms" if t >= 1e6 else f"{t / 1000:.3g} µs" if t >= 1000 else f"{t:.3g} ns"
            r = f"{t / ours:.2f}" if ours else ""
            lines.append(f"| {group if n == 0 else ''} | {who} | {shown} | {r} |")
    return lines


def paired_table(rows, prefix):
    lines = ["| Paired task | tnlang / peer | Goal |", "|---|---:|---|"]
    for name, row in rows.items():
        if name.startswith("paired/" + prefix):
            r = ratio(row)
            lines.append(f"| {name[len('paired/'):]} | {r:.3f} | {goal_text(r, row.get('goal', 0))} |")
    return lines


def scaling_table(rows):
    """One line per kind and length: the ratio against swprintf and wmemcpy."""
    lines = ["| Output | Units | / swprintf | Goal | / wmemcpy | Goal |", "|---|---:|---:|---|---:|---|"]
    for kind, title in SCALING_KINDS:
        for units in (10, 40, 100, 300, 1000):
            base = f"paired/scaling, {kind}, {units} units, against "
            cells = []
            for peer in ("swprintf", "wmemcpy"):
                row = rows.get(base + peer)
                if row is None:
                    cells += ["", ""]
                else:
                    r = ratio(row)
                    cells += [f"{r:.3f}", goal_text(r, row.get("goal", 0))]
            lines.append(f"| {title if units == 10 else ''} | {units} | " + " | ".join(cells) + " |")
    return lines


def toolkit_table(rows, conversions):
    lines = ["| Entry | Peer | 10 units | 100 units | 1000 units | Goal, at most: 10 / 100, 1000 |", "|---|---|---:|---:|---:|---|"]
    for name, (peer, sizes) in toolkit_rows(rows, conversions).items():
        cells, goals, missed = [], [], []
        for units in TOOLKIT_SIZES:
            row = sizes.get(units)
            if row is None:
                cells.append("")
                continue
            r, goal = ratio(row), row.get("goal", 0)
            # A ratio above its goal in bold.
            cells.append(f"{r:.2f}" if not goal or r <= goal else f"**{r:.2f}**")
            if goal and r > goal:
                missed.append(str(units))
            goals.append(goal)
        short = f"{goals[0]:.2f}" if goals and goals[0] else "none"
        long = f"{goals[-1]:.2f}" if goals and goals[-1] else "none"
        if not any(goals):
            goal = "none"
        else:
            goal = f"{short} / {long}: " + ("met" if not missed else f"NOT met at {', '.join(missed)}")
        lines.append(f"| `{name}` | {peer} | " + " | ".join(cells) + f" | {goal} |")
    return lines


def threads_table(rows):
    lines = ["| Contender | Threads | Time for 16000 calls | ns per call |", "|---|---:|---:|---:|"]
    for name, row in rows.items():
        if name.startswith("st_char_to_wchar from threads"):
            who = name.split("/", 1)[1]
            lines.append(f"| {who.rsplit(',', 1)[0]} | {int(row.get('threads', 1))} | {row['real_time'] / 1e6:.2f} ms | {row.get('ns per call', 0):.0f} |")
    return lines


def write_tables(context, rows, path):
    out = [
        f"Run of {context.get('date', '?')} on {context.get('num_cpus', '?')} CPUs at {context.get('mhz_per_cpu', '?')} MHz, "
        f"load average {', '.join(f'{x:.1f}' for x in context.get('load_avg', []))}.",
        "",
        "## Retrieval",
        *unpaired_table(rows, ("retrieval",)),
        "",
        "## Loading",
        *unpaired_table(rows, ("loading",)),
        "",
        *paired_table(rows, "loading"),
        "",
        "## Format engine",
        *unpaired_table(rows, ("formatting",)),
        "",
        *paired_table(rows, "formatting"),
        "",
        "## Scaling",
        *scaling_table(rows),
        "",
        "## Toolkit",
        *toolkit_table(rows, conversions=False),
        "",
        "## Conversions",
        *toolkit_table(rows, conversions=True),
        "",
        *threads_table(rows),
        "",
    ]
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(out))


def main():
    parser = argparse.ArgumentParser(description="Draws the benchmark's JSON output as SVG plots.")
    parser.add_argument("results", help="the JSON file of --benchmark_out")
    parser.add_argument("out_dir", help="where format-scaling.svg and toolkit-ratios.svg go")
    parser.add_argument("--tables", help="also write the Markdown tables by area to this file")
    args = parser.parse_args()
    context, rows = load(args.results)
    plot_scaling(rows, f"{args.out_dir}/format-scaling.svg")
    plot_toolkit(rows, f"{args.out_dir}/toolkit-ratios.svg")
    if args.tables:
        write_tables(context, rows, args.tables)


if __name__ == "__main__":
    main()
