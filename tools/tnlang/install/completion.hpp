// The bash completion of tnlang, from the command table its help comes
// from: the commands; each command's options and the global ones; an
// option's value from its choices, or the files its value names (of the
// suffix given, --module's shared objects); and the operands by their
// kinds: COMMAND a command, FILE any file, FILE.po the files ending in .po.
#ifndef TNLANG_CLI_COMPLETION_HPP
#define TNLANG_CLI_COMPLETION_HPP

#include <ostream>
#include <string>

#include "tnlang/command_table.hpp"

namespace tnlang::cli {

// The script that completes program, the installed name of the program
// (tnlang, or tnlangXX for another language's build).
void write_completion(std::ostream& out, const std::string& program,
                      const CommandTable& table = command_table());

} // namespace tnlang::cli

#endif
