// Whether a module file may be trusted with this process: loading runs its
// code as the caller, so nobody but the caller and root may be able to
// change it, nor the folders it stands in.
#ifndef TNLANG_CLI_PERMISSIONS_HPP
#define TNLANG_CLI_PERMISSIONS_HPP

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace tnlang::cli {

struct Trust {
    std::optional<std::string> refusal; // reads after the module's name
    std::vector<std::string> warnings;  // likewise
};

// The verdict on the module file open on fd, reached by the name given
// (relative to the current folder, symbolic links and all), for a caller
// of user caller.  Write access counts alike whether the mode bits or an
// access control list give it.  Refused: a file that anyone but its owner
// and its group may write to (the other bits, or a named user or group of
// its ACL); one owned by a user who is neither root nor the caller; one
// below a folder that such others may write to and that lacks the sticky
// bit: each folder that holds a name on the way from given to the file,
// and each folder above those, walked by descriptors so that no path
// length stops the walk; and anything of that which cannot be examined.
// Warned about: a file that its group may write to.
Trust module_trust(int fd, const std::string& given, uid_t caller);

} // namespace tnlang::cli

#endif
