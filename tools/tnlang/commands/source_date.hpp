// The time a generated file names: SOURCE_DATE_EPOCH where it is set, so
// that a build that writes the file twice writes the same bytes.
#ifndef TNLANG_CLI_SOURCE_DATE_HPP
#define TNLANG_CLI_SOURCE_DATE_HPP

#include <ctime>

namespace tnlang::cli {

// The time, broken down in UTC.  A SOURCE_DATE_EPOCH
// that is no whole number of seconds, or one past the last date with a
// four-digit year, is refused (Failure) rather than ignored or written as a
// nonsense date.
std::tm source_date();

} // namespace tnlang::cli

#endif
