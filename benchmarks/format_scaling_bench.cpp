// How the cost of _tswprintf grows with the length of its output: a format of
// literal text only, one "%s" (a long path) in a short text, and the same
// with the path as narrow text ("%hs"), and a one-unit string in a field as
// wide as the output ("[%998s]"), at 10 to 1000 units of output.  Each against the C library's swprintf and against a
// plain wmemcpy of the same output, the least any formatter could cost.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cwchar>
#include <string>
#include <vector>

#include "tnlangJP.h"

namespace {

constexpr int lengths[] = {10, 40, 100, 300, 1000};
// Every timing of a pair writes about this many units, whatever the length,
// so that each is tens of microseconds long.
constexpr std::size_t units_per_timing = 40000;
constexpr unsigned int buffer_units = 1100;

// A Japanese status line with ASCII in it, repeated as far as needed.
const std::wstring& sample_text()
{
    static const std::wstring text = L"\x30c7\x30a3\x30b9\x30af 1 \x306e\x66f8\x304d\x8fbc\x307f"
                                     L" (track 12, LBN 4711): \x5b8c\x4e86\x3057\x307e\x3057\x305f. ";
    return text;
}

std::wstring repeated(const std::wstring& piece, std::size_t units)
{
    std::wstring s;
    while (s.size() < units)
        s += piece;
    s.resize(units);
    return s;
}

enum class Kind { literal, wide_string, narrow_string, padded };
constexpr Kind kinds[] = {Kind::literal, Kind::wide_string, Kind::narrow_string, Kind::padded};

struct ScalingCase {
    std::wstring format;      // for _tswprintf
    std::wstring peer_format; // the same for swprintf
    const wchar_t* wide;      // the path, if a wide one
    const char* narrow;       // the path, if a narrow one
    std::wstring output;      // what both write
};

ScalingCase literal_case(std::size_t units)
{
    const std::wstring text = repeated(sample_text(), units);
    return {text, text, nullptr, nullptr, text};
}

// "[" and "] done" around the path: five units of text, the rest path.  The
// narrow path is ASCII, which both engines widen alike.
ScalingCase string_case(Kind kind, std::size_t units)
{
    static std::vector<std::wstring> wide_paths;
    static std::vector<std::string> narrow_paths;
    wide_paths.reserve(std::size(lengths));
    narrow_paths.reserve(std::size(lengths));
    const std::wstring path = repeated(L"/media/disc1/BDMV/STREAM/00012.m2ts/", units - 5);
    const std::wstring output = L"[" + path + L"] done";
    if (kind == Kind::wide_string)
        return {L"[%s] done", L"[%ls] done", wide_paths.emplace_back(path).c_str(), nullptr, output};
    return {L"[%hs] done", L"[%s] done", nullptr, narrow_paths.emplace_back(path.begin(), path.end()).c_str(),
            output};
}

// "[", the field, "]": the field holds "x" behind its space fill.
ScalingCase padded_case(std::size_t units)
{
    const std::wstring width = std::to_wstring(units - 2);
    return {L"[%" + width + L"s]", L"[%" + width + L"ls]", L"x", nullptr,
            L"[" + std::wstring(units - 3, L' ') + L"x]"};
}

const ScalingCase& scaling_case(Kind kind, int units)
{
    static std::vector<ScalingCase> cases[std::size(kinds)];
    std::vector<ScalingCase>& made = cases[static_cast<int>(kind)];
    if (made.empty())
        for (const int length : lengths)
            made.push_back(kind == Kind::literal  ? literal_case(length)
                           : kind == Kind::padded ? padded_case(length)
                                                  : string_case(kind, length));
    return made[static_cast<std::size_t>(std::find(std::begin(lengths), std::end(lengths), units) -
                                         std::begin(lengths))];
}

wchar_t out[buffer_units];

void tnlang_once(const ScalingCase& c)
{
    benchmark::DoNotOptimize(c.narrow != nullptr ? _tswprintf(out, buffer_units, c.format.c_str(), c.narrow)
                                                 : _tswprintf(out, buffer_units, c.format.c_str(), c.wide));
    benchmark::ClobberMemory();
}

void swprintf_once(const ScalingCase& c)
{
    benchmark::DoNotOptimize(c.narrow != nullptr
                                 ? std::swprintf(out, buffer_units, c.peer_format.c_str(), c.narrow)
                                 : std::swprintf(out, buffer_units, c.peer_format.c_str(), c.wide));
    benchmark::ClobberMemory();
}

// The output and its terminator.
void wmemcpy_once(const ScalingCase& c)
{
    benchmark::DoNotOptimize(std::wmemcpy(out, c.output.c_str(), c.output.size() + 1));
    benchmark::ClobberMemory();
}

using Once = void (*)(const ScalingCase&);

bool writes_the_output(Once once, const ScalingCase& c)
{
    std::wmemset(out, L'#', buffer_units);
    once(c);
    return c.output == out;
}

void scaling_single(benchmark::State& state, Kind kind, int units, Once once)
{
    const ScalingCase& c = scaling_case(kind, units);
    if (!writes_the_output(once, c)) {
        state.SkipWithError("the output differs");
        return;
    }
    for (auto _ : state)
        once(c);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * units);
}

// Both contenders in turn, which goes first changing every time; each
// iteration gives one ratio of the two times, and the median of those ratios
// is what a busy machine disturbs least.
void scaling_paired(benchmark::State& state, Kind kind, int units, Once peer, double goal)
{
    const ScalingCase& c = scaling_case(kind, units);
    if (!writes_the_output(tnlang_once, c) || !writes_the_output(peer, c)) {
        state.SkipWithError("the output differs");
        return;
    }
    const std::size_t calls = std::max<std::size_t>(1, units_per_timing / static_cast<std::size_t>(units));
    using clock = std::chrono::steady_clock;
    const auto timed = [&](Once once) {
        const auto start = clock::now();
        for (std::size_t i = 0; i < calls; ++i)
            once(c);
        return std::chrono::duration<double>(clock::now() - start).count();
    };
    std::vector<double> ratios;
    for (auto _ : state) {
        const bool ours_first = ratios.size() % 2 == 0;
        const double first = timed(ours_first ? tnlang_once : peer);
        const double second = timed(ours_first ? peer : tnlang_once);
        ratios.push_back(ours_first ? first / second : second / first);
    }
    std::sort(ratios.begin(), ratios.end());
    const std::size_t middle = ratios.size() / 2;
    state.counters["tnlang/peer"] =
        ratios.size() % 2 != 0 ? ratios[middle] : (ratios[middle - 1] + ratios[middle]) / 2;
    state.counters["goal"] = goal;
    state.counters["pairs"] = static_cast<double>(ratios.size());
}

std::string row(Kind kind, int units)
{
    const char* const what[] = {"scaling, literal text only, ", "scaling, one %s in a short text, ",
                                "scaling, one narrow %hs in a short text, ", "scaling, a field of space fill, "};
    return what[static_cast<int>(kind)] + std::to_string(units) + " units";
}

// The goals, as a share of the peer's time: literal text at most 0.28,
// 0.42 and 0.55 of swprintf at 40, 100 and 1000 units; one %s at most 0.50 up to 100 units and below
// swprintf's time beyond; at 1000 units at most twice a wmemcpy.  The narrow
// and padded rows show those paths and have no goal.
double swprintf_goal(Kind kind, int units)
{
    if (kind == Kind::narrow_string || kind == Kind::padded)
        return 0;
    if (kind == Kind::literal)
        return units == 40 ? 0.28 : units == 100 ? 0.42 : units == 1000 ? 0.55 : 0;
    return units <= 100 ? 0.50 : 1.0;
}

double wmemcpy_goal(Kind kind, int units)
{
    return (kind == Kind::literal || kind == Kind::wide_string) && units == 1000 ? 2.0 : 0;
}

int register_scaling_rows()
{
    for (const Kind kind : kinds)
        for (const int units : lengths) {
            const std::string name = row(kind, units);
            benchmark::RegisterBenchmark((name + "/tnlang _tswprintf").c_str(), scaling_single, kind, units,
                                         tnlang_once);
            benchmark::RegisterBenchmark((name + "/glibc swprintf").c_str(), scaling_single, kind, units,
                                         swprintf_once);
            benchmark::RegisterBenchmark((name + "/wmemcpy of the output").c_str(), scaling_single, kind, units,
                                         wmemcpy_once);
        }
    for (const Kind kind : kinds)
        for (const int units : lengths) {
            const std::string name = row(kind, units);
            benchmark::RegisterBenchmark(("paired/" + name + ", against swprintf").c_str(), scaling_paired, kind,
                                         units, swprintf_once, swprintf_goal(kind, units))
                ->MinTime(0.5);
            benchmark::RegisterBenchmark(("paired/" + name + ", against wmemcpy").c_str(), scaling_paired, kind,
                                         units, wmemcpy_once, wmemcpy_goal(kind, units))
                ->MinTime(0.5);
        }
    return 0;
}

const int registered = register_scaling_rows();

} // namespace
