/*
 * Rewrites printf-style catalogue formats as fmt format strings with typed arguments, keeping only
 * the cases where both write the same text. Each format is walked once: literal text is copied,
 * and each directive is parsed, turned into a replacement field and paired with the next argument
 * slot. The translation need not be exact for every directive, because each result is run through
 * both formatters and dropped when the two outputs differ.
 */
#include "fmt_formats.hpp"

#include <cstdio>
#include <optional>

#include "format/directive.hpp"

namespace tnlang::bench {

namespace {

// The fmt replacement field for one directive: alignment, fill and width
// as the directive asks; a precision on a string cuts it, and on an integer
// (a minimum digit count) becomes zero fill to that width, which writes
// the same for the non-negative values the benchmark passes.
std::wstring field(const format::Directive& d, bool is_string)
{
    std::wstring spec = L"{:";
    std::uint32_t width = d.width;
    bool zero = d.zero_fill;
    // For example, "%.3d" has width 0 and precision 3, so it becomes "{:03}" and writes 7 as 007.
    // A precision no larger than the width adds nothing to the field.
    if (!is_string && d.precision > width) {
        width = d.precision;
        zero = true;
    }
    // fmt puts strings on the left by default, so right alignment must be spelled out. A
    // zero-filled integer gets no alignment sign, since fmt ignores the 0 flag when one is
    // present.
    if (d.left_justify)
        spec += L'<';
    else if (is_string || !zero)
        spec += L'>';
    if (zero && !d.left_justify && !is_string)
        spec += L'0';
    if (width != 0)
        spec += std::to_wstring(width);
    if (is_string && d.precision != 0)
        spec += L'.' + std::to_wstring(d.precision);
    // The field is left open so that the caller can add a type letter before the closing brace.
    return spec;
}

// Converts one case, or gives up (nullopt) on what fmt cannot say.
std::optional<FmtCase> convert(const FormatCase& c)
{
    using format::Conversion;
    FmtCase out{c.label, L"", {}};
    std::size_t next = 0;
    for (const wchar_t* p = c.format.c_str(); *p != L'\0';) {
        if (*p != L'%') {
            if (*p == L'{' || *p == L'}')
                out.format += *p;
            out.format += *p++;
            continue;
        }
        if (p[1] == L'%') {
            out.format += L'%';
            p += 2;
            continue;
        }
        format::Directive d;
        p = format::parse_directive(p + 1, d);
        const std::intptr_t value = c.arguments.slots[next];
        switch (d.conversion) {
        case Conversion::unrecognised:
            // An unrecognised directive leaves only its padding: width 5 and precision 2 give
            // three spaces. The continue below also skips the step to the next slot, so the
            // directive uses up no argument.
            if (!d.left_justify && d.precision < d.width)
                out.format += std::wstring(d.width - d.precision, L' ');
            continue;
        case Conversion::wide_string:
            out.format += field(d, true) + L'}';
            out.arguments.push_back(reinterpret_cast<const wchar_t*>(value));
            break;
        case Conversion::narrow_string: {
            // fmt takes no narrow text in wide output: widen it first.
            const char* s = reinterpret_cast<const char*>(value);
            out.format += field(d, true) + L'}';
            out.arguments.push_back(std::wstring(s, s + std::char_traits<char>::length(s)));
            break;
        }
        case Conversion::wide_char:
        case Conversion::narrow_char:
            out.format += field(d, true) + L"c}";
            out.arguments.push_back(static_cast<wchar_t>(value));
            break;
        case Conversion::signed_decimal:
            out.format += field(d, false) + L'}';
            out.arguments.push_back(static_cast<int>(value));
            break;
        case Conversion::unsigned_decimal:
            out.format += field(d, false) + L'}';
            out.arguments.push_back(static_cast<unsigned>(value));
            break;
        case Conversion::hex_lower:
        case Conversion::hex_upper:
            if (d.alternate)
                return std::nullopt;
            out.format += field(d, false) + (d.conversion == Conversion::hex_lower ? L"x}" : L"X}");
            out.arguments.push_back(static_cast<unsigned>(value));
            break;
        case Conversion::pointer:
            // Fixed at eight upper-case digits, whatever width the directive carries.
            out.format += L"{:08X}";
            out.arguments.push_back(static_cast<unsigned>(value));
            break;
        }
        ++next;
    }
    return out;
}

} // namespace

std::vector<FmtCase> fmt_cases(const std::vector<FormatCase>& cases)
{
    std::vector<FmtCase> converted;
    for (const FormatCase& c : cases) {
        std::optional<FmtCase> f = convert(c);
        wchar_t ours[600];
        testing::format_with(ours, 600, c.format.c_str(), c.arguments);
        bool same = false;
        if (f) {
            wchar_t theirs[600];
            // fmt writes no terminator, so the limit of 599 keeps one unit of the 600 free for it;
            // r.out points just past the last unit written.
            const auto r = fmt::vformat_to_n(theirs, std::size_t{599}, fmt::wstring_view(f->format), fmt::wformat_args(f->arguments));
            *r.out = L'\0';
            same = std::wstring(ours) == theirs;
        }
        if (!same) {
            std::fprintf(stderr, "label %d left out of the fmt row: no equivalent fmt format\n", c.label);
            continue;
        }
        // Reached only when same is true, which requires that f holds a value.
        converted.push_back(std::move(*f));
    }
    return converted;
}

} // namespace tnlang::bench
