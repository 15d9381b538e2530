// Fuzzes the wide format engine on random formats and bounds.
//
// Input: two bytes of bound n (little-endian, modulo 4096), one byte per
// argument slot choosing its value, then the format: each byte below 0xF0 is
// one unit, a byte from 0xF0 up takes the next four bytes as one 32-bit unit
// (so the format can hold units beyond ASCII and beyond Unicode).
//
// Checked on every input: nothing is written outside the n units (the
// output is its own allocation of exactly n units, the format and every
// string argument their own too, so AddressSanitizer reports any access
// beyond them); the result is -1 or the text's length of at most n - 2; the
// text is terminated when n is at least 1; no unit behind the terminator is
// touched.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <memory>
#include <vector>

#include "format/directive.hpp"
#include "tnlangJP.h"

namespace {

using tnlang::format::Argument;

constexpr std::size_t slot_count = 8;
constexpr std::size_t bound_bytes = 2;
constexpr std::size_t header_bytes = bound_bytes + slot_count;
constexpr wchar_t canary = static_cast<wchar_t>(0x7E7E7E7E);

const std::int64_t integers[] = {
    0, 1, -1, 5, 42, 233, 12345, 0x3042, 0xBEEF, -42, INT32_MIN, INT32_MAX,
    std::int64_t{0xFFFFFFFF}, (std::int64_t{1} << 32) + 5, INT64_MIN, 0x123456789ABC,
};
const wchar_t* const wide_texts[] = {
    nullptr, L"", L"a", L"abcdef", L"\x3042\x3044\x3046",
    L"a rather longer wide text of more than thirty-two units",
};
const char* const narrow_texts[] = {
    nullptr, "", "a", "abcdef", "\xE3\x81\x82\x80\xFF",
    "a rather longer narrow text of more than thirty-two bytes",
};

template <class T, std::size_t N> constexpr std::size_t count_of(const T (&)[N]) { return N; }

[[noreturn]] void fail() { std::abort(); }

// A copy of text in an allocation of exactly its length and terminator.
template <class Unit> std::unique_ptr<Unit[]> exact_copy(const Unit* text, std::size_t length)
{
    std::unique_ptr<Unit[]> copy(new Unit[length + 1]);
    std::memcpy(copy.get(), text, length * sizeof(Unit));
    copy[length] = Unit(0);
    return copy;
}

std::vector<wchar_t> decode_format(const std::uint8_t* data, std::size_t size)
{
    std::vector<wchar_t> units;
    for (std::size_t i = 0; i < size; ++i) {
        std::uint32_t unit = data[i];
        if (unit >= 0xF0 && size - i > 4) {
            std::memcpy(&unit, data + i + 1, sizeof unit);
            i += 4;
        }
        if (unit == 0)
            break;
        units.push_back(static_cast<wchar_t>(unit));
    }
    return units;
}

// Walks the format as the engine does and lists the argument of each
// directive; the format is cut in front of a directive that would need more
// arguments than there are slots.
std::vector<Argument> arguments_of(std::vector<wchar_t>& format)
{
    std::vector<Argument> arguments;
    format.push_back(L'\0');
    const wchar_t* p = format.data();
    while (*p != L'\0') {
        if (*p != L'%') {
            ++p;
            continue;
        }
        if (p[1] == L'%') {
            p += 2;
            continue;
        }
        tnlang::format::Directive d;
        const wchar_t* end = tnlang::format::parse_directive(p + 1, d);
        const Argument argument = tnlang::format::argument_of(d.conversion);
        if (argument != Argument::none) {
            if (arguments.size() == slot_count) {
                format.resize(static_cast<std::size_t>(p - format.data()));
                format.push_back(L'\0');
                break;
            }
            arguments.push_back(argument);
        }
        p = end;
    }
    return arguments;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < header_bytes)
        return 0;
    const unsigned int n = (data[0] | (data[1] << 8)) % 4096u;
    const std::uint8_t* choices = data + bound_bytes;

    std::vector<wchar_t> decoded = decode_format(data + header_bytes, size - header_bytes);
    const std::vector<Argument> arguments = arguments_of(decoded);
    const std::size_t format_length = std::wcslen(decoded.data());
    const std::unique_ptr<wchar_t[]> format = exact_copy(decoded.data(), format_length);

    std::unique_ptr<wchar_t[]> wide[slot_count];
    std::unique_ptr<char[]> narrow[slot_count];
    const void* slots[slot_count] = {};
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::uint8_t choice = choices[i];
        switch (arguments[i]) {
        case Argument::wide_string:
            if (const wchar_t* text = wide_texts[choice % count_of(wide_texts)]) {
                wide[i] = exact_copy(text, std::wcslen(text));
                slots[i] = wide[i].get();
            }
            break;
        case Argument::narrow_string:
            if (const char* text = narrow_texts[choice % count_of(narrow_texts)]) {
                narrow[i] = exact_copy(text, std::strlen(text));
                slots[i] = narrow[i].get();
            }
            break;
        default:
            // An integer travels in a pointer-sized slot, as a long would.
            slots[i] = reinterpret_cast<const void*>(static_cast<std::uintptr_t>(
                choice < count_of(integers) ? integers[choice]
                                             : std::uint32_t{choice} * 0x01010101u));
            break;
        }
    }

    const std::unique_ptr<wchar_t[]> buf(new wchar_t[n == 0 ? 1 : n]);
    std::fill_n(buf.get(), n, canary);
    // With n of 0 the engine gets a pointer to an allocation it must not touch.
    wchar_t* const out = n == 0 ? buf.get() + 1 : buf.get();
    const int result = _tswprintf(out, n, format.get(), slots[0], slots[1], slots[2], slots[3],
                                  slots[4], slots[5], slots[6], slots[7]);

    if (n == 0) {
        if (result != -1)
            fail();
        return 0;
    }
    if (result < -1 || (result >= 0 && static_cast<unsigned int>(result) > n - 2))
        fail();
    const unsigned int terminator = result == -1 ? n - 1 : static_cast<unsigned int>(result);
    if (out[terminator] != L'\0')
        fail();
    for (unsigned int i = terminator + 1; i < n; ++i)
        if (out[i] != canary)
            fail();
    return 0;
}
