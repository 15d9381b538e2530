/*
 * Finds the default module, loads a module with dlopen and brings it up in the order its entries
 * depend on. init_lib takes the instance record and returns the address of tlng_init, which fills
 * the function table; the exported symbols are looked up after that. A step that fails throws
 * Failure out of the constructor, and handle_, built before the body runs, then closes the
 * library. The pointers kept here lead into the library, so they must not be used after the Module
 * is gone.
 */
#include "module_loader.hpp"

#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <climits>

#include "errors.hpp"

namespace tnlang::cli {

namespace {

std::string executable_directory()
{
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return {};
    // readlink writes no terminating null, so the returned length marks the end.
    const std::string exe(path, static_cast<std::size_t>(length));
    // The last slash stays, so that a relative path can be appended: "/opt/bin/tnlang" gives
    // "/opt/bin/".
    return exe.substr(0, exe.rfind('/') + 1);
}

// The module's search list; the module never reads it.
const char* const no_search_path[] = {nullptr};

} // namespace

std::string default_module_path()
{
    const std::string directory = executable_directory();
    if (!directory.empty()) {
        for (const char* beside : {TNLANG_BUILD_TREE_MODULE, TNLANG_INSTALLED_MODULE}) {
            const std::string candidate = directory + beside;
            if (access(candidate.c_str(), F_OK) == 0)
                return candidate;
        }
    }
    return TNLANG_MODULE_SONAME;
}

Module::Module(const std::string& path)
    : path_(path), handle_(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL), dlclose)
{
    if (handle_ == nullptr) {
        const char* reason = dlerror();
        throw Failure("cannot load the module: " + std::string(reason ? reason : path));
    }

    using InitLib = void* (*)(TnlangInstance_t*, int);
    const auto init = reinterpret_cast<InitLib>(dlsym(handle_.get(), "init_lib"));
    if (init == nullptr)
        throw Failure(path + " is no language module: it lacks init_lib");
    record_ = {nullptr, handle_.get(), no_search_path, nullptr};
    const auto tlng_init = reinterpret_cast<void (*)(TnlangFunctionTable_t*)>(init(&record_, 1));
    if (tlng_init == nullptr)
        throw Failure("init_lib(record, 1) of " + path + " gave no tlng_init");
    tlng_init(&table_);
    if (table_.get_string == nullptr)
        throw Failure("tlng_init of " + path + " left the language function table empty");

    tswprintf_ = reinterpret_cast<Tswprintf>(symbol("_tswprintf"));
    message_count_ = reinterpret_cast<int (*)()>(symbol("msg_get_number_of_messages"));
    records_ = static_cast<const MessageRecord_t*>(symbol("TarnText"));

    // The symbol's size bounds a scan even when the reported count is wrong.
    Dl_info info;
    void* entry = nullptr;
    // dladdr1 finds the symbol that covers or precedes an address, so the start addresses are
    // compared before the size is taken as that of TarnText.
    if (dladdr1(records_, &info, &entry, RTLD_DL_SYMENT) != 0 && entry != nullptr &&
        info.dli_saddr == records_) {
        const auto size = static_cast<const ElfW(Sym)*>(entry)->st_size;
        // A size of 0 means that it is unknown, and the optional then stays empty.
        if (size != 0)
            records_in_symbol_ = size / sizeof(MessageRecord_t);
    }
}

void* Module::symbol(const char* name) const
{
    void* address = dlsym(handle_.get(), name);
    if (address == nullptr)
        throw Failure(path_ + " is no language module: it lacks " + name);
    return address;
}

} // namespace tnlang::cli
