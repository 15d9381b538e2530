// Writing an output file: the one policy every tool follows for the path
// it was given (docs/outputs.md).
#ifndef TNLANG_TOOLS_CATALOG_OUTPUT_HPP
#define TNLANG_TOOLS_CATALOG_OUTPUT_HPP

#include <string>
#include <string_view>
#include <vector>

namespace tnlang::tools::catalog {

// Puts bytes where path names, as a careful shell redirection would:
// - a character device or a named pipe is written straight through;
// - a symbolic link is followed, and the file it names (or, for a
//   dangling link, would name) is the one replaced, in its own folder;
// - a regular file is replaced whole: a new file written beside it (with
//   no name where the system allows, else a short one), flushed, and
//   renamed over it, so that a reader sees the old
//   file or the new one, never a part; the new file keeps the old one's
//   permission bits and, where the caller may give it them, its owner and
//   group (group bits are dropped when the group cannot be kept);
// - refused before anything is written: a file whose mode gives its owner
//   no write bit ("is read-only", root included), a file that is the same
//   as one of inputs, and anything else that is no regular file.
// On failure the old file stays as it was and no temporary file is left,
// also when SIGINT, SIGTERM, SIGHUP, SIGQUIT or SIGXFSZ stops the process
// while it writes.  Throws FileError.
void replace_file(const std::string& path, std::string_view bytes,
                  const std::vector<std::string>& inputs = {});

} // namespace tnlang::tools::catalog

#endif
