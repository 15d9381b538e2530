// The one check of a whole catalogue: every label from 0 to 1514 given
// exactly once, and each text sound for its label under the host's
// argument contract.  msggen, tnlang check, tnlang lint and tnlang import
// hold what they read to it, so that each reports a fault in the same words.
#ifndef TNLANG_TOOLS_CATALOG_CATALOGUE_CHECK_HPP
#define TNLANG_TOOLS_CATALOG_CATALOGUE_CHECK_HPP

#include <string>
#include <string_view>
#include <vector>

#include "catalog/check/diagnostics.hpp"
#include "catalog/check/language.hpp"
#include "catalog/formats/contract.hpp"
#include "catalog/formats/message_source.hpp"

namespace tnlang::tools::catalog {

// A text as a tool found it.  A place says where: a line of a source file,
// or an index into a module's record array.
struct PlacedText {
    long label;
    std::string_view text; // UTF-8, escapes resolved
    int place;
};

// What a problem is about; the label faults have their own words.
enum class ProblemKind {
    outside_labels, // the label is outside the label space
    given_twice,    // the label was given before, at first_place
    never_given,    // the label has no text (a whole catalogue only)
    text,           // the text is unsound for its label
    warning,        // the text works, but may not read as meant
};

struct Problem {
    long label;
    int place;       // where the fault is; 0 with no place (a label never given)
    int first_place; // for a label given twice, where it was given first; else 0
    ProblemKind kind;
    std::string what; // reads after "label N: "
};

// What the texts are meant to cover: the whole catalogue, as the module's
// build needs it, or an excerpt of it (a translator's few labels), where a
// label not given is no fault.
enum class Coverage { whole, excerpt };

// The problems of texts in their order (a label outside the label space,
// one given again, each text's problems and warnings, for texts in
// language), then, for the whole catalogue, each label never given, in
// label order.  Empty for a sound catalogue.
std::vector<Problem> check_catalog(const std::vector<PlacedText>& texts,
                                     const Contract& contract,
                                     Coverage coverage = Coverage::whole,
                                     Language language = Language::japanese);

// Whether problems holds a fault, not only warnings.
bool has_faults(const std::vector<Problem>& problems);

// The messages of a source, each placed at its line.
std::vector<PlacedText> placed_texts(const std::vector<Message>& messages);

// Reports problems found in the lines of file as "file:line: label N:
// what", a label given twice with a note where it was first given, a
// warning as "file:line: label N: warning: what".
void report_problems(const std::vector<Problem>& problems, const std::string& file,
                     Diagnostics& diagnostics);

} // namespace tnlang::tools::catalog

#endif
