// The style check of a catalogue's texts against its StyleRules.
#ifndef TNLANG_TOOLS_CATALOG_STYLE_CHECK_HPP
#define TNLANG_TOOLS_CATALOG_STYLE_CHECK_HPP

#include <string>
#include <vector>

#include "catalog/style/style_rules.hpp"

namespace tnlang::tools::catalog {

struct Entry {
    long label;
    int line; // in the source; 0 when the text has no source line
    std::string text; // UTF-8, escapes resolved
};

struct Finding {
    std::string file; // empty: the file of the texts
    int line;
    long label;
    std::string rule;
    std::string what; // what is wrong, and the preferred form
};

// Findings in the order of the entries, each text's in the order of the
// rules; then the exceptions that excused nothing among these labels.
std::vector<Finding> lint(const std::vector<Entry>& entries, const StyleRules& rules);

// "file:line: label N: rule: what" (no ":line" for line 0).
std::string format_finding(const std::string& texts_file, const Finding& finding);

} // namespace tnlang::tools::catalog

#endif
