// The finder of texts that say nearly the same thing: pairs of texts whose
// characters, with directives, marks and blanks set aside, differ in so
// little that a reader takes them for one message said in two ways.
#ifndef TNLANG_TOOLS_CATALOG_SIMILAR_TEXTS_HPP
#define TNLANG_TOOLS_CATALOG_SIMILAR_TEXTS_HPP

#include <string>
#include <string_view>
#include <vector>

#include "catalog/style/style_check.hpp"
#include "catalog/style/style_rules.hpp"

namespace tnlang::tools::catalog {

inline const char* const similar_rule = "similar";

// The cost of turning one text into the other, over the weight of the
// heavier: 0 for the same, 1 for nothing in common.  A text is compared by
// its prose (of a command help, the part after " :") with one mark for
// each directive, without marks, blanks and newlines (text that is no
// valid UTF-8 compares as nothing); a kana of grammar weighs a quarter of
// a character of a content word.
double text_distance(std::string_view a, std::string_view b);

// Whether two texts may be one message said in two ways (see
// similar_pairs) and are within similar_distance of each other.
bool say_nearly_the_same(std::string_view a, std::string_view b);

// Two texts count as similar up to this distance (docs/catalog-style.md
// gives the reasons for it).
inline constexpr double similar_distance = 0.25;

struct SimilarPair {
    const Entry* first; // the lower label
    const Entry* second;
    double distance;
};

// The pairs of entries that say nearly the same thing, ordered by the first
// label, then the second: their compared forms differ, but by no more than
// similar_distance; they take as many directives and end each sentence
// alike; and their kana of grammar differ (two texts that differ only in
// content words are two messages).
std::vector<SimilarPair> similar_pairs(const std::vector<Entry>& entries);

// The similar pairs as findings of the first label (rule "similar"), less
// those that rules record as intended; then each recorded pair of labels
// among the entries that is no longer similar (rule "stale-exception").
std::vector<Finding> similar_findings(const std::vector<Entry>& entries, const StyleRules& rules);

} // namespace tnlang::tools::catalog

#endif
