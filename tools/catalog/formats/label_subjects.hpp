// The subject of each label range (src/catalog/label_subjects.txt), which
// the PO export writes beside every label for translators.
#ifndef TNLANG_TOOLS_CATALOG_LABEL_SUBJECTS_HPP
#define TNLANG_TOOLS_CATALOG_LABEL_SUBJECTS_HPP

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/check/labels.hpp"

namespace tnlang::tools::catalog {

struct LabelSubject {
    LabelRange labels;
    std::string subject;
};

// The ranges of text, in order.  Throws SubjectsError naming the line when
// a line cannot be read or the ranges do not cover 0 to 1514 once, in order.
std::vector<LabelSubject> parse_label_subjects(std::string_view text);

// The subject whose range holds label (0 to 1514), among subjects whose
// ranges cover them all.
const LabelSubject& subject_of(const std::vector<LabelSubject>& subjects, long label);

// A subjects file that cannot be read as one.
struct SubjectsError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace tnlang::tools::catalog

#endif
