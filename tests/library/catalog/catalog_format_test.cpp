// Every catalogue text expanded by the format engine with arguments of the
// kinds its directives call for, as the host does.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <string>

#include "support/label_arguments.hpp"
#include "tnlangJP.h"

using tnlang::testing::arguments_for;
using tnlang::testing::format_with;

namespace {

std::wstring text_of(int label)
{
    wchar_t buffer[300];
    return tlng_get_string(buffer, static_cast<MessageLabel_t>(label));
}

std::wstring expand(int label, const tnlang::testing::LabelArguments& a)
{
    wchar_t out[1024];
    const std::wstring text = text_of(label);
    const int result = format_with(out, 1024, text.c_str(), a);
    EXPECT_GE(result, 0) << "label " << label;
    return out;
}

// A page that may not be read: a string argument read from a filler slot
// would crash the test.
std::intptr_t unreadable_page()
{
    static void* page = [] {
        void* p = mmap(nullptr, static_cast<std::size_t>(sysconf(_SC_PAGESIZE)), PROT_NONE,
                       MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        return p;
    }();
    return reinterpret_cast<std::intptr_t>(page);
}

TEST(CatalogFormatting, NoDirectiveIsLeftAndNoExtraArgumentIsRead)
{
    for (int label = 0; label <= 1514; ++label) {
        const std::wstring text = text_of(label);
        // Whatever stands in the slots behind the text's own arguments must
        // not change the result.
        const auto first = arguments_for(text.c_str(), unreadable_page());
        const auto second = arguments_for(text.c_str(), unreadable_page() + 16);
        ASSERT_FALSE(first.too_many) << "label " << label;
        const std::wstring out = expand(label, first);
        EXPECT_EQ(out, expand(label, second)) << "label " << label;
        EXPECT_EQ(out.find(L'%'), std::wstring::npos) << "label " << label;
    }
}

// The text with each directive replaced by what the engine makes of it.
std::wstring expected_expansion(const std::wstring& text)
{
    struct Known {
        std::wstring directive;
        bool takes_number;
        std::wstring output;
    };
    const Known known[] = {
        {L"%ld", true, L""}, {L"%d", true, L""}, {L"%s", false, tnlang::testing::wide_argument},
        {L"%f", false, L"f"}, {L"%2)", false, L"  )"}, {L"%\u3067", false, L"\u3067"},
    };
    std::wstring expected;
    int next_number = 1000;
    for (std::size_t i = 0; i < text.size();) {
        const Known* match = nullptr;
        for (const auto& k : known)
            if (text.compare(i, k.directive.size(), k.directive) == 0) {
                match = &k;
                break;
            }
        if (match == nullptr) {
            expected += text[i++];
            continue;
        }
        expected += match->takes_number ? std::to_wstring(next_number) : match->output;
        if (match->takes_number || match->directive == L"%s")
            ++next_number; // every argument counts, strings included
        i += match->directive.size();
    }
    return expected;
}

TEST(CatalogFormatting, OddDirectivesReachTheEngineAsTheyStand)
{
    // 141 holds full-width characters only: no directive, no argument.
    EXPECT_EQ(expand(141, arguments_for(L"%d")), text_of(141));
    // "%f" prints the letter f, "%2)" two spaces and ')', and '%' before a
    // Japanese character prints that character; none takes an argument.
    for (int label : {160, 168, 898, 1120, 1121}) {
        const std::wstring text = text_of(label);
        EXPECT_EQ(expand(label, arguments_for(text.c_str())), expected_expansion(text))
            << "label " << label;
    }
}

TEST(CatalogFormatting, APercentBeforeJapaneseStillShowsTheSign)
{
    // The engine swallows a '%' that stands before a Japanese character, so
    // a text that means a percentage writes the full-width sign before it.
    for (int label = 0; label <= 1514; ++label) {
        const std::wstring text = text_of(label);
        for (std::size_t at = text.find(L'%'); at != std::wstring::npos;
             at = text.find(L'%', at + 1)) {
            const bool before_japanese = at + 1 < text.size() && text[at + 1] > 0x7F;
            EXPECT_TRUE(!before_japanese || (at > 0 && text[at - 1] == L'\uFF05'))
                << "label " << label;
        }
    }
}

} // namespace
