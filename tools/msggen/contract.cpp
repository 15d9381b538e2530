/*
 * Splits a text into its '%' directives with the format engine's own parser, and reads a contract
 * file into a map from label to directives. read_contract loads the bytes and parse_contract goes
 * through them line by line, putting each listed entry through directives_of so that the contract
 * and the texts are spelt by the same rules. Complaints go to the caller's Diagnostics while
 * reading goes on, so one run can show several.
 */
#include "contract.hpp"

#include <fstream>
#include <sstream>

#include "format/directive.hpp"

namespace msggen {

namespace {

// Goes by the lead byte alone, so that a character taken into a token is not cut in the middle.
std::size_t utf8_sequence_length(unsigned char lead)
{
    if (lead < 0xC0) return 1;
    if (lead < 0xE0) return 2;
    if (lead < 0xF0) return 3;
    return 4;
}

} // namespace

Directives directives_of(std::string_view text)
{
    // parse_directive() reads up to a terminator, which string_view lacks.
    const std::string terminated(text);
    Directives found;
    const char* p = terminated.c_str();
    while (*p != '\0') {
        if (*p != '%') {
            ++p;
            continue;
        }
        // Both signs go at once, or the second would start a directive: "%%d" holds none.
        if (p[1] == '%') {
            p += 2;
            continue;
        }
        tnlang::format::Directive directive;
        const char* end = tnlang::format::parse_directive(p + 1, directive);
        std::string token(p, end);
        // The parser stops before the character that it cannot take; adding it makes the token
        // tell what was wrong. A '%' there is left to open the next directive.
        if (directive.conversion == tnlang::format::Conversion::unrecognised && *end != '\0' &&
            *end != '%')
            token.append(end, utf8_sequence_length(static_cast<unsigned char>(*end)));
        found.push_back(std::move(token));
        // A character added above is passed over again as plain text, which does no harm because
        // it is not '%'.
        p = end;
    }
    return found;
}

std::string describe(const Directives& directives)
{
    if (directives.empty())
        return "none";
    std::string text;
    for (const auto& d : directives)
        text += (text.empty() ? "" : " ") + d;
    return text;
}

Contract read_contract(const std::string& path, Diagnostics& diagnostics)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        diagnostics.error(path, 0, "cannot be opened");
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parse_contract(text.str(), path, diagnostics);
}

Contract parse_contract(std::string_view text, const std::string& name, Diagnostics& diagnostics)
{
    Contract contract;
    std::istringstream in{std::string(text)};
    int line_number = 0;
    for (std::string line; std::getline(in, line);) {
        ++line_number;
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        long label = -1;
        // Extraction stops at the first non-digit, so "12x" gives label 12 and leaves "x" to be
        // refused as a directive below.
        if (!(fields >> label) || label < 0) {
            diagnostics.error(name, line_number, "expected a label number and its directives");
            continue;
        }
        Directives directives;
        // An entry "x%d" yields "%d", which differs from the entry, and is reported; it is still
        // stored.
        for (std::string d; fields >> d;) {
            // Each entry must read as exactly one directive.
            if (directives_of(d) != Directives{d})
                diagnostics.error(name, line_number, label, "\"" + d + "\" is not one directive");
            directives.push_back(d);
        }
        // emplace keeps the first line for a label; a later one is reported and dropped.
        if (!contract.emplace(label, directives).second)
            diagnostics.error(name, line_number, label, "listed twice");
    }
    return contract;
}

} // namespace msggen
