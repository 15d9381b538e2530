// The six retrieval entries of the language function table.
#include <cstddef>

#include "message/lookup.hpp"

using tnlang::message::tlng_get_string_local;
using tnlang::message::work_units;

namespace {

const wchar_t newline[] = L"\n";
constexpr unsigned short newline_units = 1;

} // namespace

extern "C" wchar_t* tlng_get_string(wchar_t* buffer, MessageLabel_t label)
{
    if (buffer == nullptr)
        return nullptr;
    wchar_t work[work_units];
    // A label without a record leaves buffer as the empty string.
    st_wstrcpy(buffer, tlng_get_string_local(work, label), work_units);
    return buffer;
}

extern "C" wchar_t* tlng_get_string_ret(wchar_t* buffer, MessageLabel_t label)
{
    if (tlng_get_string(buffer, label) == nullptr)
        return nullptr;
    const std::size_t length = st_wstrlen(buffer);
    if (length == 0 || buffer[length - 1] != L'\n')
        st_wstrcat(buffer, newline);
    return buffer;
}

extern "C" unsigned short tlng_strncpy(wchar_t* dst, unsigned short size, MessageLabel_t label)
{
    if (size == 0)
        return 0;
    wchar_t work[work_units];
    const wchar_t* text = tlng_get_string_local(work, label);
    if (text == nullptr)
        text = L"";
    const std::size_t length = st_wstrlen(text);
    if (length < size) {
        st_wstrcpy(dst, text, size);
        return static_cast<unsigned short>(length);
    }
    st_wstrncpy(dst, text, size - 1u);
    dst[size - 1] = L'\0';
    return static_cast<unsigned short>(size - 1);
}

// The newline is appended even to a text that already ends with one.
extern "C" unsigned short tlng_strncpy_ret(wchar_t* dst, unsigned short size, MessageLabel_t label)
{
    if (size <= newline_units)
        return 0;
    const unsigned short stored =
        tlng_strncpy(dst, static_cast<unsigned short>(size - newline_units), label);
    st_wstrcat(dst, newline);
    return static_cast<unsigned short>(stored + newline_units);
}

namespace {

using Store = unsigned short (*)(wchar_t*, unsigned short, MessageLabel_t);

unsigned short append(Store store, wchar_t* str, unsigned short size, MessageLabel_t label)
{
    const auto length = static_cast<unsigned short>(st_wstrlen(str));
    if (size <= length)
        return 0;
    const unsigned short stored = store(str + length, static_cast<unsigned short>(size - length), label);
    return static_cast<unsigned short>(length + stored);
}

} // namespace

extern "C" unsigned short tlng_strncat(wchar_t* str, unsigned short size, MessageLabel_t label)
{
    return append(tlng_strncpy, str, size, label);
}

extern "C" unsigned short tlng_strncat_ret(wchar_t* str, unsigned short size, MessageLabel_t label)
{
    return append(tlng_strncpy_ret, str, size, label);
}
