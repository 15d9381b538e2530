// Loading a module as tnlang does: the bytes checked are the bytes loaded,
// whatever happens to the file afterwards; a module that others could
// change is refused; every message names the module as it was given.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <cstdint>
#include <iostream>
#include <random>
#include <filesystem>
#include <fstream>
#include <string>

#include "elf_image.hpp"
#include "tnlang/errors.hpp"
#include "tnlang/module/catalogue.hpp"
#include "tnlang/module/module_loader.hpp"

namespace {

using tnlang::cli::Failure;
using tnlang::cli::Module;
using tnlang::testing::ElfImage;
namespace fs = std::filesystem;

// A folder of the test's own below the temporary folder, removed at the end.
class ModuleLoading : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = ::testing::TempDir() + "module_loading_XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        ASSERT_EQ(chmod(folder_.c_str(), 0755), 0);
        module_ = folder_ + "/libtnlangJP.so.1";
        fs::copy_file(TNLANG_TEST_MODULE, module_);
        ASSERT_EQ(chmod(module_.c_str(), 0644), 0);
    }
    void TearDown() override { fs::remove_all(folder_); }

    // What loading path says: nothing when it loads, else the failure.
    static std::string failure_of(const std::string& path)
    {
        try {
            const Module module(path);
            return "";
        } catch (const Failure& e) {
            return e.what();
        }
    }

    std::string folder_;
    std::string module_;
};

TEST_F(ModuleLoading, KeepsWhatItCheckedWhenTheFileChangesAfterwards)
{
    const Module module(module_);
    // Cut to nothing and written over: a module mapped from the file would
    // lose its pages now, and the next read of a text would die of SIGBUS.
    { std::ofstream(module_, std::ios::trunc) << "no module any more"; }
    const auto catalogue = tnlang::cli::read_catalogue(module);
    EXPECT_GT(catalogue.texts.size(), 1000u);
    EXPECT_TRUE(catalogue.text_of(130).has_value());
}

TEST_F(ModuleLoading, RefusesAModuleThatOthersCouldChange)
{
    const std::string anyone = "is world-writable: anyone may change the code it would run";
    const std::string open_folder =
        "stands in " + folder_ + ", which is world-writable without the sticky bit";
    struct Row {
        const char* what;
        mode_t file, folder;
        std::string refusal; // empty: it loads
    };
    const Row rows[] = {
        {"world-writable, in a world-writable folder", 0666, 0777, anyone},
        {"world-writable", 0666, 0755, anyone},
        {"in a world-writable folder", 0644, 0777, open_folder},
        {"in a world-writable folder with the sticky bit", 0644, 01777, ""},
        {"after chmod o-w on both", 0664, 0775, ""},
        {"read-only", 0444, 0555, ""},
    };
    for (const auto& row : rows) {
        ASSERT_EQ(chmod(module_.c_str(), row.file), 0);
        ASSERT_EQ(chmod(folder_.c_str(), row.folder), 0);
        const std::string failure = failure_of(module_);
        if (row.refusal.empty())
            EXPECT_EQ(failure, "") << row.what;
        else
            EXPECT_EQ(failure.find("cannot load the module: " + module_ + " " + row.refusal), 0u)
                << row.what << ": " << failure;
    }
    ASSERT_EQ(chmod(folder_.c_str(), 0755), 0);
}

TEST_F(ModuleLoading, WarnsOfAGroupWritableModule)
{
    ASSERT_EQ(chmod(module_.c_str(), 0664), 0);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(failure_of(module_), "");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "tnlang: warning: the module " + module_ +
                  " is group-writable: its group may change the code it runs\n");
}

TEST_F(ModuleLoading, RefusesAModuleOfAnotherUser)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can give a file away";
    ASSERT_EQ(chown(module_.c_str(), 65534, 65534), 0);
    const std::string failure = failure_of(module_);
    EXPECT_NE(failure.find(module_ + " belongs to user 65534"), std::string::npos) << failure;
    EXPECT_NE(failure.find("who is neither root nor you"), std::string::npos) << failure;
}

TEST_F(ModuleLoading, NamesTheLinkAndTheFileItLeadsTo)
{
    const std::string link = folder_ + "/libtnlangXX.so.1";
    fs::create_symlink(module_, link);
    ASSERT_EQ(chmod(module_.c_str(), 0666), 0);
    EXPECT_EQ(failure_of(link).find("cannot load the module: " + link + " (which resolves to " +
                                    module_ + ") is world-writable"),
              0u)
        << failure_of(link);
    // The folder of the link counts as well as the folder of the file.
    ASSERT_EQ(chmod(module_.c_str(), 0644), 0);
    const std::string open_folder = folder_ + "/open";
    fs::create_directory(open_folder);
    ASSERT_EQ(chmod(open_folder.c_str(), 0777), 0);
    fs::create_symlink(module_, open_folder + "/libtnlangJP.so.1");
    EXPECT_NE(failure_of(open_folder + "/libtnlangJP.so.1").find("stands in " + open_folder + ","),
              std::string::npos);
    EXPECT_EQ(failure_of(link), "");
}

TEST_F(ModuleLoading, NamesTheModuleNotTheCopy)
{
    ElfImage image = ElfImage::read(module_);
    image.dynamic_outside_loads();
    image.write(module_);
    EXPECT_EQ(failure_of(module_),
              "cannot load the module: " + module_ +
                  " is corrupt: it has its dynamic section (PT_DYNAMIC) outside every loaded "
                  "segment (PT_LOAD)");
    // The loader's own words, with the module's name for the copy's.
    const std::string undefined = failure_of(TNLANG_TEST_UNDEFINED_MODULE);
    EXPECT_EQ(undefined.find("cannot load the module: " + std::string(TNLANG_TEST_UNDEFINED_MODULE) +
                             ": undefined symbol: tnlang_fake_nowhere"),
              0u)
        << undefined;
    EXPECT_EQ(undefined.find("/proc/self/fd"), std::string::npos) << undefined;
}

TEST_F(ModuleLoading, LoadsOneModuleAfterAnother)
{
    // The loader knows a loaded object by the name it was opened with; a
    // second module must not be taken for the first one.
    const Module first(module_);
    const Module second(TNLANG_TEST_MODULE);
    EXPECT_NE(first.records(), second.records());
}

// Each table the loader trusts, damaged in one field: the loader would
// fault, stop on an assertion or write anywhere; tnlang reports it in one
// line and lives on.
TEST_F(ModuleLoading, ReportsAModuleThatTheLoaderFailsOn)
{
    const std::string damaged = "cannot load the module: " + module_ + " is damaged: the loader failed on it (";
    struct Row {
        const char* what;
        std::function<void(ElfImage&)> edit;
    };
    const Row rows[] = {
        {"hash table outside every segment", [](ElfImage& i) { i.table_outside_loads(DT_GNU_HASH); }},
        {"version needs outside every segment", [](ElfImage& i) { i.table_outside_loads(DT_VERNEED); }},
        {"hash table with 0xffffffff buckets",
         [](ElfImage& i) { *i.table<std::uint32_t>(DT_GNU_HASH) = 0xffffffffU; }},
        {"hash table with a bloom filter of 2^31 words",
         [](ElfImage& i) { i.table<std::uint32_t>(DT_GNU_HASH)[2] = 0x80000000U; }},
        {"symbol names beyond the string table", [](ElfImage& i) { i.symbol_names_beyond_strings(); }},
        {"version indexes of no version", [](ElfImage& i) { i.bad_version_indexes(); }},
        {"relocation at a wild offset",
         [](ElfImage& i) { i.table<ElfW(Rela)>(DT_RELA)->r_offset = 0x7fff00000000; }},
        {"relocation of a wild symbol",
         [](ElfImage& i) {
             auto* rela = i.table<ElfW(Rela)>(DT_JMPREL);
             rela->r_info = ELF64_R_INFO(0xffffffU, ELF64_R_TYPE(rela->r_info));
         }},
        {"huge init array", [](ElfImage& i) { i.dynamic_entry(DT_INIT_ARRAYSZ)->d_un.d_val = 1ULL << 20; }},
        {"init array at a wild address",
         [](ElfImage& i) { i.dynamic_entry(DT_INIT_ARRAY)->d_un.d_ptr = 0x7fff00000000; }},
        {"huge fini array", [](ElfImage& i) { i.dynamic_entry(DT_FINI_ARRAYSZ)->d_un.d_val = 1ULL << 20; }},
    };
    const ElfImage original = ElfImage::read(module_);
    for (const auto& row : rows) {
        ElfImage image = original;
        row.edit(image);
        image.write(module_);
        const std::string failure = failure_of(module_);
        EXPECT_EQ(failure.find("cannot load the module: "), 0u) << row.what << ": " << failure;
        EXPECT_EQ(failure.find('\n'), std::string::npos) << row.what << ": " << failure;
        // Without sanitizers, each of these gets past the loader's own
        // checks and the child's end is what tells.
        EXPECT_NE(failure, "") << row.what << " loaded";
        if (!failure.empty() && failure.find(damaged) != 0)
            std::cout << "  " << row.what << ": " << failure << '\n';
    }
}

// Random damage to the bytes the loader reads (the headers and tables of
// the first segment, and the dynamic section), replayed from a fixed
// seed: every module loads whole or is refused in one line.
TEST_F(ModuleLoading, SurvivesRandomDamage)
{
    const char* asked = std::getenv("TNLANG_TEST_CORRUPTIONS");
    const int trials = asked != nullptr ? std::atoi(asked) : 50;
    const ElfImage original = ElfImage::read(module_);
    ElfImage probe = original;
    const auto first_load = *probe.first(PT_LOAD);
    const auto dynamic = *probe.first(PT_DYNAMIC);
    std::mt19937_64 random(20270105);
    int refused = 0;
    int damaged = 0;
    for (int trial = 0; trial < trials; ++trial) {
        std::string bytes = original.bytes();
        const int changes = std::uniform_int_distribution<int>(1, 8)(random);
        for (int c = 0; c < changes; ++c) {
            const bool in_dynamic = std::uniform_int_distribution<int>(0, 3)(random) == 0;
            const std::size_t start = in_dynamic ? dynamic.p_offset : first_load.p_offset;
            const std::size_t size = in_dynamic ? dynamic.p_filesz : first_load.p_filesz;
            const std::size_t at = start + std::uniform_int_distribution<std::size_t>(0, size - 1)(random);
            bytes[at] = static_cast<char>(std::uniform_int_distribution<int>(0, 255)(random));
        }
        ElfImage(bytes).write(module_);
        const std::string failure = failure_of(module_);
        if (failure.empty())
            continue;
        ++refused;
        if (failure.find("is damaged: the loader failed on it (") != std::string::npos)
            ++damaged;
        // The loader's own words may name the library it looked for instead.
        EXPECT_TRUE(failure.find("cannot load the module: ") == 0 || failure.find(module_) != std::string::npos)
            << trial << ": " << failure;
        EXPECT_EQ(failure.find('\n'), std::string::npos) << trial << ": " << failure;
    }
    std::cout << "  " << trials << " damaged copies: " << refused << " refused, " << damaged
              << " of them by the child's end\n";
}

} // namespace
