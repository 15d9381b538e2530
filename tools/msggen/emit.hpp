// Writing the compiled catalogue as C++ source.
#ifndef TNLANG_TOOLS_MSGGEN_EMIT_HPP
#define TNLANG_TOOLS_MSGGEN_EMIT_HPP

#include <ostream>
#include <string>
#include <vector>

#include "catalog/formats/message_source.hpp"

namespace tnlang::tools::msggen {

// TarnText in file order; identical texts are stored once.  The file says
// that it was made from source_name.
void emit_catalog(std::ostream& out, const std::vector<catalog::Message>& messages,
                    const std::string& source_name);

// The source's labels, each with its line and text, as C++ for tnlang
// (tnlang/commands/build_source.hpp), under the name source_name.
void emit_source_record(std::ostream& out, const std::vector<catalog::Message>& messages,
                        const std::string& source_name);

} // namespace tnlang::tools::msggen

#endif
