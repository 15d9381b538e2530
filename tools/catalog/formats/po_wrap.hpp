// How gettext's tools lay a PO string out over lines: at most 79 columns a
// line, broken where Unicode's line breaking rules allow (between any two
// Japanese characters, at a space in English), never inside an escape, nor
// inside a directive of a c-format string.  A PO file written this way is
// one that msgcat and msgmerge leave byte for byte.
#ifndef TNLANG_TOOLS_CATALOG_PO_WRAP_HPP
#define TNLANG_TOOLS_CATALOG_PO_WRAP_HPP

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tnlang::tools::catalog {

// The widest line gettext's tools write by default.
constexpr std::size_t po_line_width = 79;

// The columns a character takes on a terminal: 2 for East Asian wide and
// full-width characters, 0 for combining marks, else 1.
int column_width(char32_t c);

// For each character of text, whether a line may break before it, by the
// rules of Unicode's line breaking algorithm for the characters PO texts
// hold (Latin, Japanese, Korean, their punctuation).  Never before the
// first character, nor after leading spaces.
std::vector<bool> line_break_opportunities(std::u32string_view text);

// The lines of an escaped PO string (as it stands between the quotes, each
// line still to be quoted) when it does not fit on its keyword's line.
// Every "\n" escape ends a line; a line takes as much as fits in
// po_line_width columns with its quotes.  c_format keeps each directive on
// one line.
std::vector<std::string> wrap_po_string(std::string_view escaped, bool c_format);

} // namespace tnlang::tools::catalog

#endif
