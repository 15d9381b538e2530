/*
 * Cuts and classifies catalogue texts for the style checks. The trimming functions return views
 * into their argument, so the caller's text must outlive the result; encode_utf8 and quoted build
 * new strings.
 */
#include "catalog/style/style_text.hpp"

#include "encoding/utf8_encode.hpp"

namespace tnlang::tools::catalog {

// Full-width Latin letters such as U+FF21 count, as does the ideographic space U+3000; kanji from
// U+20000 on do not.
bool is_japanese(char32_t c)
{
    return (c >= 0x3000 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) ||
           (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF01 && c <= 0xFF9F);
}

std::size_t prose_start(std::u32string_view text)
{
    std::size_t start = 0;
    if (!text.empty() && text[0] == U':') {
        start = 1;
    } else if (!text.empty() && (text[0] == U'[' || text[0] == U'<')) {
        // The last " :" decides, so one inside the synopsis does not end it: "[N] :TEXT" has it at
        // 3 and starts at 5.
        const std::size_t separator = text.rfind(U" :");
        if (separator != std::u32string_view::npos)
            start = separator + 2;
    }
    while (start < text.size() && text[start] == U'\n')
        ++start;
    return start;
}

namespace {

bool ends_with(std::u32string_view text, std::u32string_view end)
{
    // The size test comes first, as the subtraction would wrap around for a text shorter than end.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

} // namespace

const std::u32string* ending_of(std::u32string_view text, const std::vector<std::u32string>& words)
{
    // An ending that is the tail of a longer one must stand behind it in words. The result points
    // into words.
    for (const auto& word : words)
        if (ends_with(text, word))
            return &word;
    return nullptr;
}

std::u32string_view trimmed_right(std::u32string_view text)
{
    while (!text.empty() && (text.back() == U' ' || text.back() == U'\n' || text.back() == U'\t' ||
                              text.back() == U'\u3000'))
        text.remove_suffix(1);
    return text;
}

// The checker's texts are decoded from valid UTF-8, so every code point
// encodes.
std::string encode_utf8(std::u32string_view text)
{
    std::string out;
    char bytes[4];
    for (const char32_t c : text)
        out.append(bytes, tnlang::encoding::encode_utf8(static_cast<wchar_t>(c), bytes));
    return out;
}

std::string quoted(std::u32string_view text) { return "\"" + encode_utf8(text) + "\""; }

// Text without a parenthesis that closes it, and the blanks before that.
std::u32string_view without_parenthesis(std::u32string_view text)
{
    if (!text.empty() && (text.back() == U'）' || text.back() == U')')) {
        // Only an opening parenthesis of the same width pairs; without one the text comes back
        // whole.
        const std::size_t open = text.find_last_of(text.back() == U'）' ? U'（' : U'(');
        if (open != std::u32string_view::npos)
            return trimmed_right(text.substr(0, open));
    }
    return text;
}

} // namespace tnlang::tools::catalog
