// tnlang_completion NAME: writes the bash completion of tnlang to standard
// output, from the same command table as its help and man page.  NAME is
// the installed name of the program (tnlang, or tnlangXX for another
// language's build); the script completes that name.
//
// It completes the commands; each command's options and the global ones;
// an option's value from its choices (--format) or, for a value that names
// a file, the files of its pattern (--module: shared objects); and the
// operands that the synopses name: COMMAND a command, FILE any file,
// FILE.po the files ending in .po.
#include <algorithm>
#include <cctype>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "tnlang/command_table.hpp"

namespace {

using namespace tnlang::cli;

bool names_file(const OptionSpec& option)
{
    const std::string_view value = option.value != nullptr ? option.value : "";
    return option.file_pattern != nullptr || value == "FILE" || value == "PATH";
}

// The extension pattern of _filedir for a file pattern "*.so*": "so*".
std::string extension_of(const char* pattern)
{
    std::string_view text = pattern != nullptr ? pattern : "";
    if (text.rfind("*.", 0) == 0)
        text.remove_prefix(2);
    return std::string(text);
}

// What a word of a synopsis asks for: "commands", "files" or
// "files:EXT"; "" for a word that no completion can offer (a label).
std::string operand_kind(std::string_view word)
{
    std::string name; // the placeholder without brackets and "..."
    for (const char c : word)
        if (c != '[' && c != ']')
            name += c;
    const std::string_view repeated = "...";
    if (name.size() >= repeated.size() &&
        name.compare(name.size() - repeated.size(), repeated.size(), repeated) == 0)
        name.resize(name.size() - repeated.size());
    if (name == "COMMAND")
        return "commands";
    if (name == "FILE")
        return "files";
    if (name.rfind("FILE.", 0) == 0)
        return "files:" + name.substr(5);
    return "";
}

std::vector<std::string_view> words_of(std::string_view text)
{
    std::vector<std::string_view> words;
    while (!text.empty()) {
        const std::size_t start = text.find_first_not_of(' ');
        if (start == std::string_view::npos)
            break;
        const std::size_t end = std::min(text.find(' ', start), text.size());
        words.push_back(text.substr(start, end - start));
        text.remove_prefix(end);
    }
    return words;
}

const OptionSpec* find_option(const CommandSpec& command, std::string_view name)
{
    for (const auto& option : command.options)
        if (name == option.name)
            return &option;
    return nullptr;
}

// The operand kind of a command: the first placeholder of its synopses
// that a completion can offer, skipping options and their values.
std::string operands_of(const CommandSpec& command)
{
    for (const char* synopsis : command.synopses) {
        const auto words = words_of(synopsis);
        for (std::size_t i = 0; i < words.size(); ++i) {
            std::string_view word = words[i];
            while (!word.empty() && word.front() == '[')
                word.remove_prefix(1);
            if (word.rfind("-", 0) == 0) {
                const OptionSpec* option = find_option(command, word);
                if (option != nullptr && option->value != nullptr)
                    ++i;
                continue;
            }
            const std::string kind = operand_kind(word);
            if (!kind.empty())
                return kind;
        }
    }
    return "";
}

// The case arm that completes the value of each option that takes one.
void write_value_cases(std::ostream& out, const std::vector<OptionSpec>& options,
                       const char* indent)
{
    bool any = false;
    for (const auto& option : options)
        any = any || option.value != nullptr;
    if (!any)
        return;
    out << indent << "case $prev in\n";
    for (const auto& option : options) {
        if (option.value == nullptr)
            continue;
        out << indent << "    " << option.name << ") ";
        if (option.choices != nullptr)
            out << "COMPREPLY=($(compgen -W '" << option.choices << "' -- \"$cur\")); ";
        else if (names_file(option) && option.file_pattern != nullptr)
            out << "_filedir '" << extension_of(option.file_pattern) << "'; ";
        else if (names_file(option))
            out << "_filedir; ";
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
    std::string name = "_";
    for (const char c : program)
        name += (std::isalnum(static_cast<unsigned char>(c)) != 0) ? c : '_';
    return name + "_completion";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: tnlang_completion NAME\n";
        return 2;
    }
    const std::string program = argv[1];
    const std::string function = function_name(program);
    std::ostream& out = std::cout;

    std::string commands;
    std::vector<std::string> valued_names; // every option that takes a value
    auto add_valued = [&valued_names](const std::vector<OptionSpec>& options) {
        for (const auto& option : options)
            if (option.value != nullptr &&
                std::find(valued_names.begin(), valued_names.end(), option.name) ==
                    valued_names.end())
                valued_names.emplace_back(option.name);
    };
    add_valued(global_options());
    for (const auto& command : command_table()) {
        commands += (commands.empty() ? "" : " ") + std::string(command.name);
        add_valued(command.options);
    }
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
        << "    local global_options='" << joined_names(global_options()) << "'\n"
        << "\n";
    write_value_cases(out, global_options(), "    ");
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
    for (const auto& command : command_table()) {
        out << "    " << command.name << ")\n";
        write_value_cases(out, command.options, "        ");
        out << "        options='" << joined_names(command.options) << "'\n"
            << "        operands='" << operands_of(command) << "'\n"
            << "        ;;\n";
    }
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
    out.flush();
    return out ? 0 : 1;
}
