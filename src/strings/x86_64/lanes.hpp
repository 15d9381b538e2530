// The SSE2 block that every kernel of this folder builds on: 16 bytes (or
// four wide units) loaded and stored anywhere, and the range tests that
// mark the lanes of a class.  SSE2 is part of every x86-64 processor, so
// nothing here needs a processor check.
#ifndef TNLANG_STRINGS_X86_64_LANES_HPP
#define TNLANG_STRINGS_X86_64_LANES_HPP

#include <emmintrin.h>

#include <cstddef>
#include <cstdint>

namespace tnlang::blocks::lanes {

constexpr std::size_t bytes_per_block = sizeof(__m128i);
constexpr std::size_t wide_per_block = sizeof(__m128i) / sizeof(wchar_t);

inline __m128i load(const void* p)
{
    return _mm_loadu_si128(static_cast<const __m128i*>(p));
}

inline void store(void* p, __m128i v)
{
    _mm_storeu_si128(static_cast<__m128i*>(p), v);
}

// One bit for each byte of v whose lane is all ones.
inline unsigned marked(__m128i v)
{
    return static_cast<unsigned>(_mm_movemask_epi8(v));
}

constexpr unsigned all_marked = 0xFFFFu;

// All ones in each byte from first to last; bytes from 0x80 never are.
// Shifted so that the range starts at -128, one signed compare tests it.
template <char first, char last> __m128i bytes_within(__m128i v)
{
    const __m128i shifted = _mm_add_epi8(v, _mm_set1_epi8(static_cast<char>(0x80 - first)));
    return _mm_cmplt_epi8(shifted, _mm_set1_epi8(static_cast<char>(-128 + (last - first) + 1)));
}

// All ones in each 32-bit unit from first to last, compared as unsigned
// values; shifted so that the range starts at INT_MIN, as above.
template <std::uint32_t first, std::uint32_t last> __m128i units_within(__m128i v)
{
    const __m128i shifted = _mm_add_epi32(v, _mm_set1_epi32(static_cast<int>(0x80000000u - first)));
    return _mm_cmplt_epi32(shifted, _mm_set1_epi32(static_cast<int>(0x80000000u + (last - first) + 1)));
}

// All ones in each byte equal to c.
template <char c> __m128i bytes_equal(__m128i v)
{
    return _mm_cmpeq_epi8(v, _mm_set1_epi8(c));
}

// The n bytes of s, n from 8 to 16, as the two eight-byte halves [0, 8) and
// [n - 8, n), which overlap when n < 16.
inline __m128i halves(const char* s, std::size_t n)
{
    return _mm_unpacklo_epi64(_mm_loadl_epi64(static_cast<const __m128i*>(static_cast<const void*>(s))),
                              _mm_loadl_epi64(static_cast<const __m128i*>(static_cast<const void*>(s + n - 8))));
}

} // namespace tnlang::blocks::lanes

#endif
