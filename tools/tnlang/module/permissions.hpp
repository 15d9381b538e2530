// Whether a module file may be trusted with this process: loading runs its
// code as the caller, so nobody but the caller and root may be able to
// change it, nor the folders it stands in.
#ifndef TNLANG_CLI_PERMISSIONS_HPP
#define TNLANG_CLI_PERMISSIONS_HPP

#include <sys/stat.h>
#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace tnlang::cli {

struct Trust {
    std::optional<std::string> refusal; // reads after the module's name
    std::vector<std::string> warnings;  // likewise
};

// The verdict on the module file of status, found at the absolute path
// resolved (symbolic links resolved), for a caller of user caller.
// Refused: a file that anyone may write to; one owned by a user who is
// neither root nor the caller; one in a folder, or below a folder, that
// anyone may write to and that lacks the sticky bit (folders lists those
// to look at, each an absolute path).  Warned about: a file that its group
// may write to.
Trust module_trust(const struct stat& status, const std::vector<std::string>& folders,
                   uid_t caller);

// The folders that hold path and each folder above them, up to "/", for
// an absolute path.
std::vector<std::string> folders_above(const std::string& path);

} // namespace tnlang::cli

#endif
