#include "tnlang/module/elf_check.hpp"

#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

namespace tnlang::cli {

namespace {

using Header = ElfW(Ehdr);
using ProgramHeader = ElfW(Phdr);

class File {
public:
    explicit File(const std::string& path)
        : fd_(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY))
    {
    }
    ~File()
    {
        if (fd_ >= 0)
            close(fd_);
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    int fd() const { return fd_; }

    // Reads exactly size bytes at offset.
    bool read_at(void* into, std::size_t size, std::uint64_t offset) const
    {
        auto* bytes = static_cast<char*>(into);
        while (size > 0) {
            const ssize_t got = pread(fd_, bytes, size, static_cast<off_t>(offset));
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                return false;
            bytes += got;
            size -= static_cast<std::size_t>(got);
            offset += static_cast<std::uint64_t>(got);
        }
        return true;
    }

private:
    int fd_;
};

// Whether count items of size bytes from offset end inside a file of
// file_size bytes, without overflowing.
bool inside(std::uint64_t offset, std::uint64_t count, std::uint64_t size,
            std::uint64_t file_size)
{
    if (size != 0 && count > (file_size / size))
        return false;
    return offset <= file_size && count * size <= file_size - offset;
}

// The ELF header of this program, to compare a module's with.
std::optional<Header> own_header()
{
    const File self("/proc/self/exe");
    Header header;
    if (self.fd() < 0 || !self.read_at(&header, sizeof header, 0))
        return std::nullopt;
    return header;
}

std::string file_kind(mode_t mode)
{
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISSOCK(mode)) return "a socket";
    return "no regular file";
}

} // namespace

std::optional<std::string> not_a_loadable_module(const std::string& path)
{
    const File file(path);
    if (file.fd() < 0)
        return "cannot be opened: " + std::string(std::strerror(errno));
    struct stat status;
    if (fstat(file.fd(), &status) != 0)
        return "cannot be examined: " + std::string(std::strerror(errno));
    if (!S_ISREG(status.st_mode))
        return "is " + file_kind(status.st_mode) + ", not a shared object";
    const auto file_size = static_cast<std::uint64_t>(status.st_size);

    Header header;
    if (!file.read_at(&header, sizeof header, 0) ||
        std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0)
        return "is not an ELF file";
    const auto own = own_header();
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
    if (header.e_phentsize != sizeof(ProgramHeader) ||
        !inside(header.e_phoff, header.e_phnum, sizeof(ProgramHeader), file_size))
        return truncated + "program headers lie beyond them";
    std::vector<ProgramHeader> segments(header.e_phnum);
    if (!file.read_at(segments.data(), segments.size() * sizeof(ProgramHeader), header.e_phoff))
        return "cannot be read";
    for (const auto& segment : segments)
        if (!inside(segment.p_offset, segment.p_filesz, 1, file_size))
            return truncated + "segments reach beyond them";
    if (header.e_shoff != 0 &&
        !inside(header.e_shoff, header.e_shnum, header.e_shentsize, file_size))
        return truncated + "section headers lie beyond them";
    return std::nullopt;
}

} // namespace tnlang::cli
