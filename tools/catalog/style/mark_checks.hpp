// The checks of a text's marks: half-width marks in Japanese prose, the
// caption colon, the ends of sentences and the quotation marks.
#ifndef TNLANG_TOOLS_CATALOG_STYLE_MARK_CHECKS_HPP
#define TNLANG_TOOLS_CATALOG_STYLE_MARK_CHECKS_HPP

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/style/style_rules.hpp"
#include "catalog/style/style_text.hpp"

namespace tnlang::tools::catalog {

// What the mark checks read of a text, as the style check found it.
struct MarkedText {
    const std::u32string& prose;    // without a help synopsis
    std::u32string_view end;        // prose without its trailing blanks
    bool japanese, sentence;
    std::size_t first_japanese;     // prose.size() when there is none
    const std::vector<Span>& fixed; // the host's fixed forms: "%2)", "%で"
};

using Report = std::function<void(const std::string& rule, const std::string& what)>;

// For each character of the prose, whether it is no prose: a prompt's
// half-width choices, the fixed forms and the "(" that "%2)" closes.
std::vector<bool> no_prose(const MarkedText& text, const StyleRules& rules);

// The full-width, caption-colon, sentence-mark and quotation rules.
void check_marks(const MarkedText& text, const std::vector<bool>& no_prose, const StyleRules& rules,
                 const Report& report);

} // namespace tnlang::tools::catalog

#endif
