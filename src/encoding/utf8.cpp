#include "encoding/utf8.hpp"

#include <algorithm>
#include <stdexcept>

#include "encoding/utf8_encode.hpp"

namespace tnlang::encoding {

namespace {

// Measures first so that a bad unit is reported before anything is allocated.
std::size_t measure(const wchar_t* src)
{
    std::size_t bytes = 0;
    for (; *src != L'\0'; ++src) {
        const std::size_t n = utf8_length(*src);
        if (n == 0)
            throw std::range_error("wstring_convert: to_bytes error");
        bytes += n;
    }
    return bytes;
}

} // namespace

Utf8::Utf8(const wchar_t* src) : buffer_(nullptr), length_(measure(src))
{
    buffer_ = new char[std::max(minimum_capacity, length_ + 1)];
    char* out = buffer_;
    for (; *src != L'\0'; ++src)
        out = encode_utf8(*src, out);
    *out = '\0';
}

Utf8::~Utf8()
{
    delete[] buffer_;
}

} // namespace tnlang::encoding
