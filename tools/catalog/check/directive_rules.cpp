#include "catalog/check/directive_rules.hpp"

#include <algorithm>
#include <iterator>

namespace tnlang::tools::catalog {

std::string shown_as(const FoundDirective& d)
{
    std::string seen;
    if (!d.parsed.left_justify && d.parsed.width > d.parsed.precision)
        seen.assign(std::min<std::uint32_t>(d.parsed.width - d.parsed.precision, 300), ' ');
    // The text from the unit that stopped the parse on: the character that
    // ends the directive, as it is written.
    return seen + d.text.substr(std::min(d.taken, d.text.size()));
}

Directives argument_directives(const Directives& directives)
{
    Directives found;
    std::copy_if(directives.begin(), directives.end(), std::back_inserter(found),
                 [](const FoundDirective& d) { return d.reads_argument(); });
    return found;
}

std::optional<std::string> directive_problem(const Directives& found, const LabelContract& expected,
                                             Language language)
{
    if (language == Language::japanese) {
        if (found == expected.directives)
            return std::nullopt;
        return "the text carries " + describe(found) + " but the host passes " +
               describe(expected.directives);
    }
    const Directives read = argument_directives(found);
    const Directives passed = argument_directives(expected.directives);
    if (read == passed)
        return std::nullopt;
    return "the text carries " + describe(read) + " but the host passes " +
           describe(passed);
}

std::vector<std::string> directive_warnings(std::string_view text, const Directives& found,
                                            const LabelContract& expected, Language language)
{
    std::vector<std::string> warnings;
    if (language == Language::japanese)
        return warnings;
    // The host's text ends at a NUL.
    const std::size_t end_of_text = std::min(text.find('\0'), text.size());
    for (const auto& d : found) {
        if (d.offset >= end_of_text || d.parsed.conversion != format::Conversion::unrecognised)
            continue;
        if (std::find(expected.directives.begin(), expected.directives.end(), d) !=
            expected.directives.end())
            continue;
        warnings.push_back("\"" + d.text + "\" is no directive of the module's engine: it drops \"" +
                           d.text.substr(0, d.taken) + "\" and the reader sees \"" + shown_as(d) +
                           "\"");
    }
    return warnings;
}

} // namespace tnlang::tools::catalog
