// The pieces of tnlang's PO export and import on their own: which texts a
// C format reader takes as the engine does, PO strings, the PO reader and
// the label subjects and the fixed texts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <random>
#include <sstream>
#include <vector>
#include <string>

#include "catalog/formats/c_format.hpp"
#include "catalog/formats/contract.hpp"
#include "catalog/formats/fixed_texts.hpp"
#include "catalog/formats/label_subjects.hpp"
#include "catalog/formats/message_source.hpp"
#include "catalog/formats/po_reader.hpp"
#include "catalog/formats/po_string.hpp"
#include "catalog/io/file.hpp"

namespace {

using namespace tnlang::tools::catalog;

// Alike means more than taking the same number of arguments: the rows also refuse a text that the
// two readers would show differently, such as "%m", which glibc replaces by the errno text without
// taking an argument.
TEST(CFormat, FlagsOnlyTextsThatACReaderTakesAsTheEngineDoes)
{
    struct Row {
        const char* text;
        bool alike;
    };
    const Row rows[] = {
        {"", true},
        {"使用できるコマンド", true},
        {"トラック%dは短すぎます。", true},
        {"%s\n(%ld <= value <= %ld)", true},
        {"%.8Xh %02.2d %-4u %#x %6ld", true},
        {"%S and %c", true},          // one argument each, whatever its width
        {"100%% done", true},
        {"残量%d%で%d回", false},     // 898: "%で" is no C directive
        {"(%ld%2)", false},           // 1120: "%2)" neither
        {"%s %f", false},             // C reads a double, the engine none
        {"%ws", false},               // the engine's size letter w
        {"% d", false},               // C's blank flag, which the engine lacks
        {"%+d", false},
        {"%*d", false},               // C takes the width as an argument
        {"%1$s", false},              // numbered arguments
        {"%lld", false},              // the engine stops at the second l
        {"%m", false},                // glibc's errno text; the engine shows "m"
        {"ends in %", false},
    };
    // EXPECT lets the remaining rows run after a mismatch, and the streamed text tells which row
    // it was.
    for (const auto& row : rows)
        EXPECT_EQ(reads_as_c_format(row.text), row.alike) << row.text;
}

// A newline anywhere but at the end moves the text below an empty first string, with one quoted
// line per line of text. "ends\n" therefore stays beside the keyword, while "one\ntwo" takes three
// lines. Bytes such as 0x01 and 0xFF come out as three-digit octal escapes.
TEST(PoString, WritesOneQuotedLinePerLineOfText)
{
    struct Row {
        const char* text;
        // The whole output, with the keyword and the final newline.
        const char* written;
    };
    const Row rows[] = {
        {"", "msgid \"\"\n"},
        {"a \"b\" \\ \t", "msgid \"a \\\"b\\\" \\\\ \\t\"\n"},
        {"ends\n", "msgid \"ends\\n\"\n"},
        {"one\ntwo", "msgid \"\"\n\"one\\n\"\n\"two\"\n"},
        {"\n\nthree\n", "msgid \"\"\n\"\\n\"\n\"\\n\"\n\"three\\n\"\n"},
        {"\x01\xff", "msgid \"\\001\\377\"\n"},
    };
    for (const auto& row : rows) {
        // A fresh stream for each row, since write_po_string appends to what the stream already
        // holds.
        std::ostringstream out;
        write_po_string(out, "msgid", row.text);
        EXPECT_EQ(out.str(), row.written) << row.text;
    }
}

// Laid out as gettext's msgcat lays the same strings out (each row's
// "written" is msgcat's output), so that msgcat leaves an export as it is:
// 79 columns, a Japanese or Korean text broken between its characters, an
// English one at a space, never inside an escape nor, in a c-format
// string, inside a directive; a word longer than a line stands alone.
TEST(PoString, WrapsAsGettextsToolsDo)
{
    struct Row {
        const char* keyword;
        const char* text;
        // Selects the rule that a line break may not fall inside a directive; it goes to
        // write_po_string as the last argument.
        bool c_format;
        const char* written;
    };
    // Widths count the quotes, and a wide character takes two columns. In the first row the first
    // line has 76 columns of text and 2 quotes, 78 in all; one more wide character would make 80,
    // so the break comes there. The second row has the same 76 columns alone, but behind msgid and
    // its blank they would reach 84, so the text moves below an empty string. The "Session" row
    // and the Korean one fill exactly 79, the Korean one by breaking inside a word.
    const Row rows[] = {
        {"msgid", "ファームウェア%sはサポートされていません。ファームウェアを更新してください。もう一度", true,
         "msgid \"\"\n\"ファームウェア%sはサポートされていません。ファームウェアを更新してください。\"\n"
         "\"もう一度\"\n"},
        {"msgid", "ファームウェア%sはサポートされていません。ファームウェアを更新してください。", true,
         "msgid \"\"\n\"ファームウェア%sはサポートされていません。ファームウェアを更新してください。\"\n"},
        {"msgid", "Session %2d: track %2d:   start %.2d-%.2d-%.2d (LBN %6ld), %s, size %6ld and more words", true,
         "msgid \"\"\n\"Session %2d: track %2d:   start %.2d-%.2d-%.2d (LBN %6ld), %s, size %6ld and \"\n"
         "\"more words\"\n"},
        {"msgstr", "トラック%dのサイズがセクタサイズの倍数ではありません (image file %s, Offset %-20s bytes)", true,
         "msgstr \"\"\n\"トラック%dのサイズがセクタサイズの倍数ではありません (image file %s, Offset \"\n"
         "\"%-20s bytes)\"\n"},
        {"msgid", "a\"quoted\"\tword xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx end", false,
         "msgid \"\"\n\"a\\\"quoted\\\"\\tword \"\n"
         "\"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx \"\n"
         "\"end\"\n"},
        {"msgstr", "트랙 %d이(가) 너무 짧습니다. 4초(300섹터) 이상으로 하십시오. 트랙 %d이(가) 너무 짧습니다.\n두 번째 줄", true,
         "msgstr \"\"\n\"트랙 %d이(가) 너무 짧습니다. 4초(300섹터) 이상으로 하십시오. 트랙 %d이(가) 너\"\n"
         "\"무 짧습니다.\\n\"\n\"두 번째 줄\"\n"},
    };
    for (const auto& row : rows) {
        std::ostringstream out;
        write_po_string(out, row.keyword, row.text, row.c_format);
        EXPECT_EQ(out.str(), row.written) << row.text;
    }
}

// gettext's msgcat as the oracle over many strings of the kinds translators
// write: Latin, Japanese and Korean words, their punctuation, directives,
// escapes.  msgcat lays out a file as gettext writes it; a file of our
// strings must come back from it byte for byte.
TEST(PoString, MsgcatLeavesManyStringsAsTheyAreWritten)
{
    // system() gives 0 only when the shell found msgcat and it succeeded; on a machine without
    // gettext the test is skipped, not failed.
    if (std::system("msgcat --version >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "msgcat is not installed (Debian package gettext)";
    // The pieces are joined with no separator, so break positions also arise where two of them
    // meet: a directive beside a wide character, closing punctuation after a word, runs of blanks,
    // or an escape such as \t at the edge of a line.
    const std::vector<std::string> words = {
        "track", "%d", "%s", "%-20s", "%#x", "%.8X", "%ld", "%%", "bytes", "(1-%d)", "\t", "\"x\"",
        "トラック", "書き込み中", "セクタ", "、", "。", "（", "）", "「", "」", "ー", "ッ", "！",
        "트랙이", "한국어", "너무", "짧습니다.", "é", "—", "…", "“", "”", "\u3000", "50%,", "a/b",
        "$1", "+3", "-5", "9:30", "x-y", " ", "  ", "\n"};
    // The seed is fixed and the standard defines the sequence of mt19937, so each run builds the
    // same 600 entries and a failure can be repeated. Taking remainders keeps that true across
    // standard libraries, which the distribution classes would not.
    std::mt19937 random(20);
    std::ostringstream po;
    // The entry with the empty msgid is the PO header. Its charset tells msgcat to read the bytes
    // that follow as UTF-8, without which it could not measure or break the Japanese and Korean
    // words.
    write_po_string(po, "msgid", "");
    write_po_string(po, "msgstr", "Content-Type: text/plain; charset=UTF-8\n");
    for (int entry = 0; entry < 600; ++entry) {
        std::string text;
        // 5 to 44 pieces, so that short texts that stay on one line occur as well as texts that
        // need several breaks. No piece is empty, so no text can be empty like the header's msgid.
        const int count = 5 + static_cast<int>(random() % 40);
        for (int i = 0; i < count; ++i)
            text += words[random() % words.size()];
        // Even entries are c-format. The "#," line tells msgcat and the argument tells
        // write_po_string; the two must agree, or the tools would follow different rules about
        // breaking directives.
        const bool c_format = entry % 2 == 0;
        // The entry number as msgctxt keeps entries distinct even if the same text were drawn
        // twice, since PO entries are identified by context and msgid together.
        po << "\n" << (c_format ? "#, c-format\n" : "") << "msgctxt \"" << entry << "\"\n";
        write_po_string(po, "msgid", text, c_format);
        // The same text again behind a keyword that is one column longer, which shifts the length
        // at which a text no longer fits beside its keyword.
        write_po_string(po, "msgstr", text, c_format);
    }
    const std::string dir = testing::TempDir();
    const std::string written = dir + "/wrap_oracle.po", again = dir + "/wrap_oracle_msgcat.po";
    replace_file(written, po.str());
    // A failed msgcat ends the test here, before a missing or left-over output file could be
    // compared.
    ASSERT_EQ(std::system(("msgcat '" + written + "' -o '" + again + "'").c_str()), 0);
    const std::string back = read_file(again);
    // Not an ASSERT, because the test must go on to the diff below when the files differ.
    EXPECT_EQ(back, po.str());
    if (back != po.str()) { // the first entry that differs, for the reader
        // The status is of no use: in a pipeline it is that of head, and the comparison above has
        // already failed the test.
        [[maybe_unused]] const int shown =
            std::system(("diff '" + written + "' '" + again + "' | head -20").c_str());
    }
}

// Octal escapes take at most three digits and hex escapes at most two, unlike C, where a hex
// escape runs on: \1012 gives "A2" and \x4142 gives "A42". \777 is 511, more than a byte holds,
// and is refused.
TEST(PoString, ReadsEveryEscapeAndRefusesWhatIsNoString)
{
    struct Row {
        const char* quoted;
        const char* text; // nullptr: refused
        // What follows the closing quote when the string is read, or the error message when text
        // is nullptr.
        const char* rest_or_error;
    };
    const Row rows[] = {
        {"\"\"", "", ""},
        {"\"a\\n\\t\\r\\a\\b\\f\\v\\\\\\\"\\'\\?\" tail", "a\n\t\r\a\b\f\v\\\"'?", " tail"},
        {"\"\\101\\1012\\x41\\x4142\"", "AA2AA42", ""},
        {"\"トラック\"", "トラック", ""},
        {"\"open", nullptr, "the string has no closing quote on its line"},
        {"\"ends in \\", nullptr, "the string has no closing quote on its line"},
        {"\"\\q\"", nullptr, "unknown escape \"\\q\""},
        {"\"\\x\"", nullptr, "\\x without hex digits"},
        {"\"\\777\"", nullptr, "octal escape out of range"},
    };
    for (const auto& row : rows) {
        // Declared inside the loop so that no rest or error of an earlier row can satisfy a later
        // one.
        std::string_view rest;
        std::string error;
        const auto text = read_po_string(row.quoted, &rest, &error);
        if (row.text == nullptr) {
            EXPECT_FALSE(text) << row.quoted;
            EXPECT_EQ(error, row.rest_or_error) << row.quoted;
        } else {
            // Must stop the test when nothing was read, because the next line dereferences text.
            ASSERT_TRUE(text) << row.quoted << ": " << error;
            EXPECT_EQ(*text, row.text) << row.quoted;
            EXPECT_EQ(rest, row.rest_or_error) << row.quoted;
        }
    }
}

// One input holds many layouts, and the line numbers expected below count its lines from 1, each
// literal being one line. A line added or removed in the middle shifts every number after it.
TEST(PoReader, ReadsEntriesAsGettextsToolsWriteThem)
{
    const PoFile file = read_po(
        "# translator comment\n"
        "msgid \"\"\n"
        "msgstr \"\"\n"
        "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
        "\n"
        "#. Labels 112 to 130\n"
        "#, c-format, fuzzy\n"
        "msgctxt \"130\"\n"
        "msgid \"\"\n"
        "\"トラック%dは\\n\"\n"
        "\"短すぎます。\"\n"
        "msgstr \"트랙 %d\"\r\n"
        "#, no-c-format\n"            // a comment after msgstr begins an entry
        "msgctxt \"898\"\n"
        "msgid \"a\"\n"
        "msgstr \"b\"\n"
        "msgctxt \"2\"\n"             // so does msgctxt
        "msgid \"c\"\n"
        "msgstr \"\"\n"
        "\n"
        "#~ msgctxt \"3\"\n"
        "#~ msgid \"gone\"\n"
        "#~ msgstr \"weg\"\n"
        "\n"
        "#, fuzzy\n"
        "#~| msgid \"older\"\n"
        "#~ msgctxt \"4\"\n"
        "#~ msgid \"\"\n"
        "#~ \"also \"\n"
        "#~ \"gone\"\n"
        "#~ msgstr \"auch\"\n"
        "#~ msgctxt \"5\"\n"          // no blank line between two obsolete entries
        "#~ msgid \"x\"\n"
        "#~ what no tool writes\n"     // no problem: an obsolete entry is not imported
        "#~ msgstr \"y\"\n"
        "msgid \"one\"\n"
        "msgid_plural \"many\"\n"
        "msgstr[0] \"x\"\n");
    // Empty although one obsolete entry holds a line that no tool writes; that fault only shows in
    // the entry's broken mark, checked at the end.
    EXPECT_TRUE(file.problems.empty());
    // The header, 130, 898, 2 and the plural entry; the three behind "#~" are not counted here.
    ASSERT_EQ(file.entries.size(), 5u);
    // The header has no msgctxt line, so its context is absent, which differs from an empty one.
    EXPECT_FALSE(file.entries[0].context);
    EXPECT_EQ(*file.entries[0].translation, "Content-Type: text/plain; charset=UTF-8\n");

    const PoEntry& e = file.entries[1];
    EXPECT_EQ(e.line, 8);
    EXPECT_EQ(*e.context, "130");
    // Joined from the empty string beside msgid and the two quoted lines below it, with the \n
    // escape decoded.
    EXPECT_EQ(e.id, "トラック%dは\n短すぎます。");
    // This line ends in \r\n, and the carriage return must neither reach the text nor count as a
    // character after the closing quote.
    EXPECT_EQ(*e.translation, "트랙 %d");
    EXPECT_EQ(e.translation_line, 12);
    // Both flags stand in a single "#," comment, separated by a comma.
    EXPECT_TRUE(e.has_flag("fuzzy"));
    EXPECT_TRUE(e.has_flag("c-format"));

    EXPECT_EQ(*file.entries[2].context, "898");
    // The flag comment follows the msgstr of 130 without a blank line, yet belongs to 898; and the
    // fuzzy flag of 130 must not carry over.
    EXPECT_TRUE(file.entries[2].has_flag("no-c-format"));
    EXPECT_FALSE(file.entries[2].has_flag("fuzzy"));
    EXPECT_EQ(*file.entries[3].context, "2");
    // An empty msgstr is a translation that is present and empty, not a missing one.
    EXPECT_EQ(*file.entries[3].translation, "");
    // A plural entry is marked as such and raises no problem, although it has msgstr[0] in place
    // of msgstr.
    EXPECT_TRUE(file.entries[4].plural);
    EXPECT_EQ(file.entries[4].line, 36);

    // Obsolete entries apart, as they stand behind "#~".
    ASSERT_EQ(file.obsolete.size(), 3u);
    EXPECT_EQ(*file.obsolete[0].context, "3");
    EXPECT_EQ(*file.obsolete[0].translation, "weg");
    EXPECT_EQ(file.obsolete[0].line, 21);
    EXPECT_EQ(*file.obsolete[1].context, "4");
    // Continuation lines behind "#~" are joined as in a live entry, and the "#~|" line with the
    // older msgid does not get into id.
    EXPECT_EQ(file.obsolete[1].id, "also gone");
    EXPECT_EQ(*file.obsolete[1].translation, "auch");
    // The flag line itself has no "#~" in front, but still goes to the obsolete entry that follows
    // it.
    EXPECT_TRUE(file.obsolete[1].has_flag("fuzzy"));
    EXPECT_EQ(*file.obsolete[2].context, "5");
    EXPECT_TRUE(file.obsolete[2].broken);
}

// msgmerge --previous keeps the old source text of a fuzzy entry behind "#|",
// for a reviewer to see what changed.
TEST(PoReader, KeepsThePreviousSourceOfAFuzzyEntry)
{
    // The "#|" lines mirror an entry's own keywords, so the reader must keep them apart from the
    // live msgctxt and msgid below them.
    const PoFile file = read_po("#, fuzzy\n"
                                "#| msgctxt \"7\"\n"
                                "#| msgid \"\"\n"
                                "#| \"old \"\n"
                                "#| \"text\"\n"
                                "msgctxt \"7\"\n"
                                "msgid \"new text\"\n"
                                "msgstr \"x\"\n"
                                "\n"
                                "msgctxt \"8\"\n"
                                "msgid \"a\"\n"
                                "msgstr \"b\"\n");
    EXPECT_TRUE(file.problems.empty());
    ASSERT_EQ(file.entries.size(), 2u);
    // Two continuation lines joined behind an empty first string; the previous msgctxt is not part
    // of it.
    EXPECT_EQ(file.entries[0].previous_id, "old text");
    EXPECT_EQ(file.entries[0].id, "new text");
    // The previous text must not leak into the next entry, which has none.
    EXPECT_FALSE(file.entries[1].previous_id);
}

// Each input has one fault and must give exactly one problem, so a bad line may not set off
// further reports: after the unclosed msgid, for example, the msgstr below it must not be reported
// as lacking a msgid.
TEST(PoReader, ReportsEachBadLineByNumber)
{
    struct Row {
        const char* bytes;
        int line;
        const char* what;
    };
    const Row rows[] = {
        {"msgctxt \"1\"\nmsgid \"a\"\n\n", 1, "msgid without msgstr"},
        {"msgctxt \"1\"\nmsgstr \"a\"\n", 2, "msgstr without msgid"},
        {"msgid \"a\"\nmsgstr \"b\"\nmsgstr \"c\"\n", 3, "a second msgstr in one entry"},
        {"\n\"stray\"\n", 2, "a quoted string that continues no msgctxt, msgid or msgstr"},
        {"msgid \"a\" x\nmsgstr \"\"\n", 1, "unexpected characters after the closing quote"},
        {"msgid a\nmsgstr \"\"\n", 1, "expected a quoted string"},
        {"msgid \"a\nmsgstr \"\"\n", 1, "the string has no closing quote on its line"},
        {"msgid \"a\"\nmsgtext \"b\"\n", 2,
         "expected a keyword (msgctxt, msgid, msgstr), a quoted string or a comment"},
    };
    for (const auto& row : rows) {
        const PoFile file = read_po(row.bytes);
        EXPECT_FALSE(file.not_utf8) << row.bytes;
        // Guards the access to problems[0] below.
        ASSERT_EQ(file.problems.size(), 1u) << row.bytes;
        EXPECT_EQ(file.problems[0].line, row.line) << row.bytes;
        EXPECT_EQ(file.problems[0].what, row.what) << row.bytes;
    }
}

TEST(PoReader, NamesTheFirstByteThatIsNotUtf8AndStillReadsTheEntries)
{
    // The byte position in the messages counts from 1 within the line. In the first row, msgstr, a
    // blank, the quote and "b" take 9 bytes, so 0xFF is byte 10. For a bad sequence of several
    // bytes the first one is named: ED A0 80 encodes a surrogate, which UTF-8 forbids, and starts
    // at byte 8. The byte-order mark is valid UTF-8 but is reported through the same field.
    struct Row {
        const char* bytes;
        int line;
        const char* what;
    };
    const Row rows[] = {
        {"msgid \"a\"\nmsgstr \"b\xff\"\n", 2, "the file is not UTF-8 (byte 10 of the line)"},
        {"\xc3", 1, "the file is not UTF-8 (byte 1 of the line)"},
        {"# \xe9t\xe9\nmsgid \"a\"\nmsgstr \"\"\n", 1, "the file is not UTF-8 (byte 3 of the line)"},
        {"msgid \"\xed\xa0\x80\"\nmsgstr \"\"\n", 1, "the file is not UTF-8 (byte 8 of the line)"},
        {"\xEF\xBB\xBFmsgid \"a\"\nmsgstr \"\"\n", 1, "the file starts with a byte-order mark"},
    };
    for (const auto& row : rows) {
        const PoFile file = read_po(row.bytes);
        // An encoding fault goes to not_utf8 alone; even the lone 0xC3, which is no keyword
        // either, adds nothing to problems.
        EXPECT_TRUE(file.problems.empty()) << row.bytes;
        ASSERT_TRUE(file.not_utf8) << row.bytes;
        EXPECT_EQ(file.not_utf8->line, row.line) << row.bytes;
        EXPECT_EQ(file.not_utf8->what, row.what) << row.bytes;
    }
}

TEST(PoReader, KnowsTheLinesOfEachEntryWithItsComments)
{
    const PoFile file = read_po("msgid \"\"\n"
                                "msgstr \"\"\n"
                                "\n"
                                "\n"
                                "#. subject\n"
                                "msgctxt \"1\"\n"
                                "msgid \"a\"\n"
                                "msgstr \"\"\n"
                                "\"b\"\n"
                                "#, fuzzy\n"
                                "msgctxt \"2\"\n"
                                "msgid \"c\"\n"
                                "msgstr \"\"\n");
    ASSERT_EQ(file.entries.size(), 3u);
    EXPECT_EQ(file.entries[0].first_line, 1);
    EXPECT_EQ(file.entries[0].last_line, 2);
    EXPECT_EQ(file.entries[1].first_line, 5);
    // line stays at msgctxt, while first_line also takes in the comment above it.
    EXPECT_EQ(file.entries[1].line, 6);
    EXPECT_EQ(file.entries[1].last_line, 9);
    EXPECT_EQ(file.entries[2].first_line, 10);
    EXPECT_EQ(file.entries[2].last_line, 13);
}

// parse_label_subjects throws on a gap or an overlap, as the next test checks, and an exception
// here fails the test. The lookups then try both ends of the label range and a border between two
// subjects: 130 closes 112 to 130, and 131 opens the next.
TEST(LabelSubjects, TheProjectsRangesCoverEveryLabelOnce)
{
    const auto subjects = parse_label_subjects(read_file(TNLANG_LABEL_SUBJECTS));
    EXPECT_EQ(subject_of(subjects, 0).labels.first, 0);
    EXPECT_EQ(subject_of(subjects, 130).labels.first, 112);
    EXPECT_EQ(subject_of(subjects, 130).labels.last, 130);
    EXPECT_EQ(subject_of(subjects, 131).labels.first, 131);
    EXPECT_EQ(subject_of(subjects, 1514).labels.last, 1514);
    for (const auto& range : subjects)
        EXPECT_FALSE(range.subject.empty());
}

TEST(LabelSubjects, RefusesRangesWithGapsOverlapsOrNoEnd)
{
    // A valid list runs from 0 to 1514 without a break, and each row departs from that in one way.
    // The literal with the byte-order mark is split because a hex escape in C++ takes every hex
    // digit that follows, so the 0 would become part of \xBF.
    const char* const bad[] = {
        "",
        "0-10\tA\n12-1514\tB\n",     // gap
        "0-10\tA\n10-1514\tB\n",     // overlap
        "0-1513\tA\n",               // no end
        "0-1514\n",                  // no subject
        "0 to 1514\tA\n",            // not FIRST-LAST
        "1-1514\tA\n",               // no start
        "\xEF\xBB\xBF" "0-1514\tA\n",     // a byte-order mark
    };
    for (const char* text : bad)
        EXPECT_THROW(parse_label_subjects(text), SubjectsError) << text;
}

// The tools read the fixed texts' escapes as the compiler reads them for
// the catalogue test: every row stands in ja.msg as the file writes it.
TEST(FixedTexts, TheProjectsRowsStandInTheMessageSourceAsWritten)
{
    const auto rows = parse_fixed_texts(read_file(TNLANG_FIXED_TEXTS));
    // Diagnostics writes into this stream, so that the assertion below can show what was reported.
    std::ostringstream problems;
    Diagnostics diagnostics(problems);
    std::map<long, std::string> source;
    // Indexed by label for the lookups below; the text can be moved out because the messages are
    // not used again.
    for (auto& message : read_message_source(TNLANG_JA_MESSAGE_SOURCE, diagnostics))
        source[message.label] = std::move(message.text);
    // Checked before the comparison, since a source that was read with faults would make
    // mismatches there misleading.
    ASSERT_EQ(diagnostics.count(), 0) << problems.str();
    // at() throws for a label that the source lacks, which fails the test, where operator[] would
    // insert an empty text and compare with that.
    for (const auto& row : rows)
        EXPECT_EQ(source.at(row.label), row.text) << "label " << row.label;
    // Labels 9 and 1514 have rows; 0 and 1513 have none, which shows that is_fixed looks for the
    // label itself, not for a place between the first and the last row.
    EXPECT_TRUE(is_fixed(rows, 9));
    EXPECT_TRUE(is_fixed(rows, 1514));
    EXPECT_FALSE(is_fixed(rows, 0));
    EXPECT_FALSE(is_fixed(rows, 1513));
}

TEST(FixedTexts, ReadsTheEscapesOfAMessageSource)
{
    // Also varies the layout: a tab or a blank after the label, a \r\n ending, a tab behind the
    // closing quote, and a last line without a newline. \101 is octal for 65, the letter A.
    const auto rows = parse_fixed_texts("# a comment\n"
                                        "\n"
                                        "9\t\"\xE3\x83\xA1: %s\"\n"
                                        "43 \"a\\nb\\tc\\\\d \\\"e\\\" \\101\"\r\n"
                                        "744\t\"\"\t\n"
                                        "1514\t\"50%; [x\"");
    // Six lines give four rows, as the comment and the blank line are skipped.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].label, 9);
    EXPECT_EQ(rows[0].text, "\xE3\x83\xA1: %s");
    EXPECT_EQ(rows[1].label, 43);
    EXPECT_EQ(rows[1].text, "a\nb\tc\\d \"e\" A");
    EXPECT_EQ(rows[2].label, 744);
    // An empty text is still a row of its own.
    EXPECT_EQ(rows[2].text, "");
    EXPECT_EQ(rows[3].label, 1514);
    EXPECT_EQ(rows[3].text, "50%; [x");
}

TEST(FixedTexts, NamesEachFaultWithItsLine)
{
    struct Row {
        const char* text;
        const char* reported;
    };
    // Faults of the whole file carry no line number, the others do, and the label is added once it
    // has been read. Labels must rise strictly, so a repeated 9 is refused by the same rule as 9
    // after 10. \x41 is an unknown escape here, although the PO reader takes it.
    const Row rows[] = {
        {"", "fixed texts: the file holds no row"},
        {"# only a comment\n", "fixed texts: the file holds no row"},
        {"\xEF\xBB\xBF" "9 \"a\"\n", "fixed texts: the file starts with a byte-order mark"},
        {"#\n9 a\n", "fixed texts, line 2: label 9: the text must stand in quotes (\"$quote \\\"\")"},
        {"\"a\"\n", "fixed texts, line 1: expected a label number at the start of the line"},
        {"9\"a\"\n", "fixed texts, line 1: label 9: expected a blank and a quoted text after the label"},
        {"9 \"a\n", "fixed texts, line 1: label 9: the text has no closing quote on its line"},
        {"9 \"a\" \"b\"\n", "fixed texts, line 1: label 9: unexpected characters after the closing quote"},
        {"9 \"\\x41\"\n", "fixed texts, line 1: label 9: unknown escape \"\\x\""},
        {"9 \"\\0\"\n", "fixed texts, line 1: label 9: the escape \\0 is a NUL byte: the host's text would end there"},
        {"1515 \"a\"\n", "fixed texts, line 1: label 1515 lies outside 0 to 1514"},
        {"10 \"a\"\n9 \"b\"\n", "fixed texts, line 2: label 9 should come after 10"},
        {"9 \"a\"\n9 \"b\"\n", "fixed texts, line 2: label 9 should come after 9"},
        {"$ 9 \"a\"\n", "fixed texts, line 1: holds no messages: the source must be a gencat message source"},
    };
    for (const auto& row : rows) {
        try {
            parse_fixed_texts(row.text);
            // Reached only when nothing was thrown, so a text that is wrongly accepted fails the
            // test by name.
            ADD_FAILURE() << "read: " << row.text;
        } catch (const FixedTextsError& e) {
            // Made a std::string because EXPECT_EQ on two const char* would compare the pointers,
            // not the characters.
            EXPECT_EQ(std::string(e.what()), row.reported) << row.text;
        }
    }
}

TEST(Contract, NamesEachFaultWithItsLine)
{
    struct Row {
        const char* text;
        const char* reported; // what the diagnostics print
    };
    // An empty report means the contract was accepted; the second row shows that a word may follow
    // the directive. Two directives for one label are refused, and a label listed twice is
    // reported at its second line. The "c" that starts each message is the name given to
    // parse_contract.
    const Row rows[] = {
        {"130 %d\n", ""},
        {"# comment\n130 %d cut\n", ""},
        {"\xEF\xBB\xBF" "130 %d\n",
         "c: starts with a byte-order mark: the contract must be UTF-8 text without one\n"},
        {"x %d\n", "c:1: expected a label number and its directives\n"},
        {"1515 %d\n", "c:1: label 1515: outside the labels 0 to 1514\n"},
        {"130 %d%d\n", "c:1: label 130: \"%d%d\" is not one directive\n"},
        {"130 %d\n130 %s\n", "c:2: label 130: listed twice\n"},
    };
    for (const auto& row : rows) {
        std::ostringstream out;
        Diagnostics diagnostics(out);
        // Only the printed diagnostics are checked; the parsed contract is dropped.
        parse_contract(row.text, "c", diagnostics);
        EXPECT_EQ(out.str(), row.reported) << row.text;
    }
}

} // namespace
