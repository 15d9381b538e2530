// UTF-8 and wide text, converted without the process locale.
#ifndef TNLANG_CLI_UTF8_TEXT_HPP
#define TNLANG_CLI_UTF8_TEXT_HPP

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tnlang::cli {

// The wide form of UTF-8 text, or nothing when the text is not valid UTF-8.
std::optional<std::wstring> wide_from_utf8(std::string_view text);

// The UTF-8 form of length units of wide text.  A unit that is no Unicode
// scalar value (a surrogate, above U+10FFFF, or a narrow byte that the
// format engine widened as a negative value) becomes U+FFFD.
std::string utf8_from_wide(const wchar_t* text, std::size_t length);

} // namespace tnlang::cli

#endif
