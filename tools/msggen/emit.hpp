// Writing the compiled catalogue as C++ source.
#ifndef TNLANG_MSGGEN_EMIT_HPP
#define TNLANG_MSGGEN_EMIT_HPP

#include <ostream>
#include <string>
#include <vector>

#include "catalog_rules/message_source.hpp"

namespace msggen {

// TarnText in file order; identical texts are stored once.  The file says
// that it was made from source_name.
void emit_catalogue(std::ostream& out, const std::vector<catalog_rules::Message>& messages,
                    const std::string& source_name);

} // namespace msggen

#endif
