/*
 * Lays out the program's help as plain text, from the command table and the shared notes.
 * write_overview covers the whole program and write_command_help a single command; both send names
 * with their texts through write_term and running text through fill. Widths are measured by
 * columns, so a character of several bytes does not shorten its line.
 */
#include "tnlang/help.hpp"

#include <string>
#include <utility>
#include <vector>

namespace tnlang::cli {

const char* const version_text = "tnlang " TNLANG_VERSION "\n";

namespace {

constexpr std::size_t line_width = 79;
constexpr std::size_t term_column = 2;
constexpr std::size_t text_column = 27; // where the text of a term starts

// The program as this build names it: tnlang, or tnlangKO for Korean.
const char* const usage_head = TNLANG_PROGRAM_NAME " [--module PATH] ";

// Characters, not bytes: the texts hold a few non-ASCII ones.
std::size_t columns(std::string_view text)
{
    // In UTF-8 each byte after a character's first has the form 10xxxxxx; skipping those counts
    // "é", two bytes, as one.
    std::size_t count = 0;
    for (const char c : text)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

// "  TERM   text, filled" with the text in its column, or below the term
// when the term reaches into it.
void write_term(std::ostream& out, const std::string& term, std::string_view text)
{
    std::string line(term_column, ' ');
    line += term;
    // Keeps at least two blanks between term and text: a term of 23 columns ends at 25 and shares
    // the line, one of 24 ends at 26 and gets its own.
    if (columns(line) + 1 >= text_column) {
        out << line << '\n';
        line.assign(text_column, ' ');
    } else {
        line.resize(text_column, ' ');
    }
    out << line << fill(text, text_column, line_width - text_column) << '\n';
}

// Each paragraph of a description: laid out as it stands or filled.
void write_description(std::ostream& out, std::string_view text)
{
    bool first = true;
    for (const auto& [paragraph, as_it_stands] : paragraphs(text)) {
        // True only on the first pass, so blank lines stand between paragraphs and not before
        // them.
        if (!std::exchange(first, false))
            out << '\n';
        if (as_it_stands)
            out << paragraph << '\n';
        else
            out << fill(paragraph, 0, line_width) << '\n';
    }
}

} // namespace

// Width excludes the indent, so a caller with an indent passes what is left of the line, as
// write_term does with 79 - 27 = 52. Newlines in the paragraph count as blanks.
std::string fill(std::string_view paragraph, std::size_t indent, std::size_t width)
{
    std::string filled;
    std::size_t used = 0;
    for (std::size_t start = 0; start < paragraph.size();) {
        const std::size_t space = paragraph.find_first_of(" \n", start);
        const std::size_t end = space == std::string_view::npos ? paragraph.size() : space;
        const std::string_view word = paragraph.substr(start, end - start);
        start = end + 1;
        // Two separators in a row, or one at the start, give an empty word, which must not add a
        // blank.
        if (word.empty())
            continue;
        // With width 10, "alpha beta" makes 5 + 1 + 4 = 10 and fits; a following "gamma" would
        // make 16 and starts a new line. The test on used lets an overlong word stand at the start
        // of a line instead of breaking before it.
        if (used != 0 && used + 1 + columns(word) > width) {
            filled += '\n';
            filled.append(indent, ' ');
            used = 0;
        } else if (used != 0) {
            filled += ' ';
            ++used;
        }
        filled += word;
        used += columns(word);
    }
    return filled;
}

void write_overview(std::ostream& out, const CommandTable& table)
{
    out << "Usage: " << usage_head << "COMMAND [OPTIONS] [OPERANDS]\n\n"
        << fill(program_summary, 0, line_width) << "\n\nCommands:\n";
    for (const auto& command : table.commands)
        write_term(out, command.name, command.summary);
    out << "\nOptions:\n";
    for (const auto& option : table.global_options)
        write_term(out, option_term(option), option.help);
    out << "\n"
        << fill("Run \"" TNLANG_PROGRAM_NAME " help COMMAND\" or \"" TNLANG_PROGRAM_NAME
                " COMMAND --help\" for the operands and "
                "options of one command.",
                0, line_width)
        << "\n\n"
        << fill(output_notes, 0, line_width) << "\n\n"
        << fill(std::string("Exit status: ") + exit_status_notes, 0, line_width) << '\n';
}

void write_command_help(const CommandSpec& command, std::ostream& out)
{
    const char* lead = "Usage: ";
    for (const auto& form : command.forms) {
        std::string line = std::string(lead) + usage_head + command.name;
        // A form without operands or options has an empty synopsis; the test avoids a trailing
        // blank.
        if (const std::string shown = synopsis(command, form); !shown.empty())
            line += " " + shown;
        out << line << '\n';
        // As wide as "Usage: ", so the program names of all forms line up.
        lead = "   or: ";
    }
    out << '\n';
    write_description(out, command.description);
    if (!command.options.empty()) {
        out << "\nOptions:\n";
        for (const auto& option : command.options)
            write_term(out, option_term(option), option.help);
    }
}

} // namespace tnlang::cli
