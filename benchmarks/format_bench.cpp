// Expanding every catalogue text that takes arguments: _tswprintf against
// the C library's swprintf (and fmt, when it is installed) on the same texts.
#include <benchmark/benchmark.h>

#include <cwchar>

#include "peer_formats.hpp"

#if TNLANG_HAVE_FMT
#include "fmt_formats.hpp"
#endif

namespace {

using tnlang::bench::FormatCase;

const std::vector<FormatCase>& cases()
{
    static const std::vector<FormatCase> all = tnlang::bench::format_cases();
    return all;
}

void finish(benchmark::State& state)
{
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * cases().size()));
    state.counters["texts"] = static_cast<double>(cases().size());
}

void format_tnlang(benchmark::State& state)
{
    wchar_t out[300];
    for (auto _ : state)
        for (const FormatCase& c : cases())
            benchmark::DoNotOptimize(tnlang::testing::format_with(out, 300, c.format.c_str(), c.arguments));
    finish(state);
}

void format_swprintf(benchmark::State& state)
{
    wchar_t out[300];
    for (auto _ : state)
        for (const FormatCase& c : cases()) {
            const auto& s = c.arguments.slots;
            benchmark::DoNotOptimize(
                std::swprintf(out, 300, c.peer_format.c_str(), s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7]));
        }
    finish(state);
}

BENCHMARK(format_tnlang)->Name("formatting, catalogue texts/tnlang _tswprintf");
BENCHMARK(format_swprintf)->Name("formatting, catalogue texts/glibc swprintf");

#if TNLANG_HAVE_FMT
void format_fmt(benchmark::State& state)
{
    static const std::vector<tnlang::bench::FmtCase> fmt_cases = tnlang::bench::fmt_cases(cases());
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

} // namespace
