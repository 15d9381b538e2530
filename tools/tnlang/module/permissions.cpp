/*
 * Judges whether a module file may be loaded, from its own stat result and from the folders that
 * lead to it. The loader collects those folders with folders_above and hands them to module_trust,
 * which stops at the first ground for refusal and otherwise may add a warning. The messages are
 * fragments without a subject, because the loader puts the module's name in front of them.
 */
#include "tnlang/module/permissions.hpp"

#include <pwd.h>

namespace tnlang::cli {

namespace {

std::string user_name(uid_t user)
{
    const passwd* entry = getpwuid(user);
    const std::string number = "user " + std::to_string(user);
    return entry != nullptr ? number + " (" + entry->pw_name + ")" : number;
}

} // namespace

std::vector<std::string> folders_above(const std::string& path)
{
    std::vector<std::string> folders;
    std::string folder = path;
    while (true) {
        const std::size_t slash = folder.rfind('/');
        if (slash == std::string::npos)
            break;
        // The root keeps its slash: "/a/b.so" gives "/a" and then "/", where cutting at position 0
        // would leave an empty name.
        folder.resize(slash == 0 ? 1 : slash);
        folders.push_back(folder);
        if (slash == 0)
            break;
    }
    return folders;
}

Trust module_trust(const struct stat& status, const std::vector<std::string>& folders,
                   uid_t caller)
{
    Trust trust;
    if ((status.st_mode & S_IWOTH) != 0) {
        trust.refusal = "is world-writable: anyone may change the code it would run (chmod o-w)";
        return trust;
    }
    if (status.st_uid != 0 && status.st_uid != caller) {
        trust.refusal = "belongs to " + user_name(status.st_uid) +
                        ", who is neither root nor you: only a module of yours or of root is loaded";
        return trust;
    }
    for (const auto& folder : folders) {
        struct stat about;
        if (stat(folder.c_str(), &about) != 0)
            continue; // gone meanwhile: the file was opened already
        // In a sticky folder users cannot rename or delete the files of others, so mode 1777
        // passes and 0777 is refused.
        if ((about.st_mode & S_IWOTH) != 0 && (about.st_mode & S_ISVTX) == 0) {
            trust.refusal = "stands in " + folder +
                            ", which is world-writable without the sticky bit: anyone may "
                            "replace the module (chmod o-w or +t)";
            return trust;
        }
    }
    if ((status.st_mode & S_IWGRP) != 0)
        trust.warnings.push_back("is group-writable: its group may change the code it runs");
    return trust;
}

} // namespace tnlang::cli
