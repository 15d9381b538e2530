// Whether a file can be handed to the dynamic loader at all.  The loader
// maps what the program headers promise and trusts it: a module cut short
// makes it touch pages beyond the file's end and die of SIGBUS, a dynamic
// section outside the loaded segments makes it read memory that was never
// mapped, and a named pipe makes it wait for ever.  Checked first, each
// becomes a clear error.
#ifndef TNLANG_CLI_ELF_CHECK_HPP
#define TNLANG_CLI_ELF_CHECK_HPP

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

namespace tnlang::cli {

// What keeps the bytes of image from being a complete ELF shared object of
// this program's class, byte order and machine, or nothing when they are
// one.  Checked: both header tables and every segment inside the image;
// the loaded segments (PT_LOAD) in address order without overlap; the
// dynamic section (PT_DYNAMIC) inside a loaded segment's file bytes and
// ended by DT_NULL; the dynamic string and symbol tables it names inside a
// loaded segment's file bytes.  The reason reads after the module's name
// ("is truncated or corrupt: ...").
std::optional<std::string> not_a_loadable_image(std::string_view image);

// "is a directory, not a shared object" for a file of any kind but a
// regular file, or nothing for a regular file.
std::optional<std::string> not_a_regular_module(mode_t mode);

// The same check of the file at path, read once into a sealed copy as the
// loader reads it; also refuses what is no regular file and what cannot be
// opened ("cannot be opened: REASON").
std::optional<std::string> not_a_loadable_module(const std::string& path);

} // namespace tnlang::cli

#endif
