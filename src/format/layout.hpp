// How one parsed directive lays out its value within the room it has.
//
// The writers are always inlined into both of the engine's copies of the
// conversions, so that the Output stays in registers.
//
// Each writer measures its field against the room left when it starts, so a
// width or precision beyond the room acts as the room.  Clamped that way, a
// character, a string or a number without the alternate prefix always fits,
// and is stored without further checks.  A number whose text is longer than
// the room, or whose '0x' prefix takes the field past it, goes the exact
// cutting way (write_number_cut).
#ifndef TNLANG_FORMAT_LAYOUT_HPP
#define TNLANG_FORMAT_LAYOUT_HPP

#include <algorithm>
#include <cstdint>

#include "format/bounded_writer.hpp"
#include "format/directive.hpp"
#include "format/number_text.hpp"
#include "format/output.hpp"
#include "strings/bounded_length.hpp"

namespace tnlang::format {

namespace layout {

constexpr wchar_t space = L' ';
constexpr wchar_t zero = L'0';

inline const wchar_t null_stringW[] = L"(null)";
inline const char null_stringA[] = "(null)";

inline wchar_t as_unit(wchar_t unit) { return unit; }
inline wchar_t as_unit(char byte) { return BoundedWriter::widen(byte); }

} // namespace layout

[[gnu::always_inline]] inline void write_character(Output& out, const Directive& d, wchar_t unit)
{
    const std::uint32_t width = std::min(d.width, out.room());
    const std::uint32_t fill = width > 1 ? width - 1 : 0;
    if (!d.left_justify)
        out.fill(layout::space, fill);
    out.put(unit);
    if (d.left_justify)
        out.fill(layout::space, fill);
}

// A null text stands for "(null)".  The text is read no further than the
// precision (when not 0) and the room.
template <class Unit>
[[gnu::always_inline]] inline void write_string(Output& out, const Directive& d, const Unit* text,
                                                const Unit* null_text)
{
    if (text == nullptr)
        text = null_text;
    const std::uint32_t room = out.room();
    const std::uint32_t limit = d.precision != 0 ? std::min(d.precision, room) : room;
    const std::uint32_t width = std::min(d.width, room);
    const auto widen = [](Unit u) { return layout::as_unit(u); };
    if (!d.left_justify && width != 0) {
        // The fill goes first, so the length is needed before the text.
        const auto length = static_cast<std::uint32_t>(strings::bounded_length(text, limit));
        out.fill(layout::space, length < width ? width - length : 0);
        out.copy_text(text, length, widen);
        return;
    }
    // Copying while looking for the terminator reads no further than the
    // length count would, and saves the wcsnlen call on the short strings
    // that most texts have; copy_text measures only a long one first.
    const std::uint32_t length = out.copy_text(text, limit, widen);
    out.fill(layout::space, length < width ? width - length : 0);
}

// The directive's flags, packed into one register for write_number_cut.
enum : unsigned { flag_left_justify = 1u, flag_alternate = 2u, flag_zero_fill = 4u };

namespace number {

// What the conversion makes of the directive's terms: p has width 8 and
// zero fill unless left-justified; only x, X and p take the '0x' prefix.
template <Conversion conversion> constexpr bool pointer = conversion == Conversion::pointer;
template <Conversion conversion>
constexpr bool hex = pointer<conversion> || conversion == Conversion::hex_lower || conversion == Conversion::hex_upper;
template <Conversion conversion> constexpr wchar_t prefix_letter = conversion == Conversion::hex_lower ? L'x' : L'X';

template <Conversion conversion> constexpr std::uint32_t width(std::uint32_t asked)
{
    return pointer<conversion> ? 8u : asked;
}
template <Conversion conversion> constexpr bool zero_fill(bool left_justify, bool asked)
{
    return pointer<conversion> ? !left_justify : asked;
}
template <Conversion conversion> constexpr bool prefixed(bool alternate)
{
    return hex<conversion> && alternate;
}

// The field F in the room, before the prefix: it holds the sign, the zero
// fill and the digits, of which shown units are shown (the sign counts,
// and so does the precision); fill is the space fill beside it.
struct Field {
    std::uint32_t field;
    std::uint32_t fill;
};

[[gnu::always_inline]] inline Field measure(std::uint32_t shown, std::uint32_t width_asked, std::uint32_t precision,
                                            bool zero_fill, std::uint32_t room)
{
    const std::uint32_t width = std::min(width_asked, room);
    std::uint32_t field = std::max(shown, std::min(precision, room));
    if (zero_fill)
        field = std::max(field, width);
    return Field{field, field < width ? width - field : 0};
}

// Writes the measured field around its digits: before them (front) the
// space fill unless left-justified, the prefix, the sign and the zero fill;
// behind them (back) the space fill of a left-justified field.  Writer is
// Output where the whole field is known to fit, or BoundedWriter
// (cut_to_room), which cuts each piece where the room ends and shows the
// prefix only where three units are left for it.
template <Conversion conversion, bool cut_to_room, class Writer>
[[gnu::always_inline]] inline void lay_out_front(Writer& out, Field f, std::uint32_t shown, bool left_justify,
                                                 bool prefixed, const NumberText& text)
{
    if (!left_justify)
        out.fill_short(layout::space, f.fill);
    if (prefixed && (!cut_to_room || out.room() >= 3)) {
        out.put(layout::zero);
        out.put(prefix_letter<conversion>);
    }
    if (text.negative())
        out.put(L'-');
    out.fill_short(layout::zero, f.field - shown);
}

template <class Writer> [[gnu::always_inline]] inline void lay_out_back(Writer& out, Field f, bool left_justify)
{
    if (left_justify)
        out.fill_short(layout::space, f.fill);
}

} // namespace number

// Writes the field into at, cut unit by unit where the room ends, and
// returns the number of units written.  It takes the directive's fields as
// plain scalars and measures the field again itself, so that the engine
// hands over only what it holds in registers.
template <Conversion conversion>
std::uint32_t write_number_cut(wchar_t* at, std::uint32_t room, std::uint32_t width, std::uint32_t precision,
                               unsigned flags, std::uint32_t value);

// d, i, u, x, X and p of a 32-bit value.  The engine passes the conversion
// as a constant, so that each conversion gets its own copy with the tests
// that do not concern it folded away.  A text that fits with its whole
// field is stored straight into the output; any other goes the cutting way.
template <Conversion conversion>
[[gnu::always_inline]] inline void write_number(Output& out, const Directive& d, std::uint32_t value)
{
    const bool left_justify = d.left_justify;
    const bool zero_fill = number::zero_fill<conversion>(left_justify, d.zero_fill);
    const bool prefixed = number::prefixed<conversion>(d.alternate);
    const NumberText text(conversion, value);
    const std::uint32_t room = out.room();
    const std::uint32_t length = text.length();
    if (length <= room) {
        const number::Field f = number::measure(length, number::width<conversion>(d.width), d.precision, zero_fill, room);

        // With the prefix, the whole field fits only when two units are left
        // beyond it; then at least three are left where the prefix goes.
        if (!prefixed || f.fill + f.field + 2 <= room) {
            number::lay_out_front<conversion, false>(out, f, length, left_justify, prefixed, text);
            out.skip(text.digits());
            text.store_digits(out.position());
            number::lay_out_back(out, f, left_justify);
            return;
        }
    }
    const unsigned flags = (d.left_justify ? flag_left_justify : 0u) | (d.alternate ? flag_alternate : 0u) |
                           (d.zero_fill ? flag_zero_fill : 0u);
    out.skip(write_number_cut<conversion>(out.position(), room, d.width, d.precision, flags, value));
}

// A directive the engine does not recognise: at most some space fill.
[[gnu::always_inline]] inline void write_unrecognised(Output& out, const Directive& d)
{
    const std::uint32_t width = std::min(d.width, out.room());
    if (!d.left_justify && d.precision < width)
        out.fill(layout::space, width - d.precision);
}

} // namespace tnlang::format

#endif
