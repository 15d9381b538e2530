// What the style checks share in reading a text: which characters are
// Japanese, its endings, and the quoting of its parts in a finding.
#ifndef TNLANG_TOOLS_CATALOG_STYLE_TEXT_HPP
#define TNLANG_TOOLS_CATALOG_STYLE_TEXT_HPP

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tnlang::tools::catalog {

// Where the prose of a text begins: a command help text is "SYNOPSIS :TEXT"
// or ":TEXT", and only TEXT is prose; leading newlines belong to the
// layout, not to the text.
std::size_t prose_start(std::u32string_view text);

// Kana, kanji, the CJK marks and the full- and half-width forms.
bool is_japanese(char32_t c);

// The first of the words that text ends with, or nullptr.
const std::u32string* ending_of(std::u32string_view text, const std::vector<std::u32string>& words);

// Text without its trailing blanks and newlines.
std::u32string_view trimmed_right(std::u32string_view text);

// Text without a parenthesis that closes it, and the blanks before that.
std::u32string_view without_parenthesis(std::u32string_view text);

// UTF-8 of a text decoded from valid UTF-8, and the same in quotation marks.
std::string encode_utf8(std::u32string_view text);
std::string quoted(std::u32string_view text);

// A part of a text: [begin, end).
struct Span {
    std::size_t begin, end;
};

} // namespace tnlang::tools::catalog

#endif
