// The folded comparisons, narrow and wide, against the C library's
// strcasecmp family on the same text with the case of every letter swapped.
#include <benchmark/benchmark.h>

#include <cstring>
#include <cwchar>
#include <strings.h>

#include "tnlangJP.h"
#include "toolkit_pairs.hpp"
#include "toolkit_texts.hpp"

namespace {

using tnlang::bench::Texts;
using tnlang::bench::opaque;
using tnlang::bench::rows;

void register_comparisons()
{
    rows("st_stricmp", "strcasecmp", 1.5, 1.0, [](Texts& t) {
        return std::pair{[&t] { benchmark::DoNotOptimize(st_stricmp(opaque(t.narrow.c_str()), t.swapped.c_str())); },
                         [&t] { benchmark::DoNotOptimize(strcasecmp(opaque(t.narrow.c_str()), t.swapped.c_str())); }};
    });
    rows("st_strnicmp", "strncasecmp", 1.5, 1.0, [](Texts& t) {
        const auto n = static_cast<unsigned>(t.narrow.size());
        return std::pair{[&t, n] { benchmark::DoNotOptimize(st_strnicmp(opaque(t.narrow.c_str()), t.swapped.c_str(), n)); },
                         [&t, n] { benchmark::DoNotOptimize(strncasecmp(opaque(t.narrow.c_str()), t.swapped.c_str(), n)); }};
    });
    rows("st_strncmp_insens", "strncasecmp", 1.5, 1.0, [](Texts& t) {
        const auto n = static_cast<unsigned>(t.narrow.size());
        return std::pair{[&t, n] { benchmark::DoNotOptimize(st_strncmp_insens(opaque(t.narrow.c_str()), t.swapped.c_str(), n)); },
                         [&t, n] { benchmark::DoNotOptimize(strncasecmp(opaque(t.narrow.c_str()), t.swapped.c_str(), n) == 0); }};
    });
    rows("st_wstrnicmp", "wcsncasecmp", 0, 1.0, [](Texts& t) {
        const auto n = static_cast<unsigned>(t.wide.size());
        return std::pair{[&t, n] { benchmark::DoNotOptimize(st_wstrnicmp(opaque(t.wide.c_str()), t.wide_swapped.c_str(), n)); },
                         [&t, n] { benchmark::DoNotOptimize(wcsncasecmp(opaque(t.wide.c_str()), t.wide_swapped.c_str(), n)); }};
    });
    rows("st_wstrncmp_insens", "wcsncasecmp", 0, 1.0, [](Texts& t) {
        const auto n = static_cast<unsigned>(t.wide.size());
        return std::pair{[&t, n] { benchmark::DoNotOptimize(st_wstrncmp_insens(opaque(t.wide.c_str()), t.wide_swapped.c_str(), n)); },
                         [&t, n] { benchmark::DoNotOptimize(wcsncasecmp(opaque(t.wide.c_str()), t.wide_swapped.c_str(), n) == 0); }};
    });
    rows("st_wstricmp", "wcscasecmp", 0, 1.0, [](Texts& t) {
        return std::pair{[&t] { benchmark::DoNotOptimize(st_wstricmp(opaque(t.wide.c_str()), t.wide_swapped.c_str())); },
                         [&t] { benchmark::DoNotOptimize(wcscasecmp(opaque(t.wide.c_str()), t.wide_swapped.c_str())); }};
    });
}

const bool registered = [] {
    register_comparisons();
    return true;
}();

} // namespace
