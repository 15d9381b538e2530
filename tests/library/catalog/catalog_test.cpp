// What the host relies on in the catalogue: every label once, the fixed
// texts byte for byte, the "<missing>", empty and newline-ending labels,
// and the lengths that the retrieval path delivers whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tnlangJP.h"

namespace {

std::map<int, std::string> catalog()
{
    std::map<int, std::string> texts;
    for (int i = 0; i < msg_get_number_of_messages(); ++i)
        texts[TarnText[i].label] = TarnText[i].text;
    return texts;
}

std::set<int> labels_where(bool (*test)(const std::string&))
{
    std::set<int> found;
    for (const auto& [label, text] : catalog())
        if (test(text))
            found.insert(label);
    return found;
}

std::set<int> range(int first, int last)
{
    std::set<int> labels;
    for (int l = first; l <= last; ++l)
        labels.insert(l);
    return labels;
}

std::set<int> join(std::initializer_list<std::set<int>> parts)
{
    std::set<int> all;
    for (const auto& p : parts)
        all.insert(p.begin(), p.end());
    return all;
}

struct FixedRow {
    int label;
    const char* text;
};

// Texts the host depends on word for word.
const FixedRow fixed_rows[] = {
    {9, "メッセージ: %s"},
    {10, "問い合わせ: %s"},
    {11, "メッセージ: %s %s (%s)"},
    {12, "問い合わせ: %s %s (%s)"},
    {43, "ASPIのエラーです:ASPIステータス=%lx\n"},
    {51, "予期せぬバスリセットが発生しました。\nデバイス設定を確認してください。"},
    {81, "ドライバエラーコード=%.8Xh."},
    {117, "トラック%dのエラー (image file %s, Offset %lu bytes, track size %lu bytes)"},
    {121, "トラック1のポストギャップは150フレーム必要です。"},
    {124, "コピーサイズは0<size<=1331200です。"},
    {130, "トラック%dは短すぎます。\n4秒(300セクタ)以上にしてください。"},
    {132, "ファイルが見つかりません。"},
    {137, "%sを開けません。"},
    {138, "%sのリードエラー。"},
    {141, "％ｓの書き込みエラー。"},
    {145, "TARN error code: %d.\n"},
    {146, "TARN error code: %d. Driver error: %.8Xh.\n"},
    {147, "TARN error code: %.8Xh. Driver error: %.8Xh.\n"},
    {148, "TARN error code: %.8Xh.\n"},
    {149, "'%s'は正しいTARNコマンドではありません。"},
    {150, "TARNコマンド'%s'を完了できません。\n"},
    {200, "ADDITIONAL SENSE CODE returned by disk drive (hex) = %.2x."},
    {210, "SENSE KEY returned by hard disk drive (hex) = %.2x."},
    {482, "エラー: %s"},
    {495, ".tarnrc"},
    {496, "TARNDIR"},
    {497, "tape_ident"},
    {498, "wo_ident"},
    {554, ": Displays the version/build of the TARN Toolkit API that is used by this application."},
    {574, "[<cmd>] :TARNコマンドのヘルプを表示します。"},
    {593, "<ISO | DA | XA> [<track_nr>] :ボリュームにトラックを作成します。"},
    {598, ":コマンドラインヘルプがありません。"},
    {666, "トラックのベリファイ中。"},
    {689, "トラックの作成中。"},
    {719, "メッセージ: %s (Ok)"},
    {720, "MESSAGE: %s (O)k/(C)ancel (Ok)"},
    {738, "すべて"},
    {739, "キャンセル"},
    {740, "続行"},
    {741, "No"},
    {742, "すべて"},
    {743, "OK"},
    {744, ""},
    {745, "スキップ"},
    {746, "すべてスキップ"},
    {747, "ストップ"},
    {748, "Yes"},
    {749, "すべて"},
    {763, "Arranger (CD Text): %s"},
    {764, "Composer (CD Text): %s"},
    {765, "Disc title (CD Text): %s"},
    {766, "Performer (CD Text): %s"},
    {767, "Songwriter (CD Text): %s"},
    {768, "Track %d title (CD Text): %s"},
    {823, "disc at once"},
    {824, "fixed packets"},
    {826, "track at once"},
    {827, "variable packets"},
    {863, "DVD-RWメディア消去。"},
    {864, "DVD-RWメディア高速消去。"},
    {865, "CD-RWメディア消去。"},
    {866, "CD-RWメディア高速消去。"},
    {867, "CD-RWセッション消去。"},
    {868, "CD-RWトラック消去。"},
    {869, "CD-RW最終トラック消去（アドレス）。"},
    {870, "CD-RWセッションアンクローズ。"},
    {901, "Session %2d: Lead In:    CntrAddr %.2xh."},
    {903, "Session %2d: Lead Out    start %.2d-%.2d-%.2d (LBN %6ld), CntrAddr %.2xh."},
    {904, "Session %2d: track %2d:   start %.2d-%.2d-%.2d (LBN %6ld), %s, size %6ld"},
    {993, "フレーム %9ld から フレーム %9ld : %9ld フレーム"},
    {998, "Date      Time    attributes  Sector       Size   File"},
    {1002, "sector       size      date         iso name (unix name)"},
    {1003, "mode       uid    gid    size/major,minor date         file"},
    {1020, "CDI"},
    {1021, "DA"},
    {1022, "FORM1"},
    {1023, "FORM2"},
    {1024, "HFS"},
    {1025, "ISO"},
    {1026, "ISOHFS"},
    {1027, "ISO/UDF"},
    {1028, "ISO/UDF"},
    {1029, "ISO/UDF"},
    {1030, "MODE1"},
    {1031, "MODE2"},
    {1032, "UDF"},
    {1033, "UDF"},
    {1034, "XA"},
    {1057, "Drive element   %4u (jukebox address %.4u): メディアがロードされました。"},
    {1064, "Storage element %4u (jukebox address %.4u): medium loaded."},
    {1110, "Please enter %s:\n"},
    {1155, "異常終了"},
    {1156, "トラック: %d (CDI %ld MB)"},
    {1157, "ディレクトリ: %s"},
    {1159, "トラック: %d (DA %ld 秒)"},
    {1160, "エラー"},
    {1161, "ファイル: %s (%ld 分)"},
    {1162, "トラック: %d (ISO %ld MB)"},
    {1164, "%ld MB空き"},
    {1167, "Ready"},
    {1168, "%ld 秒空き"},
    {1169, "%ld セクタ空き"},
    {1170, "セッション: %d、トラック: %d"},
    {1212, "Track   Size     Type              Writing      Status   Date"},
    {1247, "AUDIO"},
    {1248, "CDI"},
    {1249, "CD-ROM"},
    {1250, "DA"},
    {1251, "DVD+R"},
    {1252, "DVD+RW"},
    {1253, "DVD+R-DL"},
    {1254, "DVD-RAM"},
    {1255, "DVD-ROM"},
    {1256, "ISO"},
    {1257, "MODE1"},
    {1258, "MODE2"},
    {1259, "XA"},
    {1262, "%s\n(%ld <= value <= %ld)"},
    {1263, "%s\n(%d <= value <= %d)"},
    {1264, "%s\n(%lu <= value <= %lu)"},
    {1265, "%s\n(%u <= value <= %u)"},
    {1266, "Volume               Size  Ses Trks  Type  Mode  Status   Date"},
    {1281, "%s ERROR"},
    {1282, "%s MESSAGE"},
    {1283, "%s QUESTION"},
    {1284, "%s Status"},
    {1285, "%s WARNING"},
    {1324, "adpcmBME"},
    {1325, "adpcmBMN"},
    {1326, "adpcmBSE"},
    {1327, "adpcmBSN"},
    {1328, "adpcmCME"},
    {1329, "adpcmCMN"},
    {1330, "adpcmCSE"},
    {1331, "adpcmCSN"},
    {1333, "data2048"},
    {1334, "video2048"},
    {1335, "video2324"},
    {1351, "QUESTION: %s Y/N (N)"},
    {1389, "Discタイプ(1=CD-ROM, 2=CD-DA, 3=XA, 4=CDI)?"},
    {1409, "ボリュームサイズを入力してください(2/3/6/18/23/63/74/76/80/82/90/99)"},
    {1455, "パラメータ%s:長さは%d"},
    {1456, "パラメータ%s:%sの長さが%dから%dの間にありません。"},
    {1457, "パラメータ%s:%sは間違った値です"},
    {1458, "パラメータ%sは以下の値にしてください"},
    {1459, "パラメータ%s:%sが%dから%dの間にありません。"},
    {1460, "パラメータ%s:%dが%dから%dの間にありません。"},
    {1461, "パラメータ%sは間違っています"},
    {1462, "パラメータ%sは正しくありません"},
    {1463, "パラメータ%s:値は%d"},
    {1464, "パラメータ%s:%sは%dか%dに等しくありません"},
    {1490, "WARNING: %s (C)ontinue/(S)top (Continue)"},
    {1493, "デバイス%sのAuto Insert Notification propertyは有効です。"},
    {1494, "\n\n正しく書き込むためにこの設定を無効にすることを推奨します。"},
    {1495, "\n\n無効にしますか？"},
    {1514, "QUESTION: %s Y/N (Y)"},
};

TEST(Catalog, HoldsEveryLabelExactlyOnce)
{
    ASSERT_EQ(msg_get_number_of_messages(), 1515);
    std::vector<int> seen(1515, 0);
    for (int i = 0; i < 1515; ++i) {
        const int label = TarnText[i].label;
        ASSERT_GE(label, 0);
        ASSERT_LE(label, 1514);
        ++seen[static_cast<std::size_t>(label)];
    }
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), 1515);
}

TEST(Catalog, FixedRowsStandByteForByte)
{
    const auto texts = catalog();
    for (const auto& row : fixed_rows)
        EXPECT_EQ(texts.at(row.label), row.text) << "label " << row.label;
}

TEST(Catalog, MissingAndEmptyLabelsAreExactlyTheListedOnes)
{
    const std::set<int> missing = join({
        {64, 65, 111, 143, 162}, range(173, 176), {191, 474, 510, 511, 546, 552, 555, 556, 577, 587,
        607, 611, 620, 623, 629, 630}, range(729, 732), {750, 759, 760, 788, 789}, range(792, 798),
        range(800, 802), {825, 843, 855, 899, 900}, range(941, 944), {969, 972, 981, 991, 1015,
        1016, 1043, 1089, 1112, 1267, 1270, 1271, 1279, 1321, 1381, 1419, 1451, 1496, 1497},
    });
    EXPECT_EQ(missing.size(), 72u);
    EXPECT_EQ(labels_where([](const std::string& t) { return t == "<missing>"; }), missing);
    EXPECT_EQ(labels_where([](const std::string& t) { return t.empty(); }),
              (std::set<int>{66, 530, 744, 905, 1312, 1398}));
}

TEST(Catalog, NewlinesEndExactlyTheListedTexts)
{
    const std::set<int> ending = join({{43, 74, 102}, range(145, 148), {150, 228, 310, 330, 588, 703,
        712, 723, 725, 751, 752, 992, 1051, 1110, 1126, 1244, 1433, 1501}});
    EXPECT_EQ(ending.size(), 25u);
    EXPECT_EQ(labels_where([](const std::string& t) { return !t.empty() && t.back() == '\n'; }),
              ending);
    EXPECT_EQ(labels_where([](const std::string& t) { return t.rfind("\n\n", 0) == 0; }),
              (std::set<int>{1494, 1495}));
}

TEST(Catalog, OnlyTheLongSynopsisReaches300Bytes)
{
    EXPECT_EQ(labels_where([](const std::string& t) { return t.size() >= 300; }),
              (std::set<int>{637}));
    const std::string synopsis = catalog().at(637);
    EXPECT_EQ(synopsis.size(), 363u);
    EXPECT_TRUE(std::all_of(synopsis.begin(), synopsis.end(),
                            [](char c) { return c >= 0x20 && c < 0x7F; }));
}

TEST(Catalog, EnglishHelpUsesEnDashesOnly)
{
    const std::string help = catalog().at(503);
    std::string rest = help;
    const std::string en_dash = "\xE2\x80\x93";
    std::size_t dashes = 0;
    for (std::size_t at; (at = rest.find(en_dash)) != std::string::npos; ++dashes)
        rest.erase(at, en_dash.size());
    EXPECT_GT(dashes, 0u);
    EXPECT_TRUE(std::all_of(rest.begin(), rest.end(),
                            [](char c) { return static_cast<unsigned char>(c) < 0x80; }));
}

TEST(Catalog, NoTextStartsWithAByteOrderMark)
{
    EXPECT_TRUE(labels_where([](const std::string& t) { return t.rfind("\xEF\xBB\xBF", 0) == 0; })
                    .empty());
}

TEST(Catalog, EveryLabelButTheSynopsisIsDeliveredWhole)
{
    for (const auto& [label, text] : catalog()) {
        std::vector<wchar_t> whole(text.size() + 1);
        st_char_to_wchar(whole.data(), text.c_str(), static_cast<unsigned>(text.size() + 1));
        std::wstring expected(whole.data());
        if (label == 637)
            expected.resize(298);
        wchar_t delivered[300];
        tlng_get_string(delivered, static_cast<MessageLabel_t>(label));
        EXPECT_EQ(std::wstring(delivered), expected) << "label " << label;
    }
}

} // namespace
