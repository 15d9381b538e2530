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
#include "catalog/style/similar_texts.hpp"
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
    std::string text;
    std::set<std::string> rules; // those that must fire, and no other
    std::string only = {};       // if set: the one rule compared
    std::string source = {};     // where the row comes from, for the message
};

// The rows written here, then every example of the rules file (its bad text
// fires its rule and no other, its good text none) and every glossary line
// (its variant fires the glossary, its preferred word does not).
std::vector<TextCase> text_cases()
{
    std::vector<TextCase> cases = {
        // Punctuation: in a sentence, or beside Japanese
        {1000, "書き込みが完了しました!", {"full-width"}},
        {1000, "メディアを検出しました(空き)。", {"full-width"}},
        {1000, "失敗しました,メディアを確認してください。", {"full-width"}},
        {1000, "失敗しました.", {"full-width"}},
        {1000, "トラック番号: %u", {}},
        {1000, "ISO 9660:1999 (207文字)", {}},
        {1000, "ISO 9660レベル1 (8.3形式)", {}},
        {1000, "トラック: %d (DA %ld 秒)", {}},
        {1000, "Disc title (CD Text): %s", {}},
        {1000, "DAトラックに追加できるのは44.1kHzのオーディオだけです。", {}},
        // English field names before the Japanese keep their marks
        {1000, "Drive element   %4u (jukebox address %.4u): メディアがありません。", {}},
        {1000, "メディアがありません (jukebox address %.4u)。", {"full-width"}},
        // A prompt's choices stay half-width; nothing else in it does
        {1000, "インターリーブ係数を入力してください(0=インターリーブなし)。", {}},
        {1000, "トラックタイプ(ISO, DA, XA, CDI)を入力してください。", {}},
        {1000, "ボリューム%sのサイズ(%lu-%lu)をMB単位で入力してください。", {}},
        {1000, "SCSI ID(0-%u)を入力してください。", {}},
        {1000, "値(1/2/3)を変更しますか？", {}},
        {1000, "上書きしますか(Y/N)？", {}},
        {1000, "値 (注) を変更します。値(1/2/3)を入力してください。", {"full-width"}},
        {1000, "値(1/2/3)を変更しました。", {"full-width"}},
        {1000, "値 (1/2/3)を入力してください。", {"full-width"}},
        {1000, "値(1、2)を入力してください。", {"full-width"}},
        // The forms the host's contract fixes are no prose
        {1000, "リードインの読み込み中 (セクタ%ld%2)。", {}},
        {1000, "リードインの読み込み中 (セクタ%ld)。", {"full-width"}},
        {898, "%d倍速での書き込み中、バッファ残量%d％%で%d回Burnproofが作動しました。", {}},
        // Units take a blank after the number, counters none; written numbers none
        {1000, "%d分", {"unit-spacing"}},
        {1000, "%lu フレーム", {}},
        {1000, "%u倍速", {}},
        {1000, "%u 倍速", {"unit-spacing"}},
        {1000, "%d%%バイト", {}}, // "%%" is no number
        {1000, "4秒(300セクタ)以上にしてください", {"statement-ending"}},
        {1000, "16ビット、44.1 kHz", {"unit-spacing"}},
        {1000, "最大99 個です。", {"unit-spacing"}},
        {1000, "MODE1 トラックです。", {}},   // a name that ends in a digit
        {1000, "ISO 9660 ファイルです。", {"unit-spacing"}},
        {1000, "10 MBRを書き込みます。", {}}, // MBR is no unit
        // A word against its value inside a sentence, not after a unit
        {1000, "長さ %uは正しくありません。", {"placeholder-spacing"}},
        {1000, "トラック%dは短すぎます。", {}},
        {1000, "見つかりました（%d 分 %d 秒）。", {}},
        {1000, "長さ %u", {}}, // a listing line, no sentence
        // A placeholder binds its particle; a listing's particle stands apart
        {1000, "%s を開けません。", {"particle-spacing"}},
        {1000, "%s の既定値: %s", {"particle-spacing"}},
        {1000, "%d からトラック%dまで", {"particle-spacing"}},
        {1000, "フレーム %9ld から フレーム %9ld : %9ld フレーム", {}},
        {1000, "%lu ファイル", {}},
        {1000, "セクタ%ldから %ldまでを消去しました。", {"placeholder-spacing"}}, // and before one
        // Endings by kind of text
        {1000, "ファイルが見つかりません", {"statement-ending"}},
        {1000, "[<track_nr>] :トラックを作成します", {"statement-ending"}},
        {1000, "サイズを入力してください(1/2/3)", {"statement-ending"}},
        {1000, "サイズ(1/2/3)を入力してください。", {}},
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
        {1000, "トラック%dのサイズが正しくありません。(image file %s, Offset %lu bytes)", {}},
        // Colons, sentence marks, quotation marks
        {1000, "セッション:トラック", {"caption-colon"}},
        {1000, "パラメータ%s:%sは間違っています。", {}},
        {1000, "（現在の値：%s）", {"caption-colon"}},
        {1000, "完了しました。。", {"sentence-mark"}},
        {1000, "完了しました。？", {"sentence-mark"}},
        {1000, "完了しました\u3000。", {"sentence-mark", "ideographic-space"}},
        {1000, "完了しました！続行しますか？", {}},
        {1000, "ファイル“%s”を開けません。", {"quotation"}},
        {1000, "ファイル『%s』を開けません。", {"quotation"}},
        {1000, "ファイル「%s」を開けません。", {}},
        {1000, "Can't open '%s'", {}}, // no Japanese: no prose of ours
        // Hexadecimal values in Japanese text carry their mark
        {1000, "ステータス=%.2xのエラー。", {"hex-mark"}},
        {1000, "ステータス=%.2xhのエラー。", {}},
        {1000, "SENSE KEY = %.2x.", {}},
        // Words and characters
        {1000, "ボリュームディスクリプタがあります。", {"glossary"}},
        {1000, "フォルダーがあります。", {"glossary"}}, // once, not also as フォルダ
        {1000, "ﾃｽﾄ", {"half-width-katakana"}},
        {1000, "ＤＶＤ－Ｒ", {"full-width-alphanumeric"}},
        {1000, "\xff", {"utf-8"}},
        // An exception excuses its label only, and only the rule it names
        {130, "トラック%dは短すぎます。\n4秒(300セクタ)以上にしてください。", {}},
        {1000, "トラック%dは短すぎます。\n4秒(300セクタ)以上にしてください。", {"full-width"}},
        {130, "４秒(300セクタ)以上にしてください", {"statement-ending", "full-width-alphanumeric"}},
        {141, "％ｓの書き込みエラー。", {}},
        {1000, "％ｓの書き込みエラー。", {"full-width-alphanumeric"}},
        {149, "'%s'は正しいTARNコマンドではありません。", {}},
    };
    for (const auto& e : ja_rules().examples) {
        const std::string where = "style-ja.txt:" + std::to_string(e.line);
        cases.push_back({1000, e.bad, {e.rule}, {}, where + " (bad)"});
        cases.push_back({1000, e.good, {}, {}, where + " (good)"});
    }
    for (const auto& g : ja_rules().glossary) {
        // A variant told by its near words stands beside the first of them.
        const std::string near = g.near.empty() ? "" : g.near.front();
        cases.push_back({1000, "…" + near + g.avoid + "…", {"glossary"}, "glossary", "[glossary] " + g.avoid});
        cases.push_back({1000, "…" + near + g.preferred + "…", {}, "glossary", "[glossary] " + g.preferred});
    }
    return cases;
}

TEST(StyleCheck, EachTextBreaksExactlyTheRulesExpected)
{
    for (const auto& c : text_cases()) {
        std::set<std::string> fired = rules_fired({{c.label, 1, c.text}}, ja_rules());
        // A single excused label leaves its other exceptions excusing nothing.
        fired.erase(tnlang::tools::catalog::stale_exception_rule);
        if (!c.only.empty()) {
            const bool fires = fired.count(c.only) != 0;
            fired.clear();
            if (fires)
                fired.insert(c.only);
        }
        EXPECT_EQ(fired, c.rules) << "label " << c.label << ": " << c.text << " " << c.source;
    }
}

TEST(StyleCheck, EveryRuleComesWithItsExample)
{
    std::set<std::string> shown;
    for (const auto& e : ja_rules().examples) {
        EXPECT_FALSE(e.reason.empty()) << "style-ja.txt:" << e.line;
        shown.insert(e.rule);
    }
    EXPECT_EQ(shown, ja_rules().rule_names());
}

TEST(StyleCheck, TheGuideShowsEachExample)
{
    const std::string guide = file_text(TNLANG_STYLE_GUIDE);
    for (const auto& e : ja_rules().examples) {
        const std::string pair = "\"" + e.bad + "\" → \"" + e.good + "\"";
        EXPECT_NE(guide.find(pair), std::string::npos) << e.rule << ": " << pair;
    }
}

// The examples of the guide's rules and terms agree with the glossary: a
// quoted text that the guide does not give as a variant ("never …",
// "not …", "nor …", "only where …") holds no variant of it.
TEST(StyleCheck, TheGuideExamplesAgreeWithTheGlossary)
{
    const std::string whole = file_text(TNLANG_STYLE_GUIDE);
    const std::string guide = whole.substr(0, whole.find("## What a reader of the catalogue checks"));
    const auto is_letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    std::size_t checked = 0;
    for (std::size_t open = guide.find('"'); open != std::string::npos;) {
        const std::size_t close = guide.find('"', open + 1);
        if (close == std::string::npos)
            break;
        // The words since the previous quotation or the sentence's start.
        std::size_t from = guide.rfind('"', open == 0 ? 0 : open - 1);
        for (const char* stop : {". ", "; ", "\n\n"}) {
            const std::size_t at = guide.rfind(stop, open);
            if (at != std::string::npos && (from == std::string::npos || at > from))
                from = at;
        }
        std::string before = guide.substr(from == std::string::npos ? 0 : from, open - (from == std::string::npos ? 0 : from));
        for (char& c : before)
            c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        bool variant = false;
        for (const std::string word : {"never", "not", "nor", "only"})
            for (std::size_t at = before.find(word); at != std::string::npos; at = before.find(word, at + 1))
                variant = variant || ((at == 0 || !is_letter(before[at - 1])) &&
                                      (at + word.size() == before.size() || !is_letter(before[at + word.size()])));
        const std::string text = guide.substr(open + 1, close - open - 1);
        if (!variant && text.find('\n') == std::string::npos) {
            ++checked;
            EXPECT_EQ(rules_fired({{1000, 1, text}}, ja_rules()).count("glossary"), 0u) << text;
        }
        open = guide.find('"', close + 1);
    }
    EXPECT_GT(checked, 100u);
}

TEST(StyleCheck, AFindingNamesThePreferredForm)
{
    const struct {
        const char* text;
        const char* what;
    } cases[] = {
        {"失敗しました, メディアを挿入してください。", "half-width \",\" in Japanese prose: write \"、\""},
        {"ドライバーがありません。", "\"ドライバー\" (driver): write \"ドライバ\""},
        {"書き込み完了しました。。", "\"。。\": end the sentence once: write \"。\""},
        {"書き込み完了しました 。", "\"しました 。\": write \"しました。\""},
        {"完了しました！", "the text ends with \"！\": write \"。\""},
        {"データ\u3000です。", "\"\u3000\": write no blank between Japanese words, a half-width one before a value"},
        {"ＣＤです。", "\"Ｃ\": write half-width letters (CD)"},
        {"%s を開けません。", "\"%s を\": write \"%sを\""},
        {"警告：書き込み中です。", "\"：\" after a caption: write \": \""},
        {"文字'%c'です。", "\"'%c'\": write \"「%c」\""},
        {"16 ビットです。", "\"16 ビット\": write \"16ビット\""},
        {"サイズを入力してください(1/2/3)", "the statement ends with \"ください\" before a parenthesis: "
                                          "end it with \"ください。\", or put the parenthesis after the "
                                          "word it belongs to (\"サイズ(1/2/3)を入力してください。\")"},
    };
    for (const auto& c : cases) {
        const auto findings = tnlang::tools::catalog::lint({{1000, 3, c.text}}, ja_rules());
        ASSERT_EQ(findings.size(), 1u) << c.text;
        EXPECT_EQ(findings[0].what, c.what) << c.text;
    }
}

// One row per concept that the catalogue once said in two ways: a planted
// variant, the concept the finding names and the form it advises.
TEST(StyleCheck, TheGlossaryNamesTheConceptOfAVariantAndItsForm)
{
    const struct {
        const char* text;
        const char* concept;
        const char* write;
    } cases[] = {
        {"リードアウト位置を読み込めません。", "getting a value the drive reports", "を取得できません"},
        {"ディスク情報の読み込み中。", "getting a value the drive reports", "の取得中"},
        {"このボリュームタイプはドライブでサポートされていません。", "not supported by a drive",
         "このドライブは…をサポートしていません"},
        {"最後のセッションがクローズされていません。", "the last session or track", "最終セッション"},
        {"書き込めるトラックは%d個までです。", "a maximum count", "は最大…個です"},
        {"エントリ数が上限（%d）を超えています。", "a limit with its number", "上限の"},
        {"ベリファイを繰り返しますか？", "asking to repeat", "もう一度…しますか"},
        {"ログ記録をオンにしました。", "on and off", "有効に"},
        {"Burnproofは既定で有効です。", "buffer underrun protection", "バッファアンダーラン防止機能"},
        {"SCSIホストアダプタが見つかりません。", "the SCSI host adapter", "アダプタ"},
        {"ドライブの機械的なエラーが発生しました。", "an error of a named drive", "ドライブの…エラー。"},
        {"メディアの読み込みが完了しました。", "loading a medium into a drive", "メディアのロード"},
        {"ボリュームサイズ(%d-%d MB)を入力してください。", "a unit in a prompt", "(…)をMB単位で"},
        {"44.1kHz、16ビットのオーディオ", "the audio format", "16ビット、…kHz"},
    };
    for (const auto& c : cases) {
        const auto findings = tnlang::tools::catalog::lint({{1000, 1, c.text}}, ja_rules());
        ASSERT_EQ(findings.size(), 1u) << c.text;
        EXPECT_EQ(findings[0].rule, "glossary") << c.text;
        EXPECT_NE(findings[0].what.find("(" + std::string(c.concept) + ", said as \""), std::string::npos)
            << findings[0].what;
        EXPECT_EQ(findings[0].what.substr(findings[0].what.rfind(": write ")),
                  ": write \"" + std::string(c.write) + "\"")
            << findings[0].what;
    }
}

// Where a concept holds: beside its near words, within one sentence, and
// not in the labels it excuses.
TEST(StyleCheck, AConceptHoldsWhereItsWordsTellIt)
{
    const struct {
        long label;
        const char* text;
        bool flagged;
    } cases[] = {
        {1000, "ファイル%sを読み込めません。", false}, // a file is read
        {1000, "トラック情報を読み込めません。", true},
        {1000, "ドライブ%sが応答しません。転送エラーが発生しました。", false}, // two sentences
        {1000, "ドライブ%sで転送エラーが発生しました。", true},
        {1000, "トラック: %d (CDI %ld MB)", false}, // a listing, no prompt
        {897, "このレコーダはBurnproofをサポートしていません。", false},
        {1000, "このレコーダはBurnproofをサポートしていません。", true},
    };
    for (const auto& c : cases) {
        std::set<std::string> fired = rules_fired({{c.label, 1, c.text}}, ja_rules());
        EXPECT_EQ(fired.count("glossary") != 0, c.flagged) << c.label << ": " << c.text;
    }
    // A concept's excuse that excuses nothing is reported, naming the concept.
    const auto findings =
        tnlang::tools::catalog::lint({{896, 1, "このレコーダは書き込みをサポートしています。"}}, ja_rules());
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].rule, tnlang::tools::catalog::stale_exception_rule);
    EXPECT_EQ(findings[0].what,
              "the exception of the concept \"buffer underrun protection\" excuses nothing; remove it");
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

TEST(StyleCheck, TheFixtureFiresEveryRuleOfTheCatalog)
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
    // Examples show rules and set none.
    EXPECT_TRUE(tnlang::tools::catalog::parse_style_rules(
                    "[examples]\nglossary \"a\" \"b\" why\n", "x")
                    .empty());
}

TEST(StyleRulesFile, OneLineOfAnySectionIsARule)
{
    const char* const files[] = {
        "[glossary]\n展開 抽出\n",
        "[units]\n分\n",
        "[counters]\n倍速\n",
        "[full-width]\n! ！ sentence\n",
        "[characters]\nU+FF61-U+FF9F half-width-kana full-width kana\n",
        "[endings]\nstatement す\n",
        "[endings]\nquestion か\n",
        "[endings]\nprogress 中\n",
        "[endings]\nnoun 中\n",
        "[endings]\nheading ：\n",
        "[hex]\nh\n",
        "[placeholders]\ntight sentence\n",
        "[particles]\nを\n",
        "[colon]\n： :\n",
        "[sentence-marks]\nend 。\n",
        "[sentence-marks]\nnever 、 。\n",
        "[quotes]\nuse 「 」\n",
        "[quotes]\navoid ' '\n",
        "[choices]\nprompt ください\n",
        "[choices]\nmarks /\n",
        "[exceptions]\n130 full-width a reason\n",
        "[glossary]\nconcept 取得\nform 取得できません。\nvariant 読み込めません 取得できません\n",
        "[similar]\n227 803 a reason\n",
    };
    for (const char* text : files)
        EXPECT_FALSE(tnlang::tools::catalog::parse_style_rules(text, "x").empty()) << text;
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
        {"[colon]\n::\n", "x:2:"},
        {"[colon]\n: ：\n; ；\n", "x:3:"},
        {"[sentence-marks]\nnever ！\n", "x:2:"},
        {"[quotes]\nuse 「\n", "x:2:"},
        {"[quotes]\navoid '' ''\n", "x:2:"},
        {"[choices]\nsometimes ,\n", "x:2:"},
        {"[examples]\nglossary \"a\" \"b\"\n", "x:2:"},
        {"[examples]\nglossary \"a \"b\" why\n", "x:2:"},
        {"[examples]\n\nno-such-rule \"a\" \"b\" why\n", "x:3:"},
        {"[exceptions]\n130 full-width\n", "x:2:"},
        {"[exceptions]\n\n130 no-such-rule a reason\n", "x:3:"},
        {"[exceptions]\n9-3 full-width a reason\n", "x:2:"},
        {"[exceptions]\n13x full-width a reason\n", "x:2:"},
        {"[exceptions]\n130 full-width,,glossary a reason\n", "x:2:"},
        {"# fine\n[glossary]\n\xff\xfe x\n", "x:3:"},
        // A concept's block: its lines after "concept", a form and a variant.
        {"[glossary]\nform 取得できません。\n", "x:2:"},
        {"[glossary]\n読み 取得 x\nvariant 読み 取得\n", "x:3:"},
        {"[glossary]\nconcept 取得\nform 取得できません。\n", "x:2:"},
        {"[glossary]\nconcept 取得\nvariant 読み 取得\n", "x:2:"},
        {"[glossary]\nconcept\n", "x:2:"},
        {"[glossary]\nconcept 取得\nform a\nform b\n", "x:4:"},
        {"[glossary]\nconcept 取得\nform a\nvariant 読み\n", "x:4:"},
        {"[glossary]\nconcept 取得\nform a\nvariant 読み 取得 near\n", "x:4:"},
        {"[glossary]\nconcept 取得\nform a\nvariant 読み 取得 beside 情報\n", "x:4:"},
        {"[glossary]\nconcept 取得\nform a\nvariant 読み 取得 near 情報||位置\n", "x:4:"},
        {"[glossary]\nconcept 取得\nform a\nvariant …読み 取得\n", "x:4:"},
        {"[glossary]\nconcept 取得\nform a\nvariant 読み…… 取得\n", "x:4:"},
        {"[glossary]\nconcept 取得\nform a\nvariant 読み 取得\nexcept 5\n", "x:5:"},
        {"[glossary]\nconcept 取得\nform a\nvariant 読み 取得\nexcept 9-3 why\n", "x:5:"},
        {"[glossary]\nconcept 取得\nform a\n[units]\n分\n[glossary]\nvariant 読み 取得\n", "x:7:"},
        {"[similar]\n227 a reason\n", "x:2:"},
        {"[similar]\n227 803\n", "x:2:"},
        {"[similar]\n227 227 a reason\n", "x:2:"},
        {"[similar]\n227 803 a reason\n803 227 again\n", "x:3:"},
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

// Pairs that say nearly the same thing, and pairs that are two messages.
TEST(SimilarTexts, RaisesOneMessageSaidInTwoWays)
{
    const struct {
        const char* a;
        const char* b;
        bool similar;
    } cases[] = {
        // Particles, a synonym, a verb of the same meaning: one message
        {"最終セッションがクローズされていません。", "最後のセッションはクローズされていません。", true},
        {"リードアウト位置を取得できません。", "リードアウト位置を読み込めません。", true},
        {"メディアを消去できません。", "メディアは消去できません。", true},
        // A content word, a verb with its okurigana, an ending, an argument: two
        {"トラック%dを作成できません。", "トラック%dを削除できません。", false},
        {"イメージファイルの書き込み中。", "イメージファイルの読み込み中。", false},
        {"トラック%dを作成できません。", "トラック%dを作成しました。", false},
        {"ボリューム%sを削除しました。", "ボリューム%sを削除しますか？", false},
        {"セッション番号を入力してください。", "%sのセッション番号を入力してください。", false},
        // The same text but for directives, marks or blanks is no pair of this kind
        {"トラック%dを作成できません。", "トラック%uを作成できません。", false},
        {"書き込みが完了しました。", "書き込みが完了しました", false},
        // A help's synopsis is no prose
        {"<file> :ファイルを開きます。", "[<file> <mode>] :ファイルを開きます。", false},
        // Without kana, characters alone
        {"Cannot read the lead-out position.", "Cannot get the lead-out position.", true},
        {"10倍速", "16倍速", true},
        {"", "", false},
        {"\xff", "\xfe", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tnlang::tools::catalog::say_nearly_the_same(c.a, c.b), c.similar)
            << c.a << " / " << c.b << ": " << tnlang::tools::catalog::text_distance(c.a, c.b);
}

TEST(SimilarTexts, TheCatalogFindsEachPairOnceAndSkipsTheRecorded)
{
    const std::vector<Entry> entries = {
        {1454, 2, "最後のセッションはクローズされていません。"},
        {811, 1, "最終セッションがクローズされていません。"},
        {185, 3, "トラック%dを作成できません。"},
        {186, 4, "トラック%dを削除できません。"},
        {227, 5, "リードアウト位置を取得できません。"},
        {803, 6, "リードアウト位置を読み込めません。"},
    };
    const auto pairs = tnlang::tools::catalog::similar_pairs(entries);
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(pairs[0].first->label, 227);
    EXPECT_EQ(pairs[0].second->label, 803);
    EXPECT_EQ(pairs[1].first->label, 811);
    EXPECT_EQ(pairs[1].second->label, 1454);

    const StyleRules rules = tnlang::tools::catalog::parse_style_rules(
        "[similar]\n1454 811 recorded\n185 186 not similar\n900 901 not among the texts\n", "r.txt");
    const auto findings = tnlang::tools::catalog::similar_findings(entries, rules);
    ASSERT_EQ(findings.size(), 2u);
    EXPECT_EQ(findings[0].label, 227);
    EXPECT_EQ(findings[0].rule, tnlang::tools::catalog::similar_rule);
    EXPECT_EQ(findings[1].file, "r.txt");
    EXPECT_EQ(findings[1].line, 3);
    EXPECT_EQ(findings[1].rule, tnlang::tools::catalog::stale_exception_rule);
}

} // namespace
