#include "command_line.hpp"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "errors.hpp"
#include "escape.hpp"

namespace tnlang::cli {

namespace {

std::optional<Command> command_named(std::string_view word)
{
    if (word == "show") return Command::show;
    if (word == "list") return Command::list;
    if (word == "export") return Command::export_catalogue;
    if (word == "import") return Command::import_po;
    if (word == "check") return Command::check;
    if (word == "lint") return Command::lint;
    return std::nullopt;
}

// A PO Language value: letters, then "_" or "@" parts of letters and digits.
bool is_language_code(std::string_view code)
{
    if (code.empty() || !std::isalpha(static_cast<unsigned char>(code.front())))
        return false;
    return std::all_of(code.begin(), code.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '@';
    });
}

bool is_option(std::string_view word)
{
    return word.size() > 1 && word[0] == '-' && !std::isdigit(static_cast<unsigned char>(word[1]));
}

class Parser {
public:
    Parser(int argc, const char* const* argv)
    {
        if (argc > 1)
            words_.assign(argv + 1, argv + argc);
    }

    Invocation parse()
    {
        bool only_operands = false;
        for (next_ = 0; next_ < words_.size();) {
            const std::string word = words_[next_++];
            // Behind show's label every word belongs to the text.
            if (only_operands || !is_option(word) || in_arguments_of_show()) {
                operand(word);
                continue;
            }
            if (word == "--") {
                only_operands = true;
                continue;
            }
            if (option(word))
                return invocation_; // --help or --version
        }
        if (!command_given_)
            throw UsageError("no command given (try tnlang --help)");
        validate();
        return invocation_;
    }

private:
    bool in_arguments_of_show() const
    {
        return command_given_ && invocation_.command == Command::show &&
               !invocation_.operands.empty();
    }

    void operand(const std::string& word)
    {
        if (command_given_) {
            invocation_.operands.push_back(word);
            return;
        }
        const auto command = command_named(word);
        if (!command)
            throw UsageError("unknown command " + quoted(word) + " (try tnlang --help)");
        invocation_.command = *command;
        command_given_ = true;
    }

    // "--name VALUE" or "--name=VALUE".
    std::string value_of(const std::string& name, const std::optional<std::string>& attached)
    {
        if (attached)
            return *attached;
        if (next_ == words_.size())
            throw UsageError(name + " needs a value");
        return words_[next_++];
    }

    // Returns true for an option that answers by itself.
    bool option(const std::string& word)
    {
        const std::size_t equals = word.find('=');
        const std::string name = word.substr(0, equals);
        std::optional<std::string> attached;
        if (equals != std::string::npos)
            attached = word.substr(equals + 1);
        if ((name == "--help" || name == "-h" || name == "--version" || name == "--raw" ||
             name == "--filled") &&
            attached)
            throw UsageError(name + " takes no value");
        if (name == "--help" || name == "-h") {
            invocation_.command = Command::help;
            return true;
        }
        if (name == "--version") {
            invocation_.command = Command::version;
            return true;
        }
        if (name == "--module")
            invocation_.module_path = value_of(name, attached);
        else if (name == "--raw")
            raw_given_ = invocation_.raw = true;
        else if (name == "--grep")
            invocation_.grep = value_of(name, attached);
        else if (name == "--rules")
            invocation_.rules_path = value_of(name, attached);
        else if (name == "--format")
            format_ = value_of(name, attached);
        else if (name == "--filled")
            invocation_.filled = true;
        else if (name == "--language")
            invocation_.language = value_of(name, attached);
        else
            throw UsageError("unknown option " + quoted(word) + " (try tnlang --help)");
        return false;
    }

    void validate()
    {
        const Command command = invocation_.command;
        const auto& operands = invocation_.operands;
        if (raw_given_ && command != Command::show)
            throw UsageError("--raw belongs to show");
        if (invocation_.grep && command != Command::list)
            throw UsageError("--grep belongs to list");
        if (invocation_.rules_path && command != Command::lint)
            throw UsageError("--rules belongs to lint");
        if (format_ && command != Command::export_catalogue)
            throw UsageError("--format belongs to export");
        if ((invocation_.filled || invocation_.language) && command != Command::export_catalogue)
            throw UsageError(std::string(invocation_.filled ? "--filled" : "--language") +
                             " belongs to export --format po");
        const auto no_operands = [&](const char* name) {
            if (!operands.empty())
                throw UsageError(std::string(name) + " takes no operands, not " +
                                 quoted(operands.front()));
        };
        switch (command) {
        case Command::show:
            if (operands.empty())
                throw UsageError("show needs a label");
            if (invocation_.raw && operands.size() > 1)
                throw UsageError("show --raw takes a label and no arguments");
            break;
        case Command::list:
            if (operands.size() > 1)
                throw UsageError("list takes at most one label range, FROM or FROM-TO");
            break;
        case Command::export_catalogue:
            no_operands("export");
            if (!format_)
                throw UsageError("export needs --format msg, tsv or po");
            if (*format_ == "msg")
                invocation_.format = ExportFormat::message_source;
            else if (*format_ == "tsv")
                invocation_.format = ExportFormat::tsv;
            else if (*format_ == "po")
                invocation_.format = ExportFormat::po;
            else
                throw UsageError("unknown export format " + quoted(*format_) +
                                 ": use msg, tsv or po");
            if ((invocation_.filled || invocation_.language) &&
                invocation_.format != ExportFormat::po)
                throw UsageError(std::string(invocation_.filled ? "--filled" : "--language") +
                                 " belongs to export --format po");
            if (invocation_.language && !is_language_code(*invocation_.language))
                throw UsageError("--language takes a code such as ko or pt_BR, not " +
                                 quoted(*invocation_.language));
            break;
        case Command::import_po:
            if (operands.size() != 1)
                throw UsageError("import takes one PO file");
            break;
        case Command::check:
            no_operands("check");
            break;
        case Command::lint:
            if (operands.size() > 1)
                throw UsageError("lint takes at most one message source");
            break;
        case Command::help:
        case Command::version:
            break;
        }
    }

    std::vector<std::string> words_;
    std::size_t next_ = 0;
    Invocation invocation_;
    bool command_given_ = false;
    bool raw_given_ = false;
    std::optional<std::string> format_;
};

} // namespace

Invocation parse_command_line(int argc, const char* const* argv)
{
    return Parser(argc, argv).parse();
}

} // namespace tnlang::cli
