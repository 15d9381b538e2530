// Picking pieces out of text: the tail, the n-th field, the longest word.
#include "tnlangJP.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// The tail is moved, so dst may be src itself or overlap it.
template <class Unit> Unit* copy_last_part(Unit* dst, const Unit* src, unsigned int n)
{
    using traits = std::char_traits<Unit>;
    const std::size_t length = traits::length(src);
    const std::size_t start = length >= n ? length - n : 0;
    traits::move(dst, src + start, length - start + 1);
    return dst;
}

// Examines exactly the first *n units: a NUL among them is an ordinary unit
// and does not end the scan.  Of equally long words the leftmost wins.
template <class Unit> Unit* longest_word(const Unit* s, unsigned int* n)
{
    const Unit* const end = s + *n;
    const Unit* best = s;
    std::size_t best_length = 0;
    const Unit* word = s;
    while (true) {
        const Unit* const word_end = std::find(word, end, Unit(' '));
        const auto length = static_cast<std::size_t>(word_end - word);
        if (length > best_length) {
            best = word;
            best_length = length;
        }
        if (word_end == end)
            break;
        word = word_end + 1;
    }
    *n = static_cast<unsigned int>(best_length);
    return const_cast<Unit*>(best);
}

// The first field separator or the terminator at or after p.
const char* field_end(const char* p)
{
    while (*p != '\0' && *p != '\t' && *p != ' ' && *p != ',')
        ++p;
    return p;
}

} // namespace

extern "C" char* st_copy_last_part(char* dst, const char* src, unsigned int n) TNLANG_NOEXCEPT
{
    return copy_last_part(dst, src, n);
}

extern "C" wchar_t* st_wcopy_last_part(wchar_t* dst, const wchar_t* src, unsigned int n) TNLANG_NOEXCEPT
{
    return copy_last_part(dst, src, n);
}

// Each separator ends a field, so adjacent separators enclose an empty one.
// Field numbers below 1 select field 1.  One walk over the bytes, where
// strpbrk and strcspn would set up their byte sets anew for every field.
// The field is moved, so dst may be src itself or overlap it.
extern "C" char* st_nsplit(char* dst, const char* src, int n) TNLANG_NOEXCEPT
{
    const char* field = src;
    for (int number = 1; number < n; ++number) {
        field = field_end(field);
        if (*field == '\0') {
            dst[0] = '\0';
            return dst;
        }
        ++field;
    }
    const auto length = static_cast<std::size_t>(field_end(field) - field);
    std::memmove(dst, field, length);
    dst[length] = '\0';
    return dst;
}

extern "C" char* st_get_longest_word(const char* s, unsigned int* n) TNLANG_NOEXCEPT
{
    return longest_word(s, n);
}

extern "C" wchar_t* st_wget_longest_word(const wchar_t* s, unsigned int* n) TNLANG_NOEXCEPT
{
    return longest_word(s, n);
}
