// The one folder where tnlang looks for its default module, written into
// the executable itself.  The build writes the folder of the module it
// built; installing tnlang rewrites it to the install prefix's library
// folder (tnlang_place_module_dir), so that an installed tnlang never looks
// beside itself or on the loader's search path, where anyone may have
// planted a library.
#ifndef TNLANG_CLI_MODULE_DIR_HPP
#define TNLANG_CLI_MODULE_DIR_HPP

#include <cstddef>
#include <string>

namespace tnlang::cli {

// The slot as it stands in the executable's data: a marker that the
// installer finds it by, then the folder, padded with NULs.  The marker is
// a literal that initialises the slot's array in place: as a variable of
// its own it could be stored a second time beside the slot.
#define TNLANG_MODULE_DIR_MARKER "tnlang default module folder:"
constexpr std::size_t module_dir_marker_size = 32;
constexpr std::size_t module_dir_size = 4096;
static_assert(sizeof TNLANG_MODULE_DIR_MARKER <= module_dir_marker_size);

struct ModuleDirSlot {
    char marker[module_dir_marker_size];
    char folder[module_dir_size]; // always ends in at least one NUL
};

// The folder written into this executable; empty when there is none.
std::string default_module_dir();

} // namespace tnlang::cli

#endif
