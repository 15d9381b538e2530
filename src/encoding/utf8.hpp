// Utf8: the UTF-8 form of one wide string, owned for the object's life.
#ifndef TNLANG_ENCODING_UTF8_HPP
#define TNLANG_ENCODING_UTF8_HPP

#include <cstddef>

namespace tnlang::encoding {

// The number of UTF-8 bytes of src up to its NUL.  Throws
// std::range_error("wstring_convert: to_bytes error") for a unit that is no
// Unicode scalar value (a surrogate, or above U+10FFFF).
std::size_t checked_utf8_length(const wchar_t* src);

// The length of src in units, up to its NUL.  Throws the same range_error
// as checked_utf8_length() for a unit that is no Unicode scalar value.
std::size_t checked_length(const wchar_t* src);

class Utf8 {
public:
    // Encodes src up to its NUL.  Throws std::range_error("wstring_convert:
    // to_bytes error") for a unit that is no Unicode scalar value, having
    // allocated nothing.
    explicit Utf8(const wchar_t* src);
    ~Utf8();
    Utf8(const Utf8&) = delete;
    Utf8& operator=(const Utf8&) = delete;

    const char* c_str() const noexcept { return buffer_; }
    std::size_t length() const noexcept { return length_; }

    // The buffer is never smaller than this, so short texts always fit the
    // size callers have been promised; longer texts get a buffer of their own
    // size instead of being cut.
    static constexpr std::size_t minimum_capacity = 1024;

private:
    char* buffer_;
    std::size_t length_;
};

} // namespace tnlang::encoding

#endif
