// The page of tnlang report, written from its model.
#ifndef TNLANG_CLI_REPORT_HTML_HPP
#define TNLANG_CLI_REPORT_HTML_HPP

#include <string>
#include <string_view>

#include "tnlang/commands/report_model.hpp"

namespace tnlang::cli::report {

// text as HTML character data or an attribute value: & < > " ' escaped;
// bytes that are not UTF-8 as U+FFFD, and a control other than the newline
// and the tab as its visible picture (U+241B for ESC), so that every text
// shows as the characters it holds and the page stays valid.
std::string escaped(std::string_view text);

// The whole page, UTF-8.
std::string page(const Report& report);

} // namespace tnlang::cli::report

#endif
