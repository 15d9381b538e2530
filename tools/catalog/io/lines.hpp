// Walking a text file held in memory line by line.
#ifndef TNLANG_TOOLS_CATALOG_LINES_HPP
#define TNLANG_TOOLS_CATALOG_LINES_HPP

#include <string_view>

namespace tnlang::tools::catalog {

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

// Calls take(line, number) for each line of a data file that holds
// something: lines that are empty or start with '#' are comments.  number
// counts every line from 1, so that a fault can be named where it stands.
template <class Take> void for_each_data_line(std::string_view text, Take take)
{
    int number = 0;
    for_each_line(text, [&](std::string_view line) {
        ++number;
        if (!line.empty() && line.front() != '#')
            take(line, number);
    });
}

} // namespace tnlang::tools::catalog

#endif
