// Reading a gencat message source: "$quote", one "$set", "$" comments and
// "LABEL "TEXT"" lines with C escapes.
#ifndef TNLANG_CATALOG_RULES_MESSAGE_SOURCE_HPP
#define TNLANG_CATALOG_RULES_MESSAGE_SOURCE_HPP

#include <string>
#include <string_view>
#include <vector>

#include "catalog_rules/diagnostics.hpp"

namespace catalog_rules {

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

} // namespace catalog_rules

#endif
