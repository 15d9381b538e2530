#include "catalog/check/labels.hpp"

namespace tnlang::tools::catalog {

std::string outside_labels()
{
    return "outside the labels " + std::to_string(first_label) + " to " +
           std::to_string(last_label);
}

LabelCoverage::Use LabelCoverage::add(long label, int place)
{
    if (!is_catalog_label(label))
        return Use::outside;
    return first_places_.emplace(label, place).second ? Use::first : Use::repeated;
}

std::optional<int> LabelCoverage::first_place(long label) const
{
    const auto found = first_places_.find(label);
    if (found == first_places_.end())
        return std::nullopt;
    return found->second;
}

std::vector<long> LabelCoverage::missing() const
{
    std::vector<long> labels;
    // Walking the label range, not the map, gives the missing labels in ascending order.
    for (long label = first_label; label <= last_label; ++label)
        if (first_places_.count(label) == 0)
            labels.push_back(label);
    return labels;
}

} // namespace tnlang::tools::catalog
