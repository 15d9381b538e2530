/*
 * Gives the current time in UTC, or the second that SOURCE_DATE_EPOCH names once it has passed a
 * strict check.
 */
#include "tnlang/commands/source_date.hpp"

#include <charconv>
#include <cstdlib>
#include <ctime>
#include <string>
#include <string_view>
#include <system_error>

#include "tnlang/errors.hpp"

namespace tnlang::cli {

std::tm source_date()
{
    std::time_t now = std::time(nullptr);
    if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH")) {
        constexpr long long last_second = 253402300799; // 9999-12-31 23:59:59 UTC
        const std::string_view given = epoch;
        long long seconds = -1;
        const auto [end, error] = std::from_chars(given.data(), given.data() + given.size(), seconds);
        // from_chars skips no blanks and takes no plus sign, so " 5" and "+5" fail; "5s" parses as
        // 5 but stops short of the end, and is refused for that.
        if (given.empty() || error != std::errc() || end != given.data() + given.size() ||
            seconds < 0 || seconds > last_second)
            throw Failure("SOURCE_DATE_EPOCH must be a whole number of seconds from 0 to " +
                          std::to_string(last_second) + " (9999-12-31 23:59:59 UTC), not \"" +
                          std::string(given) + "\"");
        now = static_cast<std::time_t>(seconds);
    }
    std::tm utc{};
    gmtime_r(&now, &utc);
    return utc;
}

} // namespace tnlang::cli
