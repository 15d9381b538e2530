// The texts the host relies on word for word (fixed_texts.txt), compiled
// into tnlang so that the report marks their rows.
#ifndef TNLANG_CLI_EMBEDDED_FIXED_TEXTS_HPP
#define TNLANG_CLI_EMBEDDED_FIXED_TEXTS_HPP

namespace tnlang::cli {

extern const char* const fixed_texts_text;

} // namespace tnlang::cli

#endif
