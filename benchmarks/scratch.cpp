/*
 * Prepares the files that the benchmarks read, a gencat catalogue and a copy of the module, in one
 * temporary folder named after the process id. Each file is made when its function is first
 * called, and its path is kept in a static that later calls return.
 */
#include "scratch.hpp"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "support/peer_catalog.hpp"

namespace tnlang::bench {

namespace {

namespace fs = std::filesystem;

// Made on first use, removed when the program ends.
struct ScratchFolder {
    fs::path path = fs::temp_directory_path() / ("tnlang-bench-" + std::to_string(getpid()));
    ScratchFolder() { fs::create_directories(path); }
    ~ScratchFolder()
    {
        std::error_code ignored;
        // The overload with an error_code reports a filesystem error instead of throwing, which in
        // a destructor would end the program.
        fs::remove_all(path, ignored);
    }
};

const fs::path& scratch()
{
    static const ScratchFolder folder;
    return folder.path;
}

[[noreturn]] void give_up(const char* what)
{
    std::fprintf(stderr, "tnlang_benchmarks: %s\n", what);
    // exit destroys static objects, so a scratch folder already made is removed on this way out
    // too.
    std::exit(1);
}

} // namespace

const std::string& peer_catalog()
{
    static const std::string path = [] {
        const std::string shifted = (scratch() / "ja-shifted.msg").string();
        const std::string catalog = (scratch() / "ja.cat").string();
        if (!testing::write_shifted_source(TNLANG_MESSAGE_SOURCE, shifted))
            give_up("cannot copy the message source " TNLANG_MESSAGE_SOURCE);
        if (!testing::run_gencat(shifted, catalog))
            give_up("gencat failed on the message source");
        return catalog;
    }();
    return path;
}

const std::string& module_copy()
{
    static const std::string path = [] {
        const fs::path copy = scratch() / "libtnlangJP-copy.so";
        // Unlike the catalogue's steps, a failed copy throws and does not go through give_up.
        fs::copy_file(TNLANG_MODULE_PATH, copy, fs::copy_options::overwrite_existing);
        return copy.string();
    }();
    return path;
}

} // namespace tnlang::bench
