// The retrieval entries deliver exactly what the plain path would: scan
// TarnText for the label, convert its text with st_char_to_wchar into 300
// units, cut unit 298, then apply the copy rules of each entry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/plain_retrieval.hpp"
#include "tnlangJP.h"

namespace {

namespace plain = tnlang::plain;

constexpr unsigned work_units = plain::work_units;
constexpr wchar_t canary = 0x2A2A2A2A;
// The largest size tried is work_units, so a write up to 20 units beyond it still lands inside the
// vectors and shows up as a difference.
constexpr std::size_t buffer_units = 320; // room to see writes past any size

// One buffer for the plain path and one for the entry under test, both starting out equal.
// Comparing them whole also catches stray writes behind the NUL, which a string comparison would
// miss.
struct Buffers {
    std::vector<wchar_t> expected = std::vector<wchar_t>(buffer_units, canary);
    std::vector<wchar_t> actual = std::vector<wchar_t>(buffer_units, canary);
    void reset(const std::wstring& prefix)
    {
        std::fill(expected.begin(), expected.end(), canary);
        std::fill(actual.begin(), actual.end(), canary);
        // The + 1 takes the NUL along; without it an append would measure on into the canaries.
        std::copy(prefix.c_str(), prefix.c_str() + prefix.size() + 1, expected.begin());
        std::copy(prefix.c_str(), prefix.c_str() + prefix.size() + 1, actual.begin());
    }
};

std::vector<MessageLabel_t> every_label()
{
    std::vector<MessageLabel_t> labels;
    // Both ends are labels without text, so a miss on either side of the range is covered too.
    for (int l = -1; l <= 1515; ++l)
        labels.push_back(static_cast<MessageLabel_t>(l));
    return labels;
}

TEST(RetrievalEquivalence, WholeTextEntries)
{
    Buffers b;
    for (const MessageLabel_t label : every_label()) {
        // The lookup does not depend on entry or size, so one result serves all comparisons for
        // the label.
        const plain::Text t = plain::lookup(label);
        b.reset(L"");
        plain::get_string(b.expected.data(), t);
        tlng_get_string(b.actual.data(), label);
        ASSERT_EQ(b.actual, b.expected) << "tlng_get_string, label " << label;

        b.reset(L"");
        plain::get_string_ret(b.expected.data(), t);
        tlng_get_string_ret(b.actual.data(), label);
        ASSERT_EQ(b.actual, b.expected) << "tlng_get_string_ret, label " << label;
    }
}

TEST(RetrievalEquivalence, BoundedEntriesForEverySize)
{
    // The 150 units fill the buffer for sizes up to 150, where an append must change nothing. Size
    // 151 leaves room for the NUL alone, and from 152 on text or newline fits.
    const std::wstring prefixes[] = {L"", L"ab", std::wstring(150, L'x')};
    Buffers b;
    for (const MessageLabel_t label : every_label()) {
        const plain::Text t = plain::lookup(label);
        // 1517 labels, 301 sizes and 8 calls each make about 3.65 million comparisons. ASSERT ends
        // the test at the first mismatch, so a broken rule does not flood the output.
        for (unsigned size = 0; size <= work_units; ++size) {
            const auto s = static_cast<unsigned short>(size);
            b.reset(L"");
            ASSERT_EQ(tlng_strncpy(b.actual.data(), s, label), plain::strncpy_text(b.expected.data(), s, t))
                << "tlng_strncpy, label " << label << ", size " << size;
            ASSERT_EQ(b.actual, b.expected) << "tlng_strncpy, label " << label << ", size " << size;

            b.reset(L"");
            ASSERT_EQ(tlng_strncpy_ret(b.actual.data(), s, label),
                      plain::strncpy_ret(b.expected.data(), s, t))
                << "tlng_strncpy_ret, label " << label << ", size " << size;
            ASSERT_EQ(b.actual, b.expected) << "tlng_strncpy_ret, label " << label << ", size " << size;

            for (const auto& prefix : prefixes) {
                // The calls before this one wrote to both buffers, so each append needs its prefix
                // and canaries restored.
                b.reset(prefix);
                ASSERT_EQ(tlng_strncat(b.actual.data(), s, label),
                          plain::strncat_with(plain::strncpy_text, b.expected.data(), s, t))
                    << "tlng_strncat, label " << label << ", size " << size;
                ASSERT_EQ(b.actual, b.expected) << "tlng_strncat, label " << label << ", size " << size;

                b.reset(prefix);
                // The two append entries differ only in the copy function handed to strncat_with;
                // this one brings the newline rule.
                ASSERT_EQ(tlng_strncat_ret(b.actual.data(), s, label),
                          plain::strncat_with(plain::strncpy_ret, b.expected.data(), s, t))
                    << "tlng_strncat_ret, label " << label << ", size " << size;
                ASSERT_EQ(b.actual, b.expected)
                    << "tlng_strncat_ret, label " << label << ", size " << size;
            }
        }
    }
}

} // namespace
