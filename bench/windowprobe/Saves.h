#pragma once
// The save file seen from outside: when its temporary file is made and when
// it is renamed into place (inotify), and the least those bytes cost to
// write the same way (write, sync, rename) from a program that does nothing else.
#include <cstdint>
#include <string>

namespace probe {

class SaveWatch {
public:
    // Watches dir for name and name + ".tmp".
    SaveWatch(const std::string& dir, const std::string& name);
    ~SaveWatch();
    SaveWatch(const SaveWatch&) = delete;
    SaveWatch& operator=(const SaveWatch&) = delete;

    int fd() const { return _fd; }
    // Forgets what was seen; reads what is pending first.
    void arm();
    // Reads what is pending; true once the file was renamed into place since arm().
    bool renamed();
    std::int64_t createdNs() const { return _createdNs; }
    std::int64_t renamedNs() const { return _renamedNs; }
    std::string path() const { return _dir + "/" + _name; }

private:
    void read();
    std::string _dir, _name;
    int _fd = -1;
    std::int64_t _createdNs = 0, _renamedNs = 0;
};

struct Cost {
    std::int64_t wallNs = 0;
    std::int64_t cpuNs = 0;
};

// Writes bytes to dir/raw.json through a temporary file, synced, renamed.
Cost rawSave(const std::string& dir, const std::string& bytes);

std::string readFile(const std::string& path);

}  // namespace probe
