// tnlang import on whole PO files: the round trip of the filled export over
// every text of the message source, and each refusal as the user sees it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "catalog/formats/message_source.hpp"
#include "catalog/check/text_rules.hpp"
#include "tnlang/module/catalogue.hpp"
#include "tnlang/commands/import.hpp"
#include "tnlang/commands/po_export.hpp"
#include "tnlang/module/compiled_contract.hpp"
#include "tnlang/errors.hpp"

namespace {

using namespace tnlang::cli;

// A file in the test's working directory, removed at the end.
class TemporaryFile {
public:
    TemporaryFile(const std::string& name, const std::string& bytes) : path_(name)
    {
        std::ofstream(path_, std::ios::binary) << bytes;
    }
    ~TemporaryFile() { std::remove(path_.c_str()); }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

std::map<long, std::string> texts_of_source(std::string_view source, const std::string& name)
{
    std::ostringstream errors;
    tnlang::tools::catalog::Diagnostics diagnostics(errors);
    std::map<long, std::string> texts;
    for (auto& message : tnlang::tools::catalog::parse_message_source(source, name, diagnostics))
        texts.emplace(message.label, std::move(message.text));
    EXPECT_EQ(diagnostics.count(), 0) << errors.str();
    return texts;
}

std::map<long, std::string> project_texts()
{
    std::ifstream in(TNLANG_TEST_MESSAGE_SOURCE, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return texts_of_source(bytes.str(), TNLANG_TEST_MESSAGE_SOURCE);
}

// export --format po of a catalogue holding texts.
std::string exported_po(const std::map<long, std::string>& texts, bool filled)
{
    Catalogue catalogue;
    for (const auto& [label, text] : texts)
        catalogue.texts.emplace(label, text);
    std::ostringstream out;
    export_po(catalogue, filled, std::nullopt, "/lib/libtnlangJP.so.1", out);
    return out.str();
}

struct Imported {
    int status;
    std::string out;
    std::string errors;
};

Imported imported(const TemporaryFile& file)
{
    std::ostringstream out, errors;
    const int status = import_po(file.path(), out, errors);
    return {status, out.str(), errors.str()};
}

TEST(PoImport, GivesBackEveryTextOfTheFilledExportExactly)
{
    const auto texts = project_texts();
    ASSERT_EQ(texts.size(), static_cast<std::size_t>(label_count));
    const TemporaryFile po("roundtrip.po", exported_po(texts, true));
    const Imported result = imported(po);
    ASSERT_EQ(result.status, 0) << result.errors;
    EXPECT_EQ(result.errors, "");
    const auto back = texts_of_source(result.out, "imported");
    ASSERT_EQ(back.size(), texts.size());
    for (const auto& [label, text] : texts)
        EXPECT_EQ(back.at(label), text) << "label " << label;
}

TEST(PoImport, GivesTheMissingMarkerForEveryUntranslatedText)
{
    const auto texts = project_texts();
    const TemporaryFile po("untranslated.po", exported_po(texts, false));
    const Imported result = imported(po);
    ASSERT_EQ(result.status, 0) << result.errors;
    for (const auto& [label, text] : texts_of_source(result.out, "imported"))
        EXPECT_EQ(text, texts.at(label).empty() ? "" : "<missing>") << "label " << label;
}

// An untranslated label's "<missing>" takes no argument, and the host's
// arguments for it go unused; the build must take it for every label, or
// no module could be built before every text with directives is done.
TEST(PoImport, TheMissingMarkerIsASoundTextForEveryLabel)
{
    const auto& contract = compiled_contract();
    for (const long label : {130L, 1262L, 898L, 2L})
        EXPECT_TRUE(tnlang::tools::catalog::text_problems(label, "<missing>", contract).empty()) << label;
    EXPECT_FALSE(tnlang::tools::catalog::text_problems(130, "<missing>.", contract).empty());
    EXPECT_FALSE(tnlang::tools::catalog::text_problems(130, "<Missing>", contract).empty());
}

// A PO file with an entry for every label from 0 to 1514 outside skip,
// followed by entries.
std::string po_with(const std::string& entries, long skip_first = 0, long skip_last = -1)
{
    std::string po = "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n";
    for (long label = first_label; label <= last_label; ++label)
        if (label < skip_first || label > skip_last)
            po += "\nmsgctxt \"" + std::to_string(label) + "\"\nmsgid \"x\"\nmsgstr \"\"\n";
    return po + entries;
}

// The line of label's msgctxt in po_with's files that skip nothing.
int context_line(long label) { return 4 + 4 * static_cast<int>(label); }

TEST(PoImport, TakesEachEntryAsATranslationToolLeavesIt)
{
    struct Row {
        const char* name;
        long label;
        const char* entry;
        const char* text; // as it stands in the message source
    };
    const Row rows[] = {
        {"translated", 130, "msgid \"x\"\nmsgstr \"트랙 %d가 너무 짧습니다.\\n4초 이상\"\n",
         "130 \"트랙 %d가 너무 짧습니다.\\n4초 이상\""},
        {"split over lines", 130, "msgid \"x\"\nmsgstr \"\"\n\"트랙 %d\\n\"\n\"끝\"\n",
         "130 \"트랙 %d\\n끝\""},
        {"fuzzy", 130, "#, fuzzy, c-format\nmsgid \"x\"\nmsgstr \"트랙 %d\"\n", "130 \"<missing>\""},
        {"untranslated", 130, "msgid \"x\"\nmsgstr \"\"\n", "130 \"<missing>\""},
        {"empty stays empty", 66, "msgid \"\"\nmsgstr \"\"\n", "66 \"\""},
        {"quotes and escapes", 2, "msgid \"x\"\nmsgstr \"\\\"a\\\"\\tb\\\\\"\n", "2 \"\\\"a\\\"\\tb\\\\\""},
    };
    for (const auto& row : rows) {
        const TemporaryFile po("row.po",
                               po_with("\nmsgctxt \"" + std::to_string(row.label) + "\"\n" + row.entry,
                                       row.label, row.label));
        const Imported result = imported(po);
        ASSERT_EQ(result.status, 0) << row.name << ": " << result.errors;
        EXPECT_NE(result.out.find("\n" + std::string(row.text) + "\n"), std::string::npos)
            << row.name;
    }
}

TEST(PoImport, RefusesWhatTheBuildWouldAndSaysWhereAndWhy)
{
    const std::string no_control = "a text may hold no control but the newline and the tab";
    struct Row {
        const char* name;
        std::string entries; // after those of every label outside skip
        long skip_first, skip_last;
        // Each problem as "LINE: what": +N is N lines after the last line
        // before entries, 0 names the whole file.
        std::vector<std::string> problems;
    };
    const Row rows[] = {
        {"unknown label", "\nmsgctxt \"1515\"\nmsgid \"x\"\nmsgstr \"\"\n", 0, -1,
         {"+2: label 1515: unknown, outside the labels 0 to 1514"}},
        {"label too large for any number", "\nmsgctxt \"99999999999999999999\"\nmsgid \"x\"\nmsgstr \"\"\n", 0, -1,
         {"+2: label 99999999999999999999: unknown, outside the labels 0 to 1514"}},
        {"label given twice", "\nmsgctxt \"7\"\nmsgid \"x\"\nmsgstr \"\"\n", 0, -1,
         {"+2: label 7: given twice", std::to_string(context_line(7)) + ": label 7: first given here"}},
        {"directives differ", "\nmsgctxt \"1262\"\nmsgid \"x\"\nmsgstr \"%s (%d)\"\n", 1262, 1262,
         {"+4: label 1262: the text carries %s %d but the host passes %s %ld %ld"}},
        {"a directive where none is passed", "\nmsgctxt \"2\"\nmsgid \"x\"\nmsgstr \"%s\"\n", 2, 2,
         {"+4: label 2: the text carries %s but the host passes none"}},
        {"not UTF-8", "\n#. caf\xe9\nmsgctxt \"2\"\nmsgid \"x\"\nmsgstr \"\"\n", 2, 2,
         {"+2: label 2: the file is not UTF-8 (byte 7 of the line): save it as UTF-8"}},
        {"a NUL byte", "\nmsgctxt \"2\"\nmsgid \"x\"\nmsgstr \"a\\0b\"\n", 2, 2,
         {"+4: label 2: the text holds a NUL byte: the host's text would end there"}},
        {"a byte-order mark", "\nmsgctxt \"2\"\nmsgid \"x\"\nmsgstr \"\xEF\xBB\xBFx\"\n", 2, 2,
         {"+4: label 2: the text starts with a byte-order mark"}},
        // A control is refused however the PO file writes it.
        {"ESC raw", "\nmsgctxt \"2\"\nmsgid \"x\"\nmsgstr \"\x1b[2J\"\n", 2, 2,
         {"+4: label 2: the text holds the control character U+001B (ESC): " + no_control}},
        {"ESC as octal", "\nmsgctxt \"2\"\nmsgid \"x\"\nmsgstr \"\\033[2J\"\n", 2, 2,
         {"+4: label 2: the text holds the control character U+001B (ESC): " + no_control}},
        {"ESC as hex", "\nmsgctxt \"2\"\nmsgid \"x\"\nmsgstr \"\\x1b[2J\"\n", 2, 2,
         {"+4: label 2: the text holds the control character U+001B (ESC): " + no_control}},
        {"DEL", "\nmsgctxt \"2\"\nmsgid \"x\"\nmsgstr \"x\\177\"\n", 2, 2,
         {"+4: label 2: the text holds the control character U+007F (DEL): " + no_control}},
        {"a C1 control", "\nmsgctxt \"2\"\nmsgid \"x\"\nmsgstr \"\\302\\2332J\"\n", 2, 2,
         {"+4: label 2: the text holds the control character U+009B (CSI): " + no_control}},
        {"two controls", "\nmsgctxt \"2\"\nmsgid \"x\"\nmsgstr \"a\\rb\\ac\\r\"\n", 2, 2,
         {"+4: label 2: the text holds the control character U+000D (CR): " + no_control,
          "+4: label 2: the text holds the control character U+0007 (BEL): " + no_control}},
        {"msgctxt with leading zeros", "\nmsgctxt \"005\"\nmsgid \"x\"\nmsgstr \"\"\n", 0, -1,
         {"+2: msgctxt \"005\" is label 5 written with leading zeros: write it as \"5\", as the export does"}},
        {"msgctxt not a number", "\nmsgctxt \"twelve\"\nmsgid \"x\"\nmsgstr \"\"\n", 0, -1,
         {"+2: msgctxt \"twelve\" is no label number"}},
        {"no msgctxt", "\nmsgid \"x\"\nmsgstr \"\"\n", 0, -1,
         {"+2: an entry without msgctxt: each entry names its label in msgctxt"}},
        {"plural forms", "\nmsgctxt \"2\"\nmsgid \"x\"\nmsgid_plural \"y\"\nmsgstr[0] \"\"\n", 2, 2,
         {"+2: label 2: has plural forms, which the host's texts do not have"}},
        {"labels without entry", "", 5, 6,
         {"0: label 5: has no entry", "0: label 6: has no entry"}},
        {"a line that is no PO", "\nmsgctxt \"7\"\nmsgid \"x\"\nmsgtext \"\"\n", 7, 7,
         {"+4: expected a keyword (msgctxt, msgid, msgstr), a quoted string or a comment"}},
        {"a string that is no PO string", "\nmsgid x\nmsgstr \"\"\n", 0, -1,
         {"+2: expected a quoted string"}},
    };
    for (const auto& row : rows) {
        const std::string before = po_with("", row.skip_first, row.skip_last);
        const int last_before = static_cast<int>(std::count(before.begin(), before.end(), '\n'));
        const TemporaryFile po("refused.po", before + row.entries);
        std::string expected;
        for (const auto& problem : row.problems) {
            const std::size_t colon = problem.find(':');
            const int line = problem[0] == '+' ? last_before + std::stoi(problem.substr(1, colon))
                                               : std::stoi(problem.substr(0, colon));
            expected += po.path() + (line == 0 ? "" : ":" + std::to_string(line)) +
                        problem.substr(colon) + "\n";
        }
        const std::size_t count = row.problems.size() - (expected.find("first given") != std::string::npos);
        expected += "tnlang: " + po.path() + ": " + std::to_string(count) +
                    (count == 1 ? " problem" : " problems") + ", nothing written\n";
        const Imported result = imported(po);
        EXPECT_EQ(result.status, exit_failure) << row.name;
        EXPECT_EQ(result.out, "") << row.name;
        EXPECT_EQ(result.errors, expected) << row.name;
    }
}

TEST(PoImport, RefusesAByteOrderMarkAtTheStart)
{
    const TemporaryFile file("marked.po", "\xEF\xBB\xBF" + po_with(""));
    const Imported result = imported(file);
    EXPECT_EQ(result.status, exit_failure);
    EXPECT_EQ(result.errors, file.path() +
                                 ":1: the file starts with a byte-order mark: save it as UTF-8\n"
                                 "tnlang: " + file.path() + ": 1 problem, nothing written\n");
}

TEST(PoImport, RefusesAHeaderThatGivesAnotherCharset)
{
    std::string po = po_with("");
    po.replace(po.find("UTF-8"), 5, "ISO-8859-1");
    const TemporaryFile file("charset.po", po);
    const Imported result = imported(file);
    EXPECT_EQ(result.status, exit_failure);
    EXPECT_EQ(result.errors, file.path() +
                                 ":2: the header gives the charset iso-8859-1: tnlang reads UTF-8 PO files only\n"
                                 "tnlang: " + file.path() + ": 1 problem, nothing written\n");
}

TEST(PoImport, AFileThatCannotBeOpenedIsAUsageError)
{
    std::ostringstream out, errors;
    EXPECT_THROW(import_po("no/such/file.po", out, errors), UsageError);
}

} // namespace
