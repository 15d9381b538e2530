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

#include "elf_image.hpp"
#include "tnlang/module/elf_check.hpp"

namespace {

using tnlang::cli::not_a_loadable_image;
using tnlang::cli::not_a_loadable_module;
using tnlang::testing::ElfImage;
using Header = ElfW(Ehdr);

// Reads the file byte for byte, since stream buffer iterators skip no whitespace. A file that
// cannot be opened gives an empty string and no failure here; the size assertion in SetUp()
// catches that case for the module.
std::string read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Holds the untouched bytes of the real module and a scratch path for the running test.
// reason_for() writes an edited copy to that path and checks the file, while reason_for_image()
// checks edited bytes in memory. Both start from module_ and leave it unchanged, so the rows of a
// table do not affect one another.
class ElfCheck : public ::testing::Test {
protected:
    void SetUp() override
    {
        module_ = read_file(TNLANG_TEST_MODULE);
        // reason_for() copies a whole Header out of these bytes and back without looking at their
        // length. A fatal failure here also keeps the test body from running.
        ASSERT_GT(module_.size(), sizeof(Header));
        // The test's name in the path keeps tests that run at the same time in separate processes
        // from writing to one file.
        path_ = ::testing::TempDir() + "elf_check_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name();
    }
    // The result is ignored because some tests never create the file.
    void TearDown() override { unlink(path_.c_str()); }

    // The reason for a copy of the module with its header changed by edit
    // and cut to size bytes (the whole copy by default).
    std::optional<std::string> reason_for(const std::function<void(Header&)>& edit,
                                          std::size_t size = std::string::npos)
    {
        // The header is edited at full length and the cut comes last, so even a row of size 0 has
        // a complete header to edit.
        std::string bytes = module_;
        Header header;
        std::memcpy(&header, bytes.data(), sizeof header);
        edit(header);
        std::memcpy(bytes.data(), &header, sizeof header);
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the check opens it. Truncation removes what a longer earlier row left
        // behind.
        std::ofstream(path_, std::ios::binary | std::ios::trunc) << bytes.substr(0, size);
        return not_a_loadable_module(path_);
    }

    // The reason for a copy of the module changed by edit.
    std::optional<std::string> reason_for_image(const std::function<void(ElfImage&)>& edit)
    {
        ElfImage image(module_);
        edit(image);
        return not_a_loadable_image(image.bytes());
    }

    std::string module_;
    std::string path_;
};

// For rows in which only the size matters.
const auto unchanged = [](Header&) {};

TEST_F(ElfCheck, PassesTheRealModule)
{
    EXPECT_EQ(not_a_loadable_module(TNLANG_TEST_MODULE), std::nullopt);
    // Shows that copying and rewriting alone give no reason, so a refusal in the other tests comes
    // from their edit or cut.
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
        // Only a part of the message: some rows give just its tail, without the byte count.
        std::string reason;
    };
    // The machine row picks the other one of two: 183 + 62 - 62 = 183 turns x86-64 into AArch64,
    // and 183 + 62 - 183 = 62 does the reverse. The "far off" offsets are 2^64 - 9, so adding a
    // table's length wraps round: one 56-byte program header would seem to end at byte 47, well
    // inside the file.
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
             // The first entry ends exactly at the end of the file and the second lies wholly past
             // it. With 10000 bytes the table starts at 9944 and would end at 10056.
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
             // 65535 * 65535 is 4294836225, more than a signed 32-bit int holds, and 16-bit fields
             // are promoted to int before they are multiplied.
             h.e_shnum = 0xFFFF;
             h.e_shentsize = 0xFFFF;
         },
         std::string::npos, "section headers lie beyond them"},
    };
    for (const auto& row : rows) {
        const auto reason = reason_for(row.edit, row.size);
        // Must be fatal, because the next line dereferences the reason.
        ASSERT_TRUE(reason.has_value()) << row.what;
        EXPECT_NE(reason->find(row.reason), std::string::npos) << row.what << ": " << *reason;
    }
}

// The loader trusts the segments and the dynamic section: each of these
// makes it read memory it never mapped, or map one segment over another.
TEST_F(ElfCheck, NamesWhatIsWrongWithTheSegmentsAndTheDynamicSection)
{
    using Phdr = ElfImage::ProgramHeader;
    const std::string corrupt = "is corrupt: it ";
    const std::string dynamic_outside =
        corrupt + "has its dynamic section (PT_DYNAMIC) outside every loaded segment (PT_LOAD)";
    const auto each_load = [](ElfImage& image, const std::function<void(Phdr&)>& edit) {
        for (int i = 0; i < image.header()->e_phnum; ++i)
            if (image.program_headers()[i].p_type == PT_LOAD)
                edit(image.program_headers()[i]);
    };
    // The loaded segments in file order, first and second.
    const auto loads = [](ElfImage& image) {
        // Pointers into the image rather than copies, so that a row's change reaches the bytes
        // checked. Rows use the first two without a test, so the module needs at least two loaded
        // segments.
        std::vector<Phdr*> found;
        for (int i = 0; i < image.header()->e_phnum; ++i)
            if (image.program_headers()[i].p_type == PT_LOAD)
                found.push_back(&image.program_headers()[i]);
        return found;
    };
    struct Row {
        const char* what;
        std::function<void(ElfImage&)> edit;
        std::string reason;
    };
    // Entries are disabled by type or tag, not removed, so the others keep their places. DT_DEBUG
    // serves for this where DT_NULL would end the dynamic section early. In the overlap row the
    // first segment's size is the second's address plus one: with segments at 0 and 0x1000, the
    // size 0x1001 reaches one byte into the second.
    const Row rows[] = {
        {"dynamic section beyond every segment", [](ElfImage& i) { i.dynamic_outside_loads(); },
         dynamic_outside},
        {"dynamic section running past its segment",
         [](ElfImage& i) { i.first(PT_DYNAMIC)->p_memsz = 0x100000; }, dynamic_outside},
        {"dynamic section in a segment's memory but not its file bytes",
         [](ElfImage& i) {
             // The segment has to be looked up before the address changes. With a segment at
             // 0x3000 holding 0x200 file bytes, the dynamic section moves to 0x3200, inside memory
             // that now runs to 0x4200 but has no bytes in the file.
             Phdr* load = i.load_holding(i.first(PT_DYNAMIC)->p_vaddr);
             i.first(PT_DYNAMIC)->p_vaddr = load->p_vaddr + load->p_filesz;
             load->p_memsz = load->p_filesz + 0x1000;
         },
         dynamic_outside},
        {"no dynamic section", [](ElfImage& i) { i.first(PT_DYNAMIC)->p_type = PT_NULL; },
         corrupt + "has no dynamic section (PT_DYNAMIC)"},
        {"no loaded segment", [&](ElfImage& i) { each_load(i, [](Phdr& h) { h.p_type = PT_NULL; }); },
         corrupt + "has no loaded segment (PT_LOAD)"},
        {"segments out of order",
         [&](ElfImage& i) { std::swap(*loads(i)[0], *loads(i)[1]); },
         corrupt + "has its loaded segments (PT_LOAD) out of address order"},
        {"segments overlapping",
         [&](ElfImage& i) { loads(i)[0]->p_memsz = loads(i)[1]->p_vaddr + 1; },
         corrupt + "has loaded segments (PT_LOAD) that overlap"},
        {"more file bytes than memory",
         [&](ElfImage& i) { loads(i)[1]->p_memsz = loads(i)[1]->p_filesz - 1; },
         corrupt + "has a loaded segment (PT_LOAD) with more file bytes than memory"},
        {"segment beyond the address space",
         [&](ElfImage& i) {
             // Raising the last segment keeps the address order intact, and memory stays larger
             // than the file bytes, so neither of those reasons applies. Only 0x11 bytes remain
             // above the new address, while the size is at least 0x100, so the end wraps past
             // zero.
             Phdr* last = loads(i).back();
             last->p_vaddr = ~ElfW(Addr){0} - 0x10;
             last->p_memsz = last->p_filesz + 0x100;
         },
         corrupt + "has a loaded segment (PT_LOAD) beyond the end of the address space"},
        {"dynamic section without DT_NULL",
         [](ElfImage& i) { i.first(PT_DYNAMIC)->p_memsz = sizeof(ElfImage::Dynamic); },
         corrupt + "has a dynamic section (PT_DYNAMIC) without its end (DT_NULL)"},
        {"string table outside",
         [](ElfImage& i) { i.dynamic_entry(DT_STRTAB)->d_un.d_ptr = i.end_of_loads() + 0x1000; },
         corrupt + "has its dynamic string table (DT_STRTAB) outside every loaded segment (PT_LOAD)"},
        {"string table too long",
         [](ElfImage& i) { i.dynamic_entry(DT_STRSZ)->d_un.d_val = ~ElfW(Xword){0}; },
         corrupt + "has its dynamic string table (DT_STRTAB) outside every loaded segment (PT_LOAD)"},
        {"symbol table outside",
         [](ElfImage& i) { i.dynamic_entry(DT_SYMTAB)->d_un.d_ptr = i.end_of_loads() + 0x1000; },
         corrupt + "has its dynamic symbol table (DT_SYMTAB) outside every loaded segment (PT_LOAD)"},
        {"no symbol table", [](ElfImage& i) { i.dynamic_entry(DT_SYMTAB)->d_tag = DT_DEBUG; },
         corrupt + "has no dynamic symbol table (DT_SYMTAB)"},
        {"no string table", [](ElfImage& i) { i.dynamic_entry(DT_STRTAB)->d_tag = DT_DEBUG; },
         corrupt + "has no dynamic string table (DT_STRTAB, DT_STRSZ)"},
        {"soname beyond the string table",
         [](ElfImage& i) {
             // The first offset past the table: 200 bytes have offsets 0 to 199, and this asks for
             // 200.
             i.dynamic_entry(DT_SONAME)->d_un.d_val = i.dynamic_entry(DT_STRSZ)->d_un.d_val;
         },
         corrupt + "has a dynamic entry whose name lies beyond its dynamic string table (DT_STRTAB)"},
        {"needed library beyond the string table",
         [](ElfImage& i) { i.dynamic_entry(DT_NEEDED)->d_un.d_val = ~ElfW(Xword){0}; },
         corrupt + "has a dynamic entry whose name lies beyond its dynamic string table (DT_STRTAB)"},
    };
    // Compares the whole reason. A missing reason simply compares unequal, so the remaining rows
    // still run.
    for (const auto& row : rows)
        EXPECT_EQ(reason_for_image(row.edit), row.reason) << row.what;
}

TEST_F(ElfCheck, RefusesWhatIsNoRegularFile)
{
    EXPECT_EQ(not_a_loadable_module(::testing::TempDir()), "is a directory, not a shared object");
    // Reading this device never comes to an end, so the kind of file has to be settled before its
    // contents are read.
    EXPECT_EQ(not_a_loadable_module("/dev/zero"), "is a character device, not a shared object");
    // A named pipe without a writer would make the loader wait for ever.
    ASSERT_EQ(mkfifo(path_.c_str(), 0600), 0);
    EXPECT_EQ(not_a_loadable_module(path_), "is a named pipe, not a shared object");
    // The suffix is needed because path_ itself now exists as the pipe.
    EXPECT_EQ(not_a_loadable_module(path_ + ".missing"),
              "cannot be opened: No such file or directory");
}

} // namespace
