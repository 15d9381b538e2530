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

// Rows are keyed by label, so if two rows shared a label the later one would silently replace the
// earlier. The other tests therefore lean on HoldsEveryLabelExactlyOnce, which reads the table
// itself.
std::map<int, std::string> catalog()
{
    std::map<int, std::string> texts;
    for (int i = 0; i < msg_get_number_of_messages(); ++i)
        texts[TarnText[i].label] = TarnText[i].text;
    return texts;
}

// The predicate is a plain function pointer, so only lambdas without captures can be passed.
std::set<int> labels_where(bool (*test)(const std::string&))
{
    std::set<int> found;
    for (const auto& [label, text] : catalog())
        if (test(text))
            found.insert(label);
    return found;
}

// Both ends belong to the result: range(173, 176) yields 173, 174, 175 and 176.
std::set<int> range(int first, int last)
{
    std::set<int> labels;
    for (int l = first; l <= last; ++l)
        labels.insert(l);
    return labels;
}

// A label listed in two parts merges without notice, which is why callers also check the size of
// the joined set.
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

// Texts the host depends on word for word (src/catalog/fixed_texts.txt).
const FixedRow fixed_rows[] = {
#include "fixed_rows.inc"
};

TEST(Catalog, HoldsEveryLabelExactlyOnce)
{
    // Must be an ASSERT: with fewer rows the loop below would read past the table.
    ASSERT_EQ(msg_get_number_of_messages(), 1515);
    std::vector<int> seen(1515, 0);
    for (int i = 0; i < 1515; ++i) {
        const int label = TarnText[i].label;
        // These bounds have to stop the test before the label is used as an index into seen.
        ASSERT_GE(label, 0);
        ASSERT_LE(label, 1514);
        ++seen[static_cast<std::size_t>(label)];
    }
    // With 1515 rows for 1515 slots, one duplicate leaves one slot at 2 and another at 0, so the
    // count drops to 1513.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), 1515);
}

TEST(Catalog, FixedRowsStandByteForByte)
{
    const auto texts = catalog();
    // at() throws for a label the catalogue lacks, so an absent row fails the test instead of
    // comparing as an empty text.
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
    // The empty check comes first because back() is undefined on an empty string, and the
    // catalogue does hold empty texts.
    EXPECT_EQ(labels_where([](const std::string& t) { return !t.empty() && t.back() == '\n'; }),
              ending);
    EXPECT_EQ(labels_where([](const std::string& t) { return t.rfind("\n\n", 0) == 0; }),
              (std::set<int>{1494, 1495}));
}

TEST(Catalog, OnlyTheLongSynopsisReaches300Bytes)
{
    // The size is in bytes. A character takes at least one byte, so a text below 300 bytes fits a
    // buffer of 300 wide characters with its terminator.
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
    // Without the cast, a signed char holding a byte from 0x80 up would be negative and pass the
    // comparison.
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
        // The synopsis is ASCII, so its 363 bytes are 363 characters; retrieval delivers the first
        // 298, one fewer than 300 elements could hold beside the terminator.
        if (label == 637)
            expected.resize(298);
        wchar_t delivered[300];
        tlng_get_string(delivered, static_cast<MessageLabel_t>(label));
        EXPECT_EQ(std::wstring(delivered), expected) << "label " << label;
    }
}

} // namespace
