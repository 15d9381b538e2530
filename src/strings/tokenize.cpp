// Tokenizers: the C library's strtok, and a wide one whose position lives in
// a variable the caller owns, so that several splits can run at once.
#include "tnlangJP.h"

#include <cstdint>
#include <cstring>
#include <cwchar>

namespace {

// A delimiter set as a bit per ASCII code, so that a unit up to 127 is
// tested with one lookup whatever the size of the set; a unit beyond ASCII
// is looked for in the set itself, and only when the set holds such units.
class DelimiterSet {
public:
    explicit DelimiterSet(const wchar_t* delim) : delim_(delim)
    {
        for (const wchar_t* d = delim; *d != L'\0'; ++d) {
            const auto code = static_cast<std::uint32_t>(*d);
            if (code < 128)
                ascii_[code / 64] |= std::uint64_t{1} << (code % 64);
            else
                beyond_ascii_ = true;
        }
    }

    // c is never NUL here: the scans stop at the terminator first.
    bool contains(wchar_t c) const
    {
        const auto code = static_cast<std::uint32_t>(c);
        if (code < 128)
            return (ascii_[code / 64] >> (code % 64)) & 1;
        return beyond_ascii_ && std::wcschr(delim_, c) != nullptr;
    }

private:
    const wchar_t* delim_;
    std::uint64_t ascii_[2] = {};
    bool beyond_ascii_ = false;
};

} // namespace

extern "C" char* st_strtok(char* s, const char* delim) TNLANG_NOEXCEPT
{
    return std::strtok(s, delim);
}

// Skips the span of delimiters, then takes the span of non-delimiters as the
// token.  Without a position variable there is nowhere to keep the run, and a
// missing delimiter set separates nothing; neither case may crash the host.
extern "C" wchar_t* st_wstrtok(wchar_t* s, const wchar_t* delim, wchar_t** pos) TNLANG_NOEXCEPT
{
    if (pos == nullptr)
        return nullptr;
    wchar_t* const start = s != nullptr ? s : *pos;
    if (start == nullptr)
        return nullptr;
    const DelimiterSet set(delim != nullptr ? delim : L"");

    wchar_t* token = start;
    while (*token != L'\0' && set.contains(*token))
        ++token;
    if (*token == L'\0') {
        *pos = token;
        return nullptr;
    }
    wchar_t* end = token + 1;
    while (*end != L'\0' && !set.contains(*end))
        ++end;
    if (*end == L'\0') {
        *pos = end;
    } else {
        *end = L'\0';
        *pos = end + 1;
    }
    return token;
}
