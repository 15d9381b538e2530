// The plain retrieval path, kept as the reference that the module's own
// entries must match: scan TarnText for the label, convert its text with
// st_char_to_wchar into 300 units, cut unit 298, then each entry's copy
// rules.  Only exported names are used, so it runs against the shared
// library as well as against the module's objects.
#ifndef TNLANG_TESTS_PLAIN_RETRIEVAL_HPP
#define TNLANG_TESTS_PLAIN_RETRIEVAL_HPP

#include <array>

#include "tnlangJP.h"

namespace tnlang::plain {

constexpr unsigned work_units = 300;

struct Text {
    bool found = false;
    std::array<wchar_t, work_units> work{};
    const wchar_t* get() const { return found ? work.data() : nullptr; }
};

inline Text lookup(MessageLabel_t label)
{
    Text t;
    for (int i = 0; i < msg_get_number_of_messages(); ++i) {
        if (TarnText[i].label != label)
            continue;
        st_char_to_wchar(t.work.data(), TarnText[i].text, work_units);
        t.work[298] = L'\0';
        t.found = true;
        break;
    }
    return t;
}

inline void get_string(wchar_t* buffer, const Text& t)
{
    st_wstrcpy(buffer, t.get(), work_units);
}

inline void get_string_ret(wchar_t* buffer, const Text& t)
{
    get_string(buffer, t);
    const std::size_t n = st_wstrlen(buffer);
    if (n == 0 || buffer[n - 1] != L'\n')
        st_wstrcat(buffer, L"\n");
}

inline unsigned short strncpy_text(wchar_t* dst, unsigned short size, const Text& t)
{
    if (size == 0)
        return 0;
    const wchar_t* text = t.found ? t.work.data() : L"";
    const std::size_t n = st_wstrlen(text);
    if (n < size) {
        st_wstrcpy(dst, text, size);
        return static_cast<unsigned short>(n);
    }
    st_wstrncpy(dst, text, size - 1u);
    dst[size - 1] = L'\0';
    return static_cast<unsigned short>(size - 1);
}

inline unsigned short strncpy_ret(wchar_t* dst, unsigned short size, const Text& t)
{
    if (size <= 1)
        return 0;
    const unsigned short d = strncpy_text(dst, static_cast<unsigned short>(size - 1), t);
    st_wstrcat(dst, L"\n");
    return static_cast<unsigned short>(d + 1);
}

using Store = unsigned short (*)(wchar_t*, unsigned short, const Text&);

inline unsigned short strncat_with(Store store, wchar_t* str, unsigned short size, const Text& t)
{
    const auto c = static_cast<unsigned short>(st_wstrlen(str));
    if (size <= c)
        return 0;
    return static_cast<unsigned short>(c + store(str + c, static_cast<unsigned short>(size - c), t));
}

} // namespace tnlang::plain

#endif
