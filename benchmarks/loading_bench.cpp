// From nothing to the first delivered text: loading the module as the host
// does, against opening a gencat catalogue.
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <nl_types.h>

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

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
    const std::string& peer = tnlang::bench::peer_catalog();
    wchar_t buffer[TNLANG_TEXT_BUFFER_UNITS];
    for (auto _ : state) {
        nl_catd catalog = catopen(peer.c_str(), 0);
        benchmark::DoNotOptimize(std::mbstowcs(buffer, catgets(catalog, 1, 1168, ""), TNLANG_TEXT_BUFFER_UNITS));
        catclose(catalog);
    }
}

extern "C" char** environ;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Runs one host process to its exit; returns its time in seconds, or a
// negative value when it could not run or did not exit 0.
double run_host(const char* host, const std::string& argument)
{
    const auto start = std::chrono::steady_clock::now();
    char* const argv[] = {const_cast<char*>(host), const_cast<char*>(argument.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, host, nullptr, nullptr, argv, environ) != 0)
        return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// What a C host pays as a whole process, from spawn to exit: the two hosts
// in turn, which one goes first changing every time, and the median of the
// ratios of each pair (the module's host time / the catgets host time).
void loading_processes(benchmark::State& state)
{
    const std::string& module = tnlang::bench::module_copy();
    const std::string& peer = tnlang::bench::peer_catalog();
    std::vector<double> ratios, ours, theirs;
    for (auto _ : state) {
        const bool ours_first = ratios.size() % 2 == 0;
        const double first = ours_first ? run_host(TNLANG_MODULE_HOST, module) : run_host(TNLANG_CATGETS_HOST, peer);
        const double second = ours_first ? run_host(TNLANG_CATGETS_HOST, peer) : run_host(TNLANG_MODULE_HOST, module);
        if (first < 0 || second < 0) {
            state.SkipWithError("a host process failed");
            return;
        }
        ours.push_back(ours_first ? first : second);
        theirs.push_back(ours_first ? second : first);
        ratios.push_back(ours.back() / theirs.back());
    }
    if (ratios.empty())
        return;
    state.counters["tnlang/peer"] = median(ratios);
    state.counters["tnlang_us"] = median(ours) * 1e6;
    state.counters["peer_us"] = median(theirs) * 1e6;
    state.counters["pairs"] = static_cast<double>(ratios.size());
}

} // namespace

BENCHMARK(loading_processes)->Name("paired/loading a C host process, dlopen against catopen")
    ->Iterations(2000)
    ->UseRealTime();
BENCHMARK(loading_tnlang)->Name("loading to the first text/tnlang dlopen + init_lib + tlng_init");
BENCHMARK(loading_catopen)->Name("loading to the first text/catopen + catgets + mbstowcs");
