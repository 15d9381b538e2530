// The style check on single texts, held to the catalogue's own rules file,
// and the reading of rules files.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "catalog/check/diagnostics.hpp"
#include "catalog/formats/message_source.hpp"
#include "catalog/style/style_check.hpp"
#include "catalog/style/style_rules.hpp"

namespace {

using tnlang::tools::catalog::Entry;
using tnlang::tools::catalog::Finding;
using tnlang::tools::catalog::StyleRules;

std::string file_text(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in.is_open()) << path;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const StyleRules& ja_rules()
{
    static const StyleRules rules =
        tnlang::tools::catalog::parse_style_rules(file_text(TNLANG_JA_STYLE_RULES), "style-ja.txt");
    return rules;
}

std::set<std::string> rules_fired(const std::vector<Entry>& entries, const StyleRules& rules)
{
    std::set<std::string> fired;
    for (const Finding& f : tnlang::tools::catalog::lint(entries, rules))
        fired.insert(f.rule);
    return fired;
}

struct TextCase {
    long label;
    const char* text;
    std::set<std::string> rules; // those that must fire, and no other
};

TEST(StyleCheck, EachTextBreaksExactlyTheRulesExpected)
{
    const TextCase cases[] = {
        // Punctuation: in a sentence, or touching Japanese
        {1000, "書き込みが完了しました!", {"full-width"}},
        {1000, "メディアを検出しました(空き)。", {"full-width"}},
        {1000, "セッション:トラック", {"full-width"}},
        {1000, "トラック番号: %u", {}},
        {1000, "ISO 9660:1999 (207文字)", {}},
        {1000, "トラック: %d (DA %ld 秒)", {}},
        {1000, "Disc title (CD Text): %s", {}},
        // Units take a blank after the number, counters none
        {1000, "%d分", {"unit-spacing"}},
        {1000, "%lu フレーム", {}},
        {1000, "%u倍速", {}},
        {1000, "%u 倍速", {"unit-spacing"}},
        {1000, "%d%%バイト", {}}, // "%%" is no number
        // A word against its value inside a sentence, not after a unit
        {1000, "長さ %uは正しくありません。", {"placeholder-spacing"}},
        {1000, "トラック%dは短すぎます。", {}},
        {1000, "見つかりました（%d 分 %d 秒）。", {}},
        {1000, "長さ %u", {}}, // a listing line, no sentence
        // Endings by kind of text
        {1000, "ファイルが見つかりません", {"statement-ending"}},
        {1000, "[<track_nr>] :トラックを作成します", {"statement-ending"}},
        {1000, "サイズを入力してください(1/2/3)", {"statement-ending"}},
        {1000, "サイズ(1/2/3)を入力してください。", {"full-width"}},
        {1000, "<file> :ファイルを開きます。", {}},
        {1000, "上書きしますか。", {"question-ending"}},
        {1000, "上書きしますか？", {}},
        {1000, "トラックの作成中", {"progress-ending"}},
        {1000, "トラックの作成中。", {}},
        {1000, "トラックを作成中。", {"progress-form"}},
        {1000, "%sのリードエラー。", {}},
        {1000, "異常終了。", {"caption-ending"}},
        {1000, "異常終了", {}},
        {1000, "合計:", {"caption-ending"}},
        {1000, "合計：", {"caption-ending"}},
        {1000, "合計", {}},
        // Hexadecimal values in Japanese text carry their mark
        {1000, "ステータス=%.2xのエラー。", {"hex-mark"}},
        {1000, "ステータス=%.2xhのエラー。", {}},
        {1000, "SENSE KEY = %.2x.", {}},
        // Words and characters
        {1000, "ボリュームディスクリプタがあります。", {"glossary"}},
        {1000, "ﾃｽﾄ", {"half-width-katakana"}},
        {1000, "\xff", {"utf-8"}},
        // An exception excuses its label only, and only the rule it names
        {130, "トラック%dは短すぎます。\n4秒(300セクタ)以上にしてください。", {}},
        {1000, "トラック%dは短すぎます。\n4秒(300セクタ)以上にしてください。", {"full-width"}},
        {130, "４秒(300セクタ)以上にしてください", {"statement-ending"}},
    };
    for (const auto& c : cases) {
        std::set<std::string> fired = rules_fired({{c.label, 1, c.text}}, ja_rules());
        // A single excused label leaves its other exceptions excusing nothing.
        fired.erase(tnlang::tools::catalog::stale_exception_rule);
        EXPECT_EQ(fired, c.rules) << "label " << c.label << ": " << c.text;
    }
}

TEST(StyleCheck, AnExceptionThatExcusesNothingIsReported)
{
    const auto findings = tnlang::tools::catalog::lint({{130, 7, "トラック%dは短すぎます。"}}, ja_rules());
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].rule, tnlang::tools::catalog::stale_exception_rule);
    EXPECT_EQ(findings[0].file, "style-ja.txt");
    // Exceptions for labels the texts do not hold are no concern of theirs.
    EXPECT_TRUE(tnlang::tools::catalog::lint({{1000, 1, "異常終了"}}, ja_rules()).empty());
}

TEST(StyleCheck, TheFixtureFiresEveryRuleOfTheCatalogue)
{
    tnlang::tools::catalog::Diagnostics diagnostics;
    const auto messages = tnlang::tools::catalog::read_message_source(TNLANG_STYLE_FIXTURE, diagnostics);
    ASSERT_EQ(diagnostics.count(), 0);
    std::vector<Entry> entries;
    for (const auto& m : messages)
        entries.push_back({m.label, m.line, m.text});
    // A source of bytes that are no UTF-8 never reaches the style check (the
    // build refuses it first); a module's text can.
    entries.push_back({1013, 0, "\377"});

    std::set<std::string> expected = ja_rules().rule_names();
    expected.insert(tnlang::tools::catalog::utf8_rule);
    EXPECT_EQ(rules_fired(entries, ja_rules()), expected);
}

TEST(StyleCheck, FindingsReadAsFileLineLabelRule)
{
    const Finding f{"", 12, 898, "glossary", "\"展開\": write \"抽出\""};
    EXPECT_EQ(tnlang::tools::catalog::format_finding("ja.msg", f),
              "ja.msg:12: label 898: glossary: \"展開\": write \"抽出\"");
    EXPECT_EQ(tnlang::tools::catalog::format_finding("libtnlangJP.so", {"", 0, 5, "r", "w"}),
              "libtnlangJP.so: label 5: r: w");
}

TEST(StyleRulesFile, NothingButCommentsIsNoRules)
{
    EXPECT_TRUE(tnlang::tools::catalog::parse_style_rules("", "x").empty());
    EXPECT_TRUE(tnlang::tools::catalog::parse_style_rules("# only\n\n[glossary]\n", "x").empty());
    EXPECT_FALSE(ja_rules().empty());
}

TEST(StyleRulesFile, AMistakeIsNamedWithItsLine)
{
    const struct {
        const char* text;
        const char* where;
    } cases[] = {
        {"[glossary]\nonly-one-word\n", "x:2:"},
        {"stray words\n", "x:1:"},
        {"[nosuch]\n", "x:1:"},
        {"[glossary] extra\n", "x:1:"},
        {"[full-width]\n( （ everywhere\n", "x:2:"},
        {"[full-width]\n(( （ sentence\n", "x:2:"},
        {"[characters]\nU+FF9F-U+FF61 rule what\n", "x:2:"},
        {"[characters]\nFF61-FF9F rule what\n", "x:2:"},
        // A code point is hex digits after "U+": no "0x", no sign.
        {"[characters]\nU+0xFF61-U+FF9F rule what\n", "x:2:"},
        {"[characters]\nU+FF61-U+0xFF9F rule what\n", "x:2:"},
        {"[characters]\nU++FF61-U+FF9F rule what\n", "x:2:"},
        {"\xEF\xBB\xBF[glossary]\n", "x:1: starts with a byte-order mark"},
        {"[endings]\nsometimes です\n", "x:2:"},
        {"[hex]\nh\nh\n", "x:3:"},
        {"[placeholders]\nloose\n", "x:2:"},
        {"[exceptions]\n130 full-width\n", "x:2:"},
        {"[exceptions]\n\n130 no-such-rule a reason\n", "x:3:"},
        {"[exceptions]\n9-3 full-width a reason\n", "x:2:"},
        {"[exceptions]\n13x full-width a reason\n", "x:2:"},
        {"[exceptions]\n130 full-width,,glossary a reason\n", "x:2:"},
        {"# fine\n[glossary]\n\xff\xfe x\n", "x:3:"},
    };
    for (const auto& c : cases) {
        try {
            tnlang::tools::catalog::parse_style_rules(c.text, "x");
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const tnlang::tools::catalog::RulesError& e) {
            EXPECT_EQ(std::string(e.what()).rfind(c.where, 0), 0u) << e.what();
        }
    }
}

} // namespace
