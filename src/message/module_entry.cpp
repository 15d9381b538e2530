// The host's way in: init_lib() hands out tlng_init(), which fills the
// host's language function table.
#include <dlfcn.h>

#include "message/module_state.hpp"

namespace tnlang::message {

namespace {

const char* const Search[] = {"_RLD_ROOT:LD_LIBRARY_PATH", "../lib", "/usr/lib:/lib", nullptr};

// Entry points by 1-based index, found by name in the host's handle.
constexpr char FunTable[2][72] = {"tlng_init", ""};

} // namespace

TnlangInstance_t StaticHandle = {nullptr, nullptr, Search, nullptr};
TnlangInstance_t* LibInstance = &StaticHandle;

} // namespace tnlang::message

extern "C" void* init_lib(TnlangInstance_t* record, int index) TNLANG_NOEXCEPT
{
    using namespace tnlang::message;
    LibInstance = record;
    if (index != 1 && index != 2)
        return nullptr;
    // No record, or no handle in it, names no module.  A NULL handle must
    // not reach dlsym, which would take it for RTLD_DEFAULT and search the
    // whole process.
    if (record == nullptr || record->loader_handle == nullptr)
        return nullptr;
    return dlsym(record->loader_handle, FunTable[index - 1]);
}

extern "C" void tlng_init(TnlangFunctionTable_t* table) TNLANG_NOEXCEPT
{
    table->get_string = tlng_get_string;
    table->get_string_ret = tlng_get_string_ret;
    table->strncpy_text = tlng_strncpy;
    table->strncpy_ret = tlng_strncpy_ret;
    table->strncat_text = tlng_strncat;
    table->strncat_ret = tlng_strncat_ret;
}
