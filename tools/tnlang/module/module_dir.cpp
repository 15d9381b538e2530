#include "tnlang/module/module_dir.hpp"

namespace tnlang::cli {

// Not const and not static: the installer rewrites these bytes in the
// file, so the compiler must not fold them into the code that reads them.
// A build folder too long for the slot fails to compile here.
ModuleDirSlot module_dir_slot = {TNLANG_MODULE_DIR_MARKER, TNLANG_MODULE_DIR};

std::string default_module_dir()
{
    // Read through volatile for the same reason.
    const volatile char* const folder = module_dir_slot.folder;
    std::string dir;
    for (std::size_t i = 0; i < module_dir_size && folder[i] != '\0'; ++i)
        dir += folder[i];
    return dir;
}

} // namespace tnlang::cli
