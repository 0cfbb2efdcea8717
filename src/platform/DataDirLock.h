#pragma once
// One game at a time on a data folder: the game holds this lock while it
// runs, so two games never write (or clean up) each other's store files.
#include <filesystem>
#include <memory>
#include <string>

namespace platform {

class DataDirLock {
public:
    // The lock on the folder (made if needed), or nullptr when another
    // process holds it or it cannot be taken; `why` then says which.
    static std::unique_ptr<DataDirLock> acquire(const std::filesystem::path& dir, std::string& why);
    ~DataDirLock();
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;

private:
    explicit DataDirLock(int fd) : _fd(fd) {}
    int _fd;
};

}  // namespace platform
