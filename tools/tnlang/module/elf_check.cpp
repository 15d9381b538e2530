/*
 * Decides whether a file is fit for the dynamic loader, and returns the reason when it is not.
 * not_a_loadable_module opens the path, refuses other kinds of file and passes a sealed copy to
 * not_a_loadable_image. That function works from the outside in: the ELF header, then the header
 * tables and segments against the file size, then the loaded segments, and last the dynamic
 * section and its tables. The order matters, because each step reads at offsets that an earlier
 * one has bounded.
 */
#include "tnlang/module/elf_check.hpp"

#include "tnlang/module/sealed_copy.hpp"

#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

namespace tnlang::cli {

namespace {

using Header = ElfW(Ehdr);
using ProgramHeader = ElfW(Phdr);
using Dynamic = ElfW(Dyn);
using Symbol = ElfW(Sym);

// Whether count items of size bytes from offset end inside size_limit
// bytes, without overflowing.
bool inside(std::uint64_t offset, std::uint64_t count, std::uint64_t size,
            std::uint64_t size_limit)
{
    // Dividing first keeps the product below from wrapping: 2^61 items of 8 bytes would multiply
    // to 0 and seem to fit.
    if (size != 0 && count > (size_limit / size))
        return false;
    // The offset is tested first, so the subtraction cannot go below zero.
    return offset <= size_limit && count * size <= size_limit - offset;
}

// A struct copied out of the image: the image need not be aligned for it.
template <class T> T at(std::string_view image, std::uint64_t offset)
{
    // No bounds are checked here: the caller must know that the whole struct lies inside the
    // image.
    T value;
    std::memcpy(&value, image.data() + offset, sizeof value);
    return value;
}

// The ELF header of this program, to compare a module's with; read once.
const std::optional<Header>& own_header()
{
    // Empty when the program cannot read its own file; the machine comparison is then skipped and
    // the module is not refused for it.
    static const std::optional<Header> header = []() -> std::optional<Header> {
        std::ifstream self("/proc/self/exe", std::ios::binary);
        Header read;
        if (!self.read(reinterpret_cast<char*>(&read), sizeof read))
            return std::nullopt;
        return read;
    }();
    return header;
}

// The loaded segments, as the loader maps them, with the file bytes each
// brings into memory.
class Segments {
public:
    explicit Segments(const std::vector<ProgramHeader>& headers)
    {
        for (const auto& header : headers)
            if (header.p_type == PT_LOAD)
                loads_.push_back(header);
    }

    // What is wrong with the loaded segments as a whole, or nothing.
    std::optional<std::string> problem() const
    {
        if (loads_.empty())
            return "has no loaded segment (PT_LOAD)";
        // The end of the segment before. After one at 0x1000 with 0x800 bytes of memory, the next
        // may start at 0x1800 but not at 0x17ff.
        std::uint64_t end = 0;
        for (std::size_t i = 0; i < loads_.size(); ++i) {
            const auto& load = loads_[i];
            // More memory than file bytes is normal, since the loader fills the rest with zeros;
            // the reverse is not.
            if (load.p_filesz > load.p_memsz)
                return "has a loaded segment (PT_LOAD) with more file bytes than memory";
            // Must come before end is computed, so that the sum cannot wrap and hide an overlap.
            if (load.p_memsz > UINT64_MAX - load.p_vaddr)
                return "has a loaded segment (PT_LOAD) beyond the end of the address space";
            if (i > 0 && load.p_vaddr < loads_[i - 1].p_vaddr)
                return "has its loaded segments (PT_LOAD) out of address order";
            if (i > 0 && load.p_vaddr < end)
                return "has loaded segments (PT_LOAD) that overlap";
            end = load.p_vaddr + load.p_memsz;
        }
        return std::nullopt;
    }

    // The file offset of the size bytes at address, when they all stand in
    // the file bytes of one loaded segment.
    std::optional<std::uint64_t> file_offset(std::uint64_t address, std::uint64_t size) const
    {
        // Measured against p_filesz, not p_memsz, because the zero-filled tail has no bytes in the
        // file. With p_vaddr 0x2000 and p_offset 0x1000, address 0x2010 gives 0x1010.
        for (const auto& load : loads_)
            if (address >= load.p_vaddr && inside(address - load.p_vaddr, size, 1, load.p_filesz))
                return load.p_offset + (address - load.p_vaddr);
        return std::nullopt;
    }

private:
    std::vector<ProgramHeader> loads_;
};

// The dynamic section's entries up to DT_NULL, read from the loaded bytes,
// or the reason they cannot be.
std::optional<std::string> read_dynamic(std::string_view image, const Segments& segments,
                                        const ProgramHeader& dynamic, std::vector<Dynamic>& entries)
{
    // The whole section must lie in file bytes, which bounds each read in the loop below.
    const auto offset = segments.file_offset(dynamic.p_vaddr, dynamic.p_memsz);
    if (!offset)
        return "has its dynamic section (PT_DYNAMIC) outside every loaded segment (PT_LOAD)";
    // The division drops a partial entry at the end, so no read passes p_memsz.
    for (std::uint64_t i = 0; i < dynamic.p_memsz / sizeof(Dynamic); ++i) {
        const auto entry = at<Dynamic>(image, *offset + i * sizeof(Dynamic));
        if (entry.d_tag == DT_NULL)
            return std::nullopt;
        entries.push_back(entry);
    }
    return "has a dynamic section (PT_DYNAMIC) without its end (DT_NULL)";
}

// What is wrong with the tables that the dynamic section names: the
// loader reads the string and symbol tables at their addresses, and the
// names of needed libraries and the search paths inside the string table.
std::optional<std::string> dynamic_tables_problem(std::string_view image, const Segments& segments,
                                                  const std::vector<Dynamic>& entries)
{
    std::optional<std::uint64_t> strings, string_size, symbols;
    // When a tag is repeated, the last entry's value is the one checked.
    for (const auto& entry : entries) {
        if (entry.d_tag == DT_STRTAB) strings = entry.d_un.d_ptr;
        if (entry.d_tag == DT_STRSZ) string_size = entry.d_un.d_val;
        if (entry.d_tag == DT_SYMTAB) symbols = entry.d_un.d_ptr;
    }
    if (!strings || !string_size)
        return "has no dynamic string table (DT_STRTAB, DT_STRSZ)";
    if (!symbols)
        return "has no dynamic symbol table (DT_SYMTAB)";
    const auto string_offset = segments.file_offset(*strings, *string_size);
    if (!string_offset)
        return "has its dynamic string table (DT_STRTAB) outside every loaded segment (PT_LOAD)";
    // Only the first symbol is checked, because the dynamic section gives no symbol count.
    if (!segments.file_offset(*symbols, sizeof(Symbol)))
        return "has its dynamic symbol table (DT_SYMTAB) outside every loaded segment (PT_LOAD)";
    const std::string_view table = image.substr(*string_offset, *string_size);
    for (const auto& entry : entries) {
        const bool names_string = entry.d_tag == DT_NEEDED || entry.d_tag == DT_SONAME ||
                                  entry.d_tag == DT_RPATH || entry.d_tag == DT_RUNPATH;
        // A name must start inside the table and meet a NUL before its end, or reading it as a C
        // string would run past the table.
        if (names_string && (entry.d_un.d_val >= table.size() ||
                             table.find('\0', entry.d_un.d_val) == std::string_view::npos))
            return "has a dynamic entry whose name lies beyond its dynamic string table (DT_STRTAB)";
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> not_a_regular_module(mode_t mode)
{
    if (S_ISREG(mode)) return std::nullopt;
    if (S_ISDIR(mode)) return "is a directory, not a shared object";
    if (S_ISCHR(mode)) return "is a character device, not a shared object";
    if (S_ISBLK(mode)) return "is a block device, not a shared object";
    if (S_ISFIFO(mode)) return "is a named pipe, not a shared object";
    if (S_ISSOCK(mode)) return "is a socket, not a shared object";
    return "is no regular file, not a shared object";
}

std::optional<std::string> not_a_loadable_image(std::string_view image)
{
    const auto file_size = static_cast<std::uint64_t>(image.size());
    // The size is tested before the magic bytes, so a very short or empty file is refused without
    // reading past its end.
    if (image.size() < sizeof(Header) || std::memcmp(image.data(), ELFMAG, SELFMAG) != 0)
        return "is not an ELF file";
    const auto header = at<Header>(image, 0);
    const auto& own = own_header();
    if (header.e_ident[EI_CLASS] != (sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32))
        return std::string("is a ") + (header.e_ident[EI_CLASS] == ELFCLASS32 ? "32" : "64") +
               "-bit ELF file; this tnlang loads " + std::to_string(sizeof(void*) * 8) +
               "-bit modules";
    if (own && (header.e_ident[EI_DATA] != own->e_ident[EI_DATA] ||
                header.e_machine != own->e_machine))
        return "is an ELF file for another machine";
    if (header.e_type != ET_DYN)
        return "is an ELF file but no shared object";

    const std::string truncated = "is truncated or corrupt: it has " +
                                  std::to_string(file_size) + " bytes, but its ";
    // The entry size must match exactly, because the loop below steps through the table by
    // sizeof(ProgramHeader).
    if (header.e_phentsize != sizeof(ProgramHeader) ||
        !inside(header.e_phoff, header.e_phnum, sizeof(ProgramHeader), file_size))
        return truncated + "program headers lie beyond them";
    std::vector<ProgramHeader> headers;
    for (std::size_t i = 0; i < header.e_phnum; ++i)
        headers.push_back(at<ProgramHeader>(image, header.e_phoff + i * sizeof(ProgramHeader)));
    // Applies to every segment type, and ensures that the offsets file_offset later returns lie
    // inside the image.
    for (const auto& segment : headers)
        if (!inside(segment.p_offset, segment.p_filesz, 1, file_size))
            return truncated + "segments reach beyond them";
    // An offset of 0 means that there is no section header table, which a loadable module may
    // lack.
    if (header.e_shoff != 0 &&
        !inside(header.e_shoff, header.e_shnum, header.e_shentsize, file_size))
        return truncated + "section headers lie beyond them";

    const std::string corrupt = "is corrupt: it ";
    const Segments segments(headers);
    if (const auto problem = segments.problem())
        return corrupt + *problem;
    // The loader takes the address of each PT_DYNAMIC it meets.
    bool dynamic_seen = false;
    // Each PT_DYNAMIC is checked with a fresh list of entries, so a good one cannot cover for a
    // bad one.
    for (const auto& dynamic : headers) {
        if (dynamic.p_type != PT_DYNAMIC)
            continue;
        dynamic_seen = true;
        std::vector<Dynamic> entries;
        if (const auto problem = read_dynamic(image, segments, dynamic, entries))
            return corrupt + *problem;
        if (const auto problem = dynamic_tables_problem(image, segments, entries))
            return corrupt + *problem;
    }
    if (!dynamic_seen)
        return corrupt + "has no dynamic section (PT_DYNAMIC)";
    return std::nullopt;
}

std::optional<std::string> not_a_loadable_module(const std::string& path)
{
    // O_NONBLOCK keeps the open from waiting on a named pipe with no writer, and O_NOCTTY keeps a
    // terminal from becoming the controlling one.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return "cannot be opened: " + std::string(std::strerror(errno));
    struct stat status;
    if (fstat(fd, &status) != 0) {
        // Saved first, because close may change errno.
        const int error = errno;
        close(fd);
        return "cannot be examined: " + std::string(std::strerror(error));
    }
    std::optional<std::string> why = not_a_regular_module(status.st_mode);
    try {
        // Only a regular file is copied. The temporary copy lasts until the check returns, and the
        // reason is a string of its own.
        if (!why)
            why = not_a_loadable_image(SealedCopy(fd).bytes());
    } catch (const CopyError& e) {
        // A failed copy becomes the reason as well, so control still reaches the close below.
        why = e.what();
    }
    close(fd);
    return why;
}

} // namespace tnlang::cli
