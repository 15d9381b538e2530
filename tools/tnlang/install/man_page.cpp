/*
 * Writes the program's manual page in roff from the same command table and notes as the help.
 * Plain text goes through roff, which escapes it, while requests and font changes are added around
 * the result. Line filling is left to the formatter, apart from paragraphs marked to stand as they
 * are.
 */
#include "tnlang/install/man_page.hpp"

#include <string>
#include <string_view>
#include <utility>

namespace tnlang::cli {

namespace {

// Text for roff: backslashes written as \e, dashes as \-, and a line that
// would start with a control character guarded by \&.
std::string roff(std::string_view text)
{
    // Takes plain text only: markup passed in would be escaped and printed. Each call assumes that
    // its text may begin a line, so ".po" becomes "\&.po"; the \& has no width and does no harm in
    // mid-line.
    std::string out;
    bool line_start = true;
    for (const char c : text) {
        if (line_start && (c == '.' || c == '\''))
            out += "\\&";
        if (c == '\\')
            out += "\\e";
        else if (c == '-')
            out += "\\-";
        else
            out += c;
        line_start = c == '\n';
    }
    return out;
}

std::string upper(std::string text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

std::string roff_term(const OptionSpec& option)
{
    std::string term = "\\fB" + roff(option.name) + "\\fR";
    if (option.kind != OptionKind::flag)
        term += " \\fI" + roff(option.value.name) + "\\fR";
    return term;
}

// A description's paragraphs: laid out as they stand, or filled by the
// formatter.
void write_description(std::ostream& out, std::string_view text)
{
    bool first = true;
    for (const auto& [paragraph, as_it_stands] : paragraphs(text)) {
        // .IP starts a new paragraph but keeps the indent under the command's heading, which .PP
        // would end.
        if (!std::exchange(first, false))
            out << ".IP\n";
        if (as_it_stands)
            out << ".nf\n" << roff(paragraph) << "\n.fi\n";
        else
            out << roff(paragraph) << '\n';
    }
}

} // namespace

void write_man_page(std::ostream& out, const std::string& name, const CommandTable& table)
{
    // The empty argument is the page's date, so the output does not depend on the day it is made.
    out << ".TH " << upper(name) << " 1 \"\" \"tnlang " TNLANG_VERSION "\" \"User Commands\"\n"
        << ".SH NAME\n"
        << roff(name) << " \\- " << roff(program_summary) << "\n"
        << ".SH SYNOPSIS\n";
    // Without .br the formatter would run the forms together into one filled paragraph.
    for (const auto& command : table.commands)
        for (const auto& form : command.forms)
            out << ".br\n\\fB" << roff(name) << "\\fR [\\fB\\-\\-module\\fR \\fIPATH\\fR] \\fB"
                << command.name << "\\fR " << roff(synopsis(command, form)) << '\n';
    out << ".SH DESCRIPTION\n"
        << roff(program_summary) << "\n"
        << ".PP\n"
        << roff(output_notes) << "\n"
        << ".SH COMMANDS\n";
    for (const auto& command : table.commands) {
        // .TP makes the next line a heading, and .TQ adds another to the same entry, so all forms
        // of a command share the one description below.
        for (std::size_t i = 0; i < command.forms.size(); ++i)
            out << (i == 0 ? ".TP\n" : ".TQ\n") << "\\fB" << command.name << "\\fR "
                << roff(synopsis(command, command.forms[i])) << '\n';
        write_description(out, command.description);
        for (const auto& option : command.options) {
            // .RS and .RE set each option one level deeper than its command and restore the margin
            // before the next entry.
            out << ".RS\n.TP\n" << roff_term(option) << '\n' << roff(option.help) << "\n.RE\n";
        }
    }
    out << ".SH OPTIONS\n";
    for (const auto& option : table.global_options)
        out << ".TP\n" << roff_term(option) << '\n' << roff(option.help) << '\n';
    out << ".SH EXIT STATUS\n" << roff(exit_status_notes) << '\n';
}

} // namespace tnlang::cli
