// The toolkit entries that the fast paths serve (folded comparisons, ISO
// 9660 tests, case changes, conversions) against what a host would call
// instead: the C library or the loop a host would write.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <string>
#include <vector>

#include "tnlangJP.h"
#include "toolkit_pairs.hpp"
#include "toolkit_texts.hpp"

namespace {

using tnlang::bench::Texts;
using tnlang::bench::texts;
using tnlang::bench::opaque;
using tnlang::bench::rows;
using tnlang::bench::every_byte;
using tnlang::bench::every_unit;

// The peer loops hand this to strspn as the set of accepted characters: the capital letters, the
// digits and the underscore, 37 in all. Lower-case letters are absent, so a text such as "Ab"
// stops matching at index 1.
const char d_set[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";
// The set above plus the space and 19 punctuation marks, 57 characters in all. '#', '$' and '@'
// are not among them, and the backslash only escapes the quote.
const char a_set[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_ !\"%&'()*+,-./:;<=>?";
// The wide sets must list the same characters as the narrow ones, or the narrow and wide rows
// would measure different rules.
const wchar_t wide_d_set[] = L"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";
const wchar_t wide_a_set[] = L"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_ !\"%&'()*+,-./:;<=>?";

// Each rows() call gets a callable that takes the texts and returns two closures, the toolkit call
// first and its peer second. The closures outlive the callable's own frame, so they hold the texts
// by reference but copy locals such as n. DoNotOptimize keeps the compiler from dropping a call
// whose result nobody reads.
void register_comparisons()
{
    // No length is passed here, so both sides must also look for the terminator as they compare,
    // unlike the counted rows below.
    rows("st_stricmp", "strcasecmp", 1.5, 1.0, [](Texts& t) {
        return std::pair{[&t] { benchmark::DoNotOptimize(st_stricmp(opaque(t.narrow.c_str()), t.swapped.c_str())); },
                         [&t] { benchmark::DoNotOptimize(strcasecmp(opaque(t.narrow.c_str()), t.swapped.c_str())); }};
    });
    rows("st_strnicmp", "strncasecmp", 1.5, 1.0, [](Texts& t) {
        // The count is the text's length without its terminator. It is worked out here, outside
        // the closures, so that neither side pays for it.
        const auto n = static_cast<unsigned>(t.narrow.size());
        return std::pair{[&t, n] { benchmark::DoNotOptimize(st_strnicmp(opaque(t.narrow.c_str()), t.swapped.c_str(), n)); },
                         [&t, n] { benchmark::DoNotOptimize(strncasecmp(opaque(t.narrow.c_str()), t.swapped.c_str(), n)); }};
    });
    // strncasecmp gives a three-way result, and the == 0 in the peer turns it into a plain equal
    // or not equal.
    rows("st_strncmp_insens", "strncasecmp", 1.5, 1.0, [](Texts& t) {
        const auto n = static_cast<unsigned>(t.narrow.size());
        return std::pair{[&t, n] { benchmark::DoNotOptimize(st_strncmp_insens(opaque(t.narrow.c_str()), t.swapped.c_str(), n)); },
                         [&t, n] { benchmark::DoNotOptimize(strncasecmp(opaque(t.narrow.c_str()), t.swapped.c_str(), n) == 0); }};
    });
    // The count is in wchar_t units, not bytes, as wcsncasecmp expects.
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

void register_iso9660()
{
    // strspn returns the index of the first character outside the set, so the text passes when
    // that index holds the terminator. "AB_1" gives 4 and s[4] is '\0', which is a pass; "ABc"
    // gives 2 and s[2] is 'c', which is a failure. An empty text gives 0 and passes in the peer.
    rows("st_isdstring", "strspn", 1.0, 1.0, [](Texts& t) {
        return std::pair{[&t] { benchmark::DoNotOptimize(st_isdstring(opaque(t.dstring.c_str()))); },
                         [&t] { const char* s = opaque(t.dstring.c_str()); benchmark::DoNotOptimize(s[std::strspn(s, d_set)] == '\0'); }};
    });
    rows("st_isastring", "strspn", 1.0, 1.0, [](Texts& t) {
        return std::pair{[&t] { benchmark::DoNotOptimize(st_isastring(opaque(t.astring.c_str()))); },
                         [&t] { const char* s = opaque(t.astring.c_str()); benchmark::DoNotOptimize(s[std::strspn(s, a_set)] == '\0'); }};
    });
    // The same test in wide units: wcsspn returns an index in wchar_t, which can be used on s
    // directly.
    rows("st_wisdstring", "wcsspn", 1.0, 1.0, [](Texts& t) {
        return std::pair{[&t] { benchmark::DoNotOptimize(st_wisdstring(opaque(t.wide_dstring.c_str()))); },
                         [&t] { const wchar_t* s = opaque(t.wide_dstring.c_str()); benchmark::DoNotOptimize(s[std::wcsspn(s, wide_d_set)] == L'\0'); }};
    });
    rows("st_wisastring", "wcsspn", 1.0, 1.0, [](Texts& t) {
        return std::pair{[&t] { benchmark::DoNotOptimize(st_wisastring(opaque(t.wide_astring.c_str()))); },
                         [&t] { const wchar_t* s = opaque(t.wide_astring.c_str()); benchmark::DoNotOptimize(s[std::wcsspn(s, wide_a_set)] == L'\0'); }};
    });
}

// These rows change a buffer in place, so what one call leaves behind is the input of the next
// call on that buffer.
void register_case()
{
    // toupper takes an int that must be EOF or fit an unsigned char. Without the cast, a byte such
    // as 0xE3 would be negative where char is signed, and the behaviour would be undefined.
    rows("st_strupper", "toupper() loop", 1.0, 0.3, [](Texts& t) {
        return std::pair{[&t] { benchmark::DoNotOptimize(st_strupper(opaque(t.edit.data()))); },
                         [&t] { for (char* s = opaque(t.edit.data()); *s; ++s) *s = static_cast<char>(std::toupper(static_cast<unsigned char>(*s))); }};
    });
    rows("st_strlower", "tolower() loop", 1.0, 0.3, [](Texts& t) {
        return std::pair{[&t] { benchmark::DoNotOptimize(st_strlower(opaque(t.edit.data()))); },
                         [&t] { for (char* s = opaque(t.edit.data()); *s; ++s) *s = static_cast<char>(std::tolower(static_cast<unsigned char>(*s))); }};
    });
    // Flipping twice gives the first text back, so repeated calls find as many letters to change
    // each time.
    rows("st_flipcase", "ASCII loop", 1.0, 1.0, [](Texts& t) {
        return std::pair{[&t] { st_flipcase(opaque(t.edit.data())); },
                         [&t] {
                             for (char* s = opaque(t.edit.data()); *s; ++s) {
                                 // The two cases differ by 0x20: 'a' is 0x61 and becomes 0x41,
                                 // 'A'. The else matters, since a second separate test would see
                                 // the new 'A' and turn it back to 'a'.
                                 if (*s >= 'a' && *s <= 'z') *s = static_cast<char>(*s - 0x20);
                                 else if (*s >= 'A' && *s <= 'Z') *s = static_cast<char>(*s + 0x20);
                             }
                         }};
    });
    // The peer changes only a to z and leaves other units alone, whatever the locale, while the
    // towlower() loop in the next row follows the locale.
    rows("st_wstrupper", "ASCII loop", 1.0, 0.5, [](Texts& t) {
        return std::pair{[&t] { benchmark::DoNotOptimize(st_wstrupper(opaque(t.wide_edit.data()))); },
                         [&t] { for (wchar_t* s = opaque(t.wide_edit.data()); *s; ++s) if (*s >= L'a' && *s <= L'z') *s -= 0x20; }};
    });
    rows("st_wstrlower", "towlower() loop", 1.0, 0.5, [](Texts& t) {
        return std::pair{[&t] { benchmark::DoNotOptimize(st_wstrlower(opaque(t.wide_edit.data()))); },
                         [&t] { for (wchar_t* s = opaque(t.wide_edit.data()); *s; ++s) *s = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(*s))); }};
    });
    rows("st_wflipcase", "iswupper()/towlower() loop", 0, 1.0, [](Texts& t) {
        return std::pair{[&t] { st_wflipcase(opaque(t.wide_edit.data())); },
                         [&t] {
                             for (wchar_t* s = opaque(t.wide_edit.data()); *s; ++s) {
                                 // The value is read once before any write, so both tests judge
                                 // the original unit. A unit that is neither upper nor lower case,
                                 // such as a digit or a kanji, is left as it is.
                                 const auto u = static_cast<wint_t>(*s);
                                 if (std::iswupper(u)) *s = static_cast<wchar_t>(std::towlower(u));
                                 else if (std::iswlower(u)) *s = static_cast<wchar_t>(std::towupper(u));
                             }
                         }};
    });
}

void register_conversions()
{
    // The count is the output's length in wchar_t units and caps both sides alike. mbstowcs
    // decodes by the LC_CTYPE locale and returns (size_t)-1 at the first bytes it can't read
    // there, so what this row measures depends on the locale in force.
    rows("st_char_to_wchar", "mbstowcs", 0, 0, [](Texts& t) {
        const auto count = static_cast<unsigned>(t.wide_out.size());
        return std::pair{[&t, count] { benchmark::DoNotOptimize(st_char_to_wchar(t.wide_out.data(), opaque(t.utf8.c_str()), count)); },
                         [&t, count] { benchmark::DoNotOptimize(std::mbstowcs(t.wide_out.data(), opaque(t.utf8.c_str()), count)); }};
    });
    // Here the limit is in bytes, since one wide unit can become several bytes. wcstombs adds no
    // terminator when the output fills the limit exactly.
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
}

// The initialiser runs while the program starts up, which registers the rows without main having
// to name this file. The bool exists only to give the lambda something to initialise.
const bool registered = [] {
    register_comparisons();
    register_iso9660();
    register_case();
    register_conversions();
    return true;
}();

} // namespace
