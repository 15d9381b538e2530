// The help that tnlang prints, laid out from the command table.
#ifndef TNLANG_CLI_HELP_HPP
#define TNLANG_CLI_HELP_HPP

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

#include "tnlang/command_table.hpp"

namespace tnlang::cli {

// tnlang --help: the usage, every command with its summary, the options
// of every command, where to read more, and the exit status.
void write_overview(std::ostream& out, const CommandTable& table = command_table());

// tnlang help COMMAND: that command's synopses, description and options.
void write_command_help(const CommandSpec& command, std::ostream& out);

// "tnlang 1.0.0"
extern const char* const version_text;

// The paragraph's words filled into lines of at most width columns (a
// longer word stands alone), each line but the first indented by indent
// spaces, the last without a newline.  Columns are counted in characters.
std::string fill(std::string_view paragraph, std::size_t indent, std::size_t width);

} // namespace tnlang::cli

#endif
