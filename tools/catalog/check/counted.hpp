// A count and its noun, as every tool's summaries write them.
#ifndef TNLANG_TOOLS_CATALOG_COUNTED_HPP
#define TNLANG_TOOLS_CATALOG_COUNTED_HPP

#include <string>
#include <string_view>

namespace tnlang::tools::catalog {

// "1 problem", "2 problems": the noun takes an s for any count but one.
inline std::string counted(long long count, std::string_view noun)
{
    return std::to_string(count) + " " + std::string(noun) + (count == 1 ? "" : "s");
}

} // namespace tnlang::tools::catalog

#endif
