// A per-call memo of a wide case mapping: each code from 0 to 127 asks the
// locale once per call, however often it occurs, and so does a unit above
// 127 that repeats the one before it of that kind (a Japanese text's
// repeated kana, for one).  The locale may change between calls, so
// nothing outlives the call.
#ifndef TNLANG_STRINGS_X86_64_ASCII_MEMO_HPP
#define TNLANG_STRINGS_X86_64_ASCII_MEMO_HPP

#include <emmintrin.h>

#include <cstddef>
#include <cstdint>

namespace tnlang::strings {

template <class Map> class AsciiMemo {
public:
    // The answers are cleared a block at a time, unrolled: the memo is
    // built on every call, so its clearing is on every call's path.
    explicit AsciiMemo(Map map) : map_(map)
    {
#pragma GCC unroll 32
        for (std::size_t at = 0; at < 128; at += 4)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(mapped_ + at), _mm_setzero_si128());
    }

    // map(c), asking map only where the memo holds no answer for c.
    wchar_t operator()(wchar_t c)
    {
        const auto code = static_cast<std::uint32_t>(c);
        if (code < 128) {
            if (mapped_[code] != 0)
                return mapped_[code];
        } else if (c == last_unit_) {
            return last_mapped_;
        }
        const wchar_t mapped = map_(c);
        keep(c, mapped);
        return mapped;
    }

    // The answer held for an ASCII unit c, or 0 where none is (for c = 0
    // and every unit above 127, too).
    wchar_t held(wchar_t c) const
    {
        const auto code = static_cast<std::uint32_t>(c);
        return code < 128 ? mapped_[code] : 0;
    }

    // Keeps mapped as the answer for c, which map gave.
    void keep(wchar_t c, wchar_t mapped)
    {
        const auto code = static_cast<std::uint32_t>(c);
        if (code < 128) {
            mapped_[code] = mapped;
        } else {
            last_unit_ = c;
            last_mapped_ = mapped;
        }
    }

private:
    Map map_;
    // 0 where no answer is held: map(c) is never asked for c = 0, and an
    // answer of 0 is asked again each time, which stays exact.
    wchar_t mapped_[128];
    wchar_t last_unit_ = 0; // the last unit above 127 asked, or 0
    wchar_t last_mapped_ = 0;
};

} // namespace tnlang::strings

#endif
