/*
 * Loads a regular file whole into memory and throws FileError on failure: read_file has
 * not_a_regular_file vet the path, using file_kind to name a refused kind, before it opens and
 * reads.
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

// Reads errno, so call it before another call can overwrite it.
std::string reason()
{
    return std::strerror(errno);
}

} // namespace

const char* file_kind(mode_t mode)
{
    return S_ISDIR(mode)    ? "a directory"
           : S_ISCHR(mode)  ? "a character device"
           : S_ISBLK(mode)  ? "a block device"
           : S_ISFIFO(mode) ? "a named pipe"
           : S_ISSOCK(mode) ? "a socket"
                            : nullptr;
}

std::optional<std::string> not_a_regular_file(const std::string& path)
{
    struct stat status;
    // stat follows symbolic links, so a link is judged by its target.
    if (::stat(path.c_str(), &status) != 0)
        return "cannot be opened: " + reason();
    const char* const kind = file_kind(status.st_mode);
    if (kind != nullptr)
        return std::string("is ") + kind + ", not a file";
    return std::nullopt;
}

std::string read_file(const std::string& path)
{
    // Checked before opening, since opening a pipe without a writer would block.
    if (const auto why = not_a_regular_file(path))
        throw FileError(path, *why);
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw FileError(path, "cannot be opened: " + reason());
    std::string bytes;
    char block[65536];
    // A short last block fails read but still counts: 70000 bytes arrive as 65536, then 4464, then
    // 0 ends the loop.
    while (in.read(block, sizeof block) || in.gcount() > 0) {
        bytes.append(block, static_cast<std::size_t>(in.gcount()));
        // Exactly 16 MiB still passes.
        if (bytes.size() > max_input_bytes)
            throw FileError(path, "is larger than " + std::to_string(max_input_bytes >> 20) +
                            " MiB, more than any catalogue file");
    }
    if (in.bad())
        throw FileError(path, "cannot be read");
    return bytes;
}

} // namespace tnlang::tools::catalog
