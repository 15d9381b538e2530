// Retrieval, formatting and the conversions to narrow text allocate
// nothing: this test binary puts its own malloc family in front of the C
// library's and counts the calls made while the module works.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "support/label_arguments.hpp"
#include "tnlangJP.h"

// The project builds with hidden visibility; the C library must see these.
#define INTERPOSED __attribute__((visibility("default")))

extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* __libc_memalign(std::size_t, std::size_t);
}

namespace {

// volatile: the compiler must not move the flag's stores across calls into
// the C library, which it may take to never call back into this file.
thread_local volatile bool counting = false;
thread_local volatile std::size_t allocations = 0;

void note()
{
    if (counting)
        allocations = allocations + 1;
}

// Counts the allocations made inside one piece of work.
template <class Work> std::size_t allocations_during(Work work)
{
    allocations = 0;
    counting = true;
    work();
    counting = false;
    return allocations;
}

} // namespace

extern "C" INTERPOSED void* malloc(std::size_t size)
{
    note();
    return __libc_malloc(size);
}

extern "C" INTERPOSED void* calloc(std::size_t count, std::size_t size)
{
    note();
    return __libc_calloc(count, size);
}

extern "C" INTERPOSED void* realloc(void* p, std::size_t size)
{
    note();
    return __libc_realloc(p, size);
}

extern "C" INTERPOSED void* aligned_alloc(std::size_t alignment, std::size_t size)
{
    note();
    return __libc_memalign(alignment, size);
}

namespace {

TEST(Allocation, TheCounterSeesAllocations)
{
    wchar_t* copy = nullptr;
    EXPECT_EQ(allocations_during([&] { copy = st_wstrdup(L"x"); }), 1u);
    free(copy);
    // Allocations made inside the C library count too: setting up a
    // converter is what the retrieval path must not do.
    wchar_t wide[8];
    EXPECT_GT(allocations_during([&] { st_char_to_wchar(wide, "a", 8); }), 0u);
}

TEST(Allocation, RetrievalAllocatesNothing)
{
    wchar_t buffer[300];
    const std::size_t count = allocations_during([&] {
        for (int l = -1; l <= 1515; ++l) {
            const auto label = static_cast<MessageLabel_t>(l);
            tlng_get_string(buffer, label);
            tlng_get_string_ret(buffer, label);
            tlng_strncpy(buffer, 300, label);
            tlng_strncpy_ret(buffer, 20, label);
            buffer[0] = L'\0';
            tlng_strncat(buffer, 300, label);
            tlng_strncat_ret(buffer, 300, label);
        }
    });
    EXPECT_EQ(count, 0u);
}

// A failed allocation would throw std::bad_alloc into a C host, so these
// convert straight into the caller's buffer, long texts included.
TEST(Allocation, ConversionToNarrowAllocatesNothing)
{
    const std::wstring kana(3000, L'\u3042');
    char dst[64];
    const std::size_t count = allocations_during([&] {
        st_wchar_to_char(dst, L"a\u00E9\U0001F600", sizeof dst);
        st_wchar_to_char_cp(dst, kana.c_str(), sizeof dst, 932);
        st_wchar_to_char_usercp(dst, kana.c_str(), sizeof dst, 65001);
        st_wchar_to_char(nullptr, kana.c_str(), 0);
        st_wcharpath_to_charpath(dst, kana.c_str(), sizeof dst);
    });
    EXPECT_EQ(count, 0u);
}

TEST(Allocation, FormattingAllocatesNothing)
{
    for (int l = 0; l <= 1514; ++l) {
        wchar_t text[300];
        tlng_get_string(text, static_cast<MessageLabel_t>(l));
        const auto args = tnlang::testing::arguments_for(text);
        wchar_t out[600];
        EXPECT_EQ(allocations_during([&] {
                      tnlang::testing::format_with(out, 600, text, args);
                      tnlang::testing::format_with(out, 16, text, args);
                  }),
                  0u)
            << "label " << l;
    }
}

} // namespace
