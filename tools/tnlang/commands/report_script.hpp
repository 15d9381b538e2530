// The page's own style and filter script, and what its
// Content-Security-Policy names them by: the only style and script it runs.
#ifndef TNLANG_CLI_REPORT_SCRIPT_HPP
#define TNLANG_CLI_REPORT_SCRIPT_HPP

#include <string>
#include <string_view>

namespace tnlang::cli::report {

// The style sheet and the filter script, as they stand between their tags.
extern const std::string_view page_style;
extern const std::string_view filter_script;

// "'sha256-BASE64'": a source expression that allows exactly text.
std::string hash_source(std::string_view text);

// SHA-256 of bytes, as 32 bytes.
std::string sha256(std::string_view bytes);

// The Content-Security-Policy of the page: nothing from outside, no
// request at all, only its own style and script.
std::string content_security_policy();

} // namespace tnlang::cli::report

#endif
