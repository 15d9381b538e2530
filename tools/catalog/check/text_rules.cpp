#include "catalog/check/text_rules.hpp"

#include <algorithm>
#include <cstdio>

#include "catalog/check/directive_rules.hpp"
#include "catalog/check/labels.hpp"
#include "catalog/io/utf8.hpp"

namespace tnlang::tools::catalog {

namespace {

// How many characters of the text stand before the cut in a message.
constexpr std::size_t characters_before_cut = 16;

// The end of text[0, end) as a quoted snippet of at most
// characters_before_cut characters, control bytes escaped.
std::string snippet_before(std::string_view text, std::size_t end)
{
    // Each round steps back over continuation bytes to a lead byte, so the snippet never starts
    // inside a character. For "aあ" with end 4, the first round goes from 4 to 1 and the second to
    // 0. end must itself lie on a character boundary, as delivery_of's byte count does for valid
    // text.
    std::size_t start = end;
    for (std::size_t taken = 0; start > 0 && taken < characters_before_cut; ++taken) {
        do
            --start;
        while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80);
    }
    std::string quoted = start > 0 ? "\"..." : "\"";
    for (const char c : text.substr(start, end - start)) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n') {
            quoted += "\\n";
        } else if (byte < 0x20) {
            // Room for the backslash, three octal digits and the terminator; a tab becomes \011.
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\%03o", byte);
            quoted += escape;
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

std::string length_problem(std::string_view text, const message::Delivery& delivery)
{
    const std::size_t characters = decode_valid_utf8(text).size();
    return "the text has " + std::to_string(text.size()) + " bytes and " +
           std::to_string(characters) + " characters, but retrieval reads at most " +
           std::to_string(input_bytes) + " bytes and delivers at most " +
           std::to_string(max_units) + " characters: the host would receive only its first " +
           std::to_string(delivery.units) + " characters (" + std::to_string(delivery.bytes) +
           " bytes), up to " + snippet_before(text, delivery.bytes);
}

// The short names of the C0 controls, DEL and the C1 controls.
const char* control_name(char32_t c)
{
    // Both tables are indexed by code, so c must be one that is_refused_control accepts, or a
    // newline or tab; any other value would index past the end of c1. U+0085 gives c1[5], "NEL".
    static const char* const c0[] = {"NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL",
                                     "BS",  "HT",  "LF",  "VT",  "FF",  "CR",  "SO",  "SI",
                                     "DLE", "DC1", "DC2", "DC3", "DC4", "NAK", "SYN", "ETB",
                                     "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US"};
    static const char* const c1[] = {"PAD", "HOP", "BPH", "NBH", "IND", "NEL", "SSA", "ESA",
                                     "HTS", "HTJ", "VTS", "PLD", "PLU", "RI",  "SS2", "SS3",
                                     "DCS", "PU1", "PU2", "STS", "CCH", "MW",  "SPA", "EPA",
                                     "SOS", "SGCI", "SCI", "CSI", "ST",  "OSC", "PM",  "APC"};
    if (c < 0x20)
        return c0[c];
    if (c == 0x7F)
        return "DEL";
    return c1[c - 0x80];
}

} // namespace

bool is_refused_control(char32_t c)
{
    return (c < 0x20 && c != '\n' && c != '\t') || (c >= 0x7F && c <= 0x9F);
}

std::string control_problem(char32_t c, const std::string& where)
{
    // Nine bytes hold the longest code point, "U+10FFFF", with its terminator.
    char code[9];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
    return std::string("the text holds the control character ") + code + " (" + control_name(c) +
           ")" + where + ": a text may hold no control but the newline and the tab";
}

std::vector<std::string> text_problems(long label, std::string_view text, const Directives& found,
                                       const Contract& contract, Language language)
{
    std::vector<std::string> problems;
    if (text == missing_text)
        return problems;
    if (text.find('\0') != std::string_view::npos)
        problems.push_back("the text holds a NUL byte: the host's text would end there");
    if (starts_with_byte_order_mark(text))
        problems.push_back("the text starts with a byte-order mark");
    const std::size_t bad = first_invalid_utf8(text);
    if (bad != std::string_view::npos) {
        problems.push_back("the text is not valid UTF-8 (byte " + std::to_string(bad) + ")");
        return problems;
    }
    // Each control once, in the order of its first appearance; a NUL has
    // its own words above.
    std::u32string controls;
    for (const char32_t c : decode_valid_utf8(text))
        if (c != 0 && is_refused_control(c) && controls.find(c) == std::u32string::npos) {
            controls += c;
            problems.push_back(control_problem(c));
        }
    const LabelContract& expected = contract.of(label);
    if (auto problem = directive_problem(found, expected, language))
        problems.push_back(std::move(*problem));
    const message::Delivery delivery = message::delivery_of(text);
    if (!delivery.whole && !expected.delivered_cut)
        problems.push_back(length_problem(text, delivery));
    return problems;
}

} // namespace tnlang::tools::catalog
