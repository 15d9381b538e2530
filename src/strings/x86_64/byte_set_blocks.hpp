// Runs tested against a set of units a block at a time, for runs whose
// length is already known: where the first unit outside the set stands, or
// whether every unit is in it.  A set is a block test giving all ones in
// each lane it accepts; the sets the entries use are named below, each an
// object of its own type, so that the scan it is handed to is made for it.
// No unit outside [0, n) is read.
#ifndef TNLANG_STRINGS_X86_64_BYTE_SET_BLOCKS_HPP
#define TNLANG_STRINGS_X86_64_BYTE_SET_BLOCKS_HPP

#include <cstddef>
#include <cstring>

#include "strings/x86_64/lanes.hpp"

namespace tnlang::blocks {

// --- sets --------------------------------------------------------------------

namespace sets {

// Wide units '0'..'9'.
inline constexpr auto digit_units = [](__m128i v) {
    return lanes::units_within<'0', '9'>(v);
};

// Bytes '0'..'9' and '-'.
inline constexpr auto number_bytes = [](__m128i v) {
    return _mm_or_si128(lanes::bytes_within<'0', '9'>(v), lanes::bytes_equal<'-'>(v));
};

// ISO 9660 d-characters in ASCII: 'A'..'Z', '0'..'9' and '_'.
inline constexpr auto d_character_bytes = [](__m128i v) {
    using namespace lanes;
    return _mm_or_si128(_mm_or_si128(bytes_within<'0', '9'>(v), bytes_within<'A', 'Z'>(v)), bytes_equal<'_'>(v));
};

// ISO 9660 a-characters in ASCII: 0x20..0x3F but '#' and '$', with the
// upper-case letters and '_'.
inline constexpr auto a_character_bytes = [](__m128i v) {
    using namespace lanes;
    const __m128i hash_or_dollar = _mm_or_si128(bytes_equal<'#'>(v), bytes_equal<'$'>(v));
    const __m128i punctuation = _mm_andnot_si128(hash_or_dollar, bytes_within<' ', '?'>(v));
    return _mm_or_si128(_mm_or_si128(punctuation, bytes_within<'A', 'Z'>(v)), bytes_equal<'_'>(v));
};

// Every byte but CR and LF.
inline constexpr auto line_bytes = [](__m128i v) {
    using namespace lanes;
    return _mm_xor_si128(_mm_or_si128(bytes_equal<'\r'>(v), bytes_equal<'\n'>(v)), _mm_set1_epi8(-1));
};

} // namespace sets

// --- scans -------------------------------------------------------------------

// The first index below n whose byte in_set leaves out; n when it accepts
// them all.  Runs shorter than a block are left to the caller: the result
// is then 0.
template <class BlockSet> std::size_t first_byte_outside(const char* s, std::size_t n, BlockSet in_set)
{
    using namespace lanes;
    if (n < bytes_per_block)
        return 0;
    const auto outside = [&](std::size_t at) { return marked(in_set(load(s + at))) ^ all_marked; };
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

// Whether in_set accepts every byte of s[0, n), n of a block or more: four
// blocks a step, their answers joined before the one branch, then the
// blocks left and a last one that overlaps the one before.
template <class BlockSet> bool all_bytes_in_set(const char* s, std::size_t n, BlockSet in_set)
{
    using namespace lanes;
    constexpr std::size_t step = 4 * bytes_per_block;
    std::size_t at = 0;
    for (; at + step <= n; at += step) {
        const __m128i first = _mm_and_si128(in_set(load(s + at)), in_set(load(s + at + bytes_per_block)));
        const __m128i second = _mm_and_si128(in_set(load(s + at + 2 * bytes_per_block)),
                                             in_set(load(s + at + 3 * bytes_per_block)));
        if (marked(_mm_and_si128(first, second)) != all_marked)
            return false;
    }
    for (; at + bytes_per_block <= n; at += bytes_per_block) {
        if (marked(in_set(load(s + at))) != all_marked)
            return false;
    }
    return at == n || marked(in_set(load(s + n - bytes_per_block))) == all_marked;
}

// all_bytes_in_set() over n wide units, n of a block (4 units) or more.
// Every block, the last one that overlaps the one before too, starts at a
// unit.
template <class BlockSet> bool all_units_in_set(const wchar_t* s, std::size_t n, BlockSet in_set)
{
    return all_bytes_in_set(reinterpret_cast<const char*>(s), n * sizeof(wchar_t), in_set);
}

namespace lanes {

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

} // namespace lanes

// Whether in_set accepts each of the n bytes of s, n below a block: the
// bytes are copied into a block filled with Filler, a byte in the set, and
// tested in one step.
template <char Filler, class BlockSet> bool short_run_in_set(const char* s, std::size_t n, BlockSet in_set)
{
    using namespace lanes;
    char block[bytes_per_block];
    store(block, _mm_set1_epi8(Filler));
    copy_below_block(block, s, n);
    return marked(in_set(load(block))) == all_marked;
}

} // namespace tnlang::blocks

#endif
