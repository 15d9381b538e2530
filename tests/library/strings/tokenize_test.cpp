// The wide tokenizer with its caller-held position, and the narrow
// pass-through to strtok.
#include "tnlangJP.h"

#include <cstring>
#include <cwchar>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/guarded.hpp"

namespace {

using tnlang::testing::GuardedString;

// Splits s to the end; every token must lie inside s.
std::vector<std::wstring> all_tokens(wchar_t* s, const wchar_t* delim, wchar_t** pos)
{
    std::vector<std::wstring> tokens;
    // Only the first call passes s; the null in later calls makes the tokenizer go on from *pos.
    // Each token is copied, so the list does not depend on s afterwards.
    for (wchar_t* token = st_wstrtok(s, delim, pos); token != nullptr;
         token = st_wstrtok(nullptr, delim, pos))
        tokens.emplace_back(token);
    return tokens;
}

TEST(WideTokenizer, SplitsInPlaceAndLeavesThePositionOnTheTerminator)
{
    GuardedString<wchar_t> s(L" a,b,,c ");
    wchar_t* const text = s.get();
    wchar_t* pos = nullptr;

    EXPECT_EQ(all_tokens(text, L" ,", &pos), (std::vector<std::wstring>{L"a", L"b", L"c"}));
    EXPECT_EQ(pos, text + 8);
    // Units 2, 4 and 7 held the delimiters that ended a, b and c and are now zero. The leading
    // blank and the second comma, unit 5, were skipped before a token began and stay as they were.
    const wchar_t after[] = {L' ', L'a', 0, L'b', 0, L',', L'c', 0, 0};
    EXPECT_EQ(std::wmemcmp(text, after, 9), 0);

    // Once at the end, further calls keep returning null and stay put.
    EXPECT_EQ(st_wstrtok(nullptr, L" ,", &pos), nullptr);
    EXPECT_EQ(pos, text + 8);
}

TEST(WideTokenizer, TokenEndingInTheLastDelimiterMovesPastIt)
{
    GuardedString<wchar_t> s(L"ab;");
    wchar_t* pos = nullptr;
    EXPECT_EQ(st_wstrtok(s.get(), L";", &pos), s.get());
    // The semicolon at unit 2 became the token's terminator, so the position is unit 3, the
    // string's own terminator and the last readable unit.
    EXPECT_EQ(pos, s.get() + 3);
    EXPECT_EQ(st_wstrtok(nullptr, L";", &pos), nullptr);
    EXPECT_EQ(pos, s.get() + 3);
}

TEST(WideTokenizer, NothingButDelimitersGivesNullAtOnce)
{
    for (const std::wstring& input : {std::wstring(), std::wstring(L" ,, ")}) {
        GuardedString<wchar_t> s(input);
        wchar_t* pos = nullptr;
        EXPECT_EQ(st_wstrtok(s.get(), L" ,", &pos), nullptr);
        // Skipping moves the position to the terminator even when no token comes out: unit 0 for
        // the empty string, unit 4 for the other.
        EXPECT_EQ(pos, s.get() + input.size());
    }
}

TEST(WideTokenizer, EmptyDelimiterSetGivesTheWholeString)
{
    GuardedString<wchar_t> s(L" a,b ");
    wchar_t* pos = nullptr;
    EXPECT_EQ(st_wstrtok(s.get(), L"", &pos), s.get());
    EXPECT_STREQ(s.get(), L" a,b ");
    EXPECT_EQ(pos, s.get() + 5);
}

TEST(WideTokenizer, SeparatePositionsRunIndependently)
{
    wchar_t first[] = L"a b";
    wchar_t second[] = L"x,y";
    wchar_t* first_pos = nullptr;
    wchar_t* second_pos = nullptr;
    // The calls alternate so that state shared between the two strings, as strtok keeps it, would
    // make the third call go on in the wrong one.
    EXPECT_STREQ(st_wstrtok(first, L" ", &first_pos), L"a");
    EXPECT_STREQ(st_wstrtok(second, L",", &second_pos), L"x");
    EXPECT_STREQ(st_wstrtok(nullptr, L" ", &first_pos), L"b");
    EXPECT_STREQ(st_wstrtok(nullptr, L",", &second_pos), L"y");
    EXPECT_EQ(st_wstrtok(nullptr, L" ", &first_pos), nullptr);
    EXPECT_EQ(st_wstrtok(nullptr, L",", &second_pos), nullptr);
}

TEST(WideTokenizer, AGivenStringIgnoresTheOldPosition)
{
    wchar_t old_text[] = L"old text";
    wchar_t new_text[] = L"new";
    wchar_t* pos = nullptr;
    // Leaves pos inside old_text, so a stale position would show in the next call.
    st_wstrtok(old_text, L" ", &pos);
    EXPECT_EQ(st_wstrtok(new_text, L" ", &pos), new_text);
    EXPECT_EQ(pos, new_text + 3);
}

// Outside the contract: no position variable, no position to continue from,
// or no delimiter set.
TEST(WideTokenizer, MissingArgumentsDoNotCrash)
{
    wchar_t text[] = L"a b";
    EXPECT_EQ(st_wstrtok(text, L" ", nullptr), nullptr);
    // The call gave up before writing, so the blank is still there and text can be used again
    // below.
    EXPECT_STREQ(text, L"a b");

    wchar_t* pos = nullptr;
    EXPECT_EQ(st_wstrtok(nullptr, L" ", &pos), nullptr);
    EXPECT_EQ(pos, nullptr);

    EXPECT_EQ(st_wstrtok(text, nullptr, &pos), text);
    EXPECT_STREQ(text, L"a b");
    EXPECT_EQ(pos, text + 3);
}

TEST(NarrowTokenizer, SplitsLikeStrtok)
{
    char text[] = ",a,,b";
    EXPECT_STREQ(st_strtok(text, ","), "a");
    EXPECT_STREQ(st_strtok(nullptr, ","), "b");
    EXPECT_EQ(st_strtok(nullptr, ","), nullptr);
    // Compared as bytes because the text now holds a zero at unit 2, where a string comparison
    // would stop.
    EXPECT_EQ(std::memcmp(text, ",a\0,b", 6), 0);
}

} // namespace
