#include "format/layout.hpp"

namespace tnlang::format {

namespace {

struct NumberField {
    std::uint32_t width;
    std::uint32_t precision;
    bool left_justify;
    bool zero_fill;
    bool prefixed;
    wchar_t prefix_letter; // 'x' or 'X'
};

// What write_number lays out for a directive: p has width 8 and zero fill
// unless left-justified; only x, X and p have the prefix.
NumberField number_field(std::uint32_t width, std::uint32_t precision, bool left_justify, bool alternate,
                          bool zero_fill, Conversion conversion)
{
    const bool pointer = conversion == Conversion::pointer;
    return NumberField{pointer ? 8 : width,
                       precision,
                       left_justify,
                       pointer ? !left_justify : zero_fill,
                       alternate && (pointer || conversion == Conversion::hex_lower ||
                                     conversion == Conversion::hex_upper),
                       conversion == Conversion::hex_lower ? L'x' : L'X'};
}

} // namespace

// The field as write_number measures it, written through the bounded
// writer: whatever goes past the room is cut, so the text ends at the room
// with the trailing fill given up first, then the last digits, then the
// zero fill.  A text longer than the room keeps its first characters.
template <Conversion conversion>
std::uint32_t write_number_cut(wchar_t* at, std::uint32_t room, std::uint32_t width_asked, std::uint32_t precision,
                               unsigned flags, std::uint32_t value)
{
    const NumberField f = number_field(width_asked, precision, (flags & flag_left_justify) != 0,
                                       (flags & flag_alternate) != 0, (flags & flag_zero_fill) != 0, conversion);
    const NumberText text(conversion, value);
    wchar_t units[11];
    const std::uint32_t sign = text.negative() ? 1 : 0;
    units[0] = L'-';
    text.store_digits(units + text.length());

    BoundedWriter cut(at, room);
    const std::uint32_t shown = std::min(text.length(), room);
    const std::uint32_t width = std::min(f.width, room);
    std::uint32_t field = std::max(shown, std::min(f.precision, room));
    if (f.zero_fill)
        field = std::max(field, width);
    const std::uint32_t fill = field < width ? width - field : 0;

    if (!f.left_justify)
        cut.fill(layout::space, fill);
    if (f.prefixed && cut.room() >= 3) {
        cut.put(layout::zero);
        cut.put(f.prefix_letter);
    }
    if (sign != 0)
        cut.put(L'-');
    cut.fill(layout::zero, field - shown);
    cut.append(units + sign, shown - sign);
    if (f.left_justify)
        cut.fill(layout::space, fill);
    return cut.written();
}

template std::uint32_t write_number_cut<Conversion::signed_decimal>(wchar_t*, std::uint32_t, std::uint32_t,
                                                                    std::uint32_t, unsigned, std::uint32_t);
template std::uint32_t write_number_cut<Conversion::unsigned_decimal>(wchar_t*, std::uint32_t, std::uint32_t,
                                                                      std::uint32_t, unsigned, std::uint32_t);
template std::uint32_t write_number_cut<Conversion::hex_lower>(wchar_t*, std::uint32_t, std::uint32_t, std::uint32_t,
                                                               unsigned, std::uint32_t);
template std::uint32_t write_number_cut<Conversion::hex_upper>(wchar_t*, std::uint32_t, std::uint32_t, std::uint32_t,
                                                               unsigned, std::uint32_t);
template std::uint32_t write_number_cut<Conversion::pointer>(wchar_t*, std::uint32_t, std::uint32_t, std::uint32_t,
                                                             unsigned, std::uint32_t);

} // namespace tnlang::format
