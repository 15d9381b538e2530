// The case changes, narrow and wide, against the loops of the C library's
// case functions a host would write.
#include <benchmark/benchmark.h>

#include <cctype>
#include <cwchar>
#include <cwctype>

#include "tnlangJP.h"
#include "toolkit_pairs.hpp"
#include "toolkit_texts.hpp"

namespace {

using tnlang::bench::Texts;
using tnlang::bench::opaque;
using tnlang::bench::rows;

// Both sides of a row edit the same kind of buffer in place up to its terminator, so the text must
// stay null-terminated between calls. The anonymous namespace keeps this name local to the file.
void register_case()
{
    rows("st_strupper", "toupper() loop", 1.0, 0.3, [](Texts& t) {
        return std::pair{[&t] { benchmark::DoNotOptimize(st_strupper(opaque(t.edit.data()))); },
                         [&t] { for (char* s = opaque(t.edit.data()); *s; ++s) *s = static_cast<char>(std::toupper(static_cast<unsigned char>(*s))); }};
    });
    // The cast to unsigned char keeps bytes of 0x80 and above in the range tolower accepts.
    rows("st_strlower", "tolower() loop", 1.0, 0.3, [](Texts& t) {
        return std::pair{[&t] { benchmark::DoNotOptimize(st_strlower(opaque(t.edit.data()))); },
                         [&t] { for (char* s = opaque(t.edit.data()); *s; ++s) *s = static_cast<char>(std::tolower(static_cast<unsigned char>(*s))); }};
    });
    rows("st_flipcase", "ASCII loop", 1.0, 1.0, [](Texts& t) {
        return std::pair{[&t] { st_flipcase(opaque(t.edit.data())); },
                         [&t] {
                             for (char* s = opaque(t.edit.data()); *s; ++s) {
                                 // Subtracting 0x20 takes 'z' (0x7A) to 'Z' (0x5A). Bytes outside
                                 // the two letter ranges, those of multibyte characters included,
                                 // pass through untouched.
                                 if (*s >= 'a' && *s <= 'z') *s = static_cast<char>(*s - 0x20);
                                 else if (*s >= 'A' && *s <= 'Z') *s = static_cast<char>(*s + 0x20);
                             }
                         }};
    });
    // After one pass no unit from a to z is left, so a further pass of this peer over the same
    // buffer tests each unit but writes nothing.
    rows("st_wstrupper", "ASCII loop", 1.0, 0.5, [](Texts& t) {
        return std::pair{[&t] { benchmark::DoNotOptimize(st_wstrupper(opaque(t.wide_edit.data()))); },
                         [&t] { for (wchar_t* s = opaque(t.wide_edit.data()); *s; ++s) if (*s >= L'a' && *s <= L'z') *s -= 0x20; }};
    });
    // Unlike the row above, this peer stores every unit back, changed or not, and asks the locale
    // through towlower.
    rows("st_wstrlower", "towlower() loop", 1.0, 0.5, [](Texts& t) {
        return std::pair{[&t] { benchmark::DoNotOptimize(st_wstrlower(opaque(t.wide_edit.data()))); },
                         [&t] { for (wchar_t* s = opaque(t.wide_edit.data()); *s; ++s) *s = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(*s))); }};
    });
    rows("st_wflipcase", "iswupper()/towlower() loop", 0, 1.0, [](Texts& t) {
        return std::pair{[&t] { st_wflipcase(opaque(t.wide_edit.data())); },
                         [&t] {
                             for (wchar_t* s = opaque(t.wide_edit.data()); *s; ++s) {
                                 // Kept in a variable so that the test and the conversion work on
                                 // the same unit, in the wint_t type that the wide class functions
                                 // take.
                                 const auto u = static_cast<wint_t>(*s);
                                 if (std::iswupper(u)) *s = static_cast<wchar_t>(std::towlower(u));
                                 else if (std::iswlower(u)) *s = static_cast<wchar_t>(std::towupper(u));
                             }
                         }};
    });
}

// Registration happens during static initialisation, so it is done before main reaches the
// benchmark runner.
const bool registered = [] {
    register_case();
    return true;
}();

} // namespace
