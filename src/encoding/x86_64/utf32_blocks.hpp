// The block forms of the UTF-32 kernels, four units to an SSE2 register
// (part of every x86-64 processor): the scalar-value check, the ASCII run
// narrowed to bytes, and the UTF-8 encoder built on them.  Each works on a
// range whose length is already known and reads no unit outside it, and
// each gives what its plain form in encoding/utf8_encode.hpp gives.
#ifndef TNLANG_ENCODING_X86_64_UTF32_BLOCKS_HPP
#define TNLANG_ENCODING_X86_64_UTF32_BLOCKS_HPP

#include <emmintrin.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "encoding/utf8_encode.hpp"

namespace tnlang::blocks {

namespace utf32 {

constexpr std::size_t units_per_register = sizeof(__m128i) / sizeof(wchar_t);
// The units of four registers, narrowed into one.
constexpr std::size_t units_per_block = 4 * units_per_register;

inline __m128i load(const wchar_t* p)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

// All ones in each unit that is no Unicode scalar value: negative as a
// signed value or above U+10FFFF, or a surrogate U+D800..U+DFFF.
inline __m128i not_scalar(__m128i v)
{
    const __m128i out_of_range = _mm_or_si128(_mm_cmplt_epi32(v, _mm_setzero_si128()),
                                              _mm_cmpgt_epi32(v, _mm_set1_epi32(0x10FFFF)));
    const __m128i surrogate =
        _mm_cmpeq_epi32(_mm_and_si128(v, _mm_set1_epi32(static_cast<int>(0xFFFFF800u))), _mm_set1_epi32(0xD800));
    return _mm_or_si128(out_of_range, surrogate);
}

// The bits set in any unit of s[0, n).  Four ORs run side by side, so
// that each does not wait for the one before.
inline std::uint32_t any_bits(const wchar_t* s, std::size_t n)
{
    std::size_t at = 0;
    __m128i any[4] = {_mm_setzero_si128(), _mm_setzero_si128(), _mm_setzero_si128(), _mm_setzero_si128()};
    for (; at + units_per_block <= n; at += units_per_block) {
        for (int k = 0; k < 4; ++k)
            any[k] = _mm_or_si128(any[k], load(s + at + k * units_per_register));
    }
    for (; at + units_per_register <= n; at += units_per_register)
        any[0] = _mm_or_si128(any[0], load(s + at));
    __m128i all = _mm_or_si128(_mm_or_si128(any[0], any[1]), _mm_or_si128(any[2], any[3]));
    all = _mm_or_si128(all, _mm_shuffle_epi32(all, _MM_SHUFFLE(1, 0, 3, 2)));
    all = _mm_or_si128(all, _mm_shuffle_epi32(all, _MM_SHUFFLE(2, 3, 0, 1)));
    auto bits = static_cast<std::uint32_t>(_mm_cvtsi128_si32(all));
    for (; at < n; ++at)
        bits |= static_cast<std::uint32_t>(s[at]);
    return bits;
}

// All ones in each unit below 0x80.
inline __m128i ascii_units(__m128i v)
{
    return _mm_cmpeq_epi32(_mm_and_si128(v, _mm_set1_epi32(~0x7F)), _mm_setzero_si128());
}

// The bytes of sixteen units a..d, in order.  Saturating: a unit from 0x80
// on narrows to a byte from 0x80, a negative one to 0.
inline __m128i narrowed(__m128i a, __m128i b, __m128i c, __m128i d)
{
    return _mm_packus_epi16(_mm_packs_epi32(a, b), _mm_packs_epi32(c, d));
}

} // namespace utf32

// encoding::plain::all_scalar_values.  When the bits of all units together
// make a value below 0xD800, each unit lies below U+D800 and one cheap pass
// decides (always so for ASCII and Latin text); otherwise each unit is
// tested.
inline bool utf32_all_scalar_values(const wchar_t* s, std::size_t n)
{
    using namespace utf32;
    if (any_bits(s, n) < 0xD800)
        return true;
    std::size_t at = 0;
    __m128i bad = _mm_setzero_si128();
    for (; at + units_per_register <= n; at += units_per_register)
        bad = _mm_or_si128(bad, not_scalar(load(s + at)));
    if (_mm_movemask_epi8(bad) != 0)
        return false;
    for (; at < n; ++at) {
        if (encoding::utf8_length(s[at]) == 0)
            return false;
    }
    return true;
}

// Narrows the ASCII run at the start of s[0, n) into out, sixteen units at
// a time, then four, then one; returns its length.
inline std::size_t narrow_utf32_ascii_run(const wchar_t* s, std::size_t n, char* out)
{
    using namespace utf32;
    std::size_t at = 0;
    for (; at + units_per_block <= n; at += units_per_block) {
        const __m128i a = load(s + at), b = load(s + at + 4), c = load(s + at + 8), d = load(s + at + 12);
        const __m128i ascii = _mm_and_si128(_mm_and_si128(ascii_units(a), ascii_units(b)),
                                            _mm_and_si128(ascii_units(c), ascii_units(d)));
        if (_mm_movemask_epi8(ascii) != 0xFFFF)
            break;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + at), narrowed(a, b, c, d));
    }
    for (; at + units_per_register <= n; at += units_per_register) {
        const __m128i a = load(s + at);
        if (_mm_movemask_epi8(ascii_units(a)) != 0xFFFF)
            break;
        _mm_storeu_si32(out + at, narrowed(a, a, a, a));
    }
    for (; at < n && static_cast<std::uint32_t>(s[at]) < 0x80; ++at)
        out[at] = static_cast<char>(s[at]);
    return at;
}

// encoding::plain::encode_within, its ASCII runs a block at a time and the
// units between them one by one.
inline char* encode_utf32_runs_within(const wchar_t* src, std::size_t length, char* out, std::size_t room,
                                      encoding::Cut cut)
{
    std::size_t i = 0;
    while (i < length) {
        const std::size_t run = narrow_utf32_ascii_run(src + i, std::min(length - i, room), out);
        i += run;
        out += run;
        room -= run;
        if (i == length)
            break;
        const std::size_t n = encoding::utf8_length(src[i]);
        if (n == 0)
            break;
        if (n > room)
            return encoding::encode_cut(src[i], out, room, cut);
        out = encoding::encode_utf8(src[i], out);
        room -= n;
        ++i;
    }
    return out;
}

// encoding::plain::encode_within, sixteen units to a block whatever they
// hold, so that the loads never wait for the encoding before them.  A
// block's units are narrowed and their bytes stored at once; where some are
// no ASCII, out advances past the ASCII ones before the first, and the units
// from there on are encoded one at a time over the bytes stored for them.
// Each unit takes a byte at least, so every byte stored is written over as
// long as the block is encoded to its end or, cut at a byte, the cut fills
// the room: a block goes this way only while the room holds its sixteen
// bytes (cut at a byte, where the text is all scalar values) or the most its
// units can take, four bytes each (cut at a character, where a block with a
// unit that is no scalar value is left to the runs).  The rest goes through
// the runs, which write no byte the rules do not keep.
//
// One copy for each cut, each out of line: the conversions around it are
// short and keep their registers to themselves.
template <encoding::Cut cut>
[[gnu::noinline]] char* encode_utf32_within(const wchar_t* src, std::size_t length, char* out, std::size_t room)
{
    using namespace utf32;
    constexpr std::size_t units = units_per_block;
    constexpr std::size_t block_room = cut == encoding::Cut::at_byte ? units : 4 * units;
    std::size_t i = 0;
    for (; length - i >= units && room >= block_room; i += units) {
        const wchar_t* s = src + i;
        const __m128i a = load(s), b = load(s + 4), c = load(s + 8), d = load(s + 12);
        const __m128i bytes = narrowed(a, b, c, d);
        const auto beyond_ascii = static_cast<unsigned>(_mm_movemask_epi8(bytes));
        if constexpr (cut == encoding::Cut::at_character) {
            // A negative unit narrows to 0, which no unit before the end is.
            if (_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_setzero_si128())) != 0)
                break;
            if (beyond_ascii != 0) {
                const __m128i bad = _mm_or_si128(_mm_or_si128(not_scalar(a), not_scalar(b)),
                                                 _mm_or_si128(not_scalar(c), not_scalar(d)));
                if (_mm_movemask_epi8(bad) != 0)
                    break;
            }
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), bytes);
        if (beyond_ascii == 0) {
            out += units;
            room -= units;
            continue;
        }
        std::size_t j = static_cast<std::size_t>(__builtin_ctz(beyond_ascii));
        out += j;
        room -= j;
        for (; j < units; ++j) {
            const std::size_t n = encoding::utf8_length(s[j]);
            if (n > room)
                return encode_utf32_runs_within(s + j, length - i - j, out, room, cut);
            out = encoding::encode_utf8(s[j], out);
            room -= n;
        }
    }
    return encode_utf32_runs_within(src + i, length - i, out, room, cut);
}

} // namespace tnlang::blocks

#endif
