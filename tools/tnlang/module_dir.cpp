#include "module_dir.hpp"

namespace tnlang::cli {

namespace {

constexpr ModuleDirSlot make_slot(const char* folder)
{
    ModuleDirSlot slot{};
    for (std::size_t i = 0; module_dir_marker[i] != '\0'; ++i)
        slot.marker[i] = module_dir_marker[i];
    for (std::size_t i = 0; folder[i] != '\0' && i + 1 < module_dir_size; ++i)
        slot.folder[i] = folder[i];
    return slot;
}

} // namespace

// Not const and not static: the installer rewrites these bytes in the
// file, so the compiler must not fold them into the code that reads them.
ModuleDirSlot module_dir_slot = make_slot(TNLANG_MODULE_DIR);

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
