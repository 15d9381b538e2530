// The tests of a whole string's characters: the ISO 9660 d- and a-character
// tests against strspn and wcsspn, the class tests against loops of the C
// library's tests, and the digit tests.
#include <benchmark/benchmark.h>

#include <cctype>
#include <cstring>
#include <cwchar>
#include <cwctype>

#include "tnlangJP.h"
#include "toolkit_pairs.hpp"
#include "toolkit_texts.hpp"

namespace {

using tnlang::bench::Texts;
using tnlang::bench::at_most_peer;
using tnlang::bench::every_byte;
using tnlang::bench::every_unit;
using tnlang::bench::no_goal;
using tnlang::bench::opaque;
using tnlang::bench::rows;

// Accepted characters of the d-character peers. The closing null of the array ends the set for
// strspn and is not itself a member, so a scan of the text halts at its terminator at the latest.
const char d_set[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";
// Every d-character is also in this set, so a text that passes the d test passes this one too, but
// not the reverse: "A B" passes only here, because of its space.
const char a_set[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_ !\"%&'()*+,-./:;<=>?";
// wcsspn needs its set as wchar_t, hence the second spelling. A change to a narrow set has to be
// repeated here.
const wchar_t wide_d_set[] = L"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";
const wchar_t wide_a_set[] = L"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_ !\"%&'()*+,-./:;<=>?";

// The peers scan once and then look at a single character, which gives the answer for the whole
// text without a strlen first.
void register_iso9660()
{
    // For "FILE_1" strspn returns 6, where the terminator sits, so the result is true. For
    // "FILE.1" it returns 4 and finds '.', so it is false.
    rows("st_isdstring", "strspn", 1.0, 1.0, [](Texts& t) {
        return std::pair{[&t] { benchmark::DoNotOptimize(st_isdstring(opaque(t.dstring.c_str()))); },
                         [&t] { const char* s = opaque(t.dstring.c_str()); benchmark::DoNotOptimize(s[std::strspn(s, d_set)] == '\0'); }};
    });
    // The text comes from its own member and not from the d-character one, so that characters
    // found only in the larger set can take part.
    rows("st_isastring", "strspn", 1.0, 1.0, [](Texts& t) {
        return std::pair{[&t] { benchmark::DoNotOptimize(st_isastring(opaque(t.astring.c_str()))); },
                         [&t] { const char* s = opaque(t.astring.c_str()); benchmark::DoNotOptimize(s[std::strspn(s, a_set)] == '\0'); }};
    });
    rows("st_wisdstring", "wcsspn", 1.0, 1.0, [](Texts& t) {
        return std::pair{[&t] { benchmark::DoNotOptimize(st_wisdstring(opaque(t.wide_dstring.c_str()))); },
                         [&t] { const wchar_t* s = opaque(t.wide_dstring.c_str()); benchmark::DoNotOptimize(s[std::wcsspn(s, wide_d_set)] == L'\0'); }};
    });
    rows("st_wisastring", "wcsspn", 1.0, 1.0, [](Texts& t) {
        return std::pair{[&t] { benchmark::DoNotOptimize(st_wisastring(opaque(t.wide_astring.c_str()))); },
                         [&t] { const wchar_t* s = opaque(t.wide_astring.c_str()); benchmark::DoNotOptimize(s[std::wcsspn(s, wide_a_set)] == L'\0'); }};
    });
}

// Each peer passes a predicate to every_byte or every_unit and the answer is for the whole text,
// not for one character. The comparison with 0 is needed because the C functions promise only a
// nonzero value for yes, not 1.
void register_classes()
{
    // The narrow predicates take an int, as isalpha does, and isalpha follows the LC_CTYPE locale
    // for bytes outside ASCII.
    rows("st_isalpha", "isalpha() loop", no_goal, at_most_peer, [](Texts& t) {
        return std::pair{[&t] { benchmark::DoNotOptimize(st_isalpha(opaque(t.letters.c_str()))); },
                         [&t] { benchmark::DoNotOptimize(every_byte(opaque(t.letters.c_str()), [](int c) { return std::isalpha(c) != 0; })); }};
    });
    rows("st_isalnum", "isalnum() loop", no_goal, at_most_peer, [](Texts& t) {
        return std::pair{[&t] { benchmark::DoNotOptimize(st_isalnum(opaque(t.alnum.c_str()))); },
                         [&t] { benchmark::DoNotOptimize(every_byte(opaque(t.alnum.c_str()), [](int c) { return std::isalnum(c) != 0; })); }};
    });
    rows("st_isdigit", "isdigit() loop", no_goal, at_most_peer, [](Texts& t) {
        return std::pair{[&t] { benchmark::DoNotOptimize(st_isdigit(opaque(t.digits.c_str()))); },
                         [&t] { benchmark::DoNotOptimize(every_byte(opaque(t.digits.c_str()), [](int c) { return std::isdigit(c) != 0; })); }};
    });
    rows("st_isprint", "isprint() loop", no_goal, at_most_peer, [](Texts& t) {
        return std::pair{[&t] { benchmark::DoNotOptimize(st_isprint(opaque(t.printable.c_str()))); },
                         [&t] { benchmark::DoNotOptimize(every_byte(opaque(t.printable.c_str()), [](int c) { return std::isprint(c) != 0; })); }};
    });
    // This predicate is the reverse of its neighbours: it holds for a byte that is not a control
    // character. The row therefore times a search through printable text for a control character.
    rows("st_iscntrl", "iscntrl() loop", no_goal, at_most_peer, [](Texts& t) {
        return std::pair{[&t] { benchmark::DoNotOptimize(st_iscntrl(opaque(t.printable.c_str()))); },
                         [&t] { benchmark::DoNotOptimize(every_byte(opaque(t.printable.c_str()), [](int c) { return std::iscntrl(c) == 0; })); }};
    });
    // The toolkit call takes a length as well as the text, while the peer gets the text alone.
    // Only the first closure needs n, so only that one captures it.
    rows("st_isspace", "isspace() loop", no_goal, at_most_peer, [](Texts& t) {
        const auto n = static_cast<unsigned>(t.spaces.size());
        return std::pair{[&t, n] { benchmark::DoNotOptimize(st_isspace(opaque(t.spaces.c_str()), n)); },
                         [&t] { benchmark::DoNotOptimize(every_byte(opaque(t.spaces.c_str()), [](int c) { return std::isspace(c) != 0; })); }};
    });
    // The wide predicates take wint_t, the parameter type of iswalpha and its relatives.
    rows("st_wisalpha", "iswalpha() loop", no_goal, at_most_peer, [](Texts& t) {
        return std::pair{[&t] { benchmark::DoNotOptimize(st_wisalpha(opaque(t.wide_letters.c_str()))); },
                         [&t] { benchmark::DoNotOptimize(every_unit(opaque(t.wide_letters.c_str()), [](wint_t c) { return std::iswalpha(c) != 0; })); }};
    });
    rows("st_wisalnum", "iswalnum() loop", no_goal, at_most_peer, [](Texts& t) {
        return std::pair{[&t] { benchmark::DoNotOptimize(st_wisalnum(opaque(t.wide_alnum.c_str()))); },
                         [&t] { benchmark::DoNotOptimize(every_unit(opaque(t.wide_alnum.c_str()), [](wint_t c) { return std::iswalnum(c) != 0; })); }};
    });
    // The length is in wchar_t units, the wide counterpart of the st_isspace row.
    rows("st_wisspace", "iswspace() loop", no_goal, at_most_peer, [](Texts& t) {
        const auto n = static_cast<unsigned>(t.wide_spaces.size());
        return std::pair{[&t, n] { benchmark::DoNotOptimize(st_wisspace(opaque(t.wide_spaces.c_str()), n)); },
                         [&t] { benchmark::DoNotOptimize(every_unit(opaque(t.wide_spaces.c_str()), [](wint_t c) { return std::iswspace(c) != 0; })); }};
    });
    // Reversed like the narrow control-character row, and run on the general wide text instead of
    // one made for a class.
    rows("st_wiscntrl", "iswcntrl() loop", no_goal, at_most_peer, [](Texts& t) {
        return std::pair{[&t] { benchmark::DoNotOptimize(st_wiscntrl(opaque(t.wide.c_str()))); },
                         [&t] { benchmark::DoNotOptimize(every_unit(opaque(t.wide.c_str()), [](wint_t c) { return std::iswcntrl(c) == 0; })); }};
    });
    // The peer's set has a minus sign besides the digits and takes it at any position, so "-12"
    // passes and so does "1-2". A plus sign or a point does not.
    rows("st_isnumber", "strspn", no_goal, at_most_peer, [](Texts& t) {
        return std::pair{[&t] { benchmark::DoNotOptimize(st_isnumber(opaque(t.digits.c_str()))); },
                         [&t] { const char* s = opaque(t.digits.c_str()); benchmark::DoNotOptimize(s[std::strspn(s, "0123456789-")] == '\0'); }};
    });
    // The range test accepts only the ten ASCII digits, so a full-width digit fails it in any
    // locale.
    rows("st_wisdigit", "a loop", no_goal, at_most_peer, [](Texts& t) {
        return std::pair{[&t] { benchmark::DoNotOptimize(st_wisdigit(opaque(t.wide_digits.c_str()))); },
                         [&t] { benchmark::DoNotOptimize(every_unit(opaque(t.wide_digits.c_str()), [](wint_t c) { return c >= L'0' && c <= L'9'; })); }};
    });
}

// Rows are registered in the order of these calls, the ISO 9660 tests ahead of the class tests.
const bool registered = [] {
    register_iso9660();
    register_classes();
    return true;
}();

} // namespace
