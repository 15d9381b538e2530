// The locales the toolkit's differential targets run under, chosen by the
// input: the default C locale, C.UTF-8, and Turkish, where 'i' and 'I' are
// no case pair.  A locale the machine lacks leaves the C locale in place.
#ifndef TNLANG_FUZZ_FUZZ_LOCALE_HPP
#define TNLANG_FUZZ_FUZZ_LOCALE_HPP

#include <clocale>
#include <cstdint>

namespace tnlang::fuzz {

inline void use_locale(std::uint8_t choice)
{
    static const char* const names[] = {"C", "C.UTF-8", "tr_TR.UTF-8", "C"};
    if (std::setlocale(LC_ALL, names[choice % 4]) == nullptr)
        std::setlocale(LC_ALL, "C");
}

} // namespace tnlang::fuzz

#endif
