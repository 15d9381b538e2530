/*
 * Turns the program's arguments into an Invocation: a command, its operands, its options and the
 * module path. Parser walks the words once; the first operand names the command and later ones are
 * collected for it. Options are looked up among those of all commands and set aside, because they
 * may stand before the command they belong to, and check_owners matches them when the walk is
 * over. The command's own validate then has the last word. Misuse leaves as a UsageError, while
 * --help and --version end the walk at once.
 */
#include "tnlang/command_line.hpp"

#include <cctype>
#include <string_view>

#include "catalog/formats/escape.hpp"
#include "tnlang/errors.hpp"
#include "tnlang/module/module_loader.hpp"

namespace tnlang::cli {

namespace {

using tools::catalog::quoted;

// A lone "-" and words such as "-5" count as operands, so a negative number can be given without
// "--" before it. "--" itself passes as an option here and is picked out by parse.
bool is_option(std::string_view word)
{
    return word.size() > 1 && word[0] == '-' && !std::isdigit(static_cast<unsigned char>(word[1]));
}

// An option of a command, with the command it belongs to.
struct KnownOption {
    const OptionSpec* spec;
    const CommandSpec* owner; // nullptr for a global option
};

// Global options win over those of commands, and among commands the first in the table wins. The
// owner is therefore provisional until check_owners knows the command.
std::optional<KnownOption> known_option(std::string_view name)
{
    for (const auto& option : global_options())
        if (name == option.name)
            return KnownOption{&option, nullptr};
    for (const auto& command : command_table())
        for (const auto& option : command.options)
            if (name == option.name)
                return KnownOption{&option, &command};
    return std::nullopt;
}

class Parser {
public:
    Parser(int argc, const char* const* argv)
    {
        // With argc of 0 or 1 there are no words, and argv + 1 is not touched.
        if (argc > 1)
            words_.assign(argv + 1, argv + argc);
    }

    Invocation parse()
    {
        bool only_operands = false;
        for (next_ = 0; next_ < words_.size();) {
            // next_ moves on before the word is handled, so value_of finds the option's value at
            // next_ and the loop resumes behind it.
            const std::string word = words_[next_++];
            // Behind show's label every word belongs to the text.
            if (only_operands || !is_option(word) || in_arguments_of_show()) {
                operand(word);
                continue;
            }
            // The first "--" is swallowed; later ones are operands, as is a "--" inside show's
            // text.
            if (word == "--") {
                only_operands = true;
                continue;
            }
            if (option(word))
                return invocation_; // --help or --version answers at once
        }
        if (invocation_.command == nullptr)
            throw UsageError("no command given (try tnlang --help)");
        // Ownership is settled before validate runs, since it is what fills invocation_.options.
        check_owners();
        invocation_.command->validate(invocation_);
        return invocation_;
    }

private:
    // True from show's first operand on. Options between "show" and its label are still read as
    // options.
    bool in_arguments_of_show() const
    {
        return invocation_.command != nullptr &&
               std::string_view(invocation_.command->name) == "show" &&
               !invocation_.operands.empty();
    }

    void operand(const std::string& word)
    {
        if (invocation_.command != nullptr) {
            invocation_.operands.push_back(word);
            return;
        }
        invocation_.command = find_command(word);
        if (invocation_.command == nullptr)
            throw UsageError("unknown command " + quoted(word) + " (try tnlang --help)");
    }

    // "--name VALUE" or "--name=VALUE".
    std::string value_of(const std::string& name, const std::optional<std::string>& attached)
    {
        // An attached value may be empty: "--name=" gives "" and leaves the next word alone.
        if (attached)
            return *attached;
        if (next_ == words_.size())
            throw UsageError(name + " needs a value");
        // The next word is taken whatever it looks like, even if it starts with '-'.
        return words_[next_++];
    }

    // Returns true for an option that answers by itself.
    bool option(const std::string& word)
    {
        // Split at the first '=', so a value may hold more of them: "--name=a=b" gives "a=b".
        // Without one, equals is npos and substr takes the whole word.
        const std::size_t equals = word.find('=');
        const std::string name = word.substr(0, equals);
        std::optional<std::string> attached;
        if (equals != std::string::npos)
            attached = word.substr(equals + 1);
        const auto known = known_option(name == "-h" ? "--help" : name);
        if (!known)
            throw UsageError("unknown option " + quoted(word) + " (try tnlang --help)");
        // Without this test the text behind '=' would be dropped in silence.
        if (known->spec->value == nullptr && attached)
            throw UsageError(name + " takes no value");
        const std::string canonical = known->spec->name;
        if (canonical == "--help") {
            // The help of the command given so far, or of tnlang.
            std::vector<std::string> topic;
            if (invocation_.command != nullptr)
                topic.push_back(invocation_.command->name);
            // "show --help" becomes the command help with the operand "show". The topic is taken
            // first, because this line overwrites the command.
            invocation_.command = find_command("help");
            invocation_.operands = topic;
            return true;
        }
        if (canonical == "--version") {
            invocation_.version = true;
            return true;
        }
        const std::string value = known->spec->value != nullptr ? value_of(name, attached) : "";
        // The module path has a field of its own and goes with any command, so it skips the
        // ownership check; if given twice, the last one stands.
        if (canonical == "--module")
            invocation_.module_path = value;
        else
            given_.push_back({*known, value});
        return false;
    }

    // Each option given with the command it belongs to.
    void check_owners()
    {
        // Each entry is copied, so known can be pointed at another option without changing given_.
        for (auto [known, value] : given_) {
            // Two commands may have options of one name: the one of the
            // command given is meant.
            if (known.owner != nullptr && known.owner != invocation_.command)
                for (const auto& own : invocation_.command->options)
                    if (std::string_view(own.name) == known.spec->name &&
                        (own.value == nullptr) == (known.spec->value == nullptr))
                        known = KnownOption{&own, invocation_.command};
            // Still a mismatch after the swap above, which needs an option of the same name that
            // agrees on taking a value, since the words were already read that way.
            if (known.owner != invocation_.command)
                throw UsageError(std::string(known.spec->name) + " belongs to " +
                                 (known.spec->belongs_to ? known.spec->belongs_to
                                                         : known.owner->name));
            // Entries come in command-line order, so the last of several options with one name
            // decides.
            invocation_.options[known.spec->name] = value;
        }
    }

    // An option that waits for the command to be known; value is empty when the option takes none.
    struct Given {
        KnownOption known;
        std::string value;
    };

    std::vector<std::string> words_;
    // Index of the next unread word, shared by parse and value_of.
    std::size_t next_ = 0;
    Invocation invocation_;
    std::vector<Given> given_;
};

} // namespace

Invocation parse_command_line(int argc, const char* const* argv)
{
    return Parser(argc, argv).parse();
}

// default_module_path() is called even when a path was given, because value_or evaluates its
// argument first.
std::string module_path_of(const Invocation& invocation)
{
    return invocation.module_path.value_or(default_module_path());
}

} // namespace tnlang::cli
