// The texts the host relies on word for word (src/catalog/fixed_texts.txt):
// the label, a blank and the text quoted with C escapes, one row a line.
#ifndef TNLANG_TOOLS_CATALOG_FIXED_TEXTS_HPP
#define TNLANG_TOOLS_CATALOG_FIXED_TEXTS_HPP

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tnlang::tools::catalog {

struct FixedText {
    long label;
    std::string text; // the bytes, escapes resolved
};

// The rows in label order.  The texts are read as a message source reads
// its texts.  Throws FixedTextsError naming the line when a line cannot be
// read, a label lies outside the catalogue or does not follow the one
// before it, or the file holds no row.
std::vector<FixedText> parse_fixed_texts(std::string_view text);

// Whether label is among rows (in label order, as parse_fixed_texts gives).
bool is_fixed(const std::vector<FixedText>& rows, long label);

// A fixed texts file that cannot be read as one.
struct FixedTextsError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace tnlang::tools::catalog

#endif
