// Loading a language module the way the host does.
#ifndef TNLANG_CLI_MODULE_LOADER_HPP
#define TNLANG_CLI_MODULE_LOADER_HPP

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "tnlang/module/sealed_copy.hpp"
#include "tnlangJP.h"

namespace tnlang::cli {

using Tswprintf = int (*)(wchar_t* buf, unsigned int n, const wchar_t* fmt, ...);

// The default module: in the build tree the one built with this tnlang, and
// installed the one in the install prefix's library folder; nowhere else.
// Throws Failure when the executable holds no folder.
std::string default_module_path();

// The file opened once and held to the permission rules (permissions.hpp),
// its bytes copied into a sealed memory file, the copy checked to be a
// complete shared object of this machine and loaded from the copy, never
// from the path again; then an instance record holding the handle,
// init_lib(record, 1), tlng_init(table), and the exported entries tnlang
// uses.  Everything is reached through the module, which stays loaded for
// the object's life.  All of it is done first in a child process
// (trial_load.hpp), so that a module that crashes the loader is only
// reported.  Throws Failure naming the module as given (and the
// file it resolves to, where that differs) and what is wrong; warnings go
// to standard error.
class Module {
public:
    explicit Module(const std::string& path);

    const TnlangFunctionTable_t& table() const { return table_; }
    Tswprintf tswprintf() const { return tswprintf_; }
    int message_count() const { return message_count_(); }
    const MessageRecord_t* records() const { return records_; }
    // The records that the exported TarnText symbol spans, when its size is known.
    std::optional<std::size_t> records_in_symbol() const { return records_in_symbol_; }

private:
    // Loads the sealed copy and reaches the entries; cannot starts each message.
    void load(const std::string& cannot);
    void* symbol(const char* name) const;

    std::string path_;
    std::string name_; // for messages: as given, and the file it resolves to
    std::unique_ptr<SealedCopy> copy_; // outlives the handle: the loader named it
    std::unique_ptr<void, int (*)(void*)> handle_;
    TnlangInstance_t record_{};
    TnlangFunctionTable_t table_{};
    Tswprintf tswprintf_ = nullptr;
    int (*message_count_)() = nullptr;
    const MessageRecord_t* records_ = nullptr;
    std::optional<std::size_t> records_in_symbol_;
};

} // namespace tnlang::cli

#endif
