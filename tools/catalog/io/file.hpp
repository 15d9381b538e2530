// Reading a whole input file; replacing an output file is output.hpp's.
#ifndef TNLANG_TOOLS_CATALOG_FILE_HPP
#define TNLANG_TOOLS_CATALOG_FILE_HPP

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <sys/types.h>

#include "catalog/io/output.hpp" // replace_file, for the callers that include this header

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

// "a directory", "a named pipe" ... for a file of any kind but a regular
// file or a symbolic link; nullptr for those.
const char* file_kind(mode_t mode);

// Why path cannot be read as a text file ("is a directory, not a file"),
// or nothing for a regular file; a path that cannot be looked at gives
// "cannot be opened: REASON".
std::optional<std::string> not_a_regular_file(const std::string& path);

// The whole of the regular file at path.  Throws FileError for anything
// else (a directory, a device, a pipe), a file that cannot be opened or
// read, and one larger than max_input_bytes.
std::string read_file(const std::string& path);

} // namespace tnlang::tools::catalog

#endif
