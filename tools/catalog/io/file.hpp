// Reading a whole input file, and replacing an output file whole.
#ifndef TNLANG_TOOLS_CATALOG_FILE_HPP
#define TNLANG_TOOLS_CATALOG_FILE_HPP

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tnlang::tools::catalog {

// The largest file the tools read: a catalogue source is about 100 KiB.
constexpr std::size_t max_input_bytes = 16u << 20;

// A file that could not be read or written: what() is "FILE: why", and
// why alone is kept for a caller that names the file its own way.
struct FileError : std::runtime_error {
    FileError(const std::string& path, const std::string& reason)
        : std::runtime_error(path + ": " + reason), why(reason)
    {
    }
    std::string why;
};

// Why path cannot be read as a text file ("is a directory, not a file"),
// or nothing for a regular file; a path that cannot be looked at gives
// "cannot be opened: REASON".
std::optional<std::string> not_a_regular_file(const std::string& path);

// The whole of the regular file at path.  Throws FileError for anything
// else (a directory, a device, a pipe), a file that cannot be opened or
// read, and one larger than max_input_bytes.
std::string read_file(const std::string& path);

// Replaces the file at path with bytes: written to a new file in the same
// folder, flushed to the disk, then renamed over path (and the folder
// flushed), so that a reader sees the old file or the new one, never a part.  On failure the old file
// stays as it was and no temporary file is left.  Throws FileError.
void replace_file(const std::string& path, std::string_view bytes);

} // namespace tnlang::tools::catalog

#endif
