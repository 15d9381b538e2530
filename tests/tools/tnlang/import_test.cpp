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

#include "catalog/formats/escape.hpp"
#include "catalog/formats/message_source.hpp"
#include "catalog/check/text_rules.hpp"
#include "tnlang/module/catalog.hpp"
#include "tnlang/commands/import.hpp"
#include "tnlang/commands/po_export.hpp"
#include "tnlang/module/compiled_contract.hpp"
#include "tnlang/errors.hpp"
#include "support/temporary_file.hpp"

namespace {

using namespace tnlang::cli;


// Parses a message source into label and text, and fails the running test if the parser reports
// anything. EXPECT is used because ASSERT needs a function returning void; the caller therefore
// still gets the texts that were read and must check the size itself if it relies on every label
// being there.
std::map<long, std::string> texts_of_source(std::string_view source, const std::string& name)
{
    std::ostringstream errors;
    tnlang::tools::catalog::Diagnostics diagnostics(errors);
    std::map<long, std::string> texts;
    // emplace keeps the first text of a label that comes twice, so a repeated label shows up as a
    // map smaller than expected.
    for (auto& message : tnlang::tools::catalog::parse_message_source(source, name, diagnostics))
        texts.emplace(message.label, std::move(message.text));
    EXPECT_EQ(diagnostics.count(), 0) << errors.str();
    return texts;
}

// A source that cannot be opened reads as empty bytes rather than stopping here; the size check at
// the start of the round trip test is what makes that visible.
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
    Catalog catalog;
    for (const auto& [label, text] : texts)
        catalog.texts.emplace(label, text);
    std::ostringstream out;
    PoExport what;
    what.filled = filled;
    what.module_path = "/lib/libtnlangJP.so.1";
    export_po(catalog, what, out);
    return out.str();
}

// What one import gave back: its return value, and what it wrote to each of its two streams, kept
// apart so that a test can demand that one of them is empty.
struct Imported {
    int status;
    std::string out;
    std::string errors;
};

// Runs the import with string streams in place of the terminal. When options name an output file,
// the text goes there and out stays empty.
Imported imported(const TemporaryFile& file, const ImportOptions& options = {})
{
    std::ostringstream out, errors;
    const int status = import_po(file.path(), out, errors, options);
    return {status, out.str(), errors.str()};
}

// The msgid line of label's current text, on one line.
std::string msgid_line(long label)
{
    // Parsed once and kept, because po_with asks for a msgid line for nearly every label each time
    // it builds a file. A label that the source lacks makes at() throw.
    static const auto texts = project_texts();
    // Escaping turns a newline in the text into a backslash and an n, so the msgid takes exactly
    // one line. The line arithmetic of context_line and of the expected messages depends on that.
    return "msgid \"" +
           tnlang::tools::catalog::escape(texts.at(label), tnlang::tools::catalog::Escaping::message_source) +
           "\"\n";
}

// entries with each "@MSGID@" line standing for the msgid line of the
// label of the msgctxt above it.
std::string with_msgids(std::string entries)
{
    // No label is known before the first msgctxt. An @MSGID@ line placed above it would look up -1
    // and throw, so entries must put msgctxt first.
    long label = -1;
    std::string done;
    std::istringstream lines(entries);
    for (std::string line; std::getline(lines, line);) {
        // rfind with position 0 tests whether the line starts with the keyword. The 9 skips the
        // seven letters, the space and the opening quote; atol then stops at the closing quote, so
        // msgctxt "130" gives 130.
        if (line.rfind("msgctxt \"", 0) == 0)
            label = std::atol(line.c_str() + 9);
        // getline removed the newline, so an ordinary line gets it back, while msgid_line brings
        // its own. One line in gives one line out, which keeps the line offsets in the tests
        // valid.
        done += line == "@MSGID@" ? msgid_line(label) : line + "\n";
    }
    return done;
}

TEST(PoImport, GivesBackEveryTextOfTheFilledExportExactly)
{
    const auto texts = project_texts();
    // Stops here if the source was not read completely; otherwise an empty or short map would go
    // round the trip and prove nothing.
    ASSERT_EQ(texts.size(), static_cast<std::size_t>(label_count));
    const TemporaryFile po("roundtrip.po", exported_po(texts, true));
    const Imported result = imported(po);
    ASSERT_EQ(result.status, 0) << result.errors;
    // The labels whose text is empty are not in the file, and not counted.
    const auto empty = std::count_if(texts.begin(), texts.end(), [](const auto& t) { return t.second.empty(); });
    // Compares the whole error stream, so a warning about any exported text would fail the test as
    // well as a wrong count.
    EXPECT_EQ(result.errors, std::to_string(texts.size() - static_cast<std::size_t>(empty)) +
                                 " translated messages.\n");
    const auto back = texts_of_source(result.out, "imported");
    // The sizes must agree before the loop, since at() throws for a label that did not come back.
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
    // A label whose source text is empty has nothing to translate and must come back empty, not as
    // the marker.
    for (const auto& [label, text] : texts_of_source(result.out, "imported"))
        EXPECT_EQ(text, texts.at(label).empty() ? "" : "<missing>") << "label " << label;
}

// An untranslated label's "<missing>" takes no argument, and the host's
// arguments for it go unused; the build must take it for every label, or
// no module could be built before every text with directives is done.
TEST(PoImport, TheMissingMarkerIsASoundTextForEveryLabel)
{
    const auto problems = [](long label, std::string_view text) {
        return tnlang::tools::catalog::text_problems(label, text, tnlang::tools::catalog::directives_of(text),
                                                     compiled_contract());
    };
    for (const long label : {130L, 1262L, 898L, 2L})
        EXPECT_TRUE(problems(label, "<missing>").empty()) << label;
    EXPECT_FALSE(problems(130, "<missing>.").empty());
    EXPECT_FALSE(problems(130, "<Missing>").empty());
}

// A PO file with an entry for every label from 0 to 1514 outside skip,
// followed by entries.
std::string po_with(const std::string& entries, long skip_first = 0, long skip_last = -1,
                    const std::string& language = "")
{
    // The header is one line, whatever the language.
    std::string po = "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n" +
                     (language.empty() ? "" : "Language: " + language + "\\n") + "\"\n";
    // The default range 0 to -1 skips nothing, because every label is greater than -1. A range of
    // 2 to 2 leaves out label 2 alone, so that entries can supply it without giving it twice. Each
    // label adds four lines: an empty one, msgctxt, msgid and msgstr.
    for (long label = first_label; label <= last_label; ++label)
        if (label < skip_first || label > skip_last)
            po += "\nmsgctxt \"" + std::to_string(label) + "\"\n" + msgid_line(label) + "msgstr \"\"\n";
    return po + with_msgids(entries);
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
    // Doubled backslashes put an escape sequence into the PO file, not the character itself. The
    // split row shows that adjacent strings are joined into one text, the fuzzy row that a fuzzy
    // msgstr is not used, and the row for label 66 that an empty source text does not become the
    // marker.
    const Row rows[] = {
        {"translated", 130, "@MSGID@\nmsgstr \"트랙 %d가 너무 짧습니다.\\n4초 이상\"\n",
         "130 \"트랙 %d가 너무 짧습니다.\\n4초 이상\""},
        {"split over lines", 130, "@MSGID@\nmsgstr \"\"\n\"트랙 %d\\n\"\n\"끝\"\n",
         "130 \"트랙 %d\\n끝\""},
        {"fuzzy", 130, "#, fuzzy, c-format\n@MSGID@\nmsgstr \"트랙 %d\"\n", "130 \"<missing>\""},
        {"untranslated", 130, "@MSGID@\nmsgstr \"\"\n", "130 \"<missing>\""},
        {"empty stays empty", 66, "msgid \"\"\nmsgstr \"\"\n", "66 \"\""},
        {"quotes and escapes", 2, "@MSGID@\nmsgstr \"\\\"a\\\"\\tb\\\\\"\n", "2 \"\\\"a\\\"\\tb\\\\\""},
    };
    for (const auto& row : rows) {
        const TemporaryFile po("row.po",
                               po_with("\nmsgctxt \"" + std::to_string(row.label) + "\"\n" + row.entry,
                                       row.label, row.label));
        const Imported result = imported(po);
        ASSERT_EQ(result.status, 0) << row.name << ": " << result.errors;
        // The newlines on both sides make this match a whole line of the output. Without the first
        // one, the row for label 2 could also match the end of a line for label 12.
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
        {"label given twice", "\nmsgctxt \"7\"\n@MSGID@\nmsgstr \"\"\n", 0, -1,
         {"+2: label 7: given twice", std::to_string(context_line(7)) + ": label 7: first given here"}},
        {"directives differ", "\nmsgctxt \"1262\"\n@MSGID@\nmsgstr \"%s (%d)\"\n", 1262, 1262,
         {"+4: label 1262: the text carries %s %d but the host passes %s %ld %ld"}},
        {"a directive where none is passed", "\nmsgctxt \"2\"\n@MSGID@\nmsgstr \"%s\"\n", 2, 2,
         {"+4: label 2: the text carries %s but the host passes none"}},
        {"not UTF-8", "\n#. caf\xe9\nmsgctxt \"2\"\n@MSGID@\nmsgstr \"\"\n", 2, 2,
         {"+2: label 2: the file is not UTF-8 (byte 7 of the line): save it as UTF-8"}},
        {"a NUL byte", "\nmsgctxt \"2\"\n@MSGID@\nmsgstr \"a\\0b\"\n", 2, 2,
         {"+4: label 2: the text holds a NUL byte: the host's text would end there"}},
        {"a byte-order mark", "\nmsgctxt \"2\"\n@MSGID@\nmsgstr \"\xEF\xBB\xBFx\"\n", 2, 2,
         {"+4: label 2: the text starts with a byte-order mark"}},
        // A control is refused however the PO file writes it.
        {"ESC raw", "\nmsgctxt \"2\"\n@MSGID@\nmsgstr \"\x1b[2J\"\n", 2, 2,
         {"+4: label 2: the text holds the control character U+001B (ESC): " + no_control}},
        {"ESC as octal", "\nmsgctxt \"2\"\n@MSGID@\nmsgstr \"\\033[2J\"\n", 2, 2,
         {"+4: label 2: the text holds the control character U+001B (ESC): " + no_control}},
        {"ESC as hex", "\nmsgctxt \"2\"\n@MSGID@\nmsgstr \"\\x1b[2J\"\n", 2, 2,
         {"+4: label 2: the text holds the control character U+001B (ESC): " + no_control}},
        {"DEL", "\nmsgctxt \"2\"\n@MSGID@\nmsgstr \"x\\177\"\n", 2, 2,
         {"+4: label 2: the text holds the control character U+007F (DEL): " + no_control}},
        {"a C1 control", "\nmsgctxt \"2\"\n@MSGID@\nmsgstr \"\\302\\2332J\"\n", 2, 2,
         {"+4: label 2: the text holds the control character U+009B (CSI): " + no_control}},
        {"two controls", "\nmsgctxt \"2\"\n@MSGID@\nmsgstr \"a\\rb\\ac\\r\"\n", 2, 2,
         {"+4: label 2: the text holds the control character U+000D (CR): " + no_control,
          "+4: label 2: the text holds the control character U+0007 (BEL): " + no_control}},
        {"msgctxt with leading zeros", "\nmsgctxt \"005\"\nmsgid \"x\"\nmsgstr \"\"\n", 0, -1,
         {"+2: msgctxt \"005\" is label 5 written with leading zeros: write it as \"5\", as the export does"}},
        {"msgctxt not a number", "\nmsgctxt \"twelve\"\nmsgid \"x\"\nmsgstr \"\"\n", 0, -1,
         {"+2: msgctxt \"twelve\" is no label number"}},
        {"no msgctxt", "\nmsgid \"x\"\nmsgstr \"\"\n", 0, -1,
         {"+2: an entry without msgctxt: each entry names its label in msgctxt"}},
        {"plural forms", "\nmsgctxt \"2\"\n@MSGID@\nmsgid_plural \"y\"\nmsgstr[0] \"\"\n", 2, 2,
         {"+2: label 2: has plural forms, which the host's texts do not have"}},
        {"a line break at the end of msgid only", "\nmsgctxt \"130\"\n@MSGID@\nmsgstr \"트랙 %d\\n\"\n", 130, 130,
         {"+4: label 130: the msgid does not end with \\n but the msgstr does"}},
        {"a line break at the start of msgstr only", "\nmsgctxt \"130\"\n@MSGID@\nmsgstr \"\\n트랙 %d\"\n", 130, 130,
         {"+4: label 130: the msgid does not begin with \\n but the msgstr does"}},
        {"Japanese keeps every directive of the contract",
         "\nmsgctxt \"1120\"\n@MSGID@\nmsgstr \"리드인 (섹터 %ld)\"\n", 1120, 1120,
         {"+4: label 1120: the text carries %ld but the host passes %ld %2)"}},
        {"a line that is no PO", "\nmsgctxt \"7\"\n@MSGID@\nmsgtext \"\"\n", 7, 7,
         {"+4: expected a keyword (msgctxt, msgid, msgstr), a quoted string or a comment"}},
        {"a string that is no PO string", "\nmsgid x\nmsgstr \"\"\n", 0, -1,
         {"+2: expected a quoted string"}},
        // Each entry's problems in file order, its own and the check's.
        {"several entries",
         "\nmsgctxt \"2\"\n@MSGID@\nmsgstr \"%s\"\n\nmsgid \"x\"\nmsgstr \"\"\n"
         "\nmsgctxt \"130\"\n@MSGID@\nmsgstr \"트랙\\n\"\n\nmsgctxt \"2\"\n@MSGID@\nmsgstr \"\"\n",
         2, 130,
         {"+4: label 2: the text carries %s but the host passes none",
          "+6: an entry without msgctxt: each entry names its label in msgctxt",
          "+11: label 130: the msgid does not end with \\n but the msgstr does",
          "+11: label 130: the text carries none but the host passes %d",
          "+13: label 2: given twice", "+2: label 2: first given here"}},
    };
    for (const auto& row : rows) {
        const std::string before = po_with("", row.skip_first, row.skip_last);
        const int last_before = static_cast<int>(std::count(before.begin(), before.end(), '\n'));
        const TemporaryFile po("refused.po", before + with_msgids(row.entries));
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
    // import_po throws here instead of returning a status, so the helper that collects a result is
    // not used.
    EXPECT_THROW(import_po("no/such/file.po", out, errors), UsageError);
}

} // namespace

namespace {

// The lines of po_with's file that skips label, before its entries.
int lines_before_entries(long label, const std::string& language)
{
    // Builds the same file with no entries and counts its lines. The language and the skipped
    // label must match those of the file under test, or the offsets added to the result would not
    // fit.
    const std::string before = po_with("", label, label, language);
    return static_cast<int>(std::count(before.begin(), before.end(), '\n'));
}

// The text that the message source out gives label.
std::string imported_text(const std::string& out, long label)
{
    // A label that the output does not contain makes at() throw, which fails the test.
    return texts_of_source(out, "imported").at(label);
}

// A pseudo-directive (%で, %2), %f) reads no argument: it is part of the
// Japanese text, and a translation into another language may leave it out,
// while the directives that read an argument still bind it.
TEST(PoImport, BindsAnotherLanguageOnlyToTheDirectivesThatReadAnArgument)
{
    struct Row {
        const char* name;
        long label;
        const char* translation; // the msgstr as it stands in the PO file
        bool accepted;
    };
    // Label 898 needs three %d: the row with only two is refused, while leaving out or keeping %で
    // makes no difference. For 1120 the number of directives is right in the last row, but %d does
    // not fit the %ld that the host passes.
    const Row rows[] = {
        {"898 without %で", 898, "%d배속 기록 중 버퍼 잔량 %d%%에서 %d회 Burnproof가 작동했습니다.", true},
        {"1120 without %2)", 1120, "리드인 읽는 중 (섹터 %ld).", true},
        {"160 without %f", 160, "DVD-Video 파일 %s의 프레임 속도는 지원되지 않습니다.", true},
        {"898 keeping %で", 898, "%d배속 %d%%%で%d회", true},
        {"898 without an argument", 898, "%d배속 %d%% 작동", false},
        {"1120 with %d for %ld", 1120, "리드인 (섹터 %d)", false},
    };
    for (const auto& row : rows) {
        const std::string entry = "\nmsgctxt \"" + std::to_string(row.label) + "\"\n@MSGID@\nmsgstr \"" +
                                  row.translation + "\"\n";
        // The language "ko" in the header is what relaxes the rule. The table of refusals has a
        // text for 1120 that also lacks %2), and without a language in the header it is refused.
        const TemporaryFile po("korean.po", po_with(entry, row.label, row.label, "ko"));
        const Imported result = imported(po);
        EXPECT_EQ(result.status, row.accepted ? 0 : exit_failure) << row.name << ": " << result.errors;
        if (row.accepted) {
            // Leaving out a pseudo-directive, or keeping one that the label's own text has, must
            // not even cause a warning.
            EXPECT_EQ(result.errors.find("warning"), std::string::npos) << row.name << ": " << result.errors;
        }
    }
}

// In another language, a directive the engine does not know is a warning
// that shows what the reader gets: the engine drops the '%' and what it
// parsed.
TEST(PoImport, WarnsOfAStrayDirectiveWithWhatTheReaderSees)
{
    // Only %d reads an argument, and it satisfies the host's contract for label 130, so the import
    // succeeds. The other three percent signs each lead to a warning of their own.
    const std::string entry = "\nmsgctxt \"130\"\n@MSGID@\nmsgstr \"트랙 %d%가 50%, 짧음 %3)\"\n";
    const TemporaryFile po("stray.po", po_with(entry, 130, 130, "ko"));
    const Imported result = imported(po);
    ASSERT_EQ(result.status, 0) << result.errors;
    const std::string at = po.path() + ":" + std::to_string(lines_before_entries(130, "ko") + 4) +
                           ": label 130: warning: ";
    EXPECT_NE(result.errors.find(at + "\"%가\" is no directive of the module's engine: it drops \"%\" and "
                                      "the reader sees \"가\"\n"),
              std::string::npos)
        << result.errors;
    EXPECT_NE(result.errors.find(at + "\"%,\" is no directive of the module's engine: it drops \"%\" and "
                                      "the reader sees \",\"\n"),
              std::string::npos)
        << result.errors;
    // The number in the directive counts as a width: for %3) the reader is expected to see three
    // spaces and then the bracket.
    EXPECT_NE(result.errors.find(at + "\"%3)\" is no directive of the module's engine: it drops \"%3\" and "
                                      "the reader sees \"   )\"\n"),
              std::string::npos)
        << result.errors;
    // The warnings change nothing in the text; the stray directives are written out as the
    // translator left them.
    EXPECT_EQ(imported_text(result.out, 130), "트랙 %d%가 50%, 짧음 %3)");
}

// What msgattrib --translated leaves, or Weblate while work goes on: labels
// without an entry, untranslated and fuzzy entries.
TEST(PoImport, TakesAPartialTranslationAndCountsWhatIsLeft)
{
    const auto texts = project_texts();
    std::string po = po_with("", 0, -1);
    // Only 130 translated, 2 fuzzy, 7 untranslated; no other entry.
    po = "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n"
         "\nmsgctxt \"130\"\n" + msgid_line(130) + "msgstr \"트랙 %d\\n짧음\"\n"
         "\n#, fuzzy\nmsgctxt \"2\"\n" + msgid_line(2) + "msgstr \"명령\"\n"
         "\nmsgctxt \"7\"\n" + msgid_line(7) + "msgstr \"\"\n";
    const TemporaryFile file("partial.po", po);
    const auto empty = static_cast<std::size_t>(
        std::count_if(texts.begin(), texts.end(), [](const auto& t) { return t.second.empty(); }));
    // Pins the number of empty texts in the source, which the expected counts below leave out. A
    // source with another number of them needs this line changed.
    ASSERT_EQ(empty, 6u);
    // Of 1515 labels, 6 are empty, 130 is translated and 2 is fuzzy, which leaves 1507. Label 7,
    // with its empty msgstr, counts the same as the labels that have no entry at all.
    const std::string untranslated = std::to_string(texts.size() - empty - 2);

    const Imported missing = imported(file);
    ASSERT_EQ(missing.status, 0) << missing.errors;
    EXPECT_EQ(missing.errors, "1 translated message, 1 fuzzy translation, " + untranslated +
                                  " untranslated messages.\n");
    const auto by_marker = texts_of_source(missing.out, "imported");
    // The output must hold every label, although the file has entries for three only.
    ASSERT_EQ(by_marker.size(), texts.size());
    ImportOptions source;
    // With this option an unfinished label gets its source text instead of the marker.
    source.untranslated = Untranslated::source;
    const Imported shown = imported(file, source);
    ASSERT_EQ(shown.status, 0) << shown.errors;
    const auto by_source = texts_of_source(shown.out, "imported");
    for (const auto& [label, text] : texts) {
        const std::string expected = label == 130 ? "트랙 %d\n짧음" : text;
        // The empty labels stay empty, never <missing>.
        EXPECT_EQ(by_marker.at(label), label == 130 || text.empty() ? expected : "<missing>") << label;
        // This covers label 2 as well: its fuzzy msgstr must not appear, so the source text is
        // expected there.
        EXPECT_EQ(by_source.at(label), expected) << label;
    }
}

TEST(PoImport, WarnsOfATranslationOfAnOlderText)
{
    const std::string entry = "\nmsgctxt \"130\"\nmsgid \"트랙 %d는 짧습니다.\"\nmsgstr \"트랙 %d\"\n";
    const TemporaryFile po("older.po", po_with(entry, 130, 130));
    const Imported result = imported(po);
    ASSERT_EQ(result.status, 0) << result.errors;
    // Only the first line is compared, since the message counts follow the warning. The warning
    // points to the msgctxt line, +2, and the translation is still accepted because its directives
    // fit.
    EXPECT_EQ(result.errors.substr(0, result.errors.find('\n')),
              po.path() + ":" + std::to_string(lines_before_entries(130, "") + 2) +
                  ": label 130: warning: the msgid is not the label's current text: this translates "
                  "an older text (msgmerge the file with a new template)");
}

// msgmerge moves a translation whose text left the template into an
// obsolete entry, which import leaves out: each label that is left without
// its translation for it is named.
TEST(PoImport, WarnsOfATranslationLeftOnlyInAnObsoleteEntry)
{
    const std::string obsolete = "\n#~ msgctxt \"130\"\n#~ msgid \"트랙 %d는 짧습니다.\"\n#~ msgstr \"트랙 %d\"\n";
    const std::string warning =
        ": label 130: warning: a translation stands only in this obsolete (#~) entry, which is not "
        "imported: if it still fits the label's current text, move it into the label's entry\n";
    const struct {
        const char* name;
        std::string entries; // after every label's but 130's
        int obsolete_line;  // of the obsolete msgctxt after entries; 0: no warning
        const char* text;   // what 130 gets
    } rows[] = {
        {"untranslated", "\nmsgctxt \"130\"\n@MSGID@\nmsgstr \"\"\n" + obsolete, 6, "<missing>"},
        {"no live entry", obsolete, 2, "<missing>"},
        {"fuzzy keeps its own", "\n#, fuzzy\nmsgctxt \"130\"\n@MSGID@\nmsgstr \"트랙\"\n" + obsolete, 0,
         "<missing>"},
        {"translated", "\nmsgctxt \"130\"\n@MSGID@\nmsgstr \"트랙 %d\\n짧음\"\n" + obsolete, 0,
         "트랙 %d\n짧음"},
        {"obsolete and untranslated", "\n#~ msgctxt \"130\"\n#~ msgid \"x\"\n#~ msgstr \"\"\n", 0,
         "<missing>"},
    };
    for (const auto& row : rows) {
        const TemporaryFile po("obsolete.po", po_with(row.entries, 130, 130));
        const Imported result = imported(po);
        ASSERT_EQ(result.status, 0) << row.name << ": " << result.errors;
        const std::string first = result.errors.substr(0, result.errors.find('\n') + 1);
        if (row.obsolete_line == 0)
            EXPECT_EQ(first.find("warning"), std::string::npos) << row.name << ": " << result.errors;
        else
            EXPECT_EQ(first, po.path() + ":" +
                                 std::to_string(lines_before_entries(130, "") + row.obsolete_line) + warning)
                << row.name;
        EXPECT_EQ(imported_text(result.out, 130), row.text) << row.name;
    }
}

// A file that cannot be opened gives an empty string, which the comparisons in the test below
// would not accept.
std::string file_bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// -o FILE: written whole on success; a refused import leaves it as it was.
TEST(PoImport, ReplacesTheOutputFileOnlyWhenTheImportSucceeds)
{
    const TemporaryFile output("ko.msg", "the translator's file\n");
    ImportOptions options;
    options.output = output.path();
    // The %s is refused because the host passes nothing for label 2. The output file already has
    // contents at this point, so the check below can tell an untouched file from one that was
    // emptied or replaced.
    const TemporaryFile refused("refused.po", po_with("\nmsgctxt \"2\"\n@MSGID@\nmsgstr \"%s\"\n", 2, 2));
    const Imported failed = imported(refused, options);
    EXPECT_EQ(failed.status, exit_failure);
    EXPECT_EQ(file_bytes(output.path()), "the translator's file\n");

    const TemporaryFile good("good.po", po_with(""));
    const Imported done = imported(good, options);
    ASSERT_EQ(done.status, 0) << done.errors;
    EXPECT_EQ(done.out, "");
    // No entry in good.po is translated, so finding the marker for 130 shows that the new text has
    // replaced the old contents.
    EXPECT_EQ(imported_text(file_bytes(output.path()), 130), "<missing>");
}

} // namespace

namespace {

// Whether a label has nothing to translate is the source's to say: an
// entry with an empty msgid for a label with a text is no reason to give
// the label the empty text.
TEST(PoImport, AnEmptyMsgidDoesNotEmptyALabelThatHasAText)
{
    // Label 66 in the table of accepted entries has the same empty msgid and msgstr and stays
    // empty, because its source text is empty. Label 130 has a text, so the same entry must count
    // as untranslated.
    const TemporaryFile po("empty_msgid.po", po_with("\nmsgctxt \"130\"\nmsgid \"\"\nmsgstr \"\"\n", 130, 130));
    const Imported result = imported(po);
    ASSERT_EQ(result.status, 0) << result.errors;
    EXPECT_EQ(texts_of_source(result.out, "imported").at(130), "<missing>");
}

} // namespace
