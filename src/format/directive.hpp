// The directive language of the wide format engine, parsed in one place.
//
// The engine, the catalogue generator and the command-line host all read a
// '%' directive through parse_directive(), so that what one of them treats
// as unrecognised every other treats the same way.  Unit is wchar_t for the
// engine and char for UTF-8 text: a byte of a multi-byte sequence is a unit
// beyond ASCII and, like any unit beyond ASCII, never a conversion letter.
#ifndef TNLANG_FORMAT_DIRECTIVE_HPP
#define TNLANG_FORMAT_DIRECTIVE_HPP

#include <cstdint>

namespace tnlang::format {

// What a directive does with the argument list.
enum class Conversion : std::uint8_t {
    narrow_char,      // low 8 bits of an int, widened as a signed byte
    wide_char,        // an int taken as one 32-bit unit
    narrow_string,    // const char*, each byte widened as a signed byte
    wide_string,      // const wchar_t*
    signed_decimal,   // d, i
    unsigned_decimal, // u
    hex_lower,        // x
    hex_upper,        // X
    pointer,          // p: "%X" with zero fill and width 8
    unrecognised,     // takes no argument
};

// The argument a conversion reads, if any.
enum class Argument : std::uint8_t { none, integer, narrow_string, wide_string };

struct Directive {
    bool left_justify = false;
    bool alternate = false;
    bool zero_fill = false;
    std::uint32_t width = 0;
    std::uint32_t precision = 0;
    char size = 0;             // 0, 'h', 'w' or 'l'
    char32_t letter = 0;       // the unit that ended the directive
    Conversion conversion = Conversion::unrecognised;
};

constexpr Argument argument_of(Conversion c)
{
    switch (c) {
    case Conversion::narrow_string: return Argument::narrow_string;
    case Conversion::wide_string: return Argument::wide_string;
    case Conversion::unrecognised: return Argument::none;
    default: return Argument::integer;
    }
}

namespace detail {

constexpr Conversion classify(char32_t letter, char size)
{
    switch (letter) {
    case U'c': return size == 'h' ? Conversion::narrow_char : Conversion::wide_char;
    case U'C': return size == 'l' ? Conversion::wide_char : Conversion::narrow_char;
    case U's': return size == 'h' ? Conversion::narrow_string : Conversion::wide_string;
    case U'S': return (size == 'l' || size == 'w') ? Conversion::wide_string
                                                   : Conversion::narrow_string;
    case U'd':
    case U'i': return Conversion::signed_decimal;
    case U'u': return Conversion::unsigned_decimal;
    case U'x': return Conversion::hex_lower;
    case U'X': return Conversion::hex_upper;
    case U'p': return Conversion::pointer;
    default: return Conversion::unrecognised;
    }
}

template <class Unit> constexpr char32_t unit_value(Unit u)
{
    // Narrow units are bytes of UTF-8 text: compare them unsigned so that a
    // lead byte can never look like a letter.
    if constexpr (sizeof(Unit) == 1)
        return static_cast<unsigned char>(u);
    else
        return static_cast<char32_t>(u);
}

template <class Unit> constexpr bool is_digit(Unit u)
{
    return unit_value(u) >= U'0' && unit_value(u) <= U'9';
}

} // namespace detail

// Reads the size letter, if there is one, and the conversion letter of a
// directive, into d's size, letter and conversion, leaving d's other fields
// as they are.  Returns what parse_directive returns.  The engine calls it
// directly for a directive that starts with a letter.
template <class Unit> constexpr const Unit* parse_conversion(const Unit* p, Directive& d)
{
    char size = 0;
    if (*p == Unit('h') || *p == Unit('w') || *p == Unit('l')) {
        size = static_cast<char>(*p);
        ++p;
    }
    const char32_t letter = detail::unit_value(*p);
    const Conversion conversion = detail::classify(letter, size);
    d.size = size;
    d.letter = letter;
    d.conversion = conversion;
    if (conversion == Conversion::unrecognised)
        return p;
    return p + 1;
}

// Parses the directive whose first unit (just behind the '%') is *p.
// Returns a pointer behind the conversion letter when it is recognised, or
// to the unit that stopped the parse (not consumed) when it is not; that
// unit may be the format's terminator.
//
// The fields are gathered in locals and stored into d once at the end, so
// that d is written once, field by field, and never copied whole.
template <class Unit> constexpr const Unit* parse_directive(const Unit* p, Directive& d)
{
    bool left_justify = false, alternate = false, zero_fill = false;
    std::uint32_t width = 0;
    std::uint32_t precision = 0;
    // Flags, digits and '.' all lie below 'A': a directive that starts with
    // a letter, as most do ("%d", "%s", "%ld"), skips their tests.  (The
    // engine goes further and reads such a directive with parse_conversion
    // alone; see engine.cpp.)
    if (detail::unit_value(*p) < U'A') {
        // Flags only once each and as '-', '#', '0', as the texts expect: one out of order is the letter.
        if (*p == Unit('-')) { left_justify = true; ++p; }
        if (*p == Unit('#')) { alternate = true; ++p; }
        if (*p == Unit('0')) { zero_fill = true; ++p; }
        // A width wraps modulo 2^32 rather than fail: any digits have a value, clamped to the room later.
        for (; detail::is_digit(*p); ++p)
            width = width * 10u + static_cast<std::uint32_t>(detail::unit_value(*p) - U'0');
        // No mark tells ".0" from none, so a precision of 0 limits nothing ("%.0s" shows all of it).
        if (*p == Unit('.')) {
            for (++p; detail::is_digit(*p); ++p)
                precision = precision * 10u + static_cast<std::uint32_t>(detail::unit_value(*p) - U'0');
        }
    }
    d.left_justify = left_justify;
    d.alternate = alternate;
    d.zero_fill = zero_fill && !left_justify;
    d.width = width;
    d.precision = precision;
    return parse_conversion(p, d);
}

} // namespace tnlang::format

#endif
