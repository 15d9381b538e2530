// The check that a file is a complete shared object before tnlang hands it
// to the loader: the real module passes; the module changed in one field,
// or cut short, or no regular file at all, gets a reason.
#include <gtest/gtest.h>

#include <elf.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>

#include "tnlang/module/elf_check.hpp"

namespace {

using tnlang::cli::not_a_loadable_module;
using Header = ElfW(Ehdr);

std::string read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ElfCheck : public ::testing::Test {
protected:
    void SetUp() override
    {
        module_ = read_file(TNLANG_TEST_MODULE);
        ASSERT_GT(module_.size(), sizeof(Header));
        path_ = ::testing::TempDir() + "elf_check_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name();
    }
    void TearDown() override { unlink(path_.c_str()); }

    // The reason for a copy of the module with its header changed by edit
    // and cut to size bytes (the whole copy by default).
    std::optional<std::string> reason_for(const std::function<void(Header&)>& edit,
                                          std::size_t size = std::string::npos)
    {
        std::string bytes = module_;
        Header header;
        std::memcpy(&header, bytes.data(), sizeof header);
        edit(header);
        std::memcpy(bytes.data(), &header, sizeof header);
        std::ofstream(path_, std::ios::binary | std::ios::trunc) << bytes.substr(0, size);
        return not_a_loadable_module(path_);
    }

    std::string module_;
    std::string path_;
};

const auto unchanged = [](Header&) {};

TEST_F(ElfCheck, PassesTheRealModule)
{
    EXPECT_EQ(not_a_loadable_module(TNLANG_TEST_MODULE), std::nullopt);
    EXPECT_EQ(reason_for(unchanged), std::nullopt);
}

TEST_F(ElfCheck, NamesWhatKeepsAFileFromBeingAModule)
{
    const std::string truncated = "is truncated or corrupt: it has ";
    const std::size_t size = module_.size();
    struct Row {
        const char* what;
        std::function<void(Header&)> edit;
        std::size_t size;
        std::string reason;
    };
    const Row rows[] = {
        {"empty", unchanged, 0, "is not an ELF file"},
        {"magic only", unchanged, 4, "is not an ELF file"},
        {"no ELF magic", [](Header& h) { h.e_ident[EI_MAG1] = 'X'; }, std::string::npos,
         "is not an ELF file"},
        {"other class", [](Header& h) { h.e_ident[EI_CLASS] = ELFCLASS32; }, std::string::npos,
         "is a 32-bit ELF file; this tnlang loads 64-bit modules"},
        {"other byte order", [](Header& h) { h.e_ident[EI_DATA] = ELFDATA2MSB; },
         std::string::npos, "is an ELF file for another machine"},
        {"other machine", [](Header& h) { h.e_machine = EM_AARCH64 + EM_X86_64 - h.e_machine; },
         std::string::npos, "is an ELF file for another machine"},
        {"an executable", [](Header& h) { h.e_type = ET_EXEC; }, std::string::npos,
         "is an ELF file but no shared object"},
        {"header only", unchanged, sizeof(Header),
         truncated + std::to_string(sizeof(Header)) + " bytes, but its program headers lie beyond them"},
        {"cut to 4096 bytes", unchanged, 4096,
         truncated + "4096 bytes, but its segments reach beyond them"},
        {"program headers far off", [](Header& h) { h.e_phoff = ~ElfW(Off){0} - 8; },
         std::string::npos, "program headers lie beyond them"},
        {"program headers one past the end",
         [size](Header& h) {
             h.e_phoff = size - sizeof(ElfW(Phdr));
             h.e_phnum = 2;
         },
         std::string::npos, "program headers lie beyond them"},
        {"program header size", [](Header& h) { ++h.e_phentsize; }, std::string::npos,
         "program headers lie beyond them"},
        {"section headers far off", [](Header& h) { h.e_shoff = ~ElfW(Off){0} - 8; },
         std::string::npos, "section headers lie beyond them"},
        {"section headers overflow",
         [](Header& h) {
             h.e_shnum = 0xFFFF;
             h.e_shentsize = 0xFFFF;
         },
         std::string::npos, "section headers lie beyond them"},
    };
    for (const auto& row : rows) {
        const auto reason = reason_for(row.edit, row.size);
        ASSERT_TRUE(reason.has_value()) << row.what;
        EXPECT_NE(reason->find(row.reason), std::string::npos) << row.what << ": " << *reason;
    }
}

TEST_F(ElfCheck, RefusesWhatIsNoRegularFile)
{
    EXPECT_EQ(not_a_loadable_module(::testing::TempDir()), "is a directory, not a shared object");
    EXPECT_EQ(not_a_loadable_module("/dev/zero"), "is a character device, not a shared object");
    // A named pipe without a writer would make the loader wait for ever.
    ASSERT_EQ(mkfifo(path_.c_str(), 0600), 0);
    EXPECT_EQ(not_a_loadable_module(path_), "is a named pipe, not a shared object");
    EXPECT_EQ(not_a_loadable_module(path_ + ".missing"),
              "cannot be opened: No such file or directory");
}

} // namespace
