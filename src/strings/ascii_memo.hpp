// A per-call memo of a wide case mapping: each code from 0 to 127 asks the
// locale once per call, however often it occurs, and so does a unit above
// 127 that repeats the one before it of that kind (a Japanese text's
// repeated kana, for one).  The locale may change between calls, so
// nothing outlives the call.
#ifndef TNLANG_STRINGS_ASCII_MEMO_HPP
#define TNLANG_STRINGS_ASCII_MEMO_HPP

#include <cstdint>

namespace tnlang::strings {

template <class Map> class AsciiMemo {
public:
    explicit AsciiMemo(Map map) : map_(map) {}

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
    wchar_t mapped_[128] = {};
    wchar_t last_unit_ = 0; // the last unit above 127 asked, or 0
    wchar_t last_mapped_ = 0;
};

} // namespace tnlang::strings

#endif
