// Sixteen threads at once retrieve, format and tokenize every label; each
// must see exactly what a single thread sees.  CI runs this test under
// ThreadSanitizer as well.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "support/label_arguments.hpp"
#include "tnlangJP.h"

namespace {

constexpr int thread_count = 16;

// Everything one label gives through the entries under test.
struct LabelResults {
    std::wstring get_string, get_string_ret, strncpy_text, strncpy_ret, strncat_text, strncat_ret;
    unsigned short counts[4] = {};
    std::wstring formatted;
    int format_result = 0;
    std::vector<std::wstring> tokens;

    bool operator==(const LabelResults& o) const
    {
        return get_string == o.get_string && get_string_ret == o.get_string_ret &&
               strncpy_text == o.strncpy_text && strncpy_ret == o.strncpy_ret &&
               strncat_text == o.strncat_text && strncat_ret == o.strncat_ret &&
               std::equal(counts, counts + 4, o.counts) && formatted == o.formatted &&
               format_result == o.format_result && tokens == o.tokens;
    }
};

LabelResults results_for(int l)
{
    const auto label = static_cast<MessageLabel_t>(l);
    LabelResults r;
    wchar_t buffer[300];
    r.get_string = tlng_get_string(buffer, label);
    r.get_string_ret = tlng_get_string_ret(buffer, label);
    r.counts[0] = tlng_strncpy(buffer, 40, label);
    r.strncpy_text = buffer;
    r.counts[1] = tlng_strncpy_ret(buffer, 40, label);
    r.strncpy_ret = buffer;
    std::wcscpy(buffer, L"> ");
    r.counts[2] = tlng_strncat(buffer, 60, label);
    r.strncat_text = buffer;
    std::wcscpy(buffer, L"> ");
    r.counts[3] = tlng_strncat_ret(buffer, 60, label);
    r.strncat_ret = buffer;

    wchar_t out[600];
    r.format_result =
        tnlang::testing::format_with(out, 600, r.get_string.c_str(), tnlang::testing::arguments_for(r.get_string.c_str()));
    r.formatted = out;

    // Each thread splits its own copy with its own position variable.
    wchar_t* position = nullptr;
    for (wchar_t* token = st_wstrtok(out, L" \u3001\u3002:", &position); token != nullptr;
         token = st_wstrtok(nullptr, L" \u3001\u3002:", &position))
        r.tokens.emplace_back(token);
    return r;
}

TEST(Threads, EveryThreadSeesTheSingleThreadedResults)
{
    std::vector<LabelResults> expected;
    for (int l = -1; l <= 1515; ++l)
        expected.push_back(results_for(l));

    std::atomic<int> mismatches{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < thread_count; ++t)
        threads.emplace_back([&, t] {
            // Threads start at different labels so that they overlap.
            for (int i = 0; i < static_cast<int>(expected.size()); ++i) {
                const int index = (i + t * 97) % static_cast<int>(expected.size());
                if (!(results_for(index - 1) == expected[static_cast<std::size_t>(index)]))
                    ++mismatches;
            }
        });
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(mismatches.load(), 0);
}

} // namespace
