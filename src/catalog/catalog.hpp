// The compiled catalogue, generated from ja.msg at build time.
#ifndef TNLANG_CATALOG_CATALOG_HPP
#define TNLANG_CATALOG_CATALOG_HPP

#include "tnlangJP.h"

namespace tnlang::catalog {

// Number of records in TarnText.
extern const int record_count;

} // namespace tnlang::catalog

#endif
