// The man page of tnlang, in roff, from the command table its help comes
// from.
#ifndef TNLANG_CLI_MAN_PAGE_HPP
#define TNLANG_CLI_MAN_PAGE_HPP

#include <ostream>
#include <string>

#include "tnlang/command_table.hpp"

namespace tnlang::cli {

// The page NAME(1), NAME the installed name of the program (tnlang, or
// tnlangXX for another language's build).
void write_man_page(std::ostream& out, const std::string& name,
                    const CommandTable& table = command_table());

} // namespace tnlang::cli

#endif
