// Sixteen bytes (or four wide units) at a time: ASCII case mapping and the
// folded comparison, for runs whose length is already known.  SSE2 is part
// of every x86-64 processor, so no dispatch is needed; the loops never read
// or write a unit outside [0, n).
#ifndef TNLANG_STRINGS_ASCII_BLOCKS_HPP
#define TNLANG_STRINGS_ASCII_BLOCKS_HPP

#include <emmintrin.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace tnlang::strings::blocks {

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

inline __m128i case_bit()
{
    return _mm_set1_epi8(0x20);
}

inline __m128i ascii_upper(__m128i v)
{
    return _mm_sub_epi8(v, _mm_and_si128(bytes_within<'a', 'z'>(v), case_bit()));
}

inline __m128i ascii_lower(__m128i v)
{
    return _mm_add_epi8(v, _mm_and_si128(bytes_within<'A', 'Z'>(v), case_bit()));
}

inline __m128i ascii_flip(__m128i v)
{
    const __m128i letters = _mm_or_si128(bytes_within<'a', 'z'>(v), bytes_within<'A', 'Z'>(v));
    return _mm_xor_si128(v, _mm_and_si128(letters, case_bit()));
}

// The same mappings one byte at a time, for the runs shorter than a block.
inline char upper_byte(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 0x20) : c;
}

inline char lower_byte(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 0x20) : c;
}

inline char flip_byte(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ? static_cast<char>(c ^ 0x20) : c;
}

// The n bytes of s, n from 8 to 16, as the two eight-byte halves [0, 8) and
// [n - 8, n), which overlap when n < 16.
inline __m128i halves(const char* s, std::size_t n)
{
    return _mm_unpacklo_epi64(_mm_loadl_epi64(static_cast<const __m128i*>(static_cast<const void*>(s))),
                              _mm_loadl_epi64(static_cast<const __m128i*>(static_cast<const void*>(s + n - 8))));
}

// first_folded_difference() below a block: from 8 bytes on in one compare
// of two overlapping halves, shorter runs one byte at a time.
inline std::size_t first_folded_difference_short(const char* a, const char* b, std::size_t n)
{
    if (n >= 8) {
        const __m128i same = _mm_cmpeq_epi8(ascii_upper(halves(a, n)), ascii_upper(halves(b, n)));
        const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(same)) ^ 0xFFFFu;
        if (mask == 0)
            return n;
        // A difference in the overlap shows in the first half as well.
        const auto first = static_cast<std::size_t>(__builtin_ctz(mask));
        return first < 8 ? first : n - 16 + first;
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (upper_byte(a[i]) != upper_byte(b[i]))
            return i;
    }
    return n;
}

// The first index below n at which a and b differ once 'a'..'z' are folded
// to upper case, or n when they do not.
inline std::size_t first_folded_difference(const char* a, const char* b, std::size_t n)
{
    const auto differing = [&](std::size_t at) {
        const __m128i same = _mm_cmpeq_epi8(ascii_upper(load(a + at)), ascii_upper(load(b + at)));
        return static_cast<unsigned>(_mm_movemask_epi8(same)) ^ 0xFFFFu;
    };
    if (n < bytes_per_block)
        return first_folded_difference_short(a, b, n);
    std::size_t at = 0;
    for (; at + bytes_per_block <= n; at += bytes_per_block) {
        if (const unsigned mask = differing(at))
            return at + static_cast<std::size_t>(__builtin_ctz(mask));
    }
    // The last block overlaps the one before; its first bytes already matched.
    if (at < n) {
        at = n - bytes_per_block;
        if (const unsigned mask = differing(at))
            return at + static_cast<std::size_t>(__builtin_ctz(mask));
    }
    return n;
}

// The first index below n whose byte in_set(block) leaves out (all ones in
// each byte it accepts); n when it accepts them all.  Runs shorter than a
// block are left to the caller: the result is then 0.
template <class BlockTest> std::size_t first_byte_outside(const char* s, std::size_t n, BlockTest in_set)
{
    if (n < bytes_per_block)
        return 0;
    const auto outside = [&](std::size_t at) {
        return static_cast<unsigned>(_mm_movemask_epi8(in_set(load(s + at)))) ^ 0xFFFFu;
    };
    std::size_t at = 0;
    for (; at + bytes_per_block <= n; at += bytes_per_block) {
        if (const unsigned mask = outside(at))
            return at + static_cast<std::size_t>(__builtin_ctz(mask));
    }
    // The last block overlaps the one before, whose bytes all passed.
    if (at < n) {
        at = n - bytes_per_block;
        if (const unsigned mask = outside(at))
            return at + static_cast<std::size_t>(__builtin_ctz(mask));
    }
    return n;
}

// Whether in_set(block) accepts every byte of s[0, n), n of a block or more:
// four blocks a step, their answers joined before the one branch, then the
// blocks left and a last one that overlaps the one before.
template <class BlockTest> bool all_bytes_in_set(const char* s, std::size_t n, BlockTest in_set)
{
    constexpr std::size_t step = 4 * bytes_per_block;
    std::size_t at = 0;
    for (; at + step <= n; at += step) {
        const __m128i first = _mm_and_si128(in_set(load(s + at)), in_set(load(s + at + bytes_per_block)));
        const __m128i second = _mm_and_si128(in_set(load(s + at + 2 * bytes_per_block)),
                                             in_set(load(s + at + 3 * bytes_per_block)));
        if (_mm_movemask_epi8(_mm_and_si128(first, second)) != 0xFFFF)
            return false;
    }
    for (; at + bytes_per_block <= n; at += bytes_per_block) {
        if (_mm_movemask_epi8(in_set(load(s + at))) != 0xFFFF)
            return false;
    }
    return at == n || _mm_movemask_epi8(in_set(load(s + n - bytes_per_block))) == 0xFFFF;
}

// all_bytes_in_set() over n wide units, n of a block (4 units) or more:
// in_set(block) gives all ones in each unit it accepts.  Every block, the
// last one that overlaps the one before too, starts at a unit.
template <class BlockTest> bool all_units_in_set(const wchar_t* s, std::size_t n, BlockTest in_set)
{
    return all_bytes_in_set(reinterpret_cast<const char*>(s), n * sizeof(wchar_t), in_set);
}

// Applies an idempotent mapping (block and byte forms) to s[0, n) in place;
// the last block may overlap the one before, which maps the overlapped
// bytes a second time.
template <class BlockMap, class ByteMap>
void map_idempotent(char* s, std::size_t n, BlockMap map, ByteMap map_byte)
{
    if (n < bytes_per_block) {
        for (std::size_t i = 0; i < n; ++i)
            s[i] = map_byte(s[i]);
        return;
    }
    std::size_t at = 0;
    for (; at + bytes_per_block <= n; at += bytes_per_block)
        store(s + at, map(load(s + at)));
    if (at < n)
        store(s + n - bytes_per_block, map(load(s + n - bytes_per_block)));
}

// Swaps the case of the ASCII letters of s[0, n).  Where blocks overlap,
// each is loaded before either is stored, since swapping twice would undo
// it: below 16 bytes two overlapping halves of 8 (or 4) bytes, and from 16
// on the last block, loaded first, overlaps the ones before.
inline void flip_ascii(char* s, std::size_t n)
{
    if (n >= bytes_per_block) {
        const __m128i last = load(s + n - bytes_per_block);
        for (std::size_t at = 0; at + bytes_per_block < n; at += bytes_per_block)
            store(s + at, ascii_flip(load(s + at)));
        store(s + n - bytes_per_block, ascii_flip(last));
    } else if (n >= 8) {
        const __m128i flipped = ascii_flip(halves(s, n));
        _mm_storel_epi64(static_cast<__m128i*>(static_cast<void*>(s)), flipped);
        _mm_storel_epi64(static_cast<__m128i*>(static_cast<void*>(s + n - 8)), _mm_unpackhi_epi64(flipped, flipped));
    } else if (n >= 4) {
        std::uint32_t first, last;
        std::memcpy(&first, s, 4);
        std::memcpy(&last, s + n - 4, 4);
        const __m128i flipped = ascii_flip(_mm_set_epi32(0, 0, static_cast<int>(last), static_cast<int>(first)));
        first = static_cast<std::uint32_t>(_mm_cvtsi128_si32(flipped));
        last = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_srli_si128(flipped, 4)));
        std::memcpy(s, &first, 4);
        std::memcpy(s + n - 4, &last, 4);
    } else {
        for (std::size_t i = 0; i < n; ++i)
            s[i] = flip_byte(s[i]);
    }
}

// 'a'..'z' made upper case in s[0, n) of wide units, four at a time.  Four
// blocks are tested together and stored only where one holds a letter to
// change: a text already in upper case is only read.
inline void upper_ascii_wide(wchar_t* s, std::size_t n)
{
    const auto lower_letters = [](__m128i v) { return units_within<'a', 'z'>(v); };
    const auto map = [&](__m128i v) { return _mm_sub_epi32(v, _mm_and_si128(lower_letters(v), _mm_set1_epi32(0x20))); };
    if (n < wide_per_block) {
        for (std::size_t i = 0; i < n; ++i)
            s[i] = s[i] >= L'a' && s[i] <= L'z' ? s[i] - 0x20 : s[i];
        return;
    }
    std::size_t at = 0;
    for (; at + 4 * wide_per_block <= n; at += 4 * wide_per_block) {
        const __m128i a = load(s + at), b = load(s + at + 4), c = load(s + at + 8), d = load(s + at + 12);
        const __m128i any = _mm_or_si128(_mm_or_si128(lower_letters(a), lower_letters(b)),
                                         _mm_or_si128(lower_letters(c), lower_letters(d)));
        if (_mm_movemask_epi8(any) == 0)
            continue;
        store(s + at, map(a));
        store(s + at + 4, map(b));
        store(s + at + 8, map(c));
        store(s + at + 12, map(d));
    }
    for (; at + wide_per_block <= n; at += wide_per_block)
        store(s + at, map(load(s + at)));
    if (at < n)
        store(s + n - wide_per_block, map(load(s + n - wide_per_block)));
}

// Copies n bytes below a block, in two moves of the largest power of two
// that fits, overlapping in the middle; both are read before either is
// stored, and no byte outside [0, n) is touched.
template <std::size_t Size> void copy_two_pieces(char* to, const char* from, std::size_t n)
{
    unsigned char head[Size], tail[Size];
    std::memcpy(head, from, Size);
    std::memcpy(tail, from + n - Size, Size);
    std::memcpy(to, head, Size);
    std::memcpy(to + n - Size, tail, Size);
}

inline void copy_below_block(char* to, const char* from, std::size_t n)
{
    if (n >= 8)
        copy_two_pieces<8>(to, from, n);
    else if (n >= 4)
        copy_two_pieces<4>(to, from, n);
    else if (n >= 2)
        copy_two_pieces<2>(to, from, n);
    else if (n == 1)
        to[0] = from[0];
}

} // namespace tnlang::strings::blocks

#endif
