/*
 * Reads a whole file into memory and replaces a file's content in one step; both report failure by
 * throwing FileError with the path and a reason. The replacement is written to a temporary file
 * beside the target, flushed and closed, and only then renamed over it. A failure before the
 * rename leaves the old file untouched and removes the temporary one.
 */
#include "catalog/io/file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace tnlang::tools::catalog {

namespace {

// Must be called before anything else can change errno.
std::string reason()
{
    return std::strerror(errno);
}

// Closes a descriptor on every way out.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int get() const { return fd_; }
    // Closes now, so that a failure to close can be reported.
    bool close()
    {
        const int fd = fd_;
        // Marks the descriptor as closed, so that the destructor does not close the same number a
        // second time.
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool write_all(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        // A signal may interrupt the call before anything is written; it is then simply repeated.
        if (written < 0 && errno == EINTR)
            continue;
        // Zero counts as failure as well, since repeating a write that makes no progress could
        // loop forever.
        if (written <= 0)
            return false;
        // write may take only part of the bytes; the next round goes on with the rest.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace

std::optional<std::string> not_a_regular_file(const std::string& path)
{
    struct stat status;
    // stat follows symbolic links, so a link to a regular file is accepted.
    if (::stat(path.c_str(), &status) != 0)
        return "cannot be opened: " + reason();
    const char* const kind = S_ISDIR(status.st_mode)    ? "a directory"
                             : S_ISCHR(status.st_mode)  ? "a character device"
                             : S_ISBLK(status.st_mode)  ? "a block device"
                             : S_ISFIFO(status.st_mode) ? "a named pipe"
                             : S_ISSOCK(status.st_mode) ? "a socket"
                                                        : nullptr;
    if (kind != nullptr)
        return std::string("is ") + kind + ", not a file";
    return std::nullopt;
}

std::string read_file(const std::string& path)
{
    // Checked before opening, because opening a named pipe for reading would wait for a writer.
    if (const auto why = not_a_regular_file(path))
        throw FileError(path, *why);
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw FileError(path, "cannot be opened: " + reason());
    std::string bytes;
    char block[65536];
    // The last block is usually short: read then fails, but gcount still tells how many bytes
    // arrived, and they must be kept.
    while (in.read(block, sizeof block) || in.gcount() > 0) {
        bytes.append(block, static_cast<std::size_t>(in.gcount()));
        // Tested after each block, so an oversized file is given up at most one block past the
        // limit.
        if (bytes.size() > max_input_bytes)
            throw FileError(path, "is larger than " + std::to_string(max_input_bytes >> 20) +
                            " MiB, more than any catalogue file");
    }
    if (in.bad())
        throw FileError(path, "cannot be read");
    return bytes;
}

void replace_file(const std::string& path, std::string_view bytes)
{
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // For "out/a.po" this is "out/.a.po.XXXXXX". The temporary file shares the target's folder
    // because rename does not work across file systems.
    const std::string pattern = folder + "." + name + ".XXXXXX";
    // mkstemp writes the chosen name over the X's, so it needs a writable buffer that ends in a
    // null.
    std::vector<char> temporary(pattern.begin(), pattern.end());
    temporary.push_back('\0');
    Descriptor out(::mkstemp(temporary.data()));
    if (out.get() < 0)
        throw FileError(path, "cannot be written: " + reason());
    // The reason comes in as an argument, so errno is read before unlink can change it.
    const auto give_up = [&](const std::string& why) {
        ::unlink(temporary.data());
        throw FileError(path, "cannot be written: " + why);
    };
    // mkstemp makes the file 0600; an output is as readable as any file the
    // user makes.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // With a mask of 022 the mode becomes 0644.
    if (::fchmod(out.get(), 0666 & ~mask) != 0)
        give_up(reason());
    // The bytes must be on the disk before the rename; otherwise a crash could leave the target's
    // name on an incomplete file.
    if (!write_all(out.get(), bytes) || ::fsync(out.get()) != 0)
        give_up(reason());
    if (!out.close())
        give_up(reason());
    if (::rename(temporary.data(), path.c_str()) != 0)
        give_up(reason());
    // The rename is kept across a crash once the folder is on the disk too;
    // the new file is in place already, so a folder that cannot be flushed
    // is no failure of the write.
    const Descriptor parent(::open(folder.empty() ? "." : folder.c_str(),
                                   O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (parent.get() >= 0)
        ::fsync(parent.get());
}

} // namespace tnlang::tools::catalog
