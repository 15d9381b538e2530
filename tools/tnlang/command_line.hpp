// What the command line asks for.
#ifndef TNLANG_CLI_COMMAND_LINE_HPP
#define TNLANG_CLI_COMMAND_LINE_HPP

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tnlang/command_table.hpp"
#include "tnlang/module/module_loader.hpp"

namespace tnlang::cli {

struct Invocation {
    const CommandSpec* command = nullptr; // never null after parsing
    bool version = false;                 // --version: nothing else is read
    std::optional<std::string> module_path; // --module
    std::map<std::string, std::string> options; // the command's, by name; "" for a flag
    std::vector<std::string> operands;    // after the command word

    bool has(const std::string& option) const { return options.count(option) != 0; }
    std::optional<std::string> value(const std::string& option) const
    {
        const auto found = options.find(option);
        if (found == options.end())
            return std::nullopt;
        return found->second;
    }
};

// Reads argv[1..argc-1] against the table.  Options may stand before or
// after the command word; "--" ends them, and so does the start of a
// command's free words (show's ARG...): every word from there on is an
// operand, even when it starts with '-'.  A word that starts with '-' and a
// digit is no option.  --help stands for the help command, of the command
// given if there is one.  Each option and operand is checked as its kind
// and the table say, a language code written in gettext's form; then the
// command's own validate.  Throws UsageError.
Invocation parse_command_line(const CommandTable& table, int argc, const char* const* argv);
inline Invocation parse_command_line(int argc, const char* const* argv)
{
    return parse_command_line(command_table(), argc, argv);
}

// The module file that --module names, or the default one.
std::string module_path_of(const Invocation& invocation);

// The module of module_path_of loaded.  Throws Failure as Module does; for
// the default module, with the hint of --module.
Module open_module(const Invocation& invocation);

} // namespace tnlang::cli

#endif
