#include "format/layout.hpp"

namespace tnlang::format {

// The field as write_number lays it out, written through the bounded
// writer: whatever goes past the room is cut, so the text ends at the room
// with the trailing fill given up first, then the last digits, then the
// zero fill.  A text longer than the room keeps its first characters.
template <Conversion conversion>
std::uint32_t write_number_cut(wchar_t* at, std::uint32_t room, std::uint32_t width, std::uint32_t precision,
                               unsigned flags, std::uint32_t value)
{
    const bool left_justify = (flags & flag_left_justify) != 0;
    const bool zero_fill = number::zero_fill<conversion>(left_justify, (flags & flag_zero_fill) != 0);
    const bool prefixed = number::prefixed<conversion>((flags & flag_alternate) != 0);
    const NumberText text(conversion, value);
    wchar_t units[11];
    const std::uint32_t sign = text.negative() ? 1 : 0;
    text.store_digits(units + text.length());

    BoundedWriter cut(at, room);
    const std::uint32_t shown = std::min(text.length(), room);
    const number::Field f = number::measure(shown, number::width<conversion>(width), precision, zero_fill, room);
    number::lay_out_front<conversion, true>(cut, f, shown, left_justify, prefixed, text);
    cut.append(units + sign, shown - sign);
    number::lay_out_back(cut, f, left_justify);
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
