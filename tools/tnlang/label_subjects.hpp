// The subject of each label range (src/catalog/label_subjects.txt), which
// the PO export writes beside every label for translators.
#ifndef TNLANG_CLI_LABEL_SUBJECTS_HPP
#define TNLANG_CLI_LABEL_SUBJECTS_HPP

#include <string>
#include <string_view>
#include <vector>

namespace tnlang::cli {

extern const char* const label_subjects_text; // compiled in

struct LabelRange {
    long first;
    long last;
    std::string subject;
};

// The ranges of text, in order.  Throws Failure naming the line when a line
// cannot be read or the ranges do not cover 0 to 1514 once, in order.
std::vector<LabelRange> parse_label_subjects(std::string_view text);

// The range that holds label (0 to 1514) among ranges that cover them all.
const LabelRange& range_of(const std::vector<LabelRange>& ranges, long label);

} // namespace tnlang::cli

#endif
