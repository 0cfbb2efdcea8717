#include "platform/DataDirLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/Debug.h"

namespace fs = std::filesystem;

namespace platform {

namespace {

// What stands at a path that should be a folder or a lock file, for a report.
std::string whatIs(const fs::path& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return "missing";
    if (S_ISLNK(st.st_mode)) {
        std::error_code ec;
        const fs::path to = fs::read_symlink(path, ec);
        const std::string target = ec ? std::string("somewhere") : to.string();
        struct stat followed {};
        return ::stat(path.c_str(), &followed) == 0 ? "a link to " + target
                                                    : "a link to " + target + ", which does not exist";
    }
    if (S_ISDIR(st.st_mode)) return "a folder";
    if (S_ISREG(st.st_mode)) return "a file";
    return "neither a file nor a folder";
}

struct Opened {
    int fd = -1;
    bool heldByAnother = false;
    // Locked, but the folder takes no writes.
    int readOnlyFd = -1;
    std::string why;
};

// Locks a lock file opened for reading only: false when another game holds it.
bool lockedReadOnly(int fd, const fs::path& dir, Opened& out) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        out.readOnlyFd = fd;
        return true;
    }
    if (errno == EWOULDBLOCK) {
        out.heldByAnother = true;
        out.why = "another game is running on " + dir.string();
    }
    ::close(fd);
    return false;
}

// Makes the folder and opens and locks its lock file.
Opened openLocked(const fs::path& dir) {
    Opened out;
    std::error_code ec;
    fs::create_directories(dir, ec);
    struct stat folder {};
    if (::stat(dir.c_str(), &folder) != 0 || !S_ISDIR(folder.st_mode)) {
        const std::string what = whatIs(dir);
        out.why = what == "missing" ? "could not make the folder " + dir.string() + ": " +
                                          (ec ? ec.message() : std::string(std::strerror(errno)))
                                    : "the data folder " + dir.string() + " is " + what + ", not a folder";
        return out;
    }
    const fs::path path = dir / DataDirLock::FILE_NAME;
    struct stat st {};
    const bool there = ::lstat(path.c_str(), &st) == 0;
    if (there && !S_ISREG(st.st_mode)) {
        out.why = path.string() + " is " + whatIs(path) + ", not a lock file";
        return out;
    }
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        const int err = errno;
        out.why = (there ? "could not open " : "could not make ") + path.string() + ": " + std::strerror(err);
        // A lock file that only reads still keeps a second game out.
        fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd >= 0) lockedReadOnly(fd, dir, out);
        return out;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        ::close(fd);
        out.heldByAnother = err == EWOULDBLOCK;
        out.why = out.heldByAnother ? "another game is running on " + dir.string()
                                    : "could not lock " + path.string() + ": " + std::strerror(err);
        return out;
    }
    // A lock file that opens for writing in a folder that takes no new file
    // (the saves are written beside it, then renamed) is no use either.
    if (::access(dir.c_str(), W_OK) != 0) {
        out.why = "cannot write in " + dir.string() + ": " + std::strerror(errno);
        out.readOnlyFd = fd;
        return out;
    }
    out.fd = fd;
    return out;
}

}  // namespace

DataDirLock::Attempt DataDirLock::acquire(const fs::path& dir) {
    Opened opened = openLocked(dir);
    Attempt attempt;
    attempt.heldByAnother = opened.heldByAnother;
    attempt.why = std::move(opened.why);
    if (opened.fd >= 0) attempt.lock.reset(new DataDirLock(dir, opened.fd));
    if (opened.readOnlyFd >= 0) attempt.readOnlyHold.reset(new DataDirLock(dir, opened.readOnlyFd));
    return attempt;
}

bool DataDirLock::keep(std::string& why) {
    struct stat held {};
    struct stat there {};
    const fs::path path = _dir / FILE_NAME;
    if (::fstat(_fd, &held) == 0 && ::lstat(path.c_str(), &there) == 0 && held.st_dev == there.st_dev &&
        held.st_ino == there.st_ino)
        return true;
    // The lock file went (with its folder, most likely): a folder made again
    // without it would let a second game in.
    Opened opened = openLocked(_dir);
    if (opened.readOnlyFd >= 0) ::close(opened.readOnlyFd);
    if (opened.fd < 0) {
        why = opened.heldByAnother ? "the data folder " + _dir.string() +
                                         " was removed while the game ran, and another game now runs on it"
                                   : "the lock on " + _dir.string() + " was lost and " + opened.why;
        return false;
    }
    ::close(_fd);
    _fd = opened.fd;
    debugLine("the lock on " + _dir.string() + " was lost; taken again");
    return true;
}

DataDirLock::~DataDirLock() { ::close(_fd); }

}  // namespace platform
