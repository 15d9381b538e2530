/*
 * Decides whether a module file may be loaded, from who could change its bytes or put another file
 * in its place. It judges the open file first, by its mode bits, access control list and owner,
 * then follows the given path name by name and examines the folders passed through, up to the
 * root. The first objection is stored as the refusal in one Trust object that the walk and the
 * folder checks share, and it ends the work. Folders are reached through descriptors; the folder
 * names carried beside them serve messages only.
 */
#include "tnlang/module/permissions.hpp"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <deque>
#include <memory>
#include <set>
#include <utility>

namespace tnlang::cli {

namespace {

std::string user_name(uid_t user)
{
    const passwd* entry = getpwuid(user);
    const std::string number = "user " + std::to_string(user);
    return entry != nullptr ? number + " (" + entry->pw_name + ")" : number;
}

std::string group_name(gid_t group)
{
    const struct group* entry = getgrgid(group);
    const std::string number = "group " + std::to_string(group);
    return entry != nullptr ? number + " (" + entry->gr_name + ")" : number;
}

// Closes a descriptor on every way out.
struct Descriptor {
    int fd;
    explicit Descriptor(int f) : fd(f) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (fd >= 0)
            close(fd);
    }
};

// Who besides the owner may write to a file or folder.
struct Writers {
    std::vector<std::string> others; // "anyone", "user 65534 (nobody)", "group 100 (users)"
    bool group = false;              // the owning group
};

// The layout of the system.posix_acl_access attribute.
constexpr std::uint32_t acl_version = 2;
constexpr std::uint16_t acl_user_obj = 0x01, acl_user = 0x02, acl_group_obj = 0x04, acl_group = 0x08,
                        acl_mask = 0x10, acl_other = 0x20;
constexpr std::uint16_t acl_write = 0x02;
// Mirrors one 8-byte entry of the attribute, so the sizes and order of the fields must not change.
struct AclEntry {
    std::uint16_t tag;
    std::uint16_t perm;
    std::uint32_t id;
};

// The writers of the file open on fd (O_PATH will do) of status, from its
// mode bits and, where it has one, its access control list; or why they
// cannot be known.
std::optional<Writers> writers_of(int fd, const struct stat& status, uid_t caller, std::string& why)
{
    Writers writers;
    // getxattr takes a path, and the /proc link leads to the open file itself even when its name
    // now belongs to another; fgetxattr would fail on an O_PATH descriptor.
    const std::string path = "/proc/self/fd/" + std::to_string(fd);
    std::string acl(256, '\0');
    ssize_t size;
    while ((size = getxattr(path.c_str(), "system.posix_acl_access", acl.data(), acl.size())) < 0 &&
           errno == ERANGE)
        acl.resize(acl.size() * 4);
    // ENODATA means that no list is set and ENOTSUP that the file system has none; in both cases
    // the mode bits decide below. Other errors leave the writers unknown, which the callers turn
    // into a refusal.
    if (size < 0 && errno != ENODATA && errno != ENOTSUP) {
        why = std::string("its access control list cannot be read: ") + std::strerror(errno);
        return std::nullopt;
    }
    if (size < 0 || S_ISLNK(status.st_mode)) {
        if ((status.st_mode & S_IWOTH) != 0)
            writers.others.push_back("anyone");
        writers.group = (status.st_mode & S_IWGRP) != 0;
        return writers;
    }
    std::uint32_t version = 0;
    if (size >= 4)
        std::memcpy(&version, acl.data(), sizeof version);
    if (size < 4 || version != acl_version || (static_cast<std::size_t>(size) - 4) % sizeof(AclEntry) != 0) {
        why = "its access control list is of a form this tnlang does not know";
        return std::nullopt;
    }
    // Four bytes of version come before the entries: 44 bytes hold (44 - 4) / 8 = 5 of them.
    const std::size_t count = (static_cast<std::size_t>(size) - 4) / sizeof(AclEntry);
    std::vector<AclEntry> entries(count);
    std::memcpy(entries.data(), acl.data() + 4, count * sizeof(AclEntry));
    // Without a mask entry nothing may be limited, so all three bits start set. With one, a named
    // user's perm 6 under mask 4 has no write bit left (4 & 2 = 0) and does not count as a writer.
    std::uint16_t mask = 0x07;
    for (const auto& entry : entries)
        if (entry.tag == acl_mask)
            mask = entry.perm;
    // The mask caps named users, named groups and the owning group, but not the owner or others.
    // Entries for the caller and root are passed over, as module_trust accepts both as owners. An
    // unknown tag gives up rather than miss a writer.
    for (const auto& entry : entries) {
        const bool writes = (entry.perm & acl_write) != 0;
        const bool through_mask = writes && (mask & acl_write) != 0;
        if (entry.tag == acl_other && writes)
            writers.others.push_back("anyone");
        else if (entry.tag == acl_group_obj && through_mask)
            writers.group = true;
        else if (entry.tag == acl_user && through_mask && entry.id != caller && entry.id != 0)
            writers.others.push_back(user_name(entry.id));
        else if (entry.tag == acl_group && through_mask)
            writers.others.push_back(group_name(entry.id));
        else if (entry.tag != acl_user_obj && entry.tag != acl_mask && entry.tag != acl_user &&
                 entry.tag != acl_group && entry.tag != acl_group_obj && entry.tag != acl_other) {
            why = "its access control list is of a form this tnlang does not know";
            return std::nullopt;
        }
    }
    return writers;
}

std::string joined(const std::vector<std::string>& names)
{
    std::string all;
    for (const auto& name : names)
        all += (all.empty() ? "" : ", ") + name;
    return all;
}

// The whole text of the symbolic link name in the folder open on folder.
std::optional<std::string> link_text(int folder, const std::string& name)
{
    std::string text(256, '\0');
    for (;;) {
        const ssize_t length = readlinkat(folder, name.c_str(), text.data(), text.size());
        if (length < 0)
            return std::nullopt;
        // readlinkat cuts a long target without an error, so a full buffer may hold only a part; a
        // length below the size proves it whole.
        if (static_cast<std::size_t>(length) < text.size()) {
            text.resize(static_cast<std::size_t>(length));
            return text;
        }
        text.resize(text.size() * 2);
    }
}

// The name of the folder above the one named name, for messages.
std::string parent_name(const std::string& name)
{
    // Dot names have nothing to cut off and grow instead: "." gives "..", then "../..". Others
    // lose their last part: "/usr/lib" gives "/usr", and "/usr" gives the empty string that stands
    // for the root.
    if (name == ".")
        return "..";
    if (name == ".." || (name.size() > 3 && name.compare(name.size() - 3, 3, "/..") == 0))
        return name + "/..";
    const std::size_t slash = name.rfind('/');
    return slash == std::string::npos ? "." : name.substr(0, slash);
}

std::string shown(const std::string& name)
{
    return name.empty() ? "/" : name;
}

// The current folder's name, or "." where it is too long to be named.
std::string current_folder_name()
{
    const std::unique_ptr<char, void (*)(void*)> name(getcwd(nullptr, 0), std::free);
    // The root becomes the empty string, so that adding "/" and a part gives "/lib" and not
    // "//lib".
    return name != nullptr && name.get()[0] == '/' && std::strcmp(name.get(), "/") != 0 ? name.get()
           : name != nullptr && std::strcmp(name.get(), "/") == 0                   ? ""
                                                                                    : ".";
}

class FolderWalk {
public:
    FolderWalk(uid_t caller, Trust& trust) : caller_(caller), trust_(trust) {}

    // Checks the folder open on folder, named name, and each above it.
    void check_and_above(int folder, std::string name)
    {
        Descriptor at(openat(folder, ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
        for (;;) {
            struct stat status;
            if (at.fd < 0 || fstat(at.fd, &status) != 0)
                return refuse_unexamined(name);
            // A folder seen before had the folders above it examined in that same climb, so this
            // one can stop. Device and inode identify it, whatever name led to it.
            if (!seen_.insert({status.st_dev, status.st_ino}).second)
                return;
            std::string why;
            const auto writers = writers_of(at.fd, status, caller_, why);
            if (!writers) {
                trust_.refusal = "stands in " + shown(name) + ", which cannot be examined: " + why;
                return;
            }
            // With the sticky bit only a file's owner, the folder's owner or root may rename or
            // remove it, so mode 1777 passes and 0777 is refused.
            if (!writers->others.empty() && (status.st_mode & S_ISVTX) == 0) {
                trust_.refusal = writers->others == std::vector<std::string>{"anyone"}
                                     ? "stands in " + shown(name) +
                                           ", which is world-writable without the sticky bit: anyone may "
                                           "replace the module (chmod o-w or +t)"
                                     : "stands in " + shown(name) + ", which " + joined(writers->others) +
                                           " may write to without the sticky bit: they may replace the "
                                           "module (chmod o-w or +t, setfacl -x)";
                return;
            }
            Descriptor above(openat(at.fd, "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
            struct stat above_status;
            if (above.fd < 0 || fstat(above.fd, &above_status) != 0)
                return refuse_unexamined(parent_name(name));
            // At the root ".." leads back to the root itself, so equal device and inode end the
            // climb.
            if (above_status.st_dev == status.st_dev && above_status.st_ino == status.st_ino)
                return; // the root
            // After the swap, above holds the lower folder and closes it at the end of this turn.
            std::swap(at.fd, above.fd);
            name = parent_name(name);
        }
    }

    void refuse_unexamined(const std::string& name)
    {
        trust_.refusal = "stands in " + shown(name) + ", which cannot be examined: " + std::strerror(errno);
    }

private:
    uid_t caller_;
    Trust& trust_;
    std::set<std::pair<dev_t, ino_t>> seen_;
};

void split_into(std::deque<std::string>& parts, const std::string& path)
{
    std::deque<std::string> front;
    std::size_t start = 0;
    // The bound includes path.size(), so the text after a final slash counts: "a//b/" gives "a",
    // "", "b", "". walk skips the empty parts.
    while (start <= path.size()) {
        const std::size_t slash = std::min(path.find('/', start), path.size());
        front.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    // Put ahead of what still waits: with "m.so" left, a link to "v2/lib" makes the list "v2",
    // "lib", "m.so".
    parts.insert(parts.begin(), front.begin(), front.end());
}

// Follows given from the current folder name by name, as the kernel does,
// checking each folder a name is looked up in.
void walk(const std::string& given, const struct stat& file, FolderWalk& folders, Trust& trust)
{
    const bool absolute = !given.empty() && given.front() == '/';
    auto folder = std::make_unique<Descriptor>(open(absolute ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    std::string name = absolute ? "" : current_folder_name();
    std::deque<std::string> parts;
    split_into(parts, given);
    int links = 0;
    while (!parts.empty() && !trust.refusal) {
        const std::string part = parts.front();
        parts.pop_front();
        if (part.empty() || part == ".")
            continue;
        if (folder->fd < 0)
            return folders.refuse_unexamined(name);
        folders.check_and_above(folder->fd, name);
        if (trust.refusal)
            return;
        // Opens the real parent, since after a link the folder above may differ from the one the
        // typed path suggests.
        if (part == "..") {
            folder = std::make_unique<Descriptor>(openat(folder->fd, "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
            name = parent_name(name);
            continue;
        }
        struct stat status;
        const std::string next = name + "/" + part;
        if (fstatat(folder->fd, part.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
            return folders.refuse_unexamined(next);
        if (S_ISLNK(status.st_mode)) {
            const auto text = link_text(folder->fd, part);
            // The count spans the whole walk, so links that lead in a circle end at the 41st.
            if (!text || ++links > 40)
                return folders.refuse_unexamined(next);
            split_into(parts, *text);
            // A relative target goes on from the folder that holds the link, which is still open;
            // an absolute one starts again at the root.
            if (!text->empty() && text->front() == '/') {
                folder = std::make_unique<Descriptor>(open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
                name = "";
            }
            continue;
        }
        // With only empty or "." parts left, this name is the module. Its device and inode must
        // match the file already opened, or the path just checked leads to another file than the
        // one to be loaded.
        if (parts.empty() || std::all_of(parts.begin(), parts.end(), [](const std::string& p) { return p.empty() || p == "."; })) {
            if (status.st_dev != file.st_dev || status.st_ino != file.st_ino)
                trust.refusal = "changed while it was checked: load it again";
            return;
        }
        // O_NOFOLLOW keeps a link put here since fstatat from being followed without a check of
        // the folders it leads through.
        folder = std::make_unique<Descriptor>(
            openat(folder->fd, part.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        name = next;
    }
}

} // namespace

Trust module_trust(int fd, const std::string& given, uid_t caller)
{
    Trust trust;
    struct stat status;
    if (fstat(fd, &status) != 0) {
        trust.refusal = std::string("cannot be examined: ") + std::strerror(errno);
        return trust;
    }
    std::string why;
    const auto writers = writers_of(fd, status, caller, why);
    if (!writers) {
        trust.refusal = "cannot be examined: " + why;
        return trust;
    }
    if (writers->others == std::vector<std::string>{"anyone"}) {
        trust.refusal = "is world-writable: anyone may change the code it would run (chmod o-w)";
        return trust;
    }
    if (!writers->others.empty()) {
        trust.refusal = "is writable by " + joined(writers->others) +
                        " through its access control list: they may change the code it would run "
                        "(setfacl -x)";
        return trust;
    }
    if (status.st_uid != 0 && status.st_uid != caller) {
        trust.refusal = "belongs to " + user_name(status.st_uid) +
                        ", who is neither root nor you: only a module of yours or of root is loaded";
        return trust;
    }
    // Both write into trust by reference, so a refusal found on the way is seen below; the group
    // warning is added only when nothing was refused.
    FolderWalk folders(caller, trust);
    walk(given, status, folders, trust);
    if (!trust.refusal && writers->group)
        trust.warnings.push_back("is group-writable: its group may change the code it runs");
    return trust;
}

} // namespace tnlang::cli
