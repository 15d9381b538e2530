// What the command line asks for.
#ifndef TNLANG_CLI_COMMAND_LINE_HPP
#define TNLANG_CLI_COMMAND_LINE_HPP

#include <optional>
#include <string>
#include <vector>

namespace tnlang::cli {

enum class Command { help, version, show, list, export_catalogue, import_po, check, lint };

enum class ExportFormat { message_source, tsv, po };

struct Invocation {
    Command command = Command::help;
    std::optional<std::string> module_path; // --module
    bool raw = false;                        // show --raw
    std::optional<std::string> grep;         // list --grep
    std::optional<std::string> rules_path;   // lint --rules
    ExportFormat format = ExportFormat::message_source;
    bool filled = false;                     // export --format po --filled
    std::optional<std::string> language;     // export --format po --language
    std::vector<std::string> operands;       // after the command word
};

// Reads argv[1..argc-1].  Options may stand before or after the command
// word; "--" ends them, and so does show's label: everything behind it is
// an argument of the text, even when it starts with '-'.  A word that
// starts with '-' and a digit is no option.  Throws UsageError.
Invocation parse_command_line(int argc, const char* const* argv);

} // namespace tnlang::cli

#endif
