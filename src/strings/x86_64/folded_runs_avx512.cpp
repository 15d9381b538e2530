// The AVX-512 forms of folded_runs.hpp: 64 bytes (or 16 codes) at a time,
// compiled for that target alone and chosen only where the processor has it.
#include "strings/x86_64/folded_runs.hpp"

#include <immintrin.h>

namespace tnlang::blocks {

namespace {

constexpr std::size_t bytes_per_vector = sizeof(__m512i);
constexpr std::size_t codes_per_vector = sizeof(__m512i) / sizeof(std::int32_t);

// 'a'..'z' made upper case: (v - 'a') wraps below 26 for them alone, so
// bytes from 0x80 never change.
__attribute__((target("avx512bw"))) __m512i upper_bytes(__m512i v)
{
    const __mmask64 lower = _mm512_cmplt_epu8_mask(_mm512_sub_epi8(v, _mm512_set1_epi8('a')), _mm512_set1_epi8(26));
    return _mm512_mask_sub_epi8(v, lower, v, _mm512_set1_epi8(0x20));
}

__attribute__((target("avx512bw"))) std::uint64_t folded_apart(const char* a, const char* b)
{
    return _mm512_cmpneq_epi8_mask(upper_bytes(_mm512_loadu_si512(a)), upper_bytes(_mm512_loadu_si512(b)));
}

} // namespace

__attribute__((target("avx512bw"))) std::size_t first_folded_difference_avx512(const char* a, const char* b,
                                                                                std::size_t n)
{
    std::size_t at = 0;
    for (; at + bytes_per_vector <= n; at += bytes_per_vector) {
        if (const std::uint64_t mask = folded_apart(a + at, b + at))
            return at + static_cast<std::size_t>(__builtin_ctzll(mask));
    }
    // The last vector overlaps the one before; its first bytes already matched.
    if (at < n) {
        at = n - bytes_per_vector;
        if (const std::uint64_t mask = folded_apart(a + at, b + at))
            return at + static_cast<std::size_t>(__builtin_ctzll(mask));
    }
    return n;
}

__attribute__((target("avx512f"))) bool same_ascii_codes_avx512(const std::int32_t* table, const std::int32_t* plain)
{
    __mmask16 apart = 0;
    for (std::size_t i = 0; i < 128; i += codes_per_vector)
        apart |= _mm512_cmpneq_epi32_mask(_mm512_loadu_si512(table + i), _mm512_loadu_si512(plain + i));
    return apart == 0;
}

} // namespace tnlang::blocks
