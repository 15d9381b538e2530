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
constexpr std::uintptr_t page_size = 4096;

// Whether the units [q, q + count) lie in q's page.
bool within_page(const wchar_t* q, std::size_t count)
{
    return (reinterpret_cast<std::uintptr_t>(q) & (page_size - 1)) <= page_size - count * sizeof(wchar_t);
}

// The lanes that hold a '%' or a terminator, all ones.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i ends_of_run(__m256i units)
{
    return _mm256_or_si256(_mm256_cmpeq_epi32(units, _mm256_set1_epi32(L'%')),
                           _mm256_cmpeq_epi32(units, _mm256_setzero_si256()));
}

// Eight units to a compare, thirty-two to a test where four blocks lie in
// one page.  A block of p is loaded only when it is aligned to its 32 bytes
// and its first unit is the next to look at, which no '%' or terminator
// precedes and which lies in front of the limit: a unit of the format that
// the engine reads.  An aligned block never straddles a page, and four are
// loaded at once only within the page of the first, so no load can fault;
// what a block holds behind the run's end is not used.  AddressSanitizer
// would take those units for reads past the format, so this function is
// left out of its checks (copy_literal_run shows it what was read and
// written).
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
    for (std::size_t blocks = 0; copied < limit; copied += block, ++blocks) {
        // Past two blocks, four blocks to a test while they lie in one page
        // (a shorter run pays the wait for four loads).
        while (blocks >= 2 && limit - copied >= 4 * block && within_page(p + copied, 4 * block)) {
            const auto* const from = reinterpret_cast<const __m256i*>(p + copied);
            const __m256i a = _mm256_load_si256(from);
            const __m256i b = _mm256_load_si256(from + 1);
            const __m256i c = _mm256_load_si256(from + 2);
            const __m256i d = _mm256_load_si256(from + 3);
            const __m256i ends = _mm256_or_si256(_mm256_or_si256(ends_of_run(a), ends_of_run(b)),
                                                 _mm256_or_si256(ends_of_run(c), ends_of_run(d)));
            if (!_mm256_testz_si256(ends, ends))
                break;
            auto* const to = reinterpret_cast<__m256i*>(out + copied);
            _mm256_storeu_si256(to, a);
            _mm256_storeu_si256(to + 1, b);
            _mm256_storeu_si256(to + 2, c);
            _mm256_storeu_si256(to + 3, d);
            copied += 4 * block;
        }
        if (copied >= limit)
            return limit;
        const __m256i units = _mm256_load_si256(reinterpret_cast<const __m256i*>(p + copied));
        const __m256i ends = ends_of_run(units);
        const auto hits = static_cast<unsigned>(_mm256_movemask_ps(_mm256_castsi256_ps(ends)));
        const std::size_t left = limit - copied;
        if (hits == 0 && left >= block) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + copied), units);
            continue;
        }
        // The last block: only the units in front of the run's end and the
        // limit, in stores of four, two and one (a masked store is slow).
        const std::size_t taken =
            std::min<std::size_t>(hits != 0 ? static_cast<std::size_t>(__builtin_ctz(hits)) : block, left);
        wchar_t* to = out + copied;
        __m128i part = _mm256_castsi256_si128(units);
        if (taken & 4) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(to), part);
            part = _mm256_extracti128_si256(units, 1);
            to += 4;
        }
        if (taken & 2) {
            _mm_storel_epi64(reinterpret_cast<__m128i*>(to), part);
            part = _mm_srli_si128(part, 8);
            to += 2;
        }
        if (taken & 1)
            *to = static_cast<wchar_t>(_mm_cvtsi128_si32(part));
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
