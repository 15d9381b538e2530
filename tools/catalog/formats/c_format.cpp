#include "catalog/formats/c_format.hpp"

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "catalog/check/directives.hpp"

namespace tnlang::tools::catalog {

namespace {

struct Reading {
    std::size_t start; // offset of the '%'
    std::size_t end;   // offset behind the directive
    int arguments;
    bool operator==(const Reading& other) const
    {
        return start == other.start && end == other.end && arguments == other.arguments;
    }
};

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The engine's reading, through its own parser.
std::vector<Reading> engine_reading(const std::string& text)
{
    std::vector<Reading> found;
    const char* const begin = text.c_str();
    for_each_directive(begin, begin + std::strlen(begin), [&](const char* start, const char* end,
                                                                               const format::Directive& d) {
        const int arguments = format::argument_of(d.conversion) == format::Argument::none ? 0 : 1;
        found.push_back({static_cast<std::size_t>(start - begin), static_cast<std::size_t>(end - begin), arguments});
    });
    return found;
}

// ISO C's reading with the glibc extensions that gettext accepts (the '
// and I flags, %m); nothing when a directive is no valid C directive or
// numbers its argument ("%1$s"), which the engine never does.
std::optional<std::vector<Reading>> c_reading(const std::string& text)
{
    std::vector<Reading> found;
    const char* const begin = text.c_str();
    for (const char* p = begin; *p != '\0';) {
        if (*p != '%') {
            ++p;
            continue;
        }
        const char* q = p + 1;
        if (*q == '%') {
            p = q + 1;
            continue;
        }
        const char* digits = q;
        while (is_digit(*digits))
            ++digits;
        if (digits != q && *digits == '$')
            return std::nullopt;
        int arguments = 0;
        // A width or precision: digits, or '*', which takes an argument.
        const auto skip_count = [&] {
            if (*q == '*') {
                ++arguments;
                ++q;
            } else {
                while (is_digit(*q))
                    ++q;
            }
        };
        while (*q != '\0' && std::strchr("-+ #0'I", *q) != nullptr)
            ++q;
        skip_count();
        if (*q == '.') {
            ++q;
            skip_count();
        }
        if ((q[0] == 'h' && q[1] == 'h') || (q[0] == 'l' && q[1] == 'l'))
            q += 2;
        else if (*q != '\0' && std::strchr("hlLqjzZt", *q) != nullptr)
            ++q;
        if (*q == '\0')
            return std::nullopt;
        if (std::strchr("diouxXeEfFgGaAcCsSpn", *q) != nullptr)
            ++arguments;
        else if (*q != 'm')
            return std::nullopt;
        ++q;
        found.push_back({static_cast<std::size_t>(p - begin), static_cast<std::size_t>(q - begin),
                         arguments});
        p = q;
    }
    return found;
}

} // namespace

bool reads_as_c_format(std::string_view text)
{
    const std::string terminated(text); // both readers stop at a NUL
    const auto c = c_reading(terminated);
    return c && *c == engine_reading(terminated);
}

} // namespace tnlang::tools::catalog
