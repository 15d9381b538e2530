// Labels and label ranges as typed on the command line.
#ifndef TNLANG_CLI_LABELS_HPP
#define TNLANG_CLI_LABELS_HPP

#include <string>

#include "catalog/check/labels.hpp"
#include "tnlang/module/catalog.hpp"

namespace tnlang::cli {

using tools::catalog::LabelRange;

// The label typed, which must be a decimal number from 0 to 1514.  Throws
// UsageError otherwise.
long parse_label(const std::string& typed);

// The label typed, which must be one that the catalogue holds.  Throws
// UsageError otherwise.
long label_in(const Catalog& catalog, const std::string& typed);

// "FROM" or "FROM-TO", both from 0 to 1514 and FROM not above TO.
// Throws UsageError otherwise.
LabelRange parse_range(const std::string& typed);

} // namespace tnlang::cli

#endif
