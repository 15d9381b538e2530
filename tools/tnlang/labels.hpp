// Labels and label ranges as typed on the command line.
#ifndef TNLANG_CLI_LABELS_HPP
#define TNLANG_CLI_LABELS_HPP

#include <string>

#include "catalogue.hpp"

namespace tnlang::cli {

// The label typed, which must be a decimal number that the catalogue holds.
// Throws UsageError otherwise.
long label_in(const Catalogue& catalogue, const std::string& typed);

struct LabelRange {
    long from = first_label;
    long to = last_label;
};

// "FROM" or "FROM-TO", both from 0 to 1514 and FROM not above TO.
// Throws UsageError otherwise.
LabelRange parse_range(const std::string& typed);

} // namespace tnlang::cli

#endif
