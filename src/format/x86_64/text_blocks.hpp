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

} // namespace tnlang::blocks

#endif
