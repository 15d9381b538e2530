// The subjects of the label ranges (label_subjects.txt), compiled into
// tnlang for the PO export.
#ifndef TNLANG_CLI_EMBEDDED_SUBJECTS_HPP
#define TNLANG_CLI_EMBEDDED_SUBJECTS_HPP

namespace tnlang::cli {

extern const char* const label_subjects_text;

} // namespace tnlang::cli

#endif
