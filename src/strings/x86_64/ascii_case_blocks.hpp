// ASCII case a block at a time, for runs whose length is already known:
// 'a'..'z' and 'A'..'Z' mapped or swapped in place, and the first place
// where two runs differ once folded.  No unit outside [0, n) is read or
// written.
#ifndef TNLANG_STRINGS_X86_64_ASCII_CASE_BLOCKS_HPP
#define TNLANG_STRINGS_X86_64_ASCII_CASE_BLOCKS_HPP

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "strings/char_class.hpp"
#include "strings/x86_64/lanes.hpp"

namespace tnlang::blocks {

namespace lanes {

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

// Applies an idempotent mapping (block and byte forms) to s[0, n) in place;
// the last block may overlap the one before, which maps the overlapped
// bytes a second time.
template <class BlockMap, class ByteMap> void map_idempotent(char* s, std::size_t n, BlockMap map, ByteMap map_byte)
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

// The index of the first byte that differs once folded, from the bits of
// the blocks' unequal bytes.
inline unsigned folded_apart(__m128i a, __m128i b)
{
    return marked(_mm_cmpeq_epi8(ascii_upper(a), ascii_upper(b))) ^ all_marked;
}

} // namespace lanes

// 'a'..'z' made upper case in s[0, n).
inline void upper_ascii_bytes(char* s, std::size_t n)
{
    lanes::map_idempotent(s, n, lanes::ascii_upper, strings::ascii::upper_byte);
}

// 'A'..'Z' made lower case in s[0, n).
inline void lower_ascii_bytes(char* s, std::size_t n)
{
    lanes::map_idempotent(s, n, lanes::ascii_lower, strings::ascii::lower_byte);
}

// Swaps the case of the ASCII letters of s[0, n).  Where blocks overlap,
// each is loaded before either is stored, since swapping twice would undo
// it: below 16 bytes two overlapping halves of 8 (or 4) bytes, and from 16
// on the last block, loaded first, overlaps the ones before.
inline void flip_ascii_bytes(char* s, std::size_t n)
{
    using namespace lanes;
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
            s[i] = strings::ascii::flip_byte(s[i]);
    }
}

// 'a'..'z' made upper case in s[0, n) of wide units, four at a time.  Four
// blocks are tested together and stored only where one holds a letter to
// change: a text already in upper case is only read.
inline void upper_ascii_units(wchar_t* s, std::size_t n)
{
    using namespace lanes;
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
        if (marked(any) == 0)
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

// The first index below n at which a and b differ once 'a'..'z' are folded
// to upper case, or n when they do not, 16 bytes at a time; below a block,
// from 8 bytes on in one compare of two overlapping halves, shorter runs
// one byte at a time.
inline std::size_t first_folded_difference_by_blocks(const char* a, const char* b, std::size_t n)
{
    using namespace lanes;
    if (n < bytes_per_block) {
        if (n >= 8) {
            const unsigned mask = folded_apart(halves(a, n), halves(b, n));
            if (mask == 0)
                return n;
            // A difference in the overlap shows in the first half as well.
            const auto first = static_cast<std::size_t>(__builtin_ctz(mask));
            return first < 8 ? first : n - 16 + first;
        }
        for (std::size_t i = 0; i < n; ++i) {
            if (strings::ascii::upper_byte(a[i]) != strings::ascii::upper_byte(b[i]))
                return i;
        }
        return n;
    }
    std::size_t at = 0;
    for (; at + bytes_per_block <= n; at += bytes_per_block) {
        if (const unsigned mask = folded_apart(load(a + at), load(b + at)))
            return at + static_cast<std::size_t>(__builtin_ctz(mask));
    }
    // The last block overlaps the one before; its first bytes already matched.
    if (at < n) {
        at = n - bytes_per_block;
        if (const unsigned mask = folded_apart(load(a + at), load(b + at)))
            return at + static_cast<std::size_t>(__builtin_ctz(mask));
    }
    return n;
}

} // namespace tnlang::blocks

#endif
