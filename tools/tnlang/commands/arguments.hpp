// The arguments of a text's directives, typed by the user as strings and
// converted to what each directive reads.
#ifndef TNLANG_CLI_ARGUMENTS_HPP
#define TNLANG_CLI_ARGUMENTS_HPP

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "format/directive.hpp"

namespace tnlang::cli {

// A directive of the text that takes an argument.
struct Slot {
    std::string directive; // as written, "%ld"
    format::Conversion conversion;
};

// The directives of a UTF-8 text that take an argument, in order; those
// that the engine does not recognise ("%f") take none and are left out.
std::vector<Slot> argument_slots(std::string_view text);

// "%s: string, %d: integer"
std::string describe(const std::vector<Slot>& slots);

// One argument as it is passed: a pointer for a string, an int otherwise.
struct Value {
    bool is_pointer = false;
    int integer = 0;
    const void* pointer = nullptr;
};

// A 32-bit integer written in decimal (negative allowed, up to 4294967295)
// or as 0x and hex digits; nothing for any other text.
std::optional<int> parse_int32(std::string_view text);

// The values of typed for slots: a wide or a narrow string as the directive
// reads it, the first character for a character directive, a parsed integer
// otherwise.  Throws UsageError for a count that differs from the slots', an
// integer that does not parse, an empty character or text that is not
// UTF-8.  The values point into typed and into the object.
class Arguments {
public:
    Arguments(long label, const std::vector<Slot>& slots, const std::vector<std::string>& typed);
    Arguments(const Arguments&) = delete;
    Arguments& operator=(const Arguments&) = delete;
    const std::vector<Value>& values() const { return values_; }

private:
    std::vector<std::wstring> wide_strings_;
    std::vector<Value> values_;
};

} // namespace tnlang::cli

#endif
