/*
 * Times a program's save from outside and, for comparison, a raw write of given bytes. SaveWatch
 * drains a non-blocking inotify descriptor in read(), which arm() and renamed() call; its two
 * times therefore change only when the owner polls, and hold the first creation and first rename
 * since arm().
 */
#include "Saves.h"

#include <fcntl.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "Child.h"

namespace probe {

SaveWatch::SaveWatch(const std::string& dir, const std::string& name) : _dir(dir), _name(name) {
    _fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (_fd < 0 || inotify_add_watch(_fd, dir.c_str(), IN_CREATE | IN_MOVED_TO) < 0)
        throw std::runtime_error("cannot watch " + dir);
}

SaveWatch::~SaveWatch() { close(_fd); }

void SaveWatch::read() {
    alignas(inotify_event) char buf[8192];
    for (;;) {
        const ssize_t n = ::read(_fd, buf, sizeof buf);
        if (n <= 0) return;
        // One time serves the whole batch: it is when the events were read, not when they
        // happened, so a late poll gives a late time.
        const std::int64_t at = nowNs();
        for (ssize_t off = 0; off < n;) {
            const auto* e = reinterpret_cast<const inotify_event*>(buf + off);
            const std::string file = e->len ? e->name : "";
            if ((e->mask & IN_CREATE) && file == _name + ".tmp" && !_createdNs) _createdNs = at;
            if ((e->mask & IN_MOVED_TO) && file == _name && !_renamedNs) _renamedNs = at;
            // Events vary in size: the name's padded length follows the fixed header.
            off += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
        }
    }
}

void SaveWatch::arm() {
    // Drained before the reset, or a save already queued would count as the next one.
    read();
    _createdNs = _renamedNs = 0;
}

bool SaveWatch::renamed() {
    read();
    return _renamedNs != 0;
}

Cost rawSave(const std::string& dir, const std::string& bytes) {
    const std::string file = dir + "/raw.json";
    const std::string tmp = file + ".tmp";
    const std::int64_t wall0 = nowNs();
    const std::int64_t cpu0 = ownCpuNs();
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool ok = fd >= 0 && ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    ok = ok && ::fsync(fd) == 0;
    if (fd >= 0) ::close(fd);
    ok = ok && ::rename(tmp.c_str(), file.c_str()) == 0;
    // Braced values are evaluated left to right, so wall time ends before processor time; the
    // close is included in both.
    const Cost cost{nowNs() - wall0, ownCpuNs() - cpu0};
    if (!ok) throw std::runtime_error("cannot write " + file);
    return cost;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

}  // namespace probe
