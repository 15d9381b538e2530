/*
 * Compares the directives of a text with those its label's contract lists, and works out what a
 * reader sees when the engine does not recognise one. Faults come from directive_problem, which
 * compares whole lists, filtered through argument_directives for languages other than Japanese.
 * Warnings come from directive_warnings, which looks at one directive at a time. Both rest on the
 * engine's own parser, which needs terminated text, so string views are copied into strings first.
 */
#include "catalog/check/directive_rules.hpp"

#include <algorithm>
#include <cstring>

#include "catalog/io/utf8.hpp"

namespace tnlang::tools::catalog {

bool reads_argument(std::string_view directive)
{
    if (directive.size() < 2 || directive[0] != '%')
        return false;
    // The parser starts behind the '%', so that is left out of the copy.
    const std::string terminated(directive.substr(1));
    format::Directive parsed;
    format::parse_directive(terminated.c_str(), parsed);
    return format::argument_of(parsed.conversion) != format::Argument::none;
}

namespace {

// What the engine writes for an unrecognised directive d whose parse
// stopped at end: its padding, then the text from end on (shown bytes).
std::string seen_of(const format::Directive& d, const char* end, std::size_t shown)
{
    std::string seen;
    // Padding is the width less the precision, at most 300 spaces: width 8 and precision 3 give 5.
    // The comparison keeps the difference positive.
    if (!d.left_justify && d.width > d.precision)
        seen.assign(std::min<std::uint32_t>(d.width - d.precision, 300), ' ');
    // A '%' that stopped the parse begins the next directive or a "%%", so it is not shown as part
    // of this one.
    if (*end != '%')
        seen.append(end, shown);
    return seen;
}

} // namespace

std::string shown_as(std::string_view directive)
{
    const std::string terminated(directive);
    if (terminated.empty() || terminated[0] != '%')
        return terminated;
    format::Directive parsed;
    const char* const end = format::parse_directive(terminated.c_str() + 1, parsed);
    return seen_of(parsed, end, std::strlen(end));
}

Directives argument_directives(const Directives& directives)
{
    Directives found;
    std::copy_if(directives.begin(), directives.end(), std::back_inserter(found),
                 [](const std::string& d) { return reads_argument(d); });
    return found;
}

std::optional<std::string> directive_problem(std::string_view text, const LabelContract& expected,
                                             Language language)
{
    const Directives found = directives_of(text);
    if (language == Language::japanese) {
        // The lists must agree in spelling, number and order.
        if (found == expected.directives)
            return std::nullopt;
        return "the text carries " + describe(found) + " but the host passes " +
               describe(expected.directives);
    }
    // Pseudo-directives are dropped on both sides before comparing. With a contract of "%d %で", a
    // Korean text with only "%d" passes, as both lists come down to "%d". Order still counts, so
    // "%s %d" does not match "%d %s".
    const Directives read = argument_directives(found);
    const Directives passed = argument_directives(expected.directives);
    if (read == passed)
        return std::nullopt;
    return "the text carries " + describe(read) + " but the host passes " +
           describe(passed);
}

std::vector<std::string> directive_warnings(std::string_view text, const LabelContract& expected,
                                            Language language)
{
    std::vector<std::string> warnings;
    if (language == Language::japanese)
        return warnings;
    const std::string terminated(text);
    const char* const begin = terminated.c_str();
    // The length is taken up to the first NUL, so directives behind one get no warning, whereas
    // directives_of reads the whole text.
    const char* const end_of_text = begin + std::strlen(begin);
    for_each_directive(begin, end_of_text, [&](const char* start, const char* end,
                                               const format::Directive& d) {
        if (d.conversion != format::Conversion::unrecognised)
            return;
        // What the reader sees: the width's padding, then the text from the
        // unit that stopped the parse on.
        const std::size_t shown =
            *end == '\0' ? 0
                         : std::min<std::size_t>(sequence_length(static_cast<unsigned char>(*end)),
                                                 static_cast<std::size_t>(end_of_text - end));
        // This must be spelled as directives_of spells it, with the character that ended the
        // parse, or the search in the contract's list below would miss a match.
        const std::string written(start, end + (*end == '%' ? 0 : shown));
        // A pseudo-directive that the contract lists was carried over from the Japanese text and
        // is no stray.
        if (std::find(expected.directives.begin(), expected.directives.end(), written) !=
            expected.directives.end())
            return;
        // For "50%, off" the parse stops at the comma: written is "%,", the engine drops "%" and
        // the reader sees ",".
        const std::string seen = seen_of(d, end, shown);
        warnings.push_back("\"" + written + "\" is no directive of the module's engine: it drops \"" +
                           std::string(start, end) + "\" and the reader sees \"" + seen + "\"");
    });
    return warnings;
}

} // namespace tnlang::tools::catalog
