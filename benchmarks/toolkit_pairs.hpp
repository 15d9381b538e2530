// The paired rows of the toolkit benchmarks: both contenders time the same
// number of calls on the same texts in turn, which one goes first changing
// every time, and the row reports the median of the ratios (module time /
// peer time; below 1 the module is faster) at 10, 100 and 1000 units.
#ifndef TNLANG_BENCHMARKS_TOOLKIT_PAIRS_HPP
#define TNLANG_BENCHMARKS_TOOLKIT_PAIRS_HPP

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cwchar>
#include <string>
#include <vector>

#include "toolkit_texts.hpp"

namespace tnlang::bench {

template <class T> T opaque(T value)
{
    benchmark::DoNotOptimize(value);
    return value;
}

inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Calls per timing: enough for some microseconds, so that the clock's own
// cost stays small against the calls.
inline int calls_for(std::size_t units)
{
    return static_cast<int>(std::max<std::size_t>(16, 40000 / (units + 30)));
}

template <class Ours, class Peer>
void run_paired(benchmark::State& state, std::size_t units, double goal, Ours ours, Peer peer)
{
    using clock = std::chrono::steady_clock;
    const int calls = calls_for(units);
    const auto timed = [calls](auto& call) {
        const auto start = clock::now();
        for (int i = 0; i < calls; ++i)
            call();
        benchmark::ClobberMemory();
        return std::chrono::duration<double, std::nano>(clock::now() - start).count() / calls;
    };
    ours();
    peer();
    std::vector<double> ratios, our_times, peer_times;
    for (auto _ : state) {
        const bool ours_first = ratios.size() % 2 == 0;
        const double first = ours_first ? timed(ours) : timed(peer);
        const double second = ours_first ? timed(peer) : timed(ours);
        const double our_time = ours_first ? first : second;
        const double peer_time = ours_first ? second : first;
        ratios.push_back(our_time / peer_time);
        our_times.push_back(our_time);
        peer_times.push_back(peer_time);
    }
    state.counters["tnlang/peer"] = median(ratios);
    state.counters["tnlang ns"] = median(our_times);
    state.counters["peer ns"] = median(peer_times);
    state.counters["goal"] = goal;
    state.counters["pairs"] = static_cast<double>(ratios.size());
}

inline const std::size_t sizes[] = {10, 100, 1000};

// Registers one paired row per size; make(texts) gives the two calls.
// Goals for rows(): "within a call's cost" at 10 units is no ratio, so
// such a row has none there.
constexpr double no_goal = 0;
constexpr double at_most_peer = 1.0;

// goal_short applies at 10 units, goal_long at 100 and 1000 (0: none).
template <class Make>
void rows(const std::string& entry, const std::string& peer, double goal_short, double goal_long, Make make)
{
    for (const std::size_t units : sizes) {
        const std::string name = "paired/" + entry + " vs " + peer + ", " + std::to_string(units) + " units";
        const double goal = units <= 10 ? goal_short : goal_long;
        benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State& state) {
            Texts& t = texts(units);
            // Each row starts from the texts as made: an in-place row run
            // after another would otherwise see what that one left.
            refill_edits(t);
            auto [ours, theirs] = make(t);
            run_paired(state, units, goal, ours, theirs);
        })->MinTime(0.1);
    }
}

// The same with a goal for each size in sizes (0: none).
template <class Make>
void rows(const std::string& entry, const std::string& peer, const std::array<double, 3>& goals, Make make)
{
    for (std::size_t i = 0; i < std::size(sizes); ++i) {
        const std::size_t units = sizes[i];
        const std::string name = "paired/" + entry + " vs " + peer + ", " + std::to_string(units) + " units";
        benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State& state) {
            Texts& t = texts(units);
            refill_edits(t);
            auto [ours, theirs] = make(t);
            run_paired(state, units, goals[i], ours, theirs);
        })->MinTime(0.1);
    }
}

// --- the loops a host would write ------------------------------------------

template <class Test> bool every_byte(const char* s, Test test)
{
    for (; *s != '\0'; ++s)
        if (!test(static_cast<unsigned char>(*s)))
            return false;
    return true;
}

template <class Test> bool every_unit(const wchar_t* s, Test test)
{
    for (; *s != L'\0'; ++s)
        if (!test(static_cast<wint_t>(*s)))
            return false;
    return true;
}

} // namespace tnlang::bench

#endif
