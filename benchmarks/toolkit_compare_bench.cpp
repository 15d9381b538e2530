// The folded comparisons, narrow and wide, against the C library's
// strcasecmp family on the same text with the case of every letter swapped.
#include <benchmark/benchmark.h>

#include <array>
#include <cstring>
#include <string>
#include <cwchar>
#include <strings.h>

#include "tnlangJP.h"
#include "toolkit_pairs.hpp"
#include "toolkit_texts.hpp"

namespace {

using tnlang::bench::Texts;
using tnlang::bench::opaque;
using tnlang::bench::rows;

// The narrow rows are made twice by one generic lambda, which is given the text to compare with
// and the goals. The wide rows below are made once, against the swapped text only.
void register_comparisons()
{
    // Equal strings, then strings that differ at their third byte.
    constexpr std::array<double, 3> equal_goals{2.0, 2.2, 1.2};
    // Strings that differ early let a comparison stop after a few bytes, so these rows show the
    // cost of starting a call more than the speed of scanning.
    constexpr std::array<double, 3> early_goals{1.2, 1.2, 1.2};
    // other is a pointer to a member of Texts, not a string, because the texts themselves arrive
    // only when the inner callable runs. It is copied into that callable, which may be used after
    // this lambda has returned.
    const auto narrow = [&](const char* what, auto other, const std::array<double, 3>& goals) {
        const std::string suffix = what;
        rows("st_stricmp" + suffix, "strcasecmp", goals, [other](Texts& t) {
            // b names a member of t, not a temporary, so the closures that capture it by reference
            // stay valid for as long as t does.
            const std::string& b = t.*other;
            return std::pair{[&t, &b] { benchmark::DoNotOptimize(st_stricmp(opaque(t.narrow.c_str()), b.c_str())); },
                             [&t, &b] { benchmark::DoNotOptimize(strcasecmp(opaque(t.narrow.c_str()), b.c_str())); }};
        });
        rows("st_strnicmp" + suffix, "strncasecmp", goals, [other](Texts& t) {
            const std::string& b = t.*other;
            const auto n = static_cast<unsigned>(t.narrow.size());
            return std::pair{[&t, &b, n] { benchmark::DoNotOptimize(st_strnicmp(opaque(t.narrow.c_str()), b.c_str(), n)); },
                             [&t, &b, n] { benchmark::DoNotOptimize(strncasecmp(opaque(t.narrow.c_str()), b.c_str(), n)); }};
        });
        rows("st_strncmp_insens" + suffix, "strncasecmp", goals, [other](Texts& t) {
            const std::string& b = t.*other;
            // The count covers the whole narrow text. In the rows that differ at index 2 the
            // comparison is decided long before the count runs out.
            const auto n = static_cast<unsigned>(t.narrow.size());
            return std::pair{[&t, &b, n] { benchmark::DoNotOptimize(st_strncmp_insens(opaque(t.narrow.c_str()), b.c_str(), n)); },
                             [&t, &b, n] { benchmark::DoNotOptimize(strncasecmp(opaque(t.narrow.c_str()), b.c_str(), n) == 0); }};
        });
    };
    // The empty suffix leaves the row names as they are; the second call adds its suffix, which
    // keeps the two sets of names distinct.
    narrow("", &Texts::swapped, equal_goals);
    narrow(", differ at byte 2", &Texts::differ, early_goals);
    rows("st_wstrnicmp", "wcsncasecmp", 0, 1.0, [](Texts& t) {
        const auto n = static_cast<unsigned>(t.wide.size());
        return std::pair{[&t, n] { benchmark::DoNotOptimize(st_wstrnicmp(opaque(t.wide.c_str()), t.wide_swapped.c_str(), n)); },
                         [&t, n] { benchmark::DoNotOptimize(wcsncasecmp(opaque(t.wide.c_str()), t.wide_swapped.c_str(), n)); }};
    });
    // The peer reduces wcsncasecmp's signed result to equal or not, the form of answer this row
    // compares.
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

// Runs during static initialisation; the value true is never read.
const bool registered = [] {
    register_comparisons();
    return true;
}();

} // namespace
