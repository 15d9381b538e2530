/*
 * Builds pairs of formats, ours and the C library's, that write the same text, so that the
 * benchmarks time equal work. A text goes through peer_format, which parses its directives and
 * spells them anew for swprintf. add_case then runs both engines on the same arguments and keeps
 * the pair only if the outputs match. Catalogue labels and a fixed list of status lines both enter
 * this way.
 */
#include "peer_formats.hpp"

#include <cstdio>
#include <cwchar>

#include "format/directive.hpp"
#include "tnlangJP.h"

namespace tnlang::bench {

namespace {

// Put together from the parsed fields, so size letters of the source text are not carried over. A
// width or precision of 0 adds nothing; left-justified with width 8 gives "-8".
std::wstring flags_and_sizes(const format::Directive& d)
{
    std::wstring s;
    if (d.left_justify) s += L'-';
    if (d.alternate) s += L'#';
    if (d.zero_fill) s += L'0';
    if (d.width != 0) s += std::to_wstring(d.width);
    if (d.precision != 0) s += L'.' + std::to_wstring(d.precision);
    return s;
}

} // namespace

std::wstring peer_format(const std::wstring& format)
{
    using format::Conversion;
    std::wstring out;
    for (const wchar_t* p = format.c_str(); *p != L'\0';) {
        if (*p != L'%') {
            out += *p++;
            continue;
        }
        if (p[1] == L'%') {
            out += L"%%";
            p += 2;
            continue;
        }
        format::Directive d;
        // Parsing starts behind the '%', and the pointer that comes back is where the scan goes
        // on.
        p = format::parse_directive(p + 1, d);
        const std::wstring head = L"%" + flags_and_sizes(d);
        switch (d.conversion) {
        case Conversion::wide_string: out += head + L"ls"; break;
        case Conversion::narrow_string: out += head + L"s"; break;
        case Conversion::wide_char: out += head + L"lc"; break;
        case Conversion::narrow_char: out += head + L"c"; break;
        case Conversion::pointer: out += L"%08X"; break;
        case Conversion::unrecognised:
            // No directive goes out here, so swprintf takes no argument for it. Width 5 with
            // precision 2 gives three spaces; the comparison also keeps the subtraction above
            // zero.
            if (!d.left_justify && d.precision < d.width)
                out += std::wstring(d.width - d.precision, L' ');
            break;
        default: out += head + static_cast<wchar_t>(d.letter); break;
        }
    }
    return out;
}

namespace {

// The case of one text, unless the two engines write it differently.
bool add_case(std::vector<FormatCase>& cases, int label, const wchar_t* text)
{
    FormatCase c{label, text, peer_format(text), testing::arguments_for(text)};
    wchar_t ours[600];
    wchar_t theirs[600];
    testing::format_with(ours, 600, c.format.c_str(), c.arguments);
    const auto& s = c.arguments.slots;
    // All eight slots are passed whatever the format uses; the printf functions ignore surplus
    // arguments.
    std::swprintf(theirs, 600, c.peer_format.c_str(), s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7]);
    if (std::wcscmp(ours, theirs) != 0)
        return false;
    cases.push_back(std::move(c));
    return true;
}

} // namespace

std::vector<FormatCase> format_cases()
{
    std::vector<FormatCase> cases;
    // Cases come out in rising label order, which the stable sort in format_bench.cpp needs to put
    // the lower label first among equals.
    for (int label = 0; label < msg_get_number_of_messages(); ++label) {
        wchar_t text[300];
        tlng_get_string(text, static_cast<MessageLabel_t>(label));
        if (testing::arguments_for(text).count == 0)
            continue;
        if (!add_case(cases, label, text))
            std::fprintf(stderr, "label %d left out: the two engines write different texts\n", label);
    }
    return cases;
}

std::vector<FormatCase> directive_heavy_cases()
{
    static const wchar_t* const texts[] = {
        L"\u30c8\u30e9\u30c3\u30af %02d: %-8s %6d \u30bb\u30af\u30bf (%08X)",
        L"\u30bb\u30c3\u30b7\u30e7\u30f3 %d / %d, LBA %u - %u, %s",
        L"%-12s %10d KB %5.3d%% %hs",
        L"\u66f8\u304d\u8fbc\u307f\u901f\u5ea6 %dx (%d KB/s), \u30d0\u30c3\u30d5\u30a1 %3d%%, %s",
        L"[%4d/%4d] %.3s: %x %X %#x",
        L"\u30c9\u30e9\u30a4\u30d6 %c: %-20s %s, %02d:%02d:%02d",
    };
    std::vector<FormatCase> cases;
    // Serves as the label and counts left-out texts too; it has already moved on when the message
    // is printed, hence index - 1.
    int index = 0;
    for (const wchar_t* text : texts)
        if (!add_case(cases, index++, text))
            std::fprintf(stderr, "directive-heavy text %d left out: the two engines write different texts\n", index - 1);
    return cases;
}

} // namespace tnlang::bench
