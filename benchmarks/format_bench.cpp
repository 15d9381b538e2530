// Expanding catalogue texts that take arguments: _tswprintf against the C
// library's swprintf (and fmt, when it is installed) on the same texts.  Two
// sets: every text that takes arguments, and the ten texts with the most
// conversions (the long listing lines of sessions, tracks and sizes).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cwchar>

#include "peer_formats.hpp"

#if TNLANG_HAVE_FMT
#include "fmt_formats.hpp"
#endif

namespace {

using tnlang::bench::FormatCase;
using Cases = std::vector<FormatCase>;

const Cases& all_cases()
{
    static const Cases all = tnlang::bench::format_cases();
    return all;
}

constexpr std::size_t heavy_count = 10;

// The texts with the most arguments; among equals, the lower label.
const Cases& heavy_cases()
{
    static const Cases heavy = [] {
        Cases sorted = all_cases();
        std::stable_sort(sorted.begin(), sorted.end(), [](const FormatCase& a, const FormatCase& b) {
            return a.arguments.count > b.arguments.count;
        });
        sorted.resize(std::min(sorted.size(), heavy_count));
        return sorted;
    }();
    return heavy;
}

const Cases& directive_heavy()
{
    static const Cases heavy = tnlang::bench::directive_heavy_cases();
    return heavy;
}

void finish(benchmark::State& state, const Cases& cases)
{
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * cases.size()));
    state.counters["texts"] = static_cast<double>(cases.size());
}

void tnlang_pass(const Cases& cases)
{
    // The same eight argument slots as swprintf_pass gives the C library.
    wchar_t out[300];
    for (const FormatCase& c : cases) {
        const auto& s = c.arguments.slots;
        benchmark::DoNotOptimize(_tswprintf(out, 300, c.format.c_str(), s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7]));
    }
}

void swprintf_pass(const Cases& cases)
{
    wchar_t out[300];
    for (const FormatCase& c : cases) {
        const auto& s = c.arguments.slots;
        benchmark::DoNotOptimize(
            std::swprintf(out, 300, c.peer_format.c_str(), s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7]));
    }
}

void format_tnlang(benchmark::State& state, const Cases& (*cases)())
{
    for (auto _ : state)
        tnlang_pass(cases());
    finish(state, cases());
}

void format_swprintf(benchmark::State& state, const Cases& (*cases)())
{
    for (auto _ : state)
        swprintf_pass(cases());
    finish(state, cases());
}

// Both engines over the same texts in turn, which one goes first changing
// every time: each iteration gives one ratio of the two times, and the
// median of those ratios is what a busy machine disturbs least (two
// separate timings of the same build here differ by up to a third).
void format_paired(benchmark::State& state, const Cases& (*cases)(), int passes, double goal)
{
    using clock = std::chrono::steady_clock;
    std::vector<double> ratios;
    const auto timed = [&](void (*pass)(const Cases&)) {
        const auto start = clock::now();
        for (int i = 0; i < passes; ++i)
            pass(cases());
        return std::chrono::duration<double>(clock::now() - start).count();
    };
    for (auto _ : state) {
        const bool ours_first = ratios.size() % 2 == 0;
        const double first = timed(ours_first ? tnlang_pass : swprintf_pass);
        const double second = timed(ours_first ? swprintf_pass : tnlang_pass);
        ratios.push_back(ours_first ? first / second : second / first);
    }
    std::sort(ratios.begin(), ratios.end());
    const std::size_t middle = ratios.size() / 2;
    state.counters["tnlang/swprintf"] =
        ratios.size() % 2 != 0 ? ratios[middle] : (ratios[middle - 1] + ratios[middle]) / 2;
    state.counters["goal"] = goal;
    state.counters["pairs"] = static_cast<double>(ratios.size());
}

BENCHMARK_CAPTURE(format_tnlang, all, all_cases)->Name("formatting, catalogue texts/tnlang _tswprintf");
BENCHMARK_CAPTURE(format_swprintf, all, all_cases)->Name("formatting, catalogue texts/glibc swprintf");

#if TNLANG_HAVE_FMT
void format_fmt(benchmark::State& state)
{
    static const std::vector<tnlang::bench::FmtCase> fmt_cases = tnlang::bench::fmt_cases(all_cases());
    wchar_t out[300];
    for (auto _ : state)
        for (const auto& c : fmt_cases) {
            const auto r = fmt::vformat_to_n(out, std::size_t{299}, fmt::wstring_view(c.format), fmt::wformat_args(c.arguments));
            *r.out = L'\0';
            benchmark::DoNotOptimize(out);
        }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * fmt_cases.size()));
    state.counters["texts"] = static_cast<double>(fmt_cases.size());
}
BENCHMARK(format_fmt)->Name("formatting, catalogue texts/fmt::format_to_n");
#endif

BENCHMARK_CAPTURE(format_tnlang, heavy, heavy_cases)
    ->Name("formatting, ten texts with the most conversions/tnlang _tswprintf");
BENCHMARK_CAPTURE(format_swprintf, heavy, heavy_cases)
    ->Name("formatting, ten texts with the most conversions/glibc swprintf");

// The goals: tnlang's time as a share of swprintf's.  The ten heavy texts
// are timed 20 passes at a time, the six status lines 40, so that each timing is tens of
// microseconds, as one pass over the catalogue texts is.
BENCHMARK_CAPTURE(format_paired, all, all_cases, 1, 0.22)
    ->Name("paired/formatting, catalogue texts")
    ->MinTime(0.5);
BENCHMARK_CAPTURE(format_paired, heavy, heavy_cases, 20, 0.28)
    ->Name("paired/formatting, ten texts with the most conversions")
    ->MinTime(0.5);
BENCHMARK_CAPTURE(format_paired, directives, directive_heavy, 40, 0.28)
    ->Name("paired/formatting, status lines of widths, precisions, hex and short strings")
    ->MinTime(0.5);

} // namespace
