// Walking a text file held in memory line by line.
#ifndef TNLANG_CATALOG_RULES_LINES_HPP
#define TNLANG_CATALOG_RULES_LINES_HPP

#include <string_view>

namespace catalog_rules {

// Calls take(line) for each line of text, without its '\n' and without a
// '\r' before it, so that files saved with CRLF read the same; a last line
// without '\n' counts too.
template <class Take> void for_each_line(std::string_view text, Take take)
{
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        take(line);
        start = end + 1;
    }
}

} // namespace catalog_rules

#endif
