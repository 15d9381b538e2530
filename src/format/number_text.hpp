// The characters of an integer conversion, before any layout.
#ifndef TNLANG_FORMAT_NUMBER_TEXT_HPP
#define TNLANG_FORMAT_NUMBER_TEXT_HPP

#include <cstdint>

#include "format/directive.hpp"

namespace tnlang::format {

// The 32-bit value as the conversion shows it: signed or unsigned decimal,
// lower-case hexadecimal for x, upper-case for X and p.  No locale takes
// part.  The text is a sign ('-' for a negative d or i) and `digits` digits
// of the magnitude: at most 11 units ("-2147483648").
class NumberText {
public:
    NumberText(Conversion conversion, std::uint32_t value)
        : hex_(conversion != Conversion::signed_decimal && conversion != Conversion::unsigned_decimal),
          upper_(conversion != Conversion::hex_lower),
          negative_(conversion == Conversion::signed_decimal && static_cast<std::int32_t>(value) < 0),
          magnitude_(negative_ ? 0u - value : value),
          digits_(hex_ ? hex_length(magnitude_) : decimal_length(magnitude_))
    {
    }

    bool negative() const { return negative_; }
    std::uint32_t digits() const { return digits_; }
    std::uint32_t length() const { return digits_ + (negative_ ? 1 : 0); }

    // Stores the digits in the units in front of end, the last digit at
    // end[-1].  They are counted first and written in place, straight into
    // the output, so that no copy of them is made.
    void store_digits(wchar_t* end) const
    {
        std::uint32_t v = magnitude_;
        if (hex_) {
            const char* const alphabet = upper_ ? "0123456789ABCDEF" : "0123456789abcdef";
            do {
                *--end = static_cast<wchar_t>(alphabet[v & 15u]);
                v >>= 4;
            } while (v != 0);
        } else {
            // Two digits to a division.
            for (; v >= 100u; v /= 100u) {
                const char* const pair = digit_pairs + 2 * (v % 100u);
                *--end = static_cast<wchar_t>(pair[1]);
                *--end = static_cast<wchar_t>(pair[0]);
            }
            if (v >= 10u) {
                *--end = static_cast<wchar_t>(digit_pairs[2 * v + 1]);
                *--end = static_cast<wchar_t>(digit_pairs[2 * v]);
            } else {
                *--end = static_cast<wchar_t>(L'0' + v);
            }
        }
    }

private:
    static constexpr char digit_pairs[] = "00010203040506070809"
                                          "10111213141516171819"
                                          "20212223242526272829"
                                          "30313233343536373839"
                                          "40414243444546474849"
                                          "50515253545556575859"
                                          "60616263646566676869"
                                          "70717273747576777879"
                                          "80818283848586878889"
                                          "90919293949596979899";

    static std::uint32_t bit_width(std::uint32_t v) { return 32u - static_cast<std::uint32_t>(__builtin_clz(v | 1u)); }

    static std::uint32_t hex_length(std::uint32_t v) { return (bit_width(v) + 3u) / 4u; }

    // The bit width gives the decimal length to within one: 1233 / 4096 is
    // just above log10(2).  v | 1 keeps 0 one digit long and compares like v
    // with every power of ten above 1, all of which are even.
    static std::uint32_t decimal_length(std::uint32_t v)
    {
        static constexpr std::uint32_t powers[] = {1u, 10u, 100u, 1000u, 10000u, 100000u,
                                                   1000000u, 10000000u, 100000000u, 1000000000u};
        const std::uint32_t guess = (bit_width(v) * 1233u) >> 12;
        return guess + ((v | 1u) < powers[guess] ? 0u : 1u);
    }

    bool hex_;
    bool upper_;
    bool negative_;
    std::uint32_t magnitude_;
    std::uint32_t digits_;
};

} // namespace tnlang::format

#endif
