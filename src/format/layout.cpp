#include "format/layout.hpp"

#include <algorithm>
#include <cstring>
#include <cwchar>

#include "format/number_text.hpp"

namespace tnlang::format {

namespace {

constexpr wchar_t space = L' ';
constexpr wchar_t zero = L'0';

const wchar_t null_stringW[] = L"(null)";
const char null_stringA[] = "(null)";

std::size_t bounded_length(const wchar_t* text, std::size_t limit) { return wcsnlen(text, limit); }
std::size_t bounded_length(const char* text, std::size_t limit) { return strnlen(text, limit); }

// Brings a field of `length` units to `width` with space fill, on the left
// or, when left-justified, on the right of what body writes.
template <class Body>
void justify(BoundedWriter& out, bool left, std::uint32_t length, std::uint32_t width, Body body)
{
    const std::uint32_t fill = length < width ? width - length : 0;
    if (!left)
        out.fill(space, fill);
    body();
    if (left)
        out.fill(space, fill);
}

template <class Unit>
void write_text(BoundedWriter& out, const Directive& d, const Unit* text, const Unit* null_text)
{
    if (text == nullptr)
        text = null_text;
    const std::uint32_t room = out.room();
    const std::uint32_t limit = d.precision != 0 ? std::min(d.precision, room) : room;
    const auto length = static_cast<std::uint32_t>(bounded_length(text, limit));
    justify(out, d.left_justify, length, std::min(d.width, room),
            [&] { out.append(text, length); });
}

} // namespace

void write_character(BoundedWriter& out, const Directive& d, wchar_t unit)
{
    justify(out, d.left_justify, 1, std::min(d.width, out.room()), [&] { out.put(unit); });
}

void write_string(BoundedWriter& out, const Directive& d, const wchar_t* text)
{
    write_text(out, d, text, null_stringW);
}

void write_string(BoundedWriter& out, const Directive& d, const char* text)
{
    write_text(out, d, text, null_stringA);
}

// The field F is measured before the alternate prefix, which comes on top of
// it once at least three units of room are left.  When the prefix then
// leaves too little room, the writer cuts the field at its end: trailing
// fill first, then the last digits, then zero fill.
void write_number(BoundedWriter& out, const Directive& d, std::uint32_t value)
{
    const bool pointer = d.conversion == Conversion::pointer;
    const std::uint32_t width = pointer ? 8 : d.width;
    const bool zero_fill = pointer ? !d.left_justify : d.zero_fill;
    const bool prefixed = d.alternate && (pointer || d.conversion == Conversion::hex_lower ||
                                          d.conversion == Conversion::hex_upper);

    const std::uint32_t room = out.room();
    const NumberText text = number_text(d.conversion, value);
    const std::uint32_t shown = std::min(text.length, room);
    const std::uint32_t field_width = std::min(width, room);
    std::uint32_t field = std::max(shown, std::min(d.precision, room));
    if (zero_fill)
        field = std::max(field, field_width);

    justify(out, d.left_justify, field, field_width, [&] {
        if (prefixed && out.room() >= 3) {
            out.put(zero);
            out.put(d.conversion == Conversion::hex_lower ? L'x' : L'X');
        }
        const std::uint32_t sign = text.units[0] == '-' ? 1 : 0;
        if (sign != 0)
            out.put(L'-');
        out.fill(zero, field - shown);
        out.append(text.units + sign, shown - sign);
    });
}

void write_unrecognised(BoundedWriter& out, const Directive& d)
{
    const std::uint32_t width = std::min(d.width, out.room());
    if (!d.left_justify && d.precision < width)
        out.fill(space, width - d.precision);
}

} // namespace tnlang::format
