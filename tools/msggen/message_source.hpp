// Reading a gencat message source: "$quote", one "$set", "$" comments and
// "LABEL "TEXT"" lines with C escapes.
#ifndef TNLANG_MSGGEN_MESSAGE_SOURCE_HPP
#define TNLANG_MSGGEN_MESSAGE_SOURCE_HPP

#include <string>
#include <vector>

#include "diagnostics.hpp"

namespace msggen {

struct Message {
    long label;
    std::string text; // the bytes, escapes resolved
    int line;
};

// Messages in file order.  Lines that cannot be read are reported and left out.
std::vector<Message> read_message_source(const std::string& path, Diagnostics& diagnostics);

} // namespace msggen

#endif
