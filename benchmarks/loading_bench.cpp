// From nothing to the first delivered text: loading the module as the host
// does, against opening a gencat catalogue.
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <nl_types.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tnlangJP.h"

namespace {

// A private copy of the module: the benchmark binary has the module loaded
// already, and dlopen of that same file would only count a reference.
const std::string& module_copy()
{
    static const std::string path = [] {
        namespace fs = std::filesystem;
        const fs::path dir = fs::temp_directory_path() / ("tnlang-bench-" + std::to_string(getpid()));
        fs::create_directories(dir);
        const fs::path copy = dir / "libtnlangJP-copy.so";
        fs::copy_file(TNLANG_MODULE_PATH, copy, fs::copy_options::overwrite_existing);
        std::atexit([] { std::filesystem::remove_all(std::filesystem::path(module_copy()).parent_path()); });
        return copy.string();
    }();
    return path;
}

void loading_tnlang(benchmark::State& state)
{
    const std::string& path = module_copy();
    wchar_t buffer[300];
    for (auto _ : state) {
        TnlangInstance_t record = {nullptr, dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL), nullptr, nullptr};
        if (record.loader_handle == nullptr) {
            state.SkipWithError(dlerror());
            break;
        }
        auto init = reinterpret_cast<void* (*)(TnlangInstance_t*, int)>(dlsym(record.loader_handle, "init_lib"));
        auto tlng_init_entry = reinterpret_cast<void (*)(TnlangFunctionTable_t*)>(init(&record, 1));
        TnlangFunctionTable_t table;
        tlng_init_entry(&table);
        benchmark::DoNotOptimize(table.get_string(buffer, static_cast<MessageLabel_t>(1167)));
        dlclose(record.loader_handle);
    }
}

void loading_catopen(benchmark::State& state)
{
    wchar_t buffer[300];
    for (auto _ : state) {
        nl_catd catalogue = catopen(TNLANG_PEER_CATALOGUE, 0);
        benchmark::DoNotOptimize(std::mbstowcs(buffer, catgets(catalogue, 1, 1168, ""), 300));
        catclose(catalogue);
    }
}

} // namespace

BENCHMARK(loading_tnlang)->Name("loading to the first text/tnlang dlopen + init_lib + tlng_init");
BENCHMARK(loading_catopen)->Name("loading to the first text/catopen + catgets + mbstowcs");
