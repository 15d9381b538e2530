#include "catalog/io/output.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <iterator>

#include "catalog/io/file.hpp"

namespace tnlang::tools::catalog {

namespace {

std::string reason()
{
    return std::strerror(errno);
}

// Closes a descriptor on every way out.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int get() const { return fd_; }
    // Closes now, so that a failure to close can be reported.
    bool close()
    {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool write_all(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The whole text of the symbolic link at path, however long.
std::string link_text(const std::string& path, const std::string& output)
{
    std::string text(256, '\0');
    for (;;) {
        const ssize_t length = ::readlink(path.c_str(), text.data(), text.size());
        if (length < 0)
            throw FileError(output, "cannot be written: " + reason());
        if (static_cast<std::size_t>(length) < text.size()) {
            text.resize(static_cast<std::size_t>(length));
            return text;
        }
        text.resize(text.size() * 2);
    }
}

// path with each symbolic link that its last part names followed, so that
// the file replaced is the one the link leads to, in that file's folder.
std::string followed(const std::string& path)
{
    std::string at = path;
    for (int links = 0;; ++links) {
        struct stat status;
        if (::lstat(at.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
            return at;
        if (links == 40) {
            errno = ELOOP;
            throw FileError(path, "cannot be written: " + reason());
        }
        std::string target = link_text(at, path);
        const std::size_t slash = at.rfind('/');
        if (target.front() != '/' && slash != std::string::npos)
            target = at.substr(0, slash + 1) + target;
        at = std::move(target);
    }
}

// The signals that stop a tool while it writes and that leave it the
// moment to remove its temporary file first.
constexpr int cleanup_signals[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGXFSZ};

// The temporary file that a signal handler must remove: only what the
// handler may touch, set while the signals are blocked.
struct PendingFile {
    volatile std::sig_atomic_t armed = 0;
    int folder = -1;
    char name[16] = {};
};
PendingFile pending;
struct sigaction saved_actions[std::size(cleanup_signals)];

extern "C" void remove_pending_file(int signal)
{
    if (pending.armed != 0)
        ::unlinkat(pending.folder, pending.name, 0);
    pending.armed = 0;
    for (std::size_t i = 0; i < std::size(cleanup_signals); ++i)
        if (cleanup_signals[i] == signal)
            ::sigaction(signal, &saved_actions[i], nullptr);
    // Delivered as soon as the handler returns, under the action restored.
    ::raise(signal);
}

// Blocks the cleanup signals for its life.
class SignalsBlocked {
public:
    SignalsBlocked()
    {
        sigset_t set;
        sigemptyset(&set);
        for (const int signal : cleanup_signals)
            sigaddset(&set, signal);
        ::sigprocmask(SIG_BLOCK, &set, &before_);
    }
    ~SignalsBlocked() { ::sigprocmask(SIG_SETMASK, &before_, nullptr); }
    SignalsBlocked(const SignalsBlocked&) = delete;
    SignalsBlocked& operator=(const SignalsBlocked&) = delete;

private:
    sigset_t before_;
};

// A new file in the folder open on folder.  Where the system allows, it
// has no name until it is complete (O_TMPFILE), so that even SIGKILL
// leaves nothing; else, and for the moment between its link and its
// rename, it has a short name of fixed length (".tnlang-" and six
// characters), so that any name the folder takes can be replaced.  A
// named file is removed unless it is renamed, also when a cleanup signal
// stops the process.
class TemporaryFile {
public:
    TemporaryFile(int folder, const std::string& output) : folder_(folder), output_(output)
    {
        const SignalsBlocked blocked;
        if (::access("/proc/self/fd", X_OK) == 0)
            fd_ = ::openat(folder_, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
        unnamed_ = fd_ >= 0;
        if (!unnamed_)
            fd_ = make_name([this](const char* name) {
                return ::openat(folder_, name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
            });
        if (fd_ < 0)
            throw FileError(output_, "cannot be written: " + reason());
        if (!unnamed_)
            arm();
        for (std::size_t i = 0; i < std::size(cleanup_signals); ++i) {
            ::sigaction(cleanup_signals[i], nullptr, &saved_actions[i]);
            // A signal the caller ignores stays ignored (nohup).
            if (saved_actions[i].sa_handler == SIG_IGN)
                continue;
            struct sigaction action {};
            action.sa_handler = remove_pending_file;
            sigemptyset(&action.sa_mask);
            ::sigaction(cleanup_signals[i], &action, nullptr);
        }
    }
    ~TemporaryFile()
    {
        const SignalsBlocked blocked;
        if (fd_ >= 0)
            ::close(fd_);
        if (pending.armed != 0)
            ::unlinkat(folder_, name_, 0);
        pending.armed = 0;
        for (std::size_t i = 0; i < std::size(cleanup_signals); ++i)
            if (saved_actions[i].sa_handler != SIG_IGN)
                ::sigaction(cleanup_signals[i], &saved_actions[i], nullptr);
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    int fd() const { return fd_; }
    // Closes the file and puts it in place of name; false, with errno, if
    // it cannot.
    bool put_in_place_of(const std::string& name)
    {
        const SignalsBlocked blocked;
        if (unnamed_) {
            const std::string self = "/proc/self/fd/" + std::to_string(fd_);
            if (make_name([&](const char* link) {
                    return ::linkat(AT_FDCWD, self.c_str(), folder_, link, AT_SYMLINK_FOLLOW);
                }) != 0)
                return false;
            arm();
        }
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0 || ::renameat(folder_, name_, folder_, name.c_str()) != 0)
            return false;
        pending.armed = 0;
        return true;
    }

private:
    // Tries make with fresh names until one is not taken; make's result.
    template <class Make>
    int make_name(Make make)
    {
        static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
        unsigned long seed = static_cast<unsigned long>(::getpid()) * 2654435761UL ^
                             static_cast<unsigned long>(std::time(nullptr)) ^
                             reinterpret_cast<unsigned long>(&seed);
        int made = -1;
        for (int tries = 0; tries < 100; ++tries) {
            std::strcpy(name_, ".tnlang-");
            for (int i = 8; i < 14; ++i) {
                seed = seed * 6364136223846793005UL + 1442695040888963407UL;
                name_[i] = letters[(seed >> 33) % (sizeof letters - 1)];
            }
            name_[14] = '\0';
            made = make(name_);
            if (made >= 0 || errno != EEXIST)
                break;
        }
        return made;
    }
    void arm()
    {
        pending.folder = folder_;
        std::memcpy(pending.name, name_, sizeof name_);
        pending.armed = 1;
    }

    int folder_;
    std::string output_;
    int fd_ = -1;
    bool unnamed_ = false;
    char name_[16] = {};
};

// A device or a named pipe, written as a shell redirection writes it.
void write_through(const std::string& path, std::string_view bytes)
{
    Descriptor out(::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
    if (out.get() < 0 || !write_all(out.get(), bytes) || !out.close())
        throw FileError(path, "cannot be written: " + reason());
}

bool same_file(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The permission bits the new file takes in place of the old one of
// status: the old file's, its owner and group kept where the caller may;
// a group that cannot be kept gets no group bits, so that no other group
// may read what the old one's could not.
mode_t keep_owner(int fd, const struct stat& status)
{
    mode_t mode = status.st_mode & 0777;
    if (::fchown(fd, status.st_uid, status.st_gid) != 0 && ::fchown(fd, static_cast<uid_t>(-1), status.st_gid) != 0)
        mode &= ~static_cast<mode_t>(0070);
    return mode;
}

} // namespace

void replace_file(const std::string& path, std::string_view bytes, const std::vector<std::string>& inputs)
{
    struct stat status;
    const bool exists = ::stat(path.c_str(), &status) == 0;
    if (!exists && errno != ENOENT)
        throw FileError(path, "cannot be written: " + reason());
    if (exists && (S_ISCHR(status.st_mode) || S_ISFIFO(status.st_mode))) {
        write_through(path, bytes);
        return;
    }
    if (exists && !S_ISREG(status.st_mode))
        throw FileError(path, std::string("is ") + file_kind(status.st_mode) + ", not a file");
    if (exists && (status.st_mode & S_IWUSR) == 0)
        throw FileError(path, "is read-only: its mode gives its owner no write permission (chmod u+w "
                              "to let it be replaced)");
    for (const auto& input : inputs) {
        struct stat read;
        if (exists && ::stat(input.c_str(), &read) == 0 && same_file(read, status))
            throw FileError(path, "is the same file as the input " + input +
                                  ": nothing written, give another output");
    }

    const std::string target = followed(path);
    const std::size_t slash = target.rfind('/');
    const std::string folder =
        slash == std::string::npos ? "." : slash == 0 ? "/" : target.substr(0, slash);
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    struct stat now;
    if (exists && (::stat(target.c_str(), &now) != 0 || !same_file(now, status)))
        throw FileError(path, "cannot be written: it changed while it was written");

    // Read access lets the folder be flushed; a folder without it still
    // takes the file.
    int folder_fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder_fd < 0 && errno == EACCES)
        folder_fd = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    const Descriptor parent(folder_fd);
    if (parent.get() < 0)
        throw FileError(path, "cannot be written: " + reason());

    TemporaryFile temporary(parent.get(), path);
    mode_t mode = 0;
    if (exists) {
        mode = keep_owner(temporary.fd(), status);
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    if (::fchmod(temporary.fd(), mode) != 0 || !write_all(temporary.fd(), bytes) ||
        ::fsync(temporary.fd()) != 0 || !temporary.put_in_place_of(name))
        throw FileError(path, "cannot be written: " + reason());
    // The rename is kept across a crash once the folder is on the disk too;
    // the new file is in place already, so a folder that cannot be flushed
    // is no failure of the write.
    ::fsync(parent.get());
}

} // namespace tnlang::tools::catalog
