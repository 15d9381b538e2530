// From nothing to the first delivered text: loading the module as the host
// does, against opening a gencat catalogue.
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <nl_types.h>

#include <cstdlib>
#include <string>

#include "scratch.hpp"
#include "tnlangJP.h"

namespace {

void loading_tnlang(benchmark::State& state)
{
    const std::string& path = tnlang::bench::module_copy();
    wchar_t buffer[TNLANG_TEXT_BUFFER_UNITS];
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
    const std::string& peer = tnlang::bench::peer_catalogue();
    wchar_t buffer[TNLANG_TEXT_BUFFER_UNITS];
    for (auto _ : state) {
        nl_catd catalogue = catopen(peer.c_str(), 0);
        benchmark::DoNotOptimize(std::mbstowcs(buffer, catgets(catalogue, 1, 1168, ""), TNLANG_TEXT_BUFFER_UNITS));
        catclose(catalogue);
    }
}

} // namespace

BENCHMARK(loading_tnlang)->Name("loading to the first text/tnlang dlopen + init_lib + tlng_init");
BENCHMARK(loading_catopen)->Name("loading to the first text/catopen + catgets + mbstowcs");
