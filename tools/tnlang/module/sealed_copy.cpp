#include "tnlang/module/sealed_copy.hpp"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tnlang::cli {

namespace {

// Called right after the call that failed: errno is read before anything
// else can change it.
[[noreturn]] void fail(const char* what)
{
    const int error = errno;
    throw CopyError(std::string(what) + ": " + std::strerror(error));
}

bool write_all(int fd, const char* bytes, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = write(fd, bytes, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// A memory file whose code may run: kernels that make memory files
// unexecutable by default want MFD_EXEC (Linux 6.3), and older ones refuse
// the flag, which they do not know.
int executable_memory_file()
{
    constexpr unsigned int exec_flag = 0x0010U; // MFD_EXEC, which older headers lack
    const int fd = memfd_create("tnlang-module", MFD_CLOEXEC | MFD_ALLOW_SEALING | exec_flag);
    if (fd >= 0 || errno != EINVAL)
        return fd;
    return memfd_create("tnlang-module", MFD_CLOEXEC | MFD_ALLOW_SEALING);
}

} // namespace

SealedCopy::SealedCopy(int source)
{
    fd_ = executable_memory_file();
    if (fd_ < 0)
        fail("cannot be copied into memory");
    try {
        char block[65536];
        for (;;) {
            const ssize_t got = read(source, block, sizeof block);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                fail("cannot be read");
            if (got == 0)
                break;
            if (static_cast<std::size_t>(got) > max_module_bytes - size_)
                throw CopyError("is larger than " + std::to_string(max_module_bytes >> 20) +
                                " MiB, more than any language module");
            if (!write_all(fd_, block, static_cast<std::size_t>(got)))
                fail("cannot be copied into memory");
            size_ += static_cast<std::size_t>(got);
        }
        if (fcntl(fd_, F_ADD_SEALS, F_SEAL_WRITE | F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_SEAL) != 0)
            fail("cannot be sealed in memory");
        if (size_ > 0) {
            map_ = mmap(nullptr, size_, PROT_READ, MAP_SHARED, fd_, 0);
            if (map_ == MAP_FAILED) {
                map_ = nullptr;
                fail("cannot be mapped from memory");
            }
        }
    } catch (...) {
        close(fd_);
        throw;
    }
}

SealedCopy::~SealedCopy()
{
    if (map_ != nullptr)
        munmap(map_, size_);
    close(fd_);
}

void SealedCopy::renumber()
{
    const int moved = fcntl(fd_, F_DUPFD_CLOEXEC, fd_ + 1);
    if (moved < 0)
        fail("cannot be handed to the loader");
    close(fd_);
    fd_ = moved;
}

} // namespace tnlang::cli
