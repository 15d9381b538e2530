// A per-call memo of a wide case mapping over the ASCII units: each code
// from 0 to 127 asks the locale once per call, however often it occurs.
// The locale may change between calls, so nothing outlives the call.
#ifndef TNLANG_STRINGS_ASCII_MEMO_HPP
#define TNLANG_STRINGS_ASCII_MEMO_HPP

#include <cstdint>

namespace tnlang::strings {

template <class Map> class AsciiMemo {
public:
    explicit AsciiMemo(Map map) : map_(map) {}

    // map(c), asking map only for the first occurrence of an ASCII code.
    wchar_t operator()(wchar_t c)
    {
        const auto code = static_cast<std::uint32_t>(c);
        if (code >= 128)
            return map_(c);
        const std::uint64_t bit = std::uint64_t{1} << (code % 64);
        std::uint64_t& known = known_[code / 64];
        if ((known & bit) == 0) {
            mapped_[code] = map_(c);
            known |= bit;
        }
        return mapped_[code];
    }

private:
    Map map_;
    std::uint64_t known_[2] = {0, 0};
    wchar_t mapped_[128];
};

} // namespace tnlang::strings

#endif
