#include "encoding/utf8.hpp"

#include <algorithm>
#include <cwchar>
#include <stdexcept>

#include "encoding/utf8_within.hpp"

namespace tnlang::encoding {

namespace {

[[noreturn]] void throw_not_encodable()
{
    throw std::range_error("wstring_convert: to_bytes error");
}

} // namespace

std::size_t checked_utf8_length(const wchar_t* src)
{
    std::size_t bytes = 0;
    for (; *src != L'\0'; ++src) {
        const std::size_t n = utf8_length(*src);
        if (n == 0)
            throw_not_encodable();
        bytes += n;
    }
    return bytes;
}

std::size_t checked_length(const wchar_t* src)
{
    const std::size_t length = std::wcslen(src);
    if (!all_scalar_values(src, length))
        throw_not_encodable();
    return length;
}

// Measured first, so that a bad unit is reported before anything is allocated.
Utf8::Utf8(const wchar_t* src) : buffer_(nullptr), length_(checked_utf8_length(src))
{
    // The extra byte holds the NUL: 1023 bytes of text still fit the minimum, 1024 get a buffer of
    // 1025.
    buffer_ = new char[std::max(minimum_capacity, length_ + 1)];
    *encode_within(src, std::wcslen(src), buffer_, length_, Cut::at_byte) = '\0';
}

Utf8::~Utf8()
{
    delete[] buffer_;
}

} // namespace tnlang::encoding
