// The module's one piece of state: the instance record it was given last.
#ifndef TNLANG_MESSAGE_MODULE_STATE_HPP
#define TNLANG_MESSAGE_MODULE_STATE_HPP

#include "tnlangJP.h"

namespace tnlang::message {

// Points at StaticHandle until init_lib() is called; never read back by
// the module itself.
extern TnlangInstance_t* LibInstance;
extern TnlangInstance_t StaticHandle;

} // namespace tnlang::message

#endif
