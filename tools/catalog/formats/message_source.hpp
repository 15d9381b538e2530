// Reading and writing a gencat message source: "$quote", one "$set", "$" comments and
// "LABEL "TEXT"" lines with C escapes.
#ifndef TNLANG_TOOLS_CATALOG_MESSAGE_SOURCE_HPP
#define TNLANG_TOOLS_CATALOG_MESSAGE_SOURCE_HPP

#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/check/diagnostics.hpp"

namespace tnlang::tools::catalog {

struct Message {
    long label;
    std::string text; // the bytes, escapes resolved
    int line;
};

// Messages in file order.  Lines that cannot be read are reported and left
// out.  A file that is no UTF-8 text file (a directory, a device, UTF-16,
// Shift_JIS, a byte-order mark at its start) gets one line saying so, and
// no messages.
std::vector<Message> read_message_source(const std::string& path, Diagnostics& diagnostics);

// The same from the source's bytes; name stands for the file in messages.
std::vector<Message> parse_message_source(std::string_view source, const std::string& name,
                                          Diagnostics& diagnostics);

// The language a source says it is in, on a comment line of its own,
// "$ language: ko" (gencat reads it as a comment): the code as written and
// its line.  The first such line counts; nothing for a source without one.
struct DeclaredLanguage {
    std::string code;
    int line;
};
std::optional<DeclaredLanguage> declared_language(std::string_view source);

// "$quote", "$set 1" and one LABEL "TEXT" line per text in label order,
// each text escaped so that the reader gives back its bytes, under a
// comment that says how the file was made ("exported by tnlang"); with a
// language, the "$ language:" line that names it.
void write_message_source(const std::map<long, std::string_view>& texts, std::ostream& out,
                          std::string_view made_by,
                          const std::optional<std::string>& language = std::nullopt);

} // namespace tnlang::tools::catalog

#endif
