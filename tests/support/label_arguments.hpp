// Arguments of the right kinds for a catalogue text's directives, as the
// host would pass them, and a call of _tswprintf with them.
#ifndef TNLANG_TESTS_LABEL_ARGUMENTS_HPP
#define TNLANG_TESTS_LABEL_ARGUMENTS_HPP

#include <array>
#include <cstdint>
#include <string>

#include "format/directive.hpp"
#include "tnlangJP.h"

namespace tnlang::testing {

// The longest argument list in the contract has 8 entries.
constexpr std::size_t max_arguments = 8;

struct LabelArguments {
    // Every argument travels in a 64-bit slot, as integers and pointers do
    // in the x86-64 calling convention; slots past count hold filler.
    std::array<std::intptr_t, max_arguments + 2> slots{};
    std::size_t count = 0;
    bool too_many = false;
};

inline const wchar_t wide_argument[] = L"\u30c7\u30a3\u30b9\u30af1";
inline const char narrow_argument[] = "disc-1";

// One argument per directive that takes one, in order: integers 1000, 1001,
// ...; the wide character U+3042 or the byte 'a'; a wide or a narrow string.
// filler goes into the slots behind them.
inline LabelArguments arguments_for(const wchar_t* format, std::intptr_t filler = 0)
{
    using format::Argument;
    using format::Conversion;
    LabelArguments a;
    a.slots.fill(filler);
    for (const wchar_t* p = format; *p != L'\0';) {
        if (*p++ != L'%')
            continue;
        if (*p == L'%') {
            ++p;
            continue;
        }
        format::Directive d;
        p = format::parse_directive(p, d);
        std::intptr_t value = 0;
        switch (d.conversion) {
        case Conversion::unrecognised: continue;
        case Conversion::wide_char: value = 0x3042; break;
        case Conversion::narrow_char: value = 'a'; break;
        case Conversion::wide_string: value = reinterpret_cast<std::intptr_t>(wide_argument); break;
        case Conversion::narrow_string: value = reinterpret_cast<std::intptr_t>(narrow_argument); break;
        default: value = 1000 + static_cast<std::intptr_t>(a.count); break;
        }
        if (a.count == max_arguments) {
            a.too_many = true;
            break;
        }
        a.slots[a.count++] = value;
    }
    return a;
}

inline int format_with(wchar_t* buf, unsigned n, const wchar_t* format, const LabelArguments& a)
{
    const auto& s = a.slots;
    return _tswprintf(buf, n, format, s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7], s[8], s[9]);
}

} // namespace tnlang::testing

#endif
