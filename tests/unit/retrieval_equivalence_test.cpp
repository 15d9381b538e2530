// The retrieval entries deliver exactly what the plain path would: scan
// TarnText for the label, convert its text with st_char_to_wchar into 300
// units, cut unit 298, then apply the copy rules of each entry.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "tnlangJP.h"

namespace {

constexpr unsigned work_units = 300;
// The value lies above 0x10FFFF, so it is no character, and a unit that an entry overwrites with
// text shows up in the comparison.
constexpr wchar_t canary = 0x2A2A2A2A;
constexpr std::size_t buffer_units = 320; // room to see writes past any size

// work starts as all zeros and holds a text only when found is true.
struct PlainText {
    bool found;
    std::array<wchar_t, work_units> work;
};

// The first record with the label wins, even if a later one repeats it. A label that no record
// carries comes back with found false.
PlainText plain_lookup(MessageLabel_t label)
{
    PlainText t{};
    for (int i = 0; i < msg_get_number_of_messages(); ++i) {
        if (TarnText[i].label != label)
            continue;
        st_char_to_wchar(t.work.data(), TarnText[i].text, work_units);
        // Ending the text at index 298 leaves at most 298 units, so a newline and a terminator
        // still fit into the 300 units of work_units.
        t.work[298] = L'\0';
        t.found = true;
        break;
    }
    return t;
}

const wchar_t* plain_text(const PlainText& t)
{
    return t.found ? t.work.data() : nullptr;
}

// A label without a text reaches st_wstrcpy as a null source, so that function's own treatment of
// null sets the expected result. plain_strncpy uses an empty text instead.
void plain_get_string(wchar_t* buffer, const PlainText& t)
{
    st_wstrcpy(buffer, plain_text(t), work_units);
}

void plain_get_string_ret(wchar_t* buffer, const PlainText& t)
{
    plain_get_string(buffer, t);
    const std::size_t n = st_wstrlen(buffer);
    // Testing n first keeps buffer[n - 1] from reading before the buffer when the text is empty. A
    // text that already ends in a newline gets no second one.
    if (n == 0 || buffer[n - 1] != L'\n')
        st_wstrcat(buffer, L"\n");
}

// Returns the units stored, without the terminator. A text of 5 units with size 4 does not fit, so
// 3 units are copied, dst[3] becomes the terminator and 3 is returned. A size of 0 leaves dst
// untouched.
unsigned short plain_strncpy(wchar_t* dst, unsigned short size, const PlainText& t)
{
    if (size == 0)
        return 0;
    const wchar_t* text = t.found ? t.work.data() : L"";
    const std::size_t n = st_wstrlen(text);
    if (n < size) {
        st_wstrcpy(dst, text, size);
        return static_cast<unsigned short>(n);
    }
    st_wstrncpy(dst, text, size - 1u);
    dst[size - 1] = L'\0';
    return static_cast<unsigned short>(size - 1);
}

// One unit of size is held back for the newline: with size 4 a long text gives 2 units, the
// newline, the terminator and a result of 3. Unlike plain_get_string_ret, this adds the newline
// even behind a text that ends in one. A size of 0 or 1 stores nothing.
unsigned short plain_strncpy_ret(wchar_t* dst, unsigned short size, const PlainText& t)
{
    if (size <= 1)
        return 0;
    const unsigned short d = plain_strncpy(dst, static_cast<unsigned short>(size - 1), t);
    st_wstrcat(dst, L"\n");
    return static_cast<unsigned short>(d + 1);
}

using PlainStore = unsigned short (*)(wchar_t*, unsigned short, const PlainText&);

// size counts the whole buffer, including what str already holds, and so does the result. With 150
// units in str and size 200, store gets 50; plain_strncpy then adds at most 49 units and the
// result is at most 199. When size does not exceed the present length, str stays as it is and the
// result is 0.
unsigned short plain_strncat(PlainStore store, wchar_t* str, unsigned short size, const PlainText& t)
{
    const auto c = static_cast<unsigned short>(st_wstrlen(str));
    if (size <= c)
        return 0;
    return static_cast<unsigned short>(c + store(str + c, static_cast<unsigned short>(size - c), t));
}

// The tests compare both vectors over all 320 units, so a write behind the terminator or past the
// given size counts as a difference even when the text itself is right.
struct Buffers {
    std::vector<wchar_t> expected = std::vector<wchar_t>(buffer_units, canary);
    std::vector<wchar_t> actual = std::vector<wchar_t>(buffer_units, canary);
    void reset(const std::wstring& prefix)
    {
        std::fill(expected.begin(), expected.end(), canary);
        std::fill(actual.begin(), actual.end(), canary);
        // The extra unit copies the prefix's terminator, which the appending entries need to find
        // the end of the text. The prefix must therefore be shorter than buffer_units.
        std::copy(prefix.c_str(), prefix.c_str() + prefix.size() + 1, expected.begin());
        std::copy(prefix.c_str(), prefix.c_str() + prefix.size() + 1, actual.begin());
    }
};

std::vector<MessageLabel_t> every_label()
{
    std::vector<MessageLabel_t> labels;
    // The range runs one label past each end of 0 to 1514, so labels without a text are compared
    // too.
    for (int l = -1; l <= 1515; ++l)
        labels.push_back(static_cast<MessageLabel_t>(l));
    return labels;
}

TEST(RetrievalEquivalence, WholeTextEntries)
{
    Buffers b;
    for (const MessageLabel_t label : every_label()) {
        const PlainText t = plain_lookup(label);
        b.reset(L"");
        plain_get_string(b.expected.data(), t);
        tlng_get_string(b.actual.data(), label);
        ASSERT_EQ(b.actual, b.expected) << "tlng_get_string, label " << label;

        b.reset(L"");
        plain_get_string_ret(b.expected.data(), t);
        tlng_get_string_ret(b.actual.data(), label);
        ASSERT_EQ(b.actual, b.expected) << "tlng_get_string_ret, label " << label;
    }
}

TEST(RetrievalEquivalence, BoundedEntriesForEverySize)
{
    // The prefix of 150 units makes sizes up to 150 take the path where nothing can be appended,
    // and larger sizes the path where the room is reduced.
    const std::wstring prefixes[] = {L"", L"ab", std::wstring(150, L'x')};
    Buffers b;
    for (const MessageLabel_t label : every_label()) {
        const PlainText t = plain_lookup(label);
        for (unsigned size = 0; size <= work_units; ++size) {
            const auto s = static_cast<unsigned short>(size);
            b.reset(L"");
            // Both calls run inside this comparison of the results and fill separate buffers, so
            // their order does not matter. The buffers can be compared only after it.
            ASSERT_EQ(tlng_strncpy(b.actual.data(), s, label), plain_strncpy(b.expected.data(), s, t))
                << "tlng_strncpy, label " << label << ", size " << size;
            ASSERT_EQ(b.actual, b.expected) << "tlng_strncpy, label " << label << ", size " << size;

            b.reset(L"");
            ASSERT_EQ(tlng_strncpy_ret(b.actual.data(), s, label),
                      plain_strncpy_ret(b.expected.data(), s, t))
                << "tlng_strncpy_ret, label " << label << ", size " << size;
            ASSERT_EQ(b.actual, b.expected) << "tlng_strncpy_ret, label " << label << ", size " << size;

            for (const auto& prefix : prefixes) {
                b.reset(prefix);
                ASSERT_EQ(tlng_strncat(b.actual.data(), s, label),
                          plain_strncat(plain_strncpy, b.expected.data(), s, t))
                    << "tlng_strncat, label " << label << ", size " << size;
                ASSERT_EQ(b.actual, b.expected) << "tlng_strncat, label " << label << ", size " << size;

                b.reset(prefix);
                ASSERT_EQ(tlng_strncat_ret(b.actual.data(), s, label),
                          plain_strncat(plain_strncpy_ret, b.expected.data(), s, t))
                    << "tlng_strncat_ret, label " << label << ", size " << size;
                ASSERT_EQ(b.actual, b.expected)
                    << "tlng_strncat_ret, label " << label << ", size " << size;
            }
        }
    }
}

} // namespace
