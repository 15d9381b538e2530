// Four wide units at a time (SSE2, part of every x86-64 processor): the
// scalar-value check, narrowing an ASCII run to bytes, and the UTF-8
// encoder built on them.  Each works on a range whose length is already known
// and reads no unit outside it.
#ifndef TNLANG_ENCODING_WIDE_BLOCKS_HPP
#define TNLANG_ENCODING_WIDE_BLOCKS_HPP

#include <emmintrin.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "encoding/utf8_encode.hpp"

namespace tnlang::encoding::blocks {

constexpr std::size_t units_per_block = sizeof(__m128i) / sizeof(wchar_t);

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
    for (; at + 4 * units_per_block <= n; at += 4 * units_per_block) {
        for (int k = 0; k < 4; ++k)
            any[k] = _mm_or_si128(any[k], load(s + at + k * units_per_block));
    }
    for (; at + units_per_block <= n; at += units_per_block)
        any[0] = _mm_or_si128(any[0], load(s + at));
    __m128i all = _mm_or_si128(_mm_or_si128(any[0], any[1]), _mm_or_si128(any[2], any[3]));
    all = _mm_or_si128(all, _mm_shuffle_epi32(all, _MM_SHUFFLE(1, 0, 3, 2)));
    all = _mm_or_si128(all, _mm_shuffle_epi32(all, _MM_SHUFFLE(2, 3, 0, 1)));
    auto bits = static_cast<std::uint32_t>(_mm_cvtsi128_si32(all));
    for (; at < n; ++at)
        bits |= static_cast<std::uint32_t>(s[at]);
    return bits;
}

// True when every unit of s[0, n) is a scalar value.  When the bits of
// all units together make a value below 0xD800, each unit lies below
// U+D800 and one cheap pass decides (always so for ASCII and Latin text);
// otherwise each unit is tested.
inline bool all_scalar_values(const wchar_t* s, std::size_t n)
{
    if (any_bits(s, n) < 0xD800)
        return true;
    std::size_t at = 0;
    __m128i bad = _mm_setzero_si128();
    for (; at + units_per_block <= n; at += units_per_block)
        bad = _mm_or_si128(bad, not_scalar(load(s + at)));
    if (_mm_movemask_epi8(bad) != 0)
        return false;
    for (; at < n; ++at) {
        if (utf8_length(s[at]) == 0)
            return false;
    }
    return true;
}

// All ones in each unit below 0x80.
inline __m128i ascii_units(__m128i v)
{
    return _mm_cmpeq_epi32(_mm_and_si128(v, _mm_set1_epi32(~0x7F)), _mm_setzero_si128());
}

// The bytes of sixteen ASCII units a..d, in order.
inline __m128i narrowed(__m128i a, __m128i b, __m128i c, __m128i d)
{
    return _mm_packus_epi16(_mm_packs_epi32(a, b), _mm_packs_epi32(c, d));
}

// Narrows the ASCII run at the start of s[0, n) into out, sixteen units at
// a time, then four, then one; returns its length.
inline std::size_t narrow_ascii_run(const wchar_t* s, std::size_t n, char* out)
{
    std::size_t at = 0;
    for (; at + 16 <= n; at += 16) {
        const __m128i a = load(s + at), b = load(s + at + 4), c = load(s + at + 8), d = load(s + at + 12);
        const __m128i ascii = _mm_and_si128(_mm_and_si128(ascii_units(a), ascii_units(b)),
                                            _mm_and_si128(ascii_units(c), ascii_units(d)));
        if (_mm_movemask_epi8(ascii) != 0xFFFF)
            break;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + at), narrowed(a, b, c, d));
    }
    for (; at + units_per_block <= n; at += units_per_block) {
        const __m128i a = load(s + at);
        if (_mm_movemask_epi8(ascii_units(a)) != 0xFFFF)
            break;
        const std::uint32_t four = static_cast<std::uint32_t>(_mm_cvtsi128_si32(narrowed(a, a, a, a)));
        std::memcpy(out + at, &four, sizeof four);
    }
    for (; at < n && static_cast<std::uint32_t>(s[at]) < 0x80; ++at)
        out[at] = static_cast<char>(s[at]);
    return at;
}

} // namespace tnlang::encoding::blocks

namespace tnlang::encoding {

// Encodes the first length units of src, which holds no NUL among them,
// into out: at most room bytes and no terminator.  A unit that is no scalar
// value ends the text there; a character whose bytes do not all fit is cut
// as cut says.  Each ASCII run goes a block at a time, the units between
// runs one by one.  Returns the end of the bytes written.
inline char* encode_within(const wchar_t* src, std::size_t length, char* out, std::size_t room, Cut cut)
{
    std::size_t i = 0;
    while (i < length) {
        const std::size_t run = blocks::narrow_ascii_run(src + i, std::min(length - i, room), out);
        i += run;
        out += run;
        room -= run;
        if (i == length)
            break;
        const std::size_t n = utf8_length(src[i]);
        if (n == 0)
            break;
        if (n > room) {
            if (cut == Cut::at_byte) {
                char bytes[4];
                encode_utf8(src[i], bytes);
                out = std::copy_n(bytes, room, out);
            }
            break;
        }
        out = encode_utf8(src[i], out);
        room -= n;
        ++i;
    }
    return out;
}

// encode_within() for the first length units of src, cut at a byte, where
// every one of them is known to be a scalar value.  Sixteen units at a
// time are narrowed and their bytes stored at once; where some are no
// ASCII, out advances past the ASCII ones before the first, and the units
// from there on are encoded one at a time over the bytes stored for them:
// each takes a byte at least and the room holds sixteen, so every byte
// stored is written over (or, where the room runs out, the cut fills it).
// The blocks follow each other in src whatever they hold, so that the
// loads never wait for the encoding before them.
inline char* encode_scalar_values_within(const wchar_t* src, std::size_t length, char* out, std::size_t room)
{
    constexpr std::size_t units = 16;
    std::size_t i = 0;
    for (; length - i >= units && room >= units; i += units) {
        const wchar_t* s = src + i;
        // Saturating, each unit from 0x80 on narrows to a byte from 0x80.
        const __m128i bytes =
            blocks::narrowed(blocks::load(s), blocks::load(s + 4), blocks::load(s + 8), blocks::load(s + 12));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), bytes);
        const auto beyond_ascii = static_cast<unsigned>(_mm_movemask_epi8(bytes));
        if (beyond_ascii == 0) {
            out += units;
            room -= units;
            continue;
        }
        std::size_t j = static_cast<std::size_t>(__builtin_ctz(beyond_ascii));
        out += j;
        room -= j;
        for (; j < units; ++j) {
            const std::size_t n = utf8_length(s[j]);
            if (n > room)
                return encode_within(s + j, length - i - j, out, room, Cut::at_byte);
            out = encode_utf8(s[j], out);
            room -= n;
        }
    }
    return encode_within(src + i, length - i, out, room, Cut::at_byte);
}

// encode_within() for the first length units of a path, cut before a
// character that does not fit and ended by a unit that is no scalar value.
// A block of sixteen units goes at once as encode_scalar_values_within()
// takes it, but only while the room holds the most its units can take (4
// bytes each) and only where every unit of the block is a scalar value, so
// that the bytes stored for its units are always written over; any other
// block, and all after it, go through encode_within(), which writes no
// byte the rules do not keep.
inline char* encode_path_within(const wchar_t* src, std::size_t length, char* out, std::size_t room)
{
    constexpr std::size_t units = 16;
    std::size_t i = 0;
    for (; length - i >= units && room >= 4 * units; i += units) {
        const wchar_t* s = src + i;
        const __m128i a = blocks::load(s), b = blocks::load(s + 4), c = blocks::load(s + 8),
                      d = blocks::load(s + 12);
        const __m128i bytes = blocks::narrowed(a, b, c, d);
        // A negative unit narrows to 0, which no unit before the terminator is.
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_setzero_si128())) != 0)
            break;
        const auto beyond_ascii = static_cast<unsigned>(_mm_movemask_epi8(bytes));
        if (beyond_ascii != 0) {
            const __m128i bad = _mm_or_si128(_mm_or_si128(blocks::not_scalar(a), blocks::not_scalar(b)),
                                             _mm_or_si128(blocks::not_scalar(c), blocks::not_scalar(d)));
            if (_mm_movemask_epi8(bad) != 0)
                break;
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
            room -= utf8_length(s[j]);
            out = encode_utf8(s[j], out);
        }
    }
    return encode_within(src + i, length - i, out, room, Cut::at_character);
}

} // namespace tnlang::encoding

#endif
