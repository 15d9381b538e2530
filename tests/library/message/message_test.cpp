// Module entry, function table, lookup and the six retrieval entries.
#include <gtest/gtest.h>

#include <string>

#include "message/module_state.hpp"
#include "support/guarded.hpp"
#include "tnlangJP.h"

using tnlang::testing::Guarded;

namespace {

// Far above the last Unicode code point, so a unit that still holds it was not written by a
// retrieval call.
constexpr wchar_t canary = 0x2A2A2A2A;
// Its text is 34 units long, with a newline in the middle but none at the end, so the _ret entries
// have one to add. The %d stays as two plain units, because retrieval formats nothing.
const MessageLabel_t track_too_short = static_cast<MessageLabel_t>(130);
const std::wstring track_too_short_text =
    L"\u30c8\u30e9\u30c3\u30af%d\u306f\u77ed\u3059\u304e\u307e\u3059\u3002\n"
    L"4\u79d2(300\u30bb\u30af\u30bf)\u4ee5\u4e0a\u306b\u3057\u3066\u304f\u3060\u3055\u3044\u3002";
const MessageLabel_t aspi_error = static_cast<MessageLabel_t>(43); // ends with a newline
// A label whose text is empty, which must give the same results as a label with no text at all.
const MessageLabel_t empty_text = static_cast<MessageLabel_t>(66);
// Its text is longer than the 298 units a retrieval delivers.
const MessageLabel_t long_synopsis = static_cast<MessageLabel_t>(637);

// Makes labels from plain numbers; the tests use it for -1 and 1515, which have no text.
MessageLabel_t label(int value)
{
    return static_cast<MessageLabel_t>(value);
}

std::wstring text_of(MessageLabel_t l)
{
    // 300 units hold the longest result: 298 units of text, the newline a _ret entry may add, and
    // the NUL. The returned pointer leads into this local buffer, so the string is copied out
    // before it goes away.
    wchar_t buffer[300];
    return tlng_get_string(buffer, l);
}

TEST(ModuleEntry, StoresTheRecordWhateverTheIndex)
{
    using tnlang::message::LibInstance;
    using tnlang::message::StaticHandle;
    // Holds only while no earlier call of init_lib has replaced the pointer.
    EXPECT_EQ(LibInstance, &StaticHandle);
    EXPECT_EQ(StaticHandle.loader_handle, nullptr);
    EXPECT_STREQ(StaticHandle.search_path[0], "_RLD_ROOT:LD_LIBRARY_PATH");
    EXPECT_STREQ(StaticHandle.search_path[1], "../lib");
    EXPECT_STREQ(StaticHandle.search_path[2], "/usr/lib:/lib");
    EXPECT_EQ(StaticHandle.search_path[3], nullptr);

    TnlangInstance_t record = {nullptr, nullptr, nullptr, nullptr};
    // The record holds no loader handle, so index 1 gives NULL as well.
    for (int index : {0, 1, 2, 3, -1}) {
        TnlangInstance_t other = record;
        // The index does not decide whether the record is stored: -1 and 3 store it just as 1
        // does.
        EXPECT_EQ(init_lib(&other, index), nullptr) << index;
        EXPECT_EQ(LibInstance, &other);
    }
    EXPECT_EQ(init_lib(nullptr, 1), nullptr);
    // LibInstance still has what the calls above left there, and the records of the loop are gone
    // by now. Putting the static record back keeps later users, and a repeated run of this test,
    // from following a dead pointer.
    LibInstance = &StaticHandle;
}

TEST(ModuleEntry, FillsTheTableInOrder)
{
    TnlangFunctionTable_t table = {};
    tlng_init(&table);
    EXPECT_EQ(table.get_string, &tlng_get_string);
    EXPECT_EQ(table.get_string_ret, &tlng_get_string_ret);
    EXPECT_EQ(table.strncpy_text, &tlng_strncpy);
    EXPECT_EQ(table.strncpy_ret, &tlng_strncpy_ret);
    EXPECT_EQ(table.strncat_text, &tlng_strncat);
    EXPECT_EQ(table.strncat_ret, &tlng_strncat_ret);
    // A seventh slot would go unchecked by the comparisons above, so the size is pinned as well.
    static_assert(sizeof(TnlangFunctionTable_t) == 6 * sizeof(void*), "six slots");
}

TEST(GetString, DeliversWholeTexts)
{
    EXPECT_EQ(text_of(track_too_short), track_too_short_text);
    EXPECT_EQ(text_of(empty_text), L"");
    wchar_t buffer[300];
    // A null destination comes back as null, with no write attempted.
    EXPECT_EQ(tlng_get_string(nullptr, track_too_short), nullptr);
    EXPECT_EQ(tlng_get_string_ret(nullptr, track_too_short), nullptr);
    // With the canary in place first, the NUL found below can only come from the call.
    buffer[0] = canary;
    EXPECT_EQ(tlng_get_string(buffer, label(1515)), buffer);
    EXPECT_EQ(buffer[0], L'\0');
}

TEST(GetString, CutsTheLongSynopsisTo298Units)
{
    const std::wstring text = text_of(long_synopsis);
    EXPECT_EQ(text.size(), 298u);
    wchar_t dst[400];
    // The destination has room for 400 units, yet 298 arrive: the cut belongs to the retrieval and
    // not to the size passed in.
    EXPECT_EQ(tlng_strncpy(dst, 400, long_synopsis), 298);
    EXPECT_EQ(std::wstring(dst), text);
}

// Only a missing newline is added here, unlike tlng_strncpy_ret, which adds one even after a text
// that has its own.
TEST(GetStringRet, AddsANewlineUnlessOneEndsTheText)
{
    wchar_t buffer[300];
    EXPECT_EQ(std::wstring(tlng_get_string_ret(buffer, track_too_short)), track_too_short_text + L"\n");
    EXPECT_EQ(std::wstring(tlng_get_string_ret(buffer, aspi_error)), text_of(aspi_error));
    EXPECT_EQ(std::wstring(tlng_get_string_ret(buffer, empty_text)), L"\n");
    EXPECT_EQ(std::wstring(tlng_get_string_ret(buffer, label(-1))), L"\n");
}

// One call with a size limit: result is the number of units stored without the NUL, so it is at
// most size - 1.
struct BoundedCase {
    unsigned short size;
    unsigned short result;
    std::wstring text;
};

TEST(Strncpy, CutsToSizeAndReportsWhatWasStored)
{
    const std::wstring& t = track_too_short_text;
    // n is 34: size 35 takes the whole text, while size 34 gives up the last unit to the NUL and
    // reports 33.
    const auto n = static_cast<unsigned short>(t.size());
    const BoundedCase cases[] = {
        {static_cast<unsigned short>(n + 1), n, t},
        {n, static_cast<unsigned short>(n - 1), t.substr(0, n - 1u)},
        {5, 4, t.substr(0, 4)},
        {1, 0, L""},
    };
    for (const auto& c : cases) {
        // Exactly size units before the guard page, so a write one unit too far faults instead of
        // passing unnoticed.
        Guarded<wchar_t> dst(c.size);
        EXPECT_EQ(tlng_strncpy(dst.data(), c.size, track_too_short), c.result) << c.size;
        EXPECT_EQ(std::wstring(dst.data()), c.text) << c.size;
    }
    wchar_t untouched = canary;
    // Size 0 leaves no room even for the NUL, so nothing may be stored.
    EXPECT_EQ(tlng_strncpy(&untouched, 0, track_too_short), 0);
    EXPECT_EQ(untouched, canary);

    wchar_t dst[8];
    EXPECT_EQ(tlng_strncpy(dst, 8, label(1515)), 0);
    EXPECT_EQ(dst[0], L'\0');
}

TEST(StrncpyRet, AlwaysAppendsTheNewline)
{
    const std::wstring& t = track_too_short_text;
    // Newline and NUL are reserved first and the text gets size - 2 units: none at size 2, two at
    // size 4.
    const BoundedCase cases[] = {
        {2, 1, L"\n"},
        {4, 3, t.substr(0, 2) + L"\n"},
        {300, static_cast<unsigned short>(t.size() + 1), t + L"\n"},
    };
    for (const auto& c : cases) {
        Guarded<wchar_t> dst(c.size);
        EXPECT_EQ(tlng_strncpy_ret(dst.data(), c.size, track_too_short), c.result) << c.size;
        EXPECT_EQ(std::wstring(dst.data()), c.text) << c.size;
    }
    wchar_t untouched = canary;
    // One unit cannot hold both newline and NUL, so nothing is written, whereas tlng_strncpy
    // stores a NUL at this size.
    EXPECT_EQ(tlng_strncpy_ret(&untouched, 1, track_too_short), 0);
    EXPECT_EQ(untouched, canary);

    wchar_t dst[300];
    const std::wstring aspi = text_of(aspi_error);
    EXPECT_EQ(tlng_strncpy_ret(dst, 300, aspi_error), aspi.size() + 1);
    EXPECT_EQ(std::wstring(dst), aspi + L"\n"); // two newlines at the end
    EXPECT_EQ(tlng_strncpy_ret(dst, 8, label(1515)), 1);
    EXPECT_EQ(std::wstring(dst), L"\n");
}

TEST(Strncat, AppendsWithinTheBuffer)
{
    const std::wstring& t = track_too_short_text;
    Guarded<wchar_t> dst(6);
    std::wcscpy(dst.data(), L"ab");
    // "ab" leaves 4 of 6 units: three of text and the NUL. The result is the whole length, 2 + 3 =
    // 5, not the appended part.
    EXPECT_EQ(tlng_strncat(dst.data(), 6, track_too_short), 5);
    EXPECT_EQ(std::wstring(dst.data()), L"ab" + t.substr(0, 3));

    std::wcscpy(dst.data(), L"abcde");
    // The NUL sits at index 5, outside the size of 5, so the string counts as filling its buffer
    // and the result is 0 instead of its length.
    EXPECT_EQ(tlng_strncat(dst.data(), 5, track_too_short), 0); // already full
    EXPECT_EQ(std::wstring(dst.data()), L"abcde");

    std::wcscpy(dst.data(), L"ab");
    EXPECT_EQ(tlng_strncat(dst.data(), 6, label(1515)), 2);
    EXPECT_EQ(std::wstring(dst.data()), L"ab");
}

TEST(StrncatRet, EndsTheAppendedTextWithANewline)
{
    Guarded<wchar_t> dst(6);
    std::wcscpy(dst.data(), L"ab");
    // Of the 4 units left, newline and NUL take two, so two units of text fit.
    EXPECT_EQ(tlng_strncat_ret(dst.data(), 6, track_too_short), 5);
    EXPECT_EQ(std::wstring(dst.data()), L"ab" + track_too_short_text.substr(0, 2) + L"\n");

    // one unit of room left: nothing is written and the length comes back
    std::wcscpy(dst.data(), L"abcd");
    EXPECT_EQ(tlng_strncat_ret(dst.data(), 5, track_too_short), 4);
    EXPECT_EQ(std::wstring(dst.data()), L"abcd");

    std::wcscpy(dst.data(), L"ab");
    EXPECT_EQ(tlng_strncat_ret(dst.data(), 6, label(-1)), 3);
    EXPECT_EQ(std::wstring(dst.data()), L"ab\n");
}

// The existing string is measured within size only: one that fills its
// buffer (no NUL among the first size units, or a string far longer than
// 65535 units) leaves no room, so nothing changes and the result is 0.
TEST(Strncat, MeasuresTheStringWithinTheSize)
{
    using Append = unsigned short (*)(wchar_t*, unsigned short, MessageLabel_t);
    struct Case {
        const char* entry;
        Append append;
    };
    for (const Case& c : {Case{"tlng_strncat", tlng_strncat}, Case{"tlng_strncat_ret", tlng_strncat_ret}}) {
        // 65541 units: a 16-bit length would be 5.
        std::wstring longer(65541, L'x');
        EXPECT_EQ(c.append(&longer[0], 300, track_too_short), 0) << c.entry;
        EXPECT_EQ(longer.find_first_not_of(L'x'), std::wstring::npos) << c.entry; // where it was written

        // No terminator before the guard page.
        Guarded<wchar_t> full(300);
        full.fill(L'x');
        EXPECT_EQ(c.append(full.data(), 300, track_too_short), 0) << c.entry;
        // Built with an explicit length, since the buffer holds no NUL to stop at.
        EXPECT_EQ(std::wstring(full.data(), 300), std::wstring(300, L'x')) << c.entry;

        // A string one unit shorter than the size still takes the append.
        Guarded<wchar_t> room(300);
        room.fill(L'x');
        // Units 0 to 297 stay x, so the length is 298 and two units remain. The empty text adds
        // nothing in tlng_strncat (298); tlng_strncat_ret puts its newline at 298 and the NUL at
        // 299 (299).
        room[298] = L'\0';
        EXPECT_EQ(c.append(room.data(), 300, empty_text), c.append == tlng_strncat ? 298 : 299) << c.entry;
    }
}

} // namespace
