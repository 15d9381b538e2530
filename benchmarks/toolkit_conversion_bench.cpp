// The conversions between UTF-8, wide text and paths against mbstowcs and
// wcstombs, st_char_to_wchar from one and from eight threads, and the number
// parsers against wcstol and sscanf.
#include <benchmark/benchmark.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>
#include <thread>
#include <vector>

#include "tnlangJP.h"
#include "toolkit_pairs.hpp"
#include "toolkit_texts.hpp"

namespace {

using tnlang::bench::Texts;
using tnlang::bench::at_most_peer;
using tnlang::bench::no_goal;
using tnlang::bench::opaque;
using tnlang::bench::rows;

// Each pair writes to one output buffer held in the texts, and every call overwrites it from the
// start. That is fine for the single thread that runs these rows, while from_threads gives each
// thread a buffer of its own.
void register_conversions()
{
    rows("st_char_to_wchar", "mbstowcs", 0, 0, [](Texts& t) {
        const auto count = static_cast<unsigned>(t.wide_out.size());
        return std::pair{[&t, count] { benchmark::DoNotOptimize(st_char_to_wchar(t.wide_out.data(), opaque(t.utf8.c_str()), count)); },
                         [&t, count] { benchmark::DoNotOptimize(std::mbstowcs(t.wide_out.data(), opaque(t.utf8.c_str()), count)); }};
    });
    // Both sides get one unit less than the buffer's length here, where the row above passes the
    // full length.
    rows("st_char_to_wchar_usercp", "mbstowcs", no_goal, no_goal, [](Texts& t) {
        const auto count = static_cast<unsigned>(t.wide_out.size() - 1);
        return std::pair{[&t, count] { benchmark::DoNotOptimize(st_char_to_wchar_usercp(t.wide_out.data(), opaque(t.utf8.c_str()), count, 65001)); },
                         [&t, count] { benchmark::DoNotOptimize(std::mbstowcs(t.wide_out.data(), opaque(t.utf8.c_str()), count)); }};
    });
    // The limit is the output's size in bytes. wcstombs encodes by the LC_CTYPE locale, and a
    // character it can't represent there ends the call with (size_t)-1.
    rows("st_wchar_to_char", "wcstombs", 1.0, 0.5, [](Texts& t) {
        const auto size = static_cast<unsigned>(t.narrow_out.size());
        return std::pair{[&t, size] { benchmark::DoNotOptimize(st_wchar_to_char(t.narrow_out.data(), opaque(t.wide.c_str()), size)); },
                         [&t, size] { benchmark::DoNotOptimize(std::wcstombs(t.narrow_out.data(), opaque(t.wide.c_str()), size)); }};
    });
    rows("st_wcharpath_to_charpath", "wcstombs", 1.0, 0.5, [](Texts& t) {
        const auto size = static_cast<unsigned>(t.narrow_out.size());
        return std::pair{[&t, size] { benchmark::DoNotOptimize(st_wcharpath_to_charpath(t.narrow_out.data(), opaque(t.wide.c_str()), size)); },
                         [&t, size] { benchmark::DoNotOptimize(std::wcstombs(t.narrow_out.data(), opaque(t.wide.c_str()), size)); }};
    });
    // A Japanese path; at 10 units not slower than before the block encoder.
    rows("st_wchar_to_char, Japanese text", "wcstombs", std::array<double, 3>{0.82, 0.30, 0.25}, [](Texts& t) {
        // The Japanese rows have an output buffer of their own: in UTF-8 a kana or common kanji
        // takes three bytes, so 10 such units need 30 bytes and a terminator.
        const auto size = static_cast<unsigned>(t.japanese_out.size());
        return std::pair{[&t, size] { benchmark::DoNotOptimize(st_wchar_to_char(t.japanese_out.data(), opaque(t.japanese.c_str()), size)); },
                         [&t, size] { benchmark::DoNotOptimize(std::wcstombs(t.japanese_out.data(), opaque(t.japanese.c_str()), size)); }};
    });
    rows("st_wcharpath_to_charpath, Japanese text", "wcstombs", std::array<double, 3>{0.66, 0.30, 0.25}, [](Texts& t) {
        const auto size = static_cast<unsigned>(t.japanese_out.size());
        return std::pair{[&t, size] { benchmark::DoNotOptimize(st_wcharpath_to_charpath(t.japanese_out.data(), opaque(t.japanese.c_str()), size)); },
                         [&t, size] { benchmark::DoNotOptimize(std::wcstombs(t.japanese_out.data(), opaque(t.japanese.c_str()), size)); }};
    });
}

void register_numbers()
{
    // wcstol returns a long, and the cast brings the peer to int.
    rows("st_wtoi", "wcstol", no_goal, at_most_peer, [](Texts& t) {
        return std::pair{[&t] { benchmark::DoNotOptimize(st_wtoi(opaque(t.wide_digits.c_str()))); },
                         [&t] { benchmark::DoNotOptimize(static_cast<int>(std::wcstol(opaque(t.wide_digits.c_str()), nullptr, 10))); }};
    });
    // Each call parses into a fresh local. Passing value to DoNotOptimize as well as the return
    // value makes the stored number count as used.
    rows("st_stscanf1i", "sscanf", no_goal, at_most_peer, [](Texts& t) {
        return std::pair{[&t] { int value = 0; benchmark::DoNotOptimize(st_stscanf1i(opaque(t.digits.c_str()), "%d", &value)); benchmark::DoNotOptimize(value); },
                         [&t] { int value = 0; benchmark::DoNotOptimize(std::sscanf(opaque(t.digits.c_str()), "%d", &value)); benchmark::DoNotOptimize(value); }};
    });
}

// --- conversions from many threads -----------------------------------------

// The same 16000 conversions of the 10-unit text made by `threads` threads
// at once, each taking its share; the time is the wall time of them all, so
// a contender that keeps its one-thread speed on more threads takes 1/8 of
// the time on eight cores of their own, and as long on one core.
template <class Convert> void from_threads(benchmark::State& state, int threads, Convert convert)
{
    // Has to divide evenly by the thread count, since each thread makes calls / threads
    // conversions: 16000 for one thread, 2000 each for eight. With 3 threads only 15999 would run
    // while the counter still assumed 16000.
    constexpr int calls = 16000;
    // Fetched once before any thread starts; the threads then only read from it.
    Texts& t = tnlang::bench::texts(10);
    for (auto _ : state) {
        // Made anew in each iteration so that the count starts from 0 for each new pool.
        std::atomic<int> ready{0};
        std::vector<std::thread> pool;
        // The clock starts before the threads are created, so starting and joining them is part of
        // the measured time on both sides.
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < threads; ++i) {
            pool.emplace_back([&] {
                // A private output buffer for each thread. A shared one would be a data race and
                // would also slow the threads down through the cache.
                std::vector<wchar_t> out(t.wide_out.size());
                ready.fetch_add(1);
                // Holds each thread back until all have reported in, so that the conversions
                // overlap. Yielding lets the remaining threads get going when there are fewer
                // cores than threads.
                while (ready.load() < threads)
                    std::this_thread::yield();
                for (int c = 0; c < calls / threads; ++c)
                    convert(out.data(), opaque(t.utf8.c_str()), static_cast<unsigned>(out.size()));
            });
        }
        // All threads must be joined before the time is taken, and before ready and pool, which
        // they use by reference or live in, go out of scope.
        for (std::thread& th : pool)
            th.join();
        // UseManualTime on the registration makes the library use this figure instead of its own
        // clock, so each iteration has to set it.
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["threads"] = threads;
    // The rate is 16000 * 1e-9 times the iterations over the seconds, and inverting it gives
    // nanoseconds per call. An iteration of 0.8 ms gives 0.0008 / 0.000016 = 50. The time is wall
    // time, so with more threads the figure falls if they really run side by side.
    state.counters["ns per call"] = benchmark::Counter(static_cast<double>(calls) * 1e-9,
                                                       benchmark::Counter::kIsIterationInvariantRate |
                                                           benchmark::Counter::kInvert);
}

void register_threads()
{
    // Both lambdas share one signature, so from_threads can run either of them through the same
    // loop.
    const auto ours = [](wchar_t* out, const char* in, unsigned count) { benchmark::DoNotOptimize(st_char_to_wchar(out, in, count)); };
    const auto peer = [](wchar_t* out, const char* in, unsigned count) { benchmark::DoNotOptimize(std::mbstowcs(out, in, count)); };
    const char* group = "st_char_to_wchar from threads, 16000 calls of 10 units";
    for (const int threads : {1, 8}) {
        const std::string suffix = threads == 1 ? ", 1 thread" : ", 8 threads";
        // Only the one-thread row carries the word tnlang in its name, so the names end in
        // "/tnlang st_char_to_wchar, 1 thread" and "/st_char_to_wchar, 8 threads".
        const std::string our_name = std::string(group) + (threads == 1 ? "/tnlang st_char_to_wchar" : "/st_char_to_wchar") + suffix;
        // Captured by value because the benchmark runs after this function has returned, when
        // threads and ours are gone.
        benchmark::RegisterBenchmark(our_name.c_str(), [=](benchmark::State& s) { from_threads(s, threads, ours); })
            ->UseManualTime()->MinTime(0.2);
        const std::string peer_name = std::string(group) + "/mbstowcs" + suffix;
        benchmark::RegisterBenchmark(peer_name.c_str(), [=](benchmark::State& s) { from_threads(s, threads, peer); })
            ->UseManualTime()->MinTime(0.2);
    }
}

// Fills the benchmark list during static initialisation, with the threaded rows last.
const bool registered = [] {
    register_conversions();
    register_numbers();
    register_threads();
    return true;
}();

} // namespace
