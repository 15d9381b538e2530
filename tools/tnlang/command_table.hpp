// The commands of tnlang, one row each: the dispatcher, the option parser,
// `tnlang --help`, `tnlang help COMMAND` and the man page all read this
// table, so a new command is one row here and one file in commands/.
#ifndef TNLANG_CLI_COMMAND_TABLE_HPP
#define TNLANG_CLI_COMMAND_TABLE_HPP

#include <ostream>
#include <string_view>
#include <vector>

namespace tnlang::cli {

struct Invocation;

struct OptionSpec {
    const char* name;  // "--grep"
    const char* value; // what it takes, "TEXT"; nullptr for a flag
    const char* help;  // one paragraph
    // Where the option may be given when that is narrower than its command:
    // "export --format po".  nullptr: anywhere with its command.
    const char* belongs_to = nullptr;
    // For the shell's completion of the value: the words it may be,
    // separated by spaces ("msg tsv po"); or, for a value that names a file,
    // the pattern of the files it takes ("*.so*").  nullptr: any word, or
    // any file for a value named FILE or PATH.
    const char* choices = nullptr;
    const char* file_pattern = nullptr;
};

struct CommandSpec {
    const char* name;
    // One synopsis a line, each without "tnlang" and the command's name:
    // "LABEL [ARG...]".
    std::vector<const char*> synopses;
    const char* summary; // one line, for tnlang --help
    // Paragraphs separated by an empty line.  A paragraph whose lines start
    // with two spaces is laid out as it stands; any other is filled.
    const char* description;
    std::vector<OptionSpec> options;
    // Throws UsageError when the operands or options cannot work together.
    void (*validate)(const Invocation& invocation);
    // Does the work; returns the exit status.
    int (*run)(const Invocation& invocation, std::ostream& out);
};

// The commands in the order the help lists them.
const std::vector<CommandSpec>& command_table();

// The command of that name, or nullptr.
const CommandSpec* find_command(std::string_view name);

// A paragraph of a description, and whether it is laid out as it stands.
struct Paragraph {
    std::string_view text;
    bool as_it_stands;
};

// The paragraphs of a command's description, in order.
std::vector<Paragraph> paragraphs(std::string_view description);

// The options of every command: --module, --help, --version.
const std::vector<OptionSpec>& global_options();

// What tnlang is, for the help and the man page.
extern const char* const program_summary;
extern const char* const output_notes;
extern const char* const exit_status_notes;

} // namespace tnlang::cli

#endif
