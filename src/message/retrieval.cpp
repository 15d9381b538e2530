// The six retrieval entries of the language function table.
#include <cwchar>

#include "message/lookup.hpp"

using tnlang::message::find_text;
using tnlang::message::Text;

namespace {

const wchar_t newline[] = L"\n";
constexpr unsigned short newline_units = 1;

// Texts have at most TNLANG_TEXT_MAX_UNITS units, so they always fit a
// buffer of TNLANG_TEXT_BUFFER_UNITS whole, with room for a newline.
// Returns the length copied.
static_assert(TNLANG_TEXT_MAX_UNITS + newline_units + 1 <= TNLANG_TEXT_BUFFER_UNITS,
              "a text, a newline and the NUL fit the host's buffer");
unsigned short copy_whole(wchar_t* buffer, MessageLabel_t label)
{
    const Text text = find_text(label);
    // The extra unit takes the terminator along; for a label without a record it is all that is
    // copied.
    std::wmemcpy(buffer, text.units, text.length + 1u);
    return text.length;
}

} // namespace

extern "C" wchar_t* tlng_get_string(wchar_t* buffer, MessageLabel_t label)
{
    if (buffer == nullptr)
        return nullptr;
    copy_whole(buffer, label);
    return buffer;
}

extern "C" wchar_t* tlng_get_string_ret(wchar_t* buffer, MessageLabel_t label)
{
    if (buffer == nullptr)
        return nullptr;
    const unsigned short length = copy_whole(buffer, label);
    // The length is tested first because an empty text has no last unit to look at; it gets a
    // newline too. The newline replaces the terminator, and the second unit copied ends the string
    // again.
    if (length == 0 || buffer[length - 1] != L'\n')
        std::wmemcpy(buffer + length, newline, newline_units + 1u);
    return buffer;
}

extern "C" unsigned short tlng_strncpy(wchar_t* dst, unsigned short size, MessageLabel_t label)
{
    if (size == 0)
        return 0;
    const Text text = find_text(label);
    // One unit of size is kept for the terminator: with size 4, a text of 3 units is stored whole
    // and one of 4 is cut to 3.
    const unsigned short stored = text.length < size ? text.length : static_cast<unsigned short>(size - 1);
    std::wmemcpy(dst, text.units, stored);
    dst[stored] = L'\0';
    return stored;
}

// The newline is appended even to a text that already ends with one.
extern "C" unsigned short tlng_strncpy_ret(wchar_t* dst, unsigned short size, MessageLabel_t label)
{
    // Without room for both newline and terminator, dst is left untouched.
    if (size <= newline_units)
        return 0;
    // The size passed on is one smaller, which keeps a place for the newline: size 4 allows 2
    // units of text, the newline and the terminator.
    const unsigned short stored =
        tlng_strncpy(dst, static_cast<unsigned short>(size - newline_units), label);
    std::wmemcpy(dst + stored, newline, newline_units + 1u);
    return static_cast<unsigned short>(stored + newline_units);
}

namespace {

using Store = unsigned short (*)(wchar_t*, unsigned short, MessageLabel_t);

unsigned short append(Store store, wchar_t* str, unsigned short size, MessageLabel_t label)
{
    const auto length = static_cast<unsigned short>(st_wstrlen(str));
    // Here str stays unchanged and the result is 0, not its present length.
    if (size <= length)
        return 0;
    // The store begins on the old terminator and sees only the remaining room: with size 10 and 6
    // units present, it can add 3.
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
    // With a single unit left, tlng_strncpy_ret stores nothing and the result is the old length.
    return append(tlng_strncpy_ret, str, size, label);
}
