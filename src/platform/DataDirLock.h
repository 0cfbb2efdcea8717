#pragma once
// One game at a time on a data folder: the game holds this lock while it
// runs, so two games never write (or clean up) each other's store files.
#include <filesystem>
#include <memory>
#include <string>

namespace platform {

class DataDirLock {
public:
    struct Attempt {
        std::unique_ptr<DataDirLock> lock;
        // No lock because another game holds it; otherwise, without a lock,
        // the folder or its lock file could not be made or used.
        bool heldByAnother = false;
        // A lock file that could be locked in a folder that cannot be written
        // to: held all the same, so that a second game is still refused.
        std::unique_ptr<DataDirLock> readOnlyHold;
        // Why there is no lock, naming the path and what it is.
        std::string why;
    };
    // The lock on the folder, made if needed.
    static Attempt acquire(const std::filesystem::path& dir);

    // Asked before each write: whether this game still holds the folder. A
    // lock file gone with its folder is made and taken again; false, with
    // `why`, when it cannot be (another game took the folder meanwhile).
    bool keep(std::string& why);

    ~DataDirLock();
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;

    static constexpr const char* FILE_NAME = "orvenne.lock";

private:
    DataDirLock(std::filesystem::path dir, int fd) : _dir(std::move(dir)), _fd(fd) {}
    std::filesystem::path _dir;
    int _fd;
};

}  // namespace platform
