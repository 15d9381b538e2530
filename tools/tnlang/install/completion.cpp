/*
 * Writes a bash script that completes the program's command line, generated from the command
 * table. The script first completes the value of a global option, then finds the command word, and
 * in that command's case arm completes its option values or sets the words it offers. What is left
 * is settled at the end: options, command names or operands. Placeholders travel between these
 * steps as short offer strings, which offer_of makes and both the generator and the script take
 * apart.
 */
#include "tnlang/install/completion.hpp"

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

namespace tnlang::cli {

namespace {

// How bash offers a word of this kind: "commands", "files" or
// "files:SUFFIX"; "" for a word that no completion can offer (a label).
std::string offer_of(const Placeholder& word)
{
    switch (word.kind) {
    case WordKind::command:
        return "commands";
    case WordKind::file:
        return word.suffix != nullptr ? std::string("files:") + word.suffix : "files";
    default:
        return "";
    }
}

// What the command's operands offer: that of the first operand that
// offers anything.
std::string operands_offer(const CommandSpec& command)
{
    for (const auto& operand : operands_of(command))
        if (const std::string offer = offer_of(operand.word); !offer.empty())
            return offer;
    return "";
}

// The result goes between single quotes in the script, so no word may hold one.
std::string joined(const std::vector<const char*>& words)
{
    std::string text;
    for (const char* word : words)
        text += (text.empty() ? "" : " ") + std::string(word);
    return text;
}

// The case arm that completes the value of each option that takes one.
void write_value_cases(std::ostream& out, const std::vector<OptionSpec>& options,
                       const char* indent)
{
    bool any = false;
    for (const auto& option : options)
        any = any || option.kind != OptionKind::flag;
    if (!any)
        return;
    out << indent << "case $prev in\n";
    for (const auto& option : options) {
        if (option.kind == OptionKind::flag)
            continue;
        out << indent << "    " << option.name << ") ";
        const std::string offer = offer_of(option.value);
        // A choice lists its own words, so its placeholder's offer is not used.
        if (option.kind == OptionKind::choice)
            out << "COMPREPLY=($(compgen -W '" << joined(option.choices) << "' -- \"$cur\")); ";
        else if (offer.rfind("files:", 0) == 0)
            out << "_filedir '" << offer.substr(6) << "'; ";
        else if (offer == "files")
            out << "_filedir; ";
        // Written even when nothing can be offered: otherwise the script would go on and suggest
        // commands or operands where a value belongs.
        out << "return ;;\n";
    }
    out << indent << "esac\n";
}

std::string joined_names(const std::vector<OptionSpec>& options)
{
    std::string names;
    for (const auto& option : options)
        names += (names.empty() ? "" : " ") + std::string(option.name);
    return names;
}

// A bash function name from the program's name: letters, digits and '_'.
std::string function_name(const std::string& program)
{
    // The leading underscore keeps the name valid if the program's starts with a digit; "tnlang-x"
    // gives "_tnlang_x_completion". The cast is needed because isalnum is undefined for negative
    // values.
    std::string name = "_";
    for (const char c : program)
        name += (std::isalnum(static_cast<unsigned char>(c)) != 0) ? c : '_';
    return name + "_completion";
}

} // namespace

void write_completion(std::ostream& out, const std::string& program, const CommandTable& table)
{
    const std::string function = function_name(program);
    std::string commands;
    std::vector<std::string> valued_names; // every option that takes a value
    // Collects each name once, although several commands may share an option; the script needs the
    // names before it knows the command.
    auto add_valued = [&valued_names](const std::vector<OptionSpec>& options) {
        for (const auto& option : options)
            if (option.kind != OptionKind::flag &&
                std::find(valued_names.begin(), valued_names.end(), option.name) ==
                    valued_names.end())
                valued_names.emplace_back(option.name);
    };
    add_valued(table.global_options);
    for (const auto& command : table.commands) {
        commands += (commands.empty() ? "" : " ") + std::string(command.name);
        add_valued(command.options);
    }
    // Becomes the alternatives of the @(...) pattern in the script's search for the command word.
    std::string valued; // "a|b|c"
    for (const auto& name : valued_names)
        valued += (valued.empty() ? "" : "|") + name;

    out << "# bash completion for " << program << ", written from the command table\n"
        << "# that its help and manual page come from.\n"
        << function << "()\n"
        << "{\n"
        << "    local cur prev words cword split\n"
        << "    _init_completion -s || return\n"
        << "\n"
        << "    local commands='" << commands << "'\n"
        << "    local global_options='" << joined_names(table.global_options) << "'\n"
        << "\n";
    // Stands before the search for the command, so a global option's value completes both before
    // and after the command word.
    write_value_cases(out, table.global_options, "    ");
    // A valued option moves i on by one more, past its value. In "tnlang --module x.so show" i
    // goes from 1 to 3, so "show" is taken as the command and not "x.so". The loop ends before
    // cword, so the word being typed is never taken for the command.
    out << "\n"
        << "    # The command word: the first word that is neither an option nor\n"
        << "    # an option's value.\n"
        << "    local command='' i\n"
        << "    for ((i = 1; i < cword; i++)); do\n"
        << "        if [[ ${words[i]} == @(" << valued << ") ]]; then\n"
        << "            ((i++))\n"
        << "        elif [[ ${words[i]} != -* ]]; then\n"
        << "            command=${words[i]}\n"
        << "            break\n"
        << "        fi\n"
        << "    done\n"
        << "\n"
        << "    local options='' operands=''\n"
        << "    case $command in\n";
    // Values are completed inside the arm, so options of the same name may offer different values
    // in different commands.
    for (const auto& command : table.commands) {
        out << "    " << command.name << ")\n";
        write_value_cases(out, command.options, "        ");
        out << "        options='" << joined_names(command.options) << "'\n"
            << "        operands='" << operands_offer(command) << "'\n"
            << "        ;;\n";
    }
    // $split is true for a word typed as --option=value. If no case above completed it, the script
    // stops here, since cur then holds just the value and would be matched against commands or
    // operands. After that a dash asks for options, and a line without a command for command
    // names.
    out << "    esac\n"
        << "    $split && return\n"
        << "\n"
        << "    if [[ $cur == -* ]]; then\n"
        << "        COMPREPLY=($(compgen -W \"$options $global_options\" -- \"$cur\"))\n"
        << "    elif [[ -z $command ]]; then\n"
        << "        COMPREPLY=($(compgen -W \"$commands\" -- \"$cur\"))\n"
        << "    else\n"
        << "        case $operands in\n"
        << "        commands) COMPREPLY=($(compgen -W \"$commands\" -- \"$cur\")) ;;\n"
        << "        files) _filedir ;;\n"
        << "        files:*) _filedir \"${operands#files:}\" ;;\n"
        << "        esac\n"
        << "    fi\n"
        << "} &&\n"
        << "    complete -F " << function << ' ' << program << '\n';
}

} // namespace tnlang::cli
