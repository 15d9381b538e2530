// Catalogue texts written on one line.
#ifndef TNLANG_TOOLS_CATALOG_ESCAPE_HPP
#define TNLANG_TOOLS_CATALOG_ESCAPE_HPP

#include <string>
#include <string_view>

namespace tnlang::tools::catalog {

enum class Escaping {
    line,           // list and TSV: \n \t \\ escaped
    message_source, // a quoted gencat text: \" escaped as well
};

// text with newline, tab and backslash written as \n, \t and \\, the quote
// as \" for a message source, and every other control byte, and every byte
// that does not belong to valid UTF-8, as a three-digit octal escape, so
// that the result is valid UTF-8 on one line and gives back the bytes.
std::string escape(std::string_view text, Escaping escaping);

// What the user typed, in quotes and escaped, for a message.
std::string quoted(std::string_view typed);

} // namespace tnlang::tools::catalog

#endif
