// The commands of tnlang, one row each, as typed data: the dispatcher, the
// option parser and its checks, `tnlang --help`, `tnlang help COMMAND`, the
// man page and the bash completion all read these fields, so a new command
// is one row here and one file in commands/, and no command is known to
// any of them by its name.
#ifndef TNLANG_CLI_COMMAND_TABLE_HPP
#define TNLANG_CLI_COMMAND_TABLE_HPP

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace tnlang::cli {

struct Invocation;

// What a word of the command line stands for, as an operand or as the
// value of an option.  The parser checks a label, a range and a language
// code; the completion offers commands and files.
enum class WordKind {
    label,    // a label, 0 to 1514
    range,    // FROM or FROM-TO
    file,     // a file, of the suffix given if there is one
    command,  // a command of the table
    language, // a gettext code, written as gettext writes it
    words,    // free words: every word from here on is one of these
};

struct Placeholder {
    const char* name; // as the synopsis and the help show it: "LABEL", "FILE"
    WordKind kind;
    const char* suffix = nullptr; // a file's: "po", "so*"; nullptr: any file
};

enum class OptionKind {
    flag,   // --raw
    value,  // --grep TEXT
    choice, // --format FORMAT, one of the choices
};

// An option that holds only where another option has a given value.
struct Condition {
    const char* option = nullptr; // "--format"; nullptr: no condition
    const char* value = nullptr;  // "po"
};

struct OptionSpec {
    const char* name; // "--grep"
    OptionKind kind;
    Placeholder value; // what it takes; unused for a flag
    const char* help;  // one paragraph
    std::vector<const char*> choices = {}; // a choice option's values
    Condition only_with = {};
};

// An option as one synopsis shows it: "[--grep TEXT]", "--format po",
// "[--untranslated=missing|source]".
struct FormOption {
    const char* name;
    const char* shown_value = nullptr; // in place of the placeholder: "po", "msg|tsv"
    bool optional = true;
    bool attached = false; // written NAME=VALUE
};

struct OperandSpec {
    Placeholder word;
    // What the refusals call it: "label", "PO file".
    const char* what;
    bool optional = false;
};

// One synopsis: the options it shows, then its operands.
struct Form {
    std::vector<FormOption> options;
    std::vector<OperandSpec> operands;
};

struct CommandSpec {
    const char* name;
    std::vector<Form> forms; // one synopsis each
    const char* summary;     // one line, for tnlang --help
    // Paragraphs separated by an empty line.  A paragraph whose lines start
    // with two spaces is laid out as it stands; any other is filled.
    const char* description;
    std::vector<OptionSpec> options;
    // Throws UsageError for rules that span several operands or options;
    // each operand and option alone is checked by the parser from the table.
    void (*validate)(const Invocation& invocation);
    // Does the work; returns the exit status.
    int (*run)(const Invocation& invocation, std::ostream& out);
};

struct CommandTable {
    std::vector<OptionSpec> global_options; // --module, --help, --version
    std::vector<CommandSpec> commands;      // in the order the help lists them
};

// tnlang's own table.
const CommandTable& command_table();

// The command of that name in table, or nullptr.
const CommandSpec* find_command(const CommandTable& table, std::string_view name);
inline const CommandSpec* find_command(std::string_view name)
{
    return find_command(command_table(), name);
}

// The option of that name of command, or nullptr.
const OptionSpec* find_option(const CommandSpec& command, std::string_view name);

// The operands a command takes in any of its forms, in order: the longest
// list of them, which the others begin with.
const std::vector<OperandSpec>& operands_of(const CommandSpec& command);

// "[--grep TEXT] [FROM[-TO]]": a form as its synopsis line shows it,
// without the program's and the command's name.
std::string synopsis(const CommandSpec& command, const Form& form);

// "--grep TEXT": an option as its help shows it.
std::string option_term(const OptionSpec& option);

// A paragraph of a description, and whether it is laid out as it stands.
struct Paragraph {
    std::string_view text;
    bool as_it_stands;
};

// The paragraphs of a command's description, in order.
std::vector<Paragraph> paragraphs(std::string_view description);

// What tnlang is, for the help and the man page.
extern const char* const program_summary;
extern const char* const output_notes;
extern const char* const exit_status_notes;

} // namespace tnlang::cli

#endif
