#include "catalog/check/directives.hpp"

#include <algorithm>

#include "catalog/io/utf8.hpp"

namespace tnlang::tools::catalog {

Directives directives_of(std::string_view text)
{
    // parse_directive() reads up to a terminator, which string_view lacks.
    const std::string terminated(text);
    const char* const begin = terminated.c_str();
    const char* const end_of_text = begin + terminated.size();
    Directives found;
    for_each_directive(begin, end_of_text, [&](const char* start, const char* end,
                                               const tnlang::format::Directive& directive) {
        FoundDirective d{std::string(start, end), static_cast<std::size_t>(start - begin),
                         static_cast<std::size_t>(end - start), directive};
        if (directive.conversion == tnlang::format::Conversion::unrecognised && *end != '\0' &&
            *end != '%') {
            // The ending character whole, or what of it the text holds.
            const std::size_t length = std::min<std::size_t>(
                sequence_length(static_cast<unsigned char>(*end)),
                static_cast<std::size_t>(end_of_text - end));
            d.text.append(end, length);
        }
        found.push_back(std::move(d));
    });
    return found;
}

std::string describe(const Directives& directives)
{
    if (directives.empty())
        return "none";
    std::string text;
    for (const auto& d : directives)
        text += (text.empty() ? "" : " ") + d.text;
    return text;
}

} // namespace tnlang::tools::catalog
