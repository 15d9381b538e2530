// Loads the module exactly as the host does and fetches texts through the
// language function table.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tnlangJP.h"

namespace {

using InitLib = void* (*)(TnlangInstance_t*, int);

// The handle, record and table are static, so the module is loaded once and its table filled once
// for the whole suite. The tests only read them, and the handle is not closed here, which keeps
// the table's function pointers valid in each test.
class HostLoading : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // RTLD_LOCAL keeps the module's names out of the global scope; the child in
        // ask_without_handle() has to raise them there itself.
        handle = dlopen(TNLANG_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(handle, nullptr) << dlerror();
        // Must come before init(): a record whose loader handle is null gets no entry point, as
        // NullLoaderHandleNamesNoModule checks.
        record.loader_handle = handle;
        auto init = reinterpret_cast<InitLib>(dlsym(handle, "init_lib"));
        ASSERT_NE(init, nullptr);
        void* entry = init(&record, 1);
        ASSERT_EQ(entry, dlsym(handle, "tlng_init"));
        EXPECT_EQ(init(&record, 2), nullptr);
        EXPECT_EQ(init(&record, 0), nullptr);
        reinterpret_cast<void (*)(TnlangFunctionTable_t*)>(entry)(&table);
    }

    static std::wstring get(int label)
    {
        wchar_t buffer[300];
        // The text is copied into the returned string while buffer is still alive, so no pointer
        // into the local array escapes.
        return table.get_string(buffer, static_cast<MessageLabel_t>(label));
    }

    static void* handle;
    static TnlangInstance_t record;
    static TnlangFunctionTable_t table;
};

void* HostLoading::handle = nullptr;
TnlangInstance_t HostLoading::record = {nullptr, nullptr, nullptr, nullptr};
TnlangFunctionTable_t HostLoading::table = {};

TEST_F(HostLoading, TableEntriesAreTheExportedOnes)
{
    EXPECT_EQ(reinterpret_cast<void*>(table.get_string), dlsym(handle, "tlng_get_string"));
    EXPECT_EQ(reinterpret_cast<void*>(table.get_string_ret), dlsym(handle, "tlng_get_string_ret"));
    EXPECT_EQ(reinterpret_cast<void*>(table.strncpy_text), dlsym(handle, "tlng_strncpy"));
    EXPECT_EQ(reinterpret_cast<void*>(table.strncpy_ret), dlsym(handle, "tlng_strncpy_ret"));
    EXPECT_EQ(reinterpret_cast<void*>(table.strncat_text), dlsym(handle, "tlng_strncat"));
    EXPECT_EQ(reinterpret_cast<void*>(table.strncat_ret), dlsym(handle, "tlng_strncat_ret"));
}

TEST_F(HostLoading, DeliversFixedTextsAsWideStrings)
{
    EXPECT_EQ(get(132), L"\u30d5\u30a1\u30a4\u30eb\u304c\u898b\u3064\u304b\u308a\u307e\u305b\u3093\u3002");
    // The conversion comes back unexpanded: the table delivers formats as they are, and filling
    // them in is the caller's work.
    EXPECT_EQ(get(482), L"\u30a8\u30e9\u30fc: %s");
    EXPECT_EQ(get(145), L"TARN error code: %d.\n");
    // These are the full-width forms of the percent sign and the s, so a printf-style function
    // sees no conversion here.
    EXPECT_EQ(get(141), L"\uff05\uff53\u306e\u66f8\u304d\u8fbc\u307f\u30a8\u30e9\u30fc\u3002");
    EXPECT_EQ(get(495), L".tarnrc");
    EXPECT_EQ(get(1494), L"\n\n\u6b63\u3057\u304f\u66f8\u304d\u8fbc\u3080\u305f\u3081\u306b"
                         L"\u3053\u306e\u8a2d\u5b9a\u3092\u7121\u52b9\u306b\u3059\u308b"
                         L"\u3053\u3068\u3092\u63a8\u5968\u3057\u307e\u3059\u3002");
    // One past the last label, since labels run from 0 to 1514: the answer is an empty text.
    EXPECT_EQ(get(1515), L"");
}

TEST_F(HostLoading, BoundedEntriesThroughTheTable)
{
    wchar_t buffer[300];
    // The size counts the terminator: 4 units hold three characters and the NUL, and the result is
    // the 3 copied.
    EXPECT_EQ(table.strncpy_text(buffer, 4, static_cast<MessageLabel_t>(1167)), 3);
    EXPECT_EQ(std::wstring(buffer), L"Rea");
    EXPECT_EQ(table.strncpy_ret(buffer, 300, static_cast<MessageLabel_t>(1167)), 6);
    EXPECT_EQ(std::wstring(buffer), L"Ready\n");
    // The calls build on one buffer, so their order matters. Appending returns the whole new
    // length, not the part added: 6 + 2 = 8 here, then 8 + 4 = 12.
    EXPECT_EQ(table.strncat_text(buffer, 300, static_cast<MessageLabel_t>(743)), 8);
    EXPECT_EQ(std::wstring(buffer), L"Ready\nOK");
    EXPECT_EQ(table.strncat_ret(buffer, 300, static_cast<MessageLabel_t>(748)), 12);
    EXPECT_EQ(std::wstring(buffer), L"Ready\nOKYes\n");
    EXPECT_EQ(std::wstring(table.get_string_ret(buffer, static_cast<MessageLabel_t>(1160))),
              L"\u30a8\u30e9\u30fc\n");
}

TEST_F(HostLoading, CountAndCatalogAreExported)
{
    auto count = reinterpret_cast<int (*)()>(dlsym(handle, "msg_get_number_of_messages"));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count(), 1515);
    auto* records = static_cast<const MessageRecord_t*>(dlsym(handle, "TarnText"));
    ASSERT_NE(records, nullptr);
    bool seen[1515] = {};
    for (int i = 0; i < 1515; ++i) {
        // Both bounds are fatal checks because the label indexes seen next. With 1515 records,
        // labels within 0 to 1514 and no repeats, every label must occur exactly once.
        ASSERT_GE(records[i].label, 0);
        ASSERT_LT(records[i].label, 1515);
        EXPECT_FALSE(seen[records[i].label]) << records[i].label;
        seen[records[i].label] = true;
    }
}

TEST_F(HostLoading, ModuleHasItsOwnWcsdup)
{
    using Duplicate = wchar_t* (*)(const wchar_t*);
    auto own = reinterpret_cast<Duplicate>(dlsym(handle, "wcsdup"));
    ASSERT_NE(own, nullptr);
    EXPECT_NE(reinterpret_cast<void*>(own), dlsym(RTLD_DEFAULT, "wcsdup"));
    // The C library's wcsdup() defines no result for null, so this call has to reach the module's
    // own function.
    EXPECT_EQ(own(nullptr), nullptr);
    auto wide_dup = reinterpret_cast<Duplicate>(dlsym(handle, "st_wstrdup"));
    EXPECT_EQ(wide_dup(nullptr), nullptr);
}

// A record without a loader handle names no module.  dlsym() would take the
// NULL handle for RTLD_DEFAULT and find tlng_init wherever the module stands
// in the global scope, so the child puts it there before asking.
[[noreturn]] void ask_without_handle(void* handle)
{
    // RTLD_NOLOAD loads nothing new; it only raises the module already loaded to global scope.
    const bool global = dlopen(TNLANG_MODULE_PATH, RTLD_NOW | RTLD_NOLOAD | RTLD_GLOBAL) != nullptr;
    // Without this check a null answer could merely mean that tlng_init was not to be found.
    const bool reachable = global && dlsym(RTLD_DEFAULT, "tlng_init") != nullptr;
    auto init = reinterpret_cast<InitLib>(dlsym(handle, "init_lib"));
    TnlangInstance_t no_handle = {nullptr, nullptr, nullptr, nullptr};
    std::_Exit(reachable && init(&no_handle, 1) == nullptr ? 0 : 1);
}

TEST_F(HostLoading, NullLoaderHandleNamesNoModule)
{
    // The change to global scope happens in the child process alone, so the other tests still see
    // the module as local.
    EXPECT_EXIT(ask_without_handle(handle), ::testing::ExitedWithCode(0), "");
}

TEST_F(HostLoading, InternalNamesStayHidden)
{
    for (const char* name : {"tlng_get_string_local", "LibInstance", "StaticHandle", "FunTable",
                             "st_ActiveCodePage", "Search"})
        EXPECT_EQ(dlsym(handle, name), nullptr) << name;
}

} // namespace
