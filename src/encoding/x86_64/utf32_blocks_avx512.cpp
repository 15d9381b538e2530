// The UTF-8 encoder sixteen units at a time, and the scalar-value check the
// conversions make before it, for processors with AVX-512 VBMI2, compiled
// for that target alone.  Each unit below U+10000 that is no surrogate is
// encoded into its 32-bit lane, its 1 to 3 bytes compressed against those
// of the lanes before it, and the block's bytes stored under a mask, or
// whole where later bytes are sure to cover what lies behind them: no byte
// behind the end is left changed.  The last units of the text are loaded
// under a mask, so no unit past the length is read.  A four-byte sequence
// is encoded on its own; a unit that is no scalar value, or a block whose
// bytes the room does not hold, is left to the SSE2 form, which cuts as the
// plain form does.
#include <immintrin.h>

#include <algorithm>
#include <cstdint>

#include "encoding/x86_64/encoder_forms.hpp"
#include "encoding/x86_64/utf32_blocks.hpp"

namespace tnlang::blocks {

namespace {

constexpr std::size_t units_per_vector = sizeof(__m512i) / sizeof(wchar_t);

#define TNLANG_AVX512_VBMI2 __attribute__((target("avx512f,avx512bw,avx512vl,avx512vbmi2")))

// Shifts through the zero-masked forms: the plain ones start from an
// undefined register, which GCC 12 takes for an uninitialised read.
TNLANG_AVX512_VBMI2 inline __m512i right(__m512i v, unsigned n)
{
    return _mm512_maskz_srli_epi32(0xFFFF, v, n);
}

TNLANG_AVX512_VBMI2 inline __m512i left(__m512i v, unsigned n)
{
    return _mm512_maskz_slli_epi32(0xFFFF, v, n);
}

// Each lane's UTF-8 bytes, first byte lowest, for units below U+10000.
TNLANG_AVX512_VBMI2 inline __m512i lane_bytes(__m512i v, __mmask16 two_or_more, __mmask16 three)
{
    const __m512i six = _mm512_set1_epi32(0x3F);
    const __m512i low = _mm512_or_si512(_mm512_and_si512(v, six), _mm512_set1_epi32(0x80));
    const __m512i middle = _mm512_or_si512(_mm512_and_si512(right(v, 6), six), _mm512_set1_epi32(0x80));
    const __m512i as_two = _mm512_or_si512(_mm512_or_si512(right(v, 6), _mm512_set1_epi32(0xC0)),
                                           left(low, 8));
    const __m512i as_three =
        _mm512_or_si512(_mm512_or_si512(right(v, 12), _mm512_set1_epi32(0xE0)),
                        _mm512_or_si512(left(middle, 8), left(low, 16)));
    return _mm512_mask_blend_epi32(three, _mm512_mask_blend_epi32(two_or_more, v, as_two), as_three);
}

// Which of each lane's four bytes belong to its sequence.
TNLANG_AVX512_VBMI2 inline std::uint64_t kept_bytes(__mmask16 two_or_more, __mmask16 three)
{
    const __m512i first = _mm512_set1_epi32(0xFF);
    const __m512i second = _mm512_maskz_mov_epi32(two_or_more, _mm512_set1_epi32(0xFF00));
    const __m512i third = _mm512_maskz_mov_epi32(three, _mm512_set1_epi32(0xFF0000));
    const __m512i kept = _mm512_or_si512(first, _mm512_or_si512(second, third));
    return _mm512_test_epi8_mask(kept, kept);
}

// The lowest n bits set, for n up to 64.
inline std::uint64_t low_bits(std::size_t n)
{
    return n >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << n) - 1;
}

// The first lanes of a block, all below U+10000 and no surrogate, encoded
// and stored where the room holds them; false where it does not.
template <encoding::Cut cut>
TNLANG_AVX512_VBMI2 inline bool encode_lanes(__m512i v, std::size_t lanes, bool whole, std::size_t rest,
                                             char*& out, std::size_t& room)
{
    const __mmask16 two_or_more = _mm512_cmpge_epu32_mask(v, _mm512_set1_epi32(0x80));
    const __mmask16 three = _mm512_cmpge_epu32_mask(v, _mm512_set1_epi32(0x800));
    std::uint64_t kept = kept_bytes(two_or_more, three);
    if (!whole)
        kept &= low_bits(4 * lanes);
    const auto bytes = static_cast<std::size_t>(__builtin_popcountll(kept));
    if (bytes > room)
        return false;
    const __m512i packed = _mm512_maskz_compress_epi8(kept, lane_bytes(v, two_or_more, three));
    // Cut at a byte, the text is all scalar values and each unit takes a
    // byte at least, so with as many units behind the block as the register
    // holds bytes behind its own, and the room for all 64 bytes, those are
    // written over before the end: the whole register goes out, faster than
    // under a mask.
    if (cut == encoding::Cut::at_byte && whole && rest + bytes >= sizeof(__m512i) && room >= sizeof(__m512i))
        _mm512_storeu_si512(out, packed);
    else
        _mm512_mask_storeu_epi8(out, low_bits(bytes), packed);
    out += bytes;
    room -= bytes;
    return true;
}

// The lanes of v below U+10000 that are no surrogate.
TNLANG_AVX512_VBMI2 inline __mmask16 three_bytes_or_fewer(__m512i v)
{
    // Below U+10000 as unsigned, so no negative unit, and no surrogate.
    const __mmask16 below_four = _mm512_cmplt_epu32_mask(v, _mm512_set1_epi32(0x10000));
    const __mmask16 surrogate = _mm512_cmpeq_epi32_mask(
        _mm512_and_si512(v, _mm512_set1_epi32(static_cast<int>(0xFFFFF800u))), _mm512_set1_epi32(0xD800));
    return static_cast<__mmask16>(below_four & ~surrogate);
}

template <encoding::Cut cut>
TNLANG_AVX512_VBMI2 char* encode_within(const wchar_t* src, std::size_t length, char* out, std::size_t room)
{
    std::size_t i = 0;
    for (;;) {
        // Whole blocks move on by sixteen units, so that the next load
        // never waits for this one's lanes to be counted.
        while (length - i >= units_per_vector) {
            const __m512i v = _mm512_loadu_si512(src + i);
            const __mmask16 fit = three_bytes_or_fewer(v);
            if (fit != 0xFFFF)
                break;
            if (!encode_lanes<cut>(v, units_per_vector, true, length - i - units_per_vector, out, room))
                return encode_utf32_within<cut>(src + i, length - i, out, room);
            i += units_per_vector;
        }
        if (i == length)
            return out;
        // A block with a unit that does not fit, or the last units, loaded
        // under a mask: the lanes before the first that does not fit.
        const std::size_t count = std::min(length - i, units_per_vector);
        const auto loaded = static_cast<__mmask16>(low_bits(count));
        const __m512i v = _mm512_maskz_loadu_epi32(loaded, src + i);
        const auto fit = static_cast<std::uint32_t>(three_bytes_or_fewer(v) & loaded);
        const std::size_t lanes = std::min(count, static_cast<std::size_t>(__builtin_ctz(~fit)));
        if (_mm512_mask_cmpge_epu32_mask(loaded, v, _mm512_set1_epi32(0x80)) == 0 && lanes == count) {
            // ASCII alone: each unit its byte, no compression.
            if (count > room)
                break;
            _mm_mask_storeu_epi8(out, loaded, _mm512_maskz_cvtepi32_epi8(0xFFFF, v));
            out += count;
            room -= count;
            i += count;
        } else {
            if (!encode_lanes<cut>(v, lanes, false, 0, out, room))
                break;
            i += lanes;
        }
        if (i == length)
            return out;
        if (lanes < count) {
            const auto unit = static_cast<std::uint32_t>(src[i]);
            if (unit < 0x10000 || unit > 0x10FFFF || room < 4)
                break;
            out = encoding::encode_utf8(src[i], out);
            room -= 4;
            ++i;
        }
    }
    return encode_utf32_within<cut>(src + i, length - i, out, room);
}

} // namespace

// Two running bounds, with no mask register on the way: the largest unit
// as unsigned (above U+10FFFF, or negative, is none) and the smallest
// distance above U+D800 as unsigned (below 0x800 is a surrogate).  The
// last units are loaded under a mask, so that none past n is read; the
// lanes it leaves as 0 change neither bound.
TNLANG_AVX512_VBMI2 bool utf32_all_scalar_values_avx512(const wchar_t* s, std::size_t n)
{
    const __m512i surrogates = _mm512_set1_epi32(0xD800);
    __m512i largest = _mm512_setzero_si512();
    __m512i nearest = _mm512_set1_epi32(-1);
    std::size_t at = 0;
    for (; at + units_per_vector <= n; at += units_per_vector) {
        const __m512i v = _mm512_loadu_si512(s + at);
        largest = _mm512_maskz_max_epu32(0xFFFF, largest, v);
        nearest = _mm512_maskz_min_epu32(0xFFFF, nearest, _mm512_sub_epi32(v, surrogates));
    }
    if (at < n) {
        const auto loaded = static_cast<__mmask16>(low_bits(n - at));
        const __m512i v = _mm512_maskz_loadu_epi32(loaded, s + at);
        largest = _mm512_maskz_max_epu32(0xFFFF, largest, v);
        nearest = _mm512_mask_min_epu32(nearest, loaded, nearest, _mm512_sub_epi32(v, surrogates));
    }
    return (_mm512_cmpgt_epu32_mask(largest, _mm512_set1_epi32(0x10FFFF)) |
            _mm512_cmplt_epu32_mask(nearest, _mm512_set1_epi32(0x800))) == 0;
}

char* encode_utf32_within_avx512_at_byte(const wchar_t* src, std::size_t length, char* out, std::size_t room)
{
    return encode_within<encoding::Cut::at_byte>(src, length, out, room);
}

char* encode_utf32_within_avx512_at_character(const wchar_t* src, std::size_t length, char* out, std::size_t room)
{
    return encode_within<encoding::Cut::at_character>(src, length, out, room);
}

#undef TNLANG_AVX512_VBMI2

} // namespace tnlang::blocks
