// The quoted strings of a PO file: C escapes, a text split into one quoted
// line per line of text.
#ifndef TNLANG_TOOLS_CATALOG_PO_STRING_HPP
#define TNLANG_TOOLS_CATALOG_PO_STRING_HPP

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace tnlang::tools::catalog {

// keyword "TEXT" on one line when it fits in po_line_width columns and the
// text has no line break before its end; else keyword "" and the text's
// lines as wrap_po_string lays them out, as gettext's tools write it
// (c_format for the string of a c-format entry).
void write_po_string(std::ostream& out, std::string_view keyword, std::string_view text,
                     bool c_format = false);

// The bytes of one quoted PO string, starting at its opening quote, with
// its escapes resolved: \n \t \r \a \b \f \v \\ \" \' \?, octal \ooo and
// hex \xhh.  *rest is set to what follows the closing quote.  Nothing, and
// *error set, for a string that does not close or an unknown escape.
std::optional<std::string> read_po_string(std::string_view quoted, std::string_view* rest,
                                          std::string* error);

} // namespace tnlang::tools::catalog

#endif
