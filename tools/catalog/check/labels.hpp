// The label space and the retrieval bounds, taken from the public header,
// and the check that a catalogue gives every label exactly once.
#ifndef TNLANG_TOOLS_CATALOG_LABELS_HPP
#define TNLANG_TOOLS_CATALOG_LABELS_HPP

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "message/delivery.hpp"
#include "tnlangJP.h"

namespace tnlang::tools::catalog {

constexpr long first_label = TNLANG_LABEL_FIRST;
constexpr long last_label = TNLANG_LABEL_LAST;
constexpr long label_count = TNLANG_LABEL_COUNT;

// The retrieval bounds, as message/delivery.hpp gives them.
using message::input_bytes;
using message::max_units;

constexpr bool is_catalog_label(long label)
{
    return label >= first_label && label <= last_label;
}

// The labels from first to last, both included.
struct LabelRange {
    long first = first_label;
    long last = last_label;
};

// "outside the labels 0 to 1514"
std::string outside_labels();

// What a catalogue says about each label: given once, given again, or
// outside the label space.  A place is where the tool found the label (a
// line of a source, an index into a record array).
class LabelCoverage {
public:
    enum class Use { first, repeated, outside };

    Use add(long label, int place);

    // Where label was given first, if it was.
    std::optional<int> first_place(long label) const;

    // The labels from first_label to last_label that were never given.
    std::vector<long> missing() const;

private:
    std::map<long, int> first_places_;
};

} // namespace tnlang::tools::catalog

#endif
