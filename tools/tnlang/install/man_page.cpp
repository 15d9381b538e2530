// tnlang_man_page NAME: writes the man page tnlang(1) to standard output,
// from the same command table as tnlang's help.  NAME is the installed name
// of the program (tnlang, or tnlangXX for another language's build).
#include <iostream>
#include <string>
#include <string_view>
#include <utility>

#include "tnlang/command_table.hpp"

namespace {

using namespace tnlang::cli;

// Text for roff: backslashes written as \e, dashes as \-, and a line that
// would start with a control character guarded by \&.
std::string roff(std::string_view text)
{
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

std::string option_term(const OptionSpec& option)
{
    std::string term = "\\fB" + roff(option.name) + "\\fR";
    if (option.value != nullptr)
        term += " \\fI" + roff(option.value) + "\\fR";
    return term;
}

// A description's paragraphs: laid out as they stand, or filled by the
// formatter.
void write_description(std::ostream& out, std::string_view text)
{
    bool first = true;
    for (const auto& [paragraph, as_it_stands] : paragraphs(text)) {
        if (!std::exchange(first, false))
            out << ".IP\n";
        if (as_it_stands)
            out << ".nf\n" << roff(paragraph) << "\n.fi\n";
        else
            out << roff(paragraph) << '\n';
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: tnlang_man_page NAME\n";
        return 2;
    }
    const std::string name = argv[1];
    std::ostream& out = std::cout;
    out << ".TH " << upper(name) << " 1 \"\" \"tnlang " TNLANG_VERSION "\" \"User Commands\"\n"
        << ".SH NAME\n"
        << roff(name) << " \\- " << roff(program_summary) << "\n"
        << ".SH SYNOPSIS\n";
    for (const auto& command : command_table())
        for (const char* synopsis : command.synopses)
            out << ".br\n\\fB" << roff(name) << "\\fR [\\fB\\-\\-module\\fR \\fIPATH\\fR] \\fB"
                << command.name << "\\fR " << roff(synopsis) << '\n';
    out << ".SH DESCRIPTION\n"
        << roff(program_summary) << "\n"
        << ".PP\n"
        << roff(output_notes) << "\n"
        << ".SH COMMANDS\n";
    for (const auto& command : command_table()) {
        for (std::size_t i = 0; i < command.synopses.size(); ++i)
            out << (i == 0 ? ".TP\n" : ".TQ\n") << "\\fB" << command.name << "\\fR "
                << roff(command.synopses[i]) << '\n';
        write_description(out, command.description);
        for (const auto& option : command.options) {
            out << ".RS\n.TP\n" << option_term(option) << '\n' << roff(option.help) << "\n.RE\n";
        }
    }
    out << ".SH OPTIONS\n";
    for (const auto& option : global_options())
        out << ".TP\n" << option_term(option) << '\n' << roff(option.help) << '\n';
    out << ".SH EXIT STATUS\n" << roff(exit_status_notes) << '\n';
    out.flush();
    return out ? 0 : 1;
}
