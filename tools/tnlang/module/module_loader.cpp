#include "tnlang/module/module_loader.hpp"

#include <dlfcn.h>
#include <link.h>

#include "tnlang/module/elf_check.hpp"
#include "tnlang/errors.hpp"
#include "tnlang/module/module_dir.hpp"

namespace tnlang::cli {

namespace {

// A path without a slash names a file in the current folder, as it does
// for every other tool, not a library on the loader's search path.
std::string as_file(const std::string& path)
{
    return path.find('/') == std::string::npos ? "./" + path : path;
}

// The module's search list; the module never reads it.
const char* const no_search_path[] = {nullptr};

} // namespace

std::string default_module_path()
{
    const std::string dir = default_module_dir();
    if (dir.empty())
        throw Failure("this tnlang knows no folder for its default module: give --module PATH");
    return dir + "/" + TNLANG_MODULE_SONAME;
}

Module::Module(const std::string& path) : path_(as_file(path)), handle_(nullptr, dlclose)
{
    if (const auto why = not_a_loadable_module(path_))
        throw Failure("cannot load the module: " + path + " " + *why);
    handle_.reset(dlopen(path_.c_str(), RTLD_NOW | RTLD_LOCAL));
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
    if (dladdr1(records_, &info, &entry, RTLD_DL_SYMENT) != 0 && entry != nullptr &&
        info.dli_saddr == records_) {
        const auto size = static_cast<const ElfW(Sym)*>(entry)->st_size;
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
