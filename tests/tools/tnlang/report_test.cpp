// tnlang report: each text shown as the characters it holds, the policy
// naming exactly the page's own script and style, and a PO file's refusals
// on their rows with the exit status import would give.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "tnlang/command_line.hpp"
#include "tnlang/command_table.hpp"
#include "tnlang/commands/report_html.hpp"
#include "tnlang/commands/report_script.hpp"
#include "support/temporary_file.hpp"

namespace {

using namespace tnlang::cli;

TEST(Report, ShowsEveryTextAsTheCharactersItHolds)
{
    // Invalid UTF-8 gives one replacement character for each byte: the cut-off pair e3 81 becomes
    // two. The C1 control is a valid two-byte sequence and becomes one. Newline and tab are the
    // controls that stay as they are.
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"<script>alert(1)</script>", "&lt;script&gt;alert(1)&lt;/script&gt;"},
        {"&lt;", "&amp;lt;"},
        {"\"a\" 'b'", "&quot;a&quot; &#39;b&#39;"},
        {"line\nnext\tcell", "line\nnext\tcell"},
        {"\x1b[31m", "\xe2\x90\x9b[31m"},                              // ESC as its picture, ␛
        {"a\x7f", "a\xe2\x90\xa1"},                                    // DEL as ␡
        {"\xc2\x85", "\xef\xbf\xbd"},                                  // a C1 control
        {"\xff<\xe3\x81", "\xef\xbf\xbd&lt;\xef\xbf\xbd\xef\xbf\xbd"}, // not UTF-8
        {"トラック%d", "トラック%d"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(report::escaped(c.text), c.shown) << c.text;
    // The length 3 is given because a plain literal would end at the NUL. The expected text is
    // split before b, since b is a hex digit and would be read as part of the escape \x80.
    EXPECT_EQ(report::escaped(std::string("a\0b", 3)), "a\xe2\x90\x80"
                                                       "b");
}

std::string hex(const std::string& bytes)
{
    std::string out;
    // Two digits and the NUL that snprintf adds.
    char digits[3];
    // The bytes are taken as unsigned: where char is signed, 0xba would reach %x as a negative
    // int, print as ffffffba and be cut to ff by the size of digits.
    for (const unsigned char c : bytes) {
        std::snprintf(digits, sizeof digits, "%02x", c);
        out += digits;
    }
    return out;
}

TEST(Report, HashesAsSha256)
{
    // The rows vary the padding: no bytes at all, less than a block, a length pushed into a second
    // block, and 1000 bytes, which are 15 full blocks of 64 with 40 bytes left over.
    const struct {
        std::string bytes;
        const char* digest;
    } cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        // 56 bytes: the length takes a block of its own
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1000, 'a'), "41edece42d63e8d9bf515a9ba6932e1c20cbc9f5a5d134645adb5db1b9737ea3"},
    };
    // A failure names the row by its size, as a thousand letters would bury the digests.
    for (const auto& c : cases)
        EXPECT_EQ(hex(report::sha256(c.bytes)), c.digest) << c.bytes.size();
    // The policy wants the raw 32 bytes of the digest in base64, not its hex digits: 44
    // characters, the last one a padding sign, inside single quotes that belong to the source
    // itself.
    EXPECT_EQ(report::hash_source("abc"), "'sha256-ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0='");
}


// What one run of the command gave: its exit status and all it wrote to the stream it was handed.
struct Page {
    int status;
    std::string page;
};

// Runs the command by way of the real command table and parser, so a test also covers how its
// arguments are read. path has to outlive only this call, as the page is returned as a copy.
Page report_of(const std::string& path)
{
    const char* argv[] = {"tnlang", "report", path.c_str()};
    const Invocation invocation = parse_command_line(command_table(), 3, argv);
    std::ostringstream page;
    const int status = invocation.command->run(invocation, page);
    return {status, page.str()};
}

// The row of label, from its <tr> to its </tr>.
std::string row_of(const std::string& page, long label)
{
    // The closing quote is part of the search, or label 2 would also match the row of label 200.
    const std::size_t start = page.find("<tr id=\"label-" + std::to_string(label) + "\"");
    if (start == std::string::npos)
        return "";
    // The closing tag itself is left out. Were there none, the count would be huge and substr
    // would stop at the end of the page.
    return page.substr(start, page.find("</tr>", start) - start);
}

// The entry with the empty msgid, which PO files use as their header. Its language is where the ko
// of the preview cells comes from, and its last blank line lets a test append entries directly.
const char* const header = "msgid \"\"\n"
                           "msgstr \"\"\n"
                           "\"Language: ko\\n\"\n"
                           "\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n";

TEST(Report, PoFileRefusedForItsTextsStillGetsItsPage)
{
    // One entry of each kind: 130 puts %s where its source has %d and is refused, 739 is fuzzy,
    // and 2 is a valid text that carries markup.
    const TemporaryFile po("report_refused.po",
                           std::string(header) +
                               "msgctxt \"130\"\n"
                               "msgid \"トラック%dは短すぎます。\\n4秒(300セクタ)以上にしてください。\"\n"
                               "msgstr \"트랙 %s\"\n\n"
                               "#, fuzzy\n"
                               "#| msgid \"キャンセルする\"\n"
                               "msgctxt \"739\"\n"
                               "msgid \"キャンセル\"\n"
                               "msgstr \"취소\"\n\n"
                               "msgctxt \"2\"\n"
                               "msgid \"使用できるコマンド\"\n"
                               "msgstr \"<script>alert(1)</script>&lt;\"\n");
    const Page run = report_of(po.path());
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.page.find("<li id=\"count-refused\" data-count=\"1\""), std::string::npos);
    const std::string refused = row_of(run.page, 130);
    EXPECT_NE(refused.find("refused: "), std::string::npos) << refused;
    EXPECT_NE(refused.find("not previewed: its directives differ"), std::string::npos) << refused;
    EXPECT_NE(row_of(run.page, 739).find("previous source: <del>キャンセルする</del>"), std::string::npos);
    const std::string planted = row_of(run.page, 2);
    // The text's own &lt; is escaped once more, so a reader sees the four characters that the file
    // holds and not a bare sign.
    EXPECT_NE(planted.find("&lt;script&gt;alert(1)&lt;/script&gt;&amp;lt;"), std::string::npos) << planted;
    // msgfmt's counts, and the labels the file leaves out.
    EXPECT_NE(run.page.find("data-count=\"2\">2 translated messages"), std::string::npos);
    // The < right after the word makes sure of the singular: "translations" would not match.
    EXPECT_NE(run.page.find("data-count=\"1\">1 fuzzy translation<"), std::string::npos);
    // Three labels have entries, so the page covers 1509 in all. This number has to move when the
    // set of labels does.
    EXPECT_NE(run.page.find("data-count=\"1506\">1506 labels with no entry"), std::string::npos);
}

TEST(Report, MessageSourceTheBuildRefusesStillGetsItsPage)
{
    const TemporaryFile source("report_refused.msg", "$quote \"\n$set 1\n"
                                                     "130 \"トラック%sは短すぎます。\"\n"
                                                     "132 \"<missing>\"\n"
                                                     "2 \"コマンド\"\n");
    const Page run = report_of(source.path());
    EXPECT_EQ(run.status, 1);
    // Labels 130 and 2 are present: a refused text still counts, while the <missing> of label 132
    // counts as no text and is not refused.
    EXPECT_NE(run.page.find("<li id=\"count-present\" data-count=\"2\""), std::string::npos);
    EXPECT_NE(run.page.find("<li id=\"count-refused\" data-count=\"1\""), std::string::npos);
    const std::string refused = row_of(run.page, 130);
    EXPECT_NE(refused.find("refused: "), std::string::npos) << refused;
    EXPECT_NE(refused.find("not previewed: its directives differ"), std::string::npos) << refused;
    EXPECT_NE(row_of(run.page, 132).find("data-state=\"missing\""), std::string::npos);
    // Readable without the script: no row starts hidden, only the filters.
    EXPECT_EQ(run.page.find("<tr id=\"label-0\" hidden"), std::string::npos);
    EXPECT_NE(run.page.find("<form id=\"filters\" class=\"filters\" hidden>"), std::string::npos);
}

// Import names its first 50 problems; the page counts them all.
TEST(Report, CountsEveryRefusal)
{
    std::string entries = header;
    // Labels 200 to 259 make 60 refusals, ten past import's limit. A page counting from the
    // shortened list would say 50.
    for (int label = 200; label < 260; ++label)
        entries += "msgctxt \"" + std::to_string(label) + "\"\nmsgid \"x\"\nmsgstr \"%d %d %d %d\"\n\n";
    const TemporaryFile po("report_many.po", entries);
    const Page run = report_of(po.path());
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.page.find("<li id=\"count-refused\" data-count=\"60\""), std::string::npos);
    EXPECT_NE(row_of(run.page, 200).find("refused: "), std::string::npos);
}

TEST(Report, PreviewsTheTextAsTheEngineExpandsIt)
{
    const TemporaryFile po("report_preview.po", std::string(header) + "msgctxt \"1262\"\n"
                                                                      "msgid \"%s\\n(%ld <= value <= %ld)\"\n"
                                                                      "msgstr \"%s\\n(%ld <= 값 <= %ld)\"\n\n"
                                                                      "msgctxt \"898\"\n"
                                                                      "msgid \"x\"\n"
                                                                      "msgstr \"%d배속 %d%% %d회\"\n");
    const Page run = report_of(po.path());
    // The msgid x holds no directives, yet a text with three %d passes for label 898: the msgid is
    // not what the directives are held against.
    EXPECT_EQ(run.status, 0);
    // Sample values stand in for the directives, ABC for %s and 42 for the numbers. The newline
    // stays a real line break, and each < of the text is escaped.
    EXPECT_NE(row_of(run.page, 1262).find("<td class=\"preview\" lang=\"ko\">ABC\n(42 &lt;= 값 &lt;= 42)</td>"),
              std::string::npos)
        << row_of(run.page, 1262);
    EXPECT_NE(row_of(run.page, 898).find("<td class=\"preview\" lang=\"ko\">42배속 42% 42회</td>"), std::string::npos)
        << row_of(run.page, 898);
}

TEST(Report, AllowsOnlyItsOwnScriptAndStyle)
{
    const TemporaryFile po("report_policy.po", header);
    const Page run = report_of(po.path());
    // The match keeps iterators into run.page and no copy, so the page must outlive it and stay
    // unchanged.
    const std::smatch found = [&] {
        std::smatch m;
        std::regex_search(run.page, m,
                          std::regex("http-equiv=\"Content-Security-Policy\" content=\"([^\"]*)\""));
        return m;
    }();
    ASSERT_FALSE(found.empty());
    // The policy holds single quotes, which the attribute carries as &#39;, so it is compared in
    // its escaped form.
    const std::string policy = report::escaped(report::content_security_policy());
    EXPECT_EQ(found[1].str(), policy);
    // rfind from position 0 can match only at the start: everything is denied first, then the
    // exceptions follow.
    EXPECT_EQ(policy.rfind("default-src &#39;none&#39;;", 0), 0u) << policy;
    // The hash covers the exact bytes between the tags. One extra newline there would make a
    // browser refuse the script, so the tags must touch the text.
    EXPECT_NE(run.page.find("<script>" + std::string(report::filter_script) + "</script>"),
              std::string::npos);
    EXPECT_NE(run.page.find("<style>" + std::string(report::page_style) + "</style>"), std::string::npos);
    EXPECT_NE(report::content_security_policy().find("script-src " +
                                                     report::hash_source(report::filter_script) + ";"),
              std::string::npos);
    EXPECT_NE(
        report::content_security_policy().find("style-src " + report::hash_source(report::page_style) + ";"),
        std::string::npos);
    // Nothing that names a place outside the page but the SVG namespace.
    std::string rest = run.page;
    // 34 is the length of the searched attribute with its quotes. Each pass removes one whole,
    // which also ends the loop.
    for (std::size_t at; (at = rest.find("xmlns=\"http://www.w3.org/2000/svg\"")) != std::string::npos;)
        rest.erase(at, 34);
    EXPECT_EQ(rest.find("http:"), std::string::npos);
    EXPECT_EQ(rest.find("https:"), std::string::npos);
    EXPECT_EQ(rest.find(" src="), std::string::npos);
}

} // namespace
