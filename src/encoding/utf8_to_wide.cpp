// UTF-8 to UTF-32 through iconv, one converter per call.
#include "tnlangJP.h"

#include <iconv.h>

#include <algorithm>
#include <cstring>

namespace {

constexpr const char* from_code = "UTF-8";
// iconv writes the wide text as bytes: it is asked for the order in which
// a wchar_t holds a code point in memory here, so that it neither adds a
// byte-order mark nor swaps.  The one assumption of byte order in the
// conversions stands here.
constexpr const char* to_code = "UTF-32LE";
static_assert(sizeof(wchar_t) == 4 && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__,
              "the wide text is UTF-32 in little-endian order (to_code)");
constexpr int utf8_code_page = 65001;
constexpr wchar_t start_marker = 0xFFFE;

} // namespace

extern "C" wchar_t* st_char_to_wchar(wchar_t* out, const char* in, unsigned int count) TNLANG_NOEXCEPT
{
    iconv_t converter = iconv_open(to_code, from_code);
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        std::fill_n(out, count, L'\0');
        return out;
    }
    // count bounds the bytes read as well as the units written; strnlen
    // never looks past the count either.
    std::size_t in_left = strnlen(in, count);
    std::size_t out_left = static_cast<std::size_t>(count) * sizeof(wchar_t);
    char* in_next = const_cast<char*>(in);
    char* out_next = reinterpret_cast<char*>(out);
    // A stop at an invalid or cut sequence keeps what was converted before it.
    iconv(converter, &in_next, &in_left, &out_next, &out_left);
    iconv_close(converter);
    if (out_left >= sizeof(wchar_t))
        *reinterpret_cast<wchar_t*>(out_next) = L'\0';
    return out;
}

extern "C" wchar_t* st_char_to_wchar_cp(wchar_t* out, const char* in, unsigned int count,
                                        int /*code_page*/) TNLANG_NOEXCEPT
{
    return st_char_to_wchar(out, in, count);
}

extern "C" wchar_t* st_char_to_wchar_usercp(wchar_t* out, const char* in, unsigned int count,
                                            int code_page) TNLANG_NOEXCEPT
{
    if (code_page != utf8_code_page) {
        out[0] = L'\0';
        return out;
    }
    // Compared byte by byte, so a string shorter than the mark is never
    // read past its terminator.
    const auto* bytes = reinterpret_cast<const unsigned char*>(in);
    if (bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF)
        in += 3;
    out[0] = start_marker;
    st_char_to_wchar(out + 1, in, count);
    return out + 1;
}
