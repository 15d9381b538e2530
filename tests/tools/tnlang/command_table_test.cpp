// The command table is the one source of the help, the man page, the bash
// completion and the parser's checks: an option or an operand added to a
// test table shows in each of them, and is checked, with nothing else told.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tnlang/command_line.hpp"
#include "tnlang/errors.hpp"
#include "tnlang/help.hpp"
#include "tnlang/install/completion.hpp"
#include "tnlang/install/man_page.hpp"

namespace {

using namespace tnlang::cli;

// Fills the run slot of the table's commands; the tests here parse and print but start no command,
// so its result is never looked at.
int run_nothing(const Invocation&, std::ostream&) { return 0; }

// A small table: "greet" with a choice option (--tone) added for the
// test, a flag that holds only with one tone, a language and a file.
CommandTable test_table()
{
    // In a form, the false after "warm|cold" makes --tone required, while --loud and --language
    // keep the default and are optional. In the operands a closing true marks the optional ones,
    // so LABEL must be given and WORD may be left out. The last braces of --loud tie it to the
    // value "warm" of --tone.
    CommandTable table = {
        {{"--module", OptionKind::value, {"PATH", WordKind::file, "so*"}, "The module."},
         {"--help", OptionKind::flag, {}, "Help."}},
        {{"greet",
          {{{{"--tone", "warm|cold", false}, {"--loud"}, {"--language"}},
            {{{"LABEL", WordKind::label}, "label"}, {{"WORD", WordKind::words}, "word", true}}}},
          "Greets",
          "Greets LABEL.",
          {{"--tone", OptionKind::choice, {"TONE", WordKind::words}, "The tone of voice.",
            {"warm", "cold"}},
           {"--loud", OptionKind::flag, {}, "Loudly.", {}, {"--tone", "warm"}},
           {"--language", OptionKind::value, {"CODE", WordKind::language}, "The language."}},
          nullptr,
          run_nothing},
         {"read",
          {{{{"-o"}}, {{{"FILE.po", WordKind::file, "po"}, "PO file"}}}},
          "Reads",
          "Reads FILE.po.",
          {{"-o", OptionKind::value, {"FILE", WordKind::file}, "Where to."}},
          nullptr,
          run_nothing},
         {"help", {{{}, {{{"COMMAND", WordKind::command}, "command", true}}}}, "Help", "Help.", {},
          nullptr, run_nothing}},
    };
    return table;
}

// Looks for a fragment, so the tests fix the parts that come from the table and leave the text
// around them free.
bool holds(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

TEST(CommandTable, AnOptionShowsInHelpManPageAndCompletion)
{
    const CommandTable table = test_table();
    // A reference into the table, which must outlive it; greet has to stay the first command.
    const CommandSpec& greet = table.commands.front();

    std::ostringstream help;
    write_command_help(greet, help);
    // The required --tone stands without brackets and shows the form's own "warm|cold"; --language
    // has no such text in the form and takes CODE from its option. The list of options below the
    // synopsis names the value TONE instead.
    EXPECT_TRUE(holds(help.str(),
                      " greet --tone warm|cold [--loud] [--language CODE] LABEL [WORD...]\n"))
        << help.str();
    EXPECT_TRUE(holds(help.str(), "  --tone TONE"));
    EXPECT_TRUE(holds(help.str(), "The tone of voice."));

    std::ostringstream overview;
    write_overview(overview, table);
    EXPECT_TRUE(holds(overview.str(), "  greet ")) << overview.str();
    EXPECT_TRUE(holds(overview.str(), "  read "));

    std::ostringstream man;
    write_man_page(man, "tester", table);
    // Hyphens of options are expected as \-, since roff may set a bare one as a typographic
    // hyphen, which can be neither searched for nor pasted as an option.
    EXPECT_TRUE(holds(man.str(), "\\fBgreet\\fR \\-\\-tone warm|cold [\\-\\-loud]")) << man.str();
    EXPECT_TRUE(holds(man.str(), ".TP\n\\fB\\-\\-tone\\fR \\fITONE\\fR\nThe tone of voice.\n"));
    EXPECT_TRUE(holds(man.str(), ".TH TESTER 1 "));

    std::ostringstream completion;
    write_completion(completion, "tester", table);
    const std::string script = completion.str();
    EXPECT_TRUE(holds(script, "--tone) COMPREPLY=($(compgen -W 'warm cold' -- \"$cur\")); return ;;"))
        << script;
    EXPECT_TRUE(holds(script, "options='--tone --loud --language'"));
    // Holds the options that take a value, the global one first and then those of each command in
    // table order; the flags --help and --loud must stay out.
    EXPECT_TRUE(holds(script, "@(--module|--tone|--language|-o)"));
    EXPECT_TRUE(holds(script, "-o) _filedir; return ;;"));
    // The pattern is quoted so that the shell hands so* on to _filedir unexpanded; -o names no
    // pattern and gets a bare _filedir.
    EXPECT_TRUE(holds(script, "--module) _filedir 'so*'; return ;;"));
    EXPECT_TRUE(holds(script, "operands='files:po'"));
    EXPECT_TRUE(holds(script, "operands='commands'"));
    EXPECT_TRUE(holds(script, "complete -F _tester_completion tester"));
}

Invocation parsed(const CommandTable& table, std::vector<const char*> words)
{
    // Takes the place of argv[0]. The array has no closing null pointer, unlike that of main, so
    // the parser has to go by the count.
    words.insert(words.begin(), "tester");
    return parse_command_line(table, static_cast<int>(words.size()), words.data());
}

TEST(CommandTable, TheParserChecksWhatTheTableSays)
{
    const CommandTable table = test_table();
    // Position matters: "--loud" with the tone cold is refused before the label 7 but taken after
    // it, where it is only a free word. 1515 is the first number past the range of labels.
    const struct {
        std::vector<const char*> words;
        const char* refusal; // nullptr: taken
    } cases[] = {
        {{"greet", "--tone", "warm", "7"}, nullptr},
        {{"greet", "--tone=cold", "7", "-x", "--loud"}, nullptr}, // free words from WORD on
        {{"greet", "--tone", "hot", "7"}, "--tone takes warm or cold, not \"hot\""},
        {{"greet", "7"}, "greet needs --tone warm or cold"},
        {{"greet", "--tone", "cold", "--loud", "7"}, "--loud belongs to greet --tone warm"},
        {{"greet", "--tone", "warm"}, "greet needs a label"},
        {{"greet", "--tone", "warm", "1515"},
         "the label must be a number from 0 to 1514, not \"1515\""},
        {{"greet", "--tone", "warm", "--language", "9x", "7"},
         "--language takes a gettext code such as ja, ko or pt_BR, not \"9x\""},
        {{"read", "a.po"}, nullptr},
        {{"read"}, "read needs a PO file"},
        {{"read", "a.po", "b.po"},
         "read takes one PO file, not also \"b.po\" (the output goes to standard output, or to "
         "-o FILE)"},
        {{"read", "--tone", "warm", "a.po"}, "--tone belongs to greet"},
        {{"--module", "", "read", "a.po"}, "--module takes a file name, not an empty word"},
        {{"help", "greet"}, nullptr},
        {{"help", "shout"}, "unknown command \"shout\" (try tnlang --help)"},
        {{"help", "greet", "read"}, "help takes at most one command"},
    };
    for (const auto& c : cases) {
        std::string words;
        for (const char* word : c.words)
            words += std::string(" ") + word;
        try {
            parsed(table, c.words);
            EXPECT_EQ(c.refusal, nullptr) << words << ": taken";
        } catch (const UsageError& e) {
            // The whole message is compared. For a row that should be taken, "(taken)" stands in
            // for the null pointer and makes the comparison fail with the parser's message shown.
            EXPECT_STREQ(e.what(), c.refusal ? c.refusal : "(taken)") << words;
        }
    }
    // The language is kept as gettext writes it, and free words as typed.
    const Invocation greeting =
        parsed(table, {"greet", "--tone", "warm", "--language", "PT_BR", "7", "-x"});
    EXPECT_EQ(greeting.value("--language"), "pt_BR");
    // The label and the free words share one list in the order typed; "-x" is no option here
    // because it follows the label.
    EXPECT_EQ(greeting.operands, (std::vector<std::string>{"7", "-x"}));
}

} // namespace
