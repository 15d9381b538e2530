/*
 * Looks up a label in build_source_labels by a scan from the front and returns a copy of the first
 * match, or nothing.
 */
#include "tnlang/commands/build_source.hpp"

#include <algorithm>

namespace tnlang::cli {

std::optional<SourceLabel> build_source_label(long label)
{
    const SourceLabel* const end = build_source_labels + build_source_label_count;
    const SourceLabel* const found =
        std::find_if(build_source_labels, end, [&](const SourceLabel& s) { return s.label == label; });
    if (found == end)
        return std::nullopt;
    return *found;
}

} // namespace tnlang::cli
