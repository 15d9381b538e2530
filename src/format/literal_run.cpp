#include "format/literal_run.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#define TNLANG_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TNLANG_ADDRESS_SANITIZER 1
#endif
#endif

namespace tnlang::format {

namespace {

std::size_t copy_by_unit(wchar_t* out, const wchar_t* p, std::size_t limit, std::size_t copied)
{
    for (; copied != limit && !ends_literal(p[copied]); ++copied)
        out[copied] = p[copied];
    return copied;
}

#if defined(__x86_64__)
// Eight units to a compare and a store.  A block of p is loaded only when it
// is aligned to its 32 bytes and holds the next unit to look at, which no
// '%' or terminator precedes and which lies in front of the limit: a unit
// of the format that the engine reads.  An aligned block never straddles a
// page, so the load cannot fault; what it holds beyond the run's end is not
// used.  AddressSanitizer would take those units for reads past the format,
// so this function is left out of its checks (copy_literal_run shows it
// what was read and written).
[[gnu::target("avx2"), gnu::no_sanitize_address]] std::size_t copy_by_block(wchar_t* out, const wchar_t* p,
                                                                             std::size_t limit)
{
    constexpr std::size_t block = 8;
    std::size_t copied = 0;
    for (; copied != limit && reinterpret_cast<std::uintptr_t>(p + copied) % 32 != 0; ++copied) {
        if (ends_literal(p[copied]))
            return copied;
        out[copied] = p[copied];
    }
    const __m256i percent = _mm256_set1_epi32(L'%');
    const __m256i terminator = _mm256_setzero_si256();
    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    for (; copied < limit; copied += block) {
        const __m256i units = _mm256_load_si256(reinterpret_cast<const __m256i*>(p + copied));
        const __m256i ends = _mm256_or_si256(_mm256_cmpeq_epi32(units, percent), _mm256_cmpeq_epi32(units, terminator));
        const auto hits = static_cast<unsigned>(_mm256_movemask_ps(_mm256_castsi256_ps(ends)));
        const std::size_t left = limit - copied;
        if (hits == 0 && left >= block) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + copied), units);
            continue;
        }
        // The last block: only the units in front of the run's end and the limit.
        const std::size_t taken =
            std::min<std::size_t>(hits != 0 ? static_cast<std::size_t>(__builtin_ctz(hits)) : block, left);
        const __m256i kept = _mm256_cmpgt_epi32(_mm256_set1_epi32(static_cast<int>(taken)), lanes);
        _mm256_maskstore_epi32(reinterpret_cast<int*>(out + copied), kept, units);
        return copied + taken;
    }
    return limit;
}

using CopyRun = std::size_t (*)(wchar_t*, const wchar_t*, std::size_t);

std::size_t copy_whole_run_by_unit(wchar_t* out, const wchar_t* p, std::size_t limit)
{
    return copy_by_unit(out, p, limit, 0);
}

CopyRun pick_copy()
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") ? copy_by_block : copy_whole_run_by_unit;
}
#endif

} // namespace

std::size_t copy_literal_run(wchar_t* out, const wchar_t* p, std::size_t limit)
{
#if defined(__x86_64__)
    static const CopyRun copy = pick_copy();
    const std::size_t copied = copy(out, p, limit);
#else
    const std::size_t copied = copy_by_unit(out, p, limit, 0);
#endif
#if TNLANG_ADDRESS_SANITIZER
    // The same units again, by a copy that AddressSanitizer checks.
    std::memmove(out, p, copied * sizeof(wchar_t));
#endif
    return copied;
}

} // namespace tnlang::format
