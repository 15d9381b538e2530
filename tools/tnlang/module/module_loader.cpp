#include "tnlang/module/module_loader.hpp"

#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <iostream>

#include "tnlang/module/catalog.hpp"
#include "tnlang/module/elf_check.hpp"
#include "tnlang/errors.hpp"
#include "tnlang/module/module_dir.hpp"
#include "tnlang/module/permissions.hpp"
#include "tnlang/module/trial_load.hpp"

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

// Closes a descriptor on every way out.
struct Descriptor {
    int fd;
    ~Descriptor()
    {
        if (fd >= 0)
            close(fd);
    }
};

// The file that descriptor fd stands for, every link resolved, whole; empty
// where the system cannot name it (a path longer than it names).
std::string file_of(int fd)
{
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    std::string target(256, '\0');
    for (;;) {
        const ssize_t length = readlink(link.c_str(), target.data(), target.size());
        if (length <= 0)
            return {};
        if (static_cast<std::size_t>(length) < target.size()) {
            target.resize(static_cast<std::size_t>(length));
            return target;
        }
        target.resize(target.size() * 2);
    }
}

// The module as given and, where a link leads elsewhere, the file it is.
std::string shown_name(const std::string& given, const std::string& file)
{
    std::error_code ignored;
    const auto absolute = std::filesystem::absolute(given, ignored).lexically_normal();
    if (file.empty() || absolute == std::filesystem::path(file))
        return given;
    return given + " (which resolves to " + file + ")";
}

// Whether the file open on fd is no longer as status saw it, or was not
// copied whole: its size or its time of change differs.
bool changed_since(int fd, const struct stat& status, std::size_t copied)
{
    struct stat now;
    return fstat(fd, &now) != 0 || now.st_size != status.st_size ||
           static_cast<std::size_t>(now.st_size) != copied ||
           now.st_mtim.tv_sec != status.st_mtim.tv_sec || now.st_mtim.tv_nsec != status.st_mtim.tv_nsec ||
           now.st_ctim.tv_sec != status.st_ctim.tv_sec || now.st_ctim.tv_nsec != status.st_ctim.tv_nsec;
}

// text with every copy of from replaced by to.
std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// A descriptor number that the loader knows no object by: it finds a
// loaded object by the name it was opened with, and a descriptor number
// can be reused once the object opened by it is closed.
void make_name_unused(SealedCopy& copy)
{
    for (int tries = 0; tries < 64; ++tries) {
        void* loaded = dlopen(copy.path().c_str(), RTLD_LAZY | RTLD_NOLOAD);
        if (loaded == nullptr)
            return;
        dlclose(loaded);
        copy.renumber();
    }
    throw CopyError("cannot be given a name of its own for the loader");
}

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
    const std::string cannot = "cannot load the module: ";
    const Descriptor file{open(path_.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY)};
    if (file.fd < 0) {
        const int error = errno;
        throw Failure(cannot + path + " cannot be opened: " + std::strerror(error));
    }
    struct stat status;
    if (fstat(file.fd, &status) != 0) {
        const int error = errno;
        throw Failure(cannot + path + " cannot be examined: " + std::strerror(error));
    }
    if (const auto why = not_a_regular_module(status.st_mode))
        throw Failure(cannot + path + " " + *why);

    const std::string resolved = file_of(file.fd);
    name_ = shown_name(path, resolved);
    const std::string& shown = name_;
    const Trust trust = module_trust(file.fd, path_, geteuid());
    if (trust.refusal)
        throw Failure(cannot + shown + " " + *trust.refusal);
    for (const auto& warning : trust.warnings)
        std::cerr << "tnlang: warning: the module " << shown << " " << warning << '\n';

    try {
        copy_ = std::make_unique<SealedCopy>(file.fd);
        // A file written while it was copied may be torn between two
        // builds in a way that no check of its structure can see.
        if (changed_since(file.fd, status, copy_->bytes().size()))
            throw CopyError("changed while it was read: load it again once it is written");
        if (const auto why = not_a_loadable_image(copy_->bytes()))
            throw Failure(cannot + shown + " " + *why);
        make_name_unused(*copy_);
    } catch (const CopyError& e) {
        throw Failure(cannot + shown + " " + e.what());
    }
    // As far as any command goes: every entry, the symbol lookup, every
    // record and every text, and the unloading.
    try_in_child(
        [&] {
            load(cannot);
            const Catalog catalog = read_catalog(*this);
            wchar_t text[TNLANG_TEXT_BUFFER_UNITS];
            for (long label = first_label; label <= last_label; ++label)
                table_.get_string(text, static_cast<MessageLabel_t>(label));
            // Unloaded as tnlang unloads it at the end: the fini entries run.
            handle_.reset();
        },
        cannot + shown + " ");
    load(cannot);
}

void Module::load(const std::string& cannot)
{
    const std::string& shown = name_;
    handle_.reset(dlopen(copy_->path().c_str(), RTLD_NOW | RTLD_LOCAL));
    if (handle_ == nullptr) {
        const char* reason = dlerror();
        throw Failure(cannot + (reason ? replaced(reason, copy_->path(), shown) : shown));
    }

    using InitLib = void* (*)(TnlangInstance_t*, int);
    const auto init = reinterpret_cast<InitLib>(dlsym(handle_.get(), "init_lib"));
    if (init == nullptr)
        throw Failure(name_ + " is no language module: it lacks init_lib");
    record_ = {nullptr, handle_.get(), no_search_path, nullptr};
    const auto tlng_init = reinterpret_cast<void (*)(TnlangFunctionTable_t*)>(init(&record_, 1));
    if (tlng_init == nullptr)
        throw Failure("init_lib(record, 1) of " + name_ + " gave no tlng_init");
    tlng_init(&table_);
    if (table_.get_string == nullptr)
        throw Failure("tlng_init of " + name_ + " left the language function table empty");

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
        throw Failure(name_ + " is no language module: it lacks " + name);
    return address;
}

} // namespace tnlang::cli
