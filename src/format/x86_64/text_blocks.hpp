// The block forms of the format engine's bulk copies: wide text measured and
// copied a piece at a time, and narrow bytes widened sixteen to an SSE2
// step.  Each gives what its plain form in format/long_text.hpp gives.
#ifndef TNLANG_FORMAT_X86_64_TEXT_BLOCKS_HPP
#define TNLANG_FORMAT_X86_64_TEXT_BLOCKS_HPP

#include <emmintrin.h>

#include <algorithm>
#include <cstddef>
#include <cwchar>

#include "format/bounded_writer.hpp"
#include "format/literal_run.hpp"
#include "strings/bounded_length.hpp"

namespace tnlang::blocks {

// format::plain::copy_long_text for wide text, a piece at a time: the C
// library copies a block beyond a certain size another way, slower here
// than the way it copies a piece of this size.
inline std::size_t copy_utf32_text_in_pieces(wchar_t* out, const wchar_t* text, std::size_t limit)
{
    constexpr std::size_t piece_units = 512;
    std::size_t done = 0;
    for (;;) {
        const std::size_t piece = std::min(limit - done, piece_units);
        const std::size_t length = strings::bounded_length(text + done, piece);
        std::wmemcpy(out + done, text + done, length);
        done += length;
        if (length != piece || done == limit)
            return done;
    }
}

// Widens text[0, length) into out by format::BoundedWriter::widen, sixteen
// bytes to a step, each sign-extended by unpacking it into the top of a lane
// and shifting it down arithmetically.
inline void widen_bytes(wchar_t* out, const char* text, std::size_t length)
{
    constexpr std::size_t block = sizeof(__m128i);
    std::size_t done = 0;
    for (; length - done >= block; done += block) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + done));
        const __m128i low = _mm_unpacklo_epi8(bytes, bytes);
        const __m128i high = _mm_unpackhi_epi8(bytes, bytes);
        auto* const to = reinterpret_cast<__m128i*>(out + done);
        _mm_storeu_si128(to, _mm_srai_epi32(_mm_unpacklo_epi16(low, low), 24));
        _mm_storeu_si128(to + 1, _mm_srai_epi32(_mm_unpackhi_epi16(low, low), 24));
        _mm_storeu_si128(to + 2, _mm_srai_epi32(_mm_unpacklo_epi16(high, high), 24));
        _mm_storeu_si128(to + 3, _mm_srai_epi32(_mm_unpackhi_epi16(high, high), 24));
    }
    std::transform(text + done, text + length, out + done, format::BoundedWriter::widen);
}

// Stores count units of from at to, 0 < count < 8, from units that may all
// be read.
inline void move_short_units(wchar_t* to, const wchar_t* from, std::size_t count)
{
    if (count >= 4) {
        // Two blocks of four that overlap where count is below eight.
        const __m128i head = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
        const __m128i tail = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + count - 4));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to), head);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + count - 4), tail);
        return;
    }
    // One, two or three units in three stores, some of them the same.
    to[0] = from[0];
    to[count / 2] = from[count / 2];
    to[count - 1] = from[count - 1];
}

// format::plain::copy_literal eight units at a time: each unit is read once
// the one before it proved to be text, by one load and one branch; the room
// is tested once a block, and the units of the block, all read by then, are
// moved together instead of one store each.  The room test leaves one unit
// behind a whole block, so that the unit after it may be read as the plain
// form reads it.
inline const wchar_t* copy_literal(wchar_t*& at, wchar_t* const last, const wchar_t* p)
{
    constexpr std::size_t block = 8;
    while (static_cast<std::size_t>(last - at) > block) {
        std::size_t i = 1;
#pragma GCC unroll 8
        for (; i < block; ++i) {
            if (format::ends_literal_rarely(p[i]))
                break;
        }
        if (i < block) {
            move_short_units(at, p, i);
            at += i;
            return p + i;
        }
        const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 4));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(at), low);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(at + 4), high);
        at += block;
        p += block;
        if (format::ends_literal_rarely(*p))
            return p;
    }
    return format::plain::copy_literal(at, last, p);
}

} // namespace tnlang::blocks

#endif
