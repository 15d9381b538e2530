#!/bin/sh
# Builds the benchmark (Release), runs every row once pinned to one core,
# and redraws the plots in docs/ from the run's JSON output.
#
#   benchmarks/report.sh [BUILD_DIR]        (default: build-bench)
#
# Leaves in BUILD_DIR: benchmark-results.json (the run),
# benchmark-output.txt (the console), benchmark-ratios.md (the ratio table
# the benchmark prints) and benchmark-tables.md (one table per area, as
# docs/performance.md shows them).  Writes docs/format-scaling.svg and
# docs/toolkit-ratios.svg, and puts the tables into docs/performance.md
# (benchmarks/doc_tables.py); the page's prose about the run is the writer's.
#
# TNLANG_BENCH_CORE  the core to pin the run to (default: the last one)
# TNLANG_BUILD_JOBS  parallel build jobs (default: what Ninja chooses)
# PYTHON             a Python with matplotlib (default: /usr/bin/python3)
set -eu

top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build-bench}

if [ -f "$build/CMakeCache.txt" ]; then
    if ! grep -q '^CMAKE_BUILD_TYPE:STRING=Release$' "$build/CMakeCache.txt"; then
        echo "report.sh: $build is not a Release build; give a fresh or a Release build folder" >&2
        exit 1
    fi
    cmake -S "$top" -B "$build" -DTNLANG_BUILD_BENCHMARKS=ON >/dev/null
else
    cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DTNLANG_BUILD_BENCHMARKS=ON -DTNLANG_BUILD_TESTS=OFF -DTNLANG_BUILD_TOOLS=OFF >/dev/null
fi
cmake --build "$build" --target tnlang_benchmarks ${TNLANG_BUILD_JOBS:+-j "$TNLANG_BUILD_JOBS"}

pin=
if command -v taskset >/dev/null 2>&1; then
    core=${TNLANG_BENCH_CORE:-$(($(nproc) - 1))}
    pin="taskset -c $core"
    echo "report.sh: running on core $core"
else
    echo "report.sh: no taskset; the run is not pinned to a core" >&2
fi
$pin "$build/benchmarks/tnlang_benchmarks" \
    --benchmark_out="$build/benchmark-results.json" --benchmark_out_format=json \
    --tnlang_markdown="$build/benchmark-ratios.md" >"$build/benchmark-output.txt" 2>&1 || {
    tail -n 20 "$build/benchmark-output.txt" >&2
    exit 1
}

python=${PYTHON:-/usr/bin/python3}
[ -x "$python" ] || python=python3
"$python" "$top/benchmarks/plot.py" "$build/benchmark-results.json" "$top/docs" \
    --tables "$build/benchmark-tables.md"
"$python" "$top/benchmarks/doc_tables.py" "$build/benchmark-tables.md" "$top/docs/performance.md"
echo "report.sh: wrote docs/format-scaling.svg, docs/toolkit-ratios.svg, $build/benchmark-tables.md and the tables of docs/performance.md"
