/*
 * Turns argv into an Invocation checked against a CommandTable, and opens the module it names. The
 * parser first walks the words from left to right, taking the first operand as the command and
 * setting options aside, since they may stand before it. Once the command is known, it matches the
 * options to it, checks conditions and operands, and last runs the command's own validate. The
 * Invocation points into the table, which must outlive it.
 */
#include "tnlang/command_line.hpp"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "catalog/check/language.hpp"
#include "catalog/formats/escape.hpp"
#include "tnlang/commands/labels.hpp"
#include "tnlang/errors.hpp"
#include "tnlang/module/module_loader.hpp"

namespace tnlang::cli {

namespace {

using tools::catalog::quoted;

// A lone "-" and a word such as "-5" are operands, while "--" passes as an option and is sorted
// out in parse(). The cast is needed because isdigit is undefined for a negative char.
bool is_option(std::string_view word)
{
    return word.size() > 1 && word[0] == '-' && !std::isdigit(static_cast<unsigned char>(word[1]));
}

// "msg, tsv, po or pot"
std::string one_of(const std::vector<const char*>& choices)
{
    std::string text;
    for (std::size_t i = 0; i < choices.size(); ++i)
        text += std::string(i == 0 ? "" : i + 1 == choices.size() ? " or " : ", ") + choices[i];
    return text;
}

// An option of a command, with the command it belongs to.
struct KnownOption {
    const OptionSpec* spec;
    const CommandSpec* owner; // nullptr for a global option
};

// Global options win over a command's of the same name, and among commands the first in the table
// wins. The owner found may thus be another command than the one given, which check_owners puts
// right.
std::optional<KnownOption> known_option(const CommandTable& table, std::string_view name)
{
    for (const auto& option : table.global_options)
        if (name == option.name)
            return KnownOption{&option, nullptr};
    for (const auto& command : table.commands)
        for (const auto& option : command.options)
            if (name == option.name)
                return KnownOption{&option, &command};
    return std::nullopt;
}

// Where an option may be given: "list", "export --format po".
std::string where(const CommandSpec& command, const OptionSpec& option)
{
    std::string place = command.name;
    if (option.only_with.option != nullptr)
        place += std::string(" ") + option.only_with.option + " " + option.only_with.value;
    return place;
}

// Where the free words of the command's operands begin, if it has any.
std::size_t first_free_word(const CommandSpec& command)
{
    const auto& operands = operands_of(command);
    for (std::size_t i = 0; i < operands.size(); ++i)
        if (operands[i].word.kind == WordKind::words)
            return i;
    // No operand count reaches npos, so in_free_words stays false for a command without free
    // words.
    return std::string::npos;
}

class Parser {
public:
    Parser(const CommandTable& table, int argc, const char* const* argv) : table_(table)
    {
        // Skips the program's name in argv[0]; with an argc of 0 the range would begin behind its
        // end.
        if (argc > 1)
            words_.assign(argv + 1, argv + argc);
    }

    Invocation parse()
    {
        bool only_operands = false;
        // No increment here: an option may use up a second word through value_of.
        for (next_ = 0; next_ < words_.size();) {
            const std::string word = words_[next_++];
            // Once the free words have begun, even "--" and "--help" are operands. If they are the
            // command's second operand, that holds as soon as one operand has been read.
            if (only_operands || !is_option(word) || in_free_words()) {
                operand(word);
                continue;
            }
            if (word == "--") {
                only_operands = true;
                continue;
            }
            // Returning here skips the checks below, so help is given even where the command still
            // lacks an operand. An unknown option before it has already thrown.
            if (option(word))
                return invocation_; // --help or --version answers at once
        }
        if (invocation_.command == nullptr)
            throw UsageError("no command given (try tnlang --help)");
        // The order counts: the checks need a command, check_conditions reads the options that
        // check_owners stores, and validate comes after all of them have passed.
        check_owners();
        check_conditions();
        check_operands();
        if (invocation_.command->validate != nullptr)
            invocation_.command->validate(invocation_);
        return invocation_;
    }

private:
    // A word as its kind reads it: a language code in gettext's form; the
    // others as typed, once they are known to be what they should.
    std::string checked_word(const Placeholder& kind, const std::string& word,
                             const std::string& whose) const
    {
        switch (kind.kind) {
        case WordKind::label:
            parse_label(word);
            break;
        case WordKind::range:
            parse_range(word);
            break;
        case WordKind::language:
            if (const auto code = tools::catalog::normal_gettext_code(word))
                return *code;
            throw UsageError(whose + " takes " + tools::catalog::gettext_code_wanted(word));
        case WordKind::file:
            if (word.empty())
                throw UsageError(whose + " takes a file name, not an empty word");
            break;
        case WordKind::command:
            if (find_command(table_, word) == nullptr)
                throw UsageError("unknown command " + quoted(word) + " (try tnlang --help)");
            break;
        case WordKind::words:
            break;
        }
        return word;
    }

    // Behind the start of a command's free words every word is one of them.
    bool in_free_words() const
    {
        return invocation_.command != nullptr &&
               invocation_.operands.size() >= first_free_word(*invocation_.command);
    }

    void operand(const std::string& word)
    {
        if (invocation_.command != nullptr) {
            invocation_.operands.push_back(word);
            return;
        }
        invocation_.command = find_command(table_, word);
        if (invocation_.command == nullptr)
            throw UsageError("unknown command " + quoted(word) + " (try tnlang --help)");
    }

    // "--name VALUE" or "--name=VALUE".
    std::string value_of(const std::string& name, const std::optional<std::string>& attached)
    {
        // An attached value may be empty, as in "--name=". A separate one is taken as it comes,
        // even if it looks like an option.
        if (attached)
            return *attached;
        if (next_ == words_.size())
            throw UsageError(name + " needs a value");
        return words_[next_++];
    }

    // Returns true for an option that answers by itself.
    bool option(const std::string& word)
    {
        // Only the first '=' splits: "--name=a=b" gives the name "--name" and the value "a=b".
        // Without one, equals is npos and substr takes the whole word.
        const std::size_t equals = word.find('=');
        const std::string name = word.substr(0, equals);
        std::optional<std::string> attached;
        if (equals != std::string::npos)
            attached = word.substr(equals + 1);
        const auto known = known_option(table_, name == "-h" ? "--help" : name);
        if (!known)
            throw UsageError("unknown option " + quoted(word) + " (try tnlang --help)");
        const bool takes_value = known->spec->kind != OptionKind::flag;
        if (!takes_value && attached)
            throw UsageError(name + " takes no value");
        const std::string canonical = known->spec->name;
        if (canonical == "--help") {
            // The help of the command given so far, or of tnlang.
            std::vector<std::string> topic;
            if (invocation_.command != nullptr)
                topic.push_back(invocation_.command->name);
            // The topic is saved before this replaces the command; operands typed earlier are
            // dropped.
            invocation_.command = find_command(table_, "help");
            invocation_.operands = topic;
            return true;
        }
        if (canonical == "--version") {
            invocation_.version = true;
            return true;
        }
        // The value is read now, though the command may not be known yet, because it settles
        // whether the next word is used up.
        const std::string value = takes_value ? value_of(name, attached) : "";
        // Of several --module options the last wins. What goes to given_ must belong to a command,
        // because check_owners follows its owner pointer; a global option therefore needs a branch
        // of its own here.
        if (canonical == "--module")
            invocation_.module_path = checked_word(known->spec->value, value, canonical);
        else
            given_.push_back({*known, value});
        return false;
    }

    // Each option given with the command it belongs to, and its value of
    // the kind it takes.
    void check_owners()
    {
        // The binding copies each entry, so given_ stays as it was. An option changes owner only
        // if both specs are flags or both take a value: option() has already used up the next
        // word, or left it, by the first spec found.
        for (auto [known, value] : given_) {
            // Two commands may have options of one name: the one of the
            // command given is meant.
            if (known.owner != nullptr && known.owner != invocation_.command)
                if (const OptionSpec* own = find_option(*invocation_.command, known.spec->name);
                    own != nullptr &&
                    (own->kind == OptionKind::flag) == (known.spec->kind == OptionKind::flag))
                    known = KnownOption{own, invocation_.command};
            if (known.owner != invocation_.command)
                throw UsageError(std::string(known.spec->name) + " belongs to " +
                                 where(*known.owner, *known.spec));
            const OptionSpec& spec = *known.spec;
            if (spec.kind == OptionKind::choice &&
                std::find(spec.choices.begin(), spec.choices.end(), value) == spec.choices.end())
                throw UsageError(std::string(spec.name) + " takes " + one_of(spec.choices) +
                                 ", not " + quoted(value));
            if (spec.kind == OptionKind::value)
                value = checked_word(spec.value, value, spec.name);
            // Entries come in the order typed, so the last value of a repeated option stands,
            // though each one is checked. A flag is stored with an empty value.
            invocation_.options[spec.name] = value;
        }
    }

    // An option that every form of the command shows is needed; one that
    // holds only with another's value is refused without it.
    void check_conditions() const
    {
        const CommandSpec& command = *invocation_.command;
        for (const auto& option : command.options) {
            // all_of is true for an empty list, so without the first test a command with no forms
            // would need every option. An option that one of two forms omits or shows as optional
            // is not needed.
            const bool needed =
                !command.forms.empty() &&
                std::all_of(command.forms.begin(), command.forms.end(), [&option](const Form& form) {
                    return std::any_of(form.options.begin(), form.options.end(),
                                       [&option](const FormOption& shown) {
                                           // The string_view makes this compare the names' text,
                                           // not two pointers.
                                           return !shown.optional &&
                                                  std::string_view(shown.name) == option.name;
                                       });
                });
            if (needed && !invocation_.has(option.name))
                throw UsageError(std::string(command.name) + " needs " + option.name + " " +
                                 (option.kind == OptionKind::choice ? one_of(option.choices)
                                                                    : option.value.name));
            const Condition& condition = option.only_with;
            // An option tied to "--format po" but given with "--format tsv" is refused here.
            if (condition.option != nullptr && invocation_.has(option.name) &&
                invocation_.value(condition.option) != condition.value)
                throw UsageError(std::string(option.name) + " belongs to " + where(command, option));
        }
    }

    // As many operands as the command takes, each of its kind.
    void check_operands() const
    {
        const CommandSpec& command = *invocation_.command;
        const auto& specs = operands_of(command);
        const auto& typed = invocation_.operands;
        const bool free_words = first_free_word(command) != std::string::npos;
        const std::size_t required = static_cast<std::size_t>(std::count_if(
            specs.begin(), specs.end(), [](const OperandSpec& o) { return !o.optional; }));
        // Names the first operand missing: with two required and one typed, that is specs[1]. The
        // index is in range because required is at most specs.size(); the naming relies on
        // optional operands standing last.
        if (typed.size() < required)
            throw UsageError(std::string(command.name) + " needs a " + specs[typed.size()].what);
        if (!free_words && typed.size() > specs.size()) {
            // Where the command writes, for one who gave its output as an operand.
            const std::string hint =
                find_option(command, "-o") != nullptr
                    ? " (the output goes to standard output, or to -o FILE)"
                    : "";
            const std::string stray = quoted(typed[specs.size()]);
            if (specs.empty())
                throw UsageError(std::string(command.name) + " takes no operands, not " + stray + hint);
            if (specs.size() == 1 && !specs[0].optional)
                throw UsageError(std::string(command.name) + " takes one " + specs[0].what +
                                 ", not also " + stray + hint);
            throw UsageError(std::string(command.name) + " takes at most " +
                             (specs.size() == 1 ? std::string("one ") + specs[0].what
                                                : std::to_string(specs.size()) + " operands") +
                             (specs.size() == 1 ? "" : ", not also " + stray));
        }
        // Free words beyond the last spec are not checked. The result of checked_word is dropped,
        // so operands keep their typed form, unlike option values.
        for (std::size_t i = 0; i < typed.size() && i < specs.size(); ++i)
            checked_word(specs[i].word, typed[i], command.name);
    }

    struct Given {
        KnownOption known;
        std::string value;
    };

    const CommandTable& table_;
    std::vector<std::string> words_;
    std::size_t next_ = 0;
    Invocation invocation_;
    std::vector<Given> given_;
};

} // namespace

Invocation parse_command_line(const CommandTable& table, int argc, const char* const* argv)
{
    return Parser(table, argc, argv).parse();
}

std::string module_path_of(const Invocation& invocation)
{
    // The argument of value_or is evaluated first, so default_module_path() runs even when
    // --module was given.
    return invocation.module_path.value_or(default_module_path());
}

Module open_module(const Invocation& invocation)
{
    const std::string path = module_path_of(invocation);
    try {
        return Module(path);
    } catch (const Failure& e) {
        // For a path the user chose, the exception goes on unchanged, its dynamic type included.
        // Only a failure of the default path gets the hint about --module.
        if (invocation.module_path)
            throw;
        throw Failure(std::string(e.what()) + " (--module PATH loads another)");
    }
}

} // namespace tnlang::cli
