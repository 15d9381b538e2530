#include "format/long_text.hpp"

#include <algorithm>
#include <cwchar>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "strings/bounded_length.hpp"

namespace tnlang::format {

std::size_t copy_long_text(wchar_t* out, const wchar_t* text, std::size_t limit)
{
    // Measured and copied a piece at a time: the C library may copy a block
    // of more than about two kilobytes with a string instruction, slower
    // here than the vector loop it uses for a piece of this size.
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

std::size_t copy_long_text(wchar_t* out, const char* text, std::size_t limit)
{
    const std::size_t length = strings::bounded_length(text, limit);
    std::size_t done = 0;
#if defined(__SSE2__)
    // Sixteen bytes to a step, each sign-extended by unpacking it into the
    // top of a lane and shifting it down arithmetically.  (g++ -O2 leaves a
    // plain loop one byte a step: the output may alias the bytes as far as
    // it knows.)
    constexpr std::size_t block = 16;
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
#endif
    for (; done != length; ++done)
        out[done] = static_cast<signed char>(text[done]);
    return length;
}

} // namespace tnlang::format
