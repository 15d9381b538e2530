// Retrieval of every label: the module's entries, the plain path they
// replaced, and catgets followed by mbstowcs.
#include <benchmark/benchmark.h>
#include <nl_types.h>

#include <cstdlib>
#include <cwchar>

#include "scratch.hpp"
#include "support/plain_retrieval.hpp"
#include "tnlangJP.h"

namespace {

constexpr int label_count = TNLANG_LABEL_COUNT;
// Room for 14 units of text, the newline and the terminator.
constexpr unsigned short small_size = 16;

// The first call opens the catalogue and later calls reuse the descriptor, so the cost of catopen
// does not recur with each label. Nothing here closes it.
nl_catd peer_catalog()
{
    static const nl_catd catalog = catopen(tnlang::bench::peer_catalog().c_str(), 0);
    return catalog;
}

// The peer catalogue numbers every label one higher (no message 0).
const char* peer_text(int label)
{
    return catgets(peer_catalog(), 1, label + 1, "");
}

// One iteration is a pass over all labels, so an item is a single retrieval: 10 iterations count
// as 10 * label_count items, and the rates of the rows compare per label.
void finish(benchmark::State& state)
{
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * label_count);
}

void retrieval_tnlang(benchmark::State& state)
{
    wchar_t buffer[TNLANG_TEXT_BUFFER_UNITS];
    for (auto _ : state)
        for (int l = 0; l < label_count; ++l)
            benchmark::DoNotOptimize(tlng_get_string(buffer, static_cast<MessageLabel_t>(l)));
    finish(state);
}

void retrieval_plain(benchmark::State& state)
{
    wchar_t buffer[TNLANG_TEXT_BUFFER_UNITS];
    for (auto _ : state)
        for (int l = 0; l < label_count; ++l) {
            tnlang::plain::get_string(buffer, tnlang::plain::lookup(static_cast<MessageLabel_t>(l)));
            // The result of get_string is not used, so the buffer itself is what keeps the work
            // from being optimised away.
            benchmark::DoNotOptimize(buffer);
        }
    finish(state);
}

// catgets yields multibyte text and mbstowcs widens it by the LC_CTYPE locale in force; both steps
// count in the time.
void retrieval_catgets(benchmark::State& state)
{
    wchar_t buffer[TNLANG_TEXT_BUFFER_UNITS];
    for (auto _ : state)
        for (int l = 0; l < label_count; ++l)
            benchmark::DoNotOptimize(std::mbstowcs(buffer, peer_text(l), TNLANG_TEXT_BUFFER_UNITS));
    finish(state);
}

void small_tnlang(benchmark::State& state)
{
    // The size handed over with this buffer is in wchar_t units, not bytes.
    wchar_t buffer[small_size];
    for (auto _ : state)
        for (int l = 0; l < label_count; ++l)
            benchmark::DoNotOptimize(tlng_strncpy_ret(buffer, small_size, static_cast<MessageLabel_t>(l)));
    finish(state);
}

void small_plain(benchmark::State& state)
{
    wchar_t buffer[small_size];
    for (auto _ : state)
        for (int l = 0; l < label_count; ++l)
            benchmark::DoNotOptimize(tnlang::plain::strncpy_ret(
                buffer, small_size, tnlang::plain::lookup(static_cast<MessageLabel_t>(l))));
    finish(state);
}

// The same result by hand: at most size - 2 units of text, then a newline.
void small_catgets(benchmark::State& state)
{
    wchar_t buffer[small_size];
    for (auto _ : state)
        for (int l = 0; l < label_count; ++l) {
            // A text of 20 units stops at n = 14 with no terminator written, so the newline goes
            // to index 14 and the terminator to 15, the last one. A text of 3 units has its
            // terminator at index 3 replaced by the newline.
            std::size_t n = std::mbstowcs(buffer, peer_text(l), small_size - 2);
            // mbstowcs returns this for bytes it cannot convert; used as an index it would fall
            // outside the buffer. With n = 0 the result is a lone newline.
            if (n == static_cast<std::size_t>(-1))
                n = 0;
            buffer[n] = L'\n';
            buffer[n + 1] = L'\0';
            benchmark::DoNotOptimize(buffer);
        }
    finish(state);
}

} // namespace

BENCHMARK(retrieval_tnlang)->Name("retrieval, 300 units/tnlang tlng_get_string");
BENCHMARK(retrieval_plain)->Name("retrieval, 300 units/plain path (scan + iconv)");
BENCHMARK(retrieval_catgets)->Name("retrieval, 300 units/catgets + mbstowcs");
BENCHMARK(small_tnlang)->Name("retrieval with newline, 16 units/tnlang tlng_strncpy_ret");
BENCHMARK(small_plain)->Name("retrieval with newline, 16 units/plain path (scan + iconv)");
BENCHMARK(small_catgets)->Name("retrieval with newline, 16 units/catgets + mbstowcs");
