// Writing the compiled catalogue as C++ source.
#ifndef TNLANG_MSGGEN_EMIT_HPP
#define TNLANG_MSGGEN_EMIT_HPP

#include <ostream>
#include <vector>

#include "message_source.hpp"

namespace msggen {

// TarnText in file order; identical texts are stored once.
void emit_catalogue(std::ostream& out, const std::vector<Message>& messages);

} // namespace msggen

#endif
