// The pictures of tnlang report, as inline SVG that names what it shows in
// its <title> and <desc>, and in text a screen reader reads.
#ifndef TNLANG_CLI_REPORT_SVG_HPP
#define TNLANG_CLI_REPORT_SVG_HPP

#include <string>

#include "tnlang/commands/report_model.hpp"

namespace tnlang::cli::report {

// One horizontal bar a label range: its rows done, fuzzy, and missing.
std::string coverage_picture(const Report& report);

// One bar a style rule: how many rows break it.  Empty without findings.
std::string findings_picture(const Report& report);

} // namespace tnlang::cli::report

#endif
