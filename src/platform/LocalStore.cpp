/*
 * Loads and saves key-value records as JSON files. open() finds the folder, reads the file and has
 * StoreText check it, which ends in a filled store, an empty one with the bad file renamed, or a
 * blocked one that flush() refuses to write. From then on a value lives either as a tree in _data
 * or as text in _texts, with a key in one of the two; readers turn texts into trees, and flush()
 * joins both. Flushing, renaming a bad file and clearing leftovers all ask mayWrite() first.
 */
#include "platform/LocalStore.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <system_error>

#include "platform/Debug.h"
#include "platform/StoreReader.h"

namespace fs = std::filesystem;

namespace platform {

namespace {

std::string errnoText(int err) { return std::strerror(err); }

// An unset variable and an empty one look the same to the callers.
std::string envOrEmpty(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

void report(const std::string& name, const std::string& what) { debugLine("store " + name + ": " + what); }

// One check for the whole process, made on first use, so setWriteCheck() does not depend on the
// order in which statics are built.
LocalStore::WriteCheck& writeCheck() {
    static LocalStore::WriteCheck check;
    return check;
}

// A path from the environment counts only when it is absolute.
fs::path absoluteOrEmpty(const std::string& value) {
    fs::path path(value);
    return path.is_absolute() ? path : fs::path();
}

// The account's home as the system records it, for a game started without HOME.
fs::path accountHome() {
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf() gives -1 when the system names no size; 16384 bytes serve then.
    std::string buf(size > 0 ? static_cast<std::size_t>(size) : 16384u, '\0');
    struct passwd pw {};
    struct passwd* found = nullptr;
    // An account without an entry returns 0 but leaves found null, so both are tested. pw_dir
    // points into buf and is copied into a path before buf goes.
    if (::getpwuid_r(::geteuid(), &pw, buf.data(), buf.size(), &found) != 0 || !found || !found->pw_dir) return {};
    return absoluteOrEmpty(found->pw_dir);
}

// Reads the whole file. ENOENT is not an error: the store is new. Never
// blocks: a FIFO or a device at the path is no store.
enum class ReadResult { Ok, Missing, Failed, NotAFile, TooLarge };
ReadResult readAll(const fs::path& path, std::string& out, int& err) {
    // O_NONBLOCK lets the open of a FIFO return without waiting for a writer, and O_NOCTTY keeps a
    // terminal found here from becoming the game's own.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        err = errno;
        return err == ENOENT ? ReadResult::Missing : ReadResult::Failed;
    }
    // Asked of the open descriptor and not of the path, so the file that is checked is the file
    // that is read.
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        err = errno;
        ::close(fd);
        return ReadResult::Failed;
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return ReadResult::NotAFile;
    }
    if (static_cast<std::uintmax_t>(st.st_size) > LocalStore::MAX_BYTES) {
        ::close(fd);
        return ReadResult::TooLarge;
    }
    out.clear();
    char buf[64 * 1024];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            err = errno;
            ::close(fd);
            return ReadResult::Failed;
        }
        if (n == 0) break;
        out.append(buf, static_cast<std::size_t>(n));
        // The file can grow after fstat(), so the limit is tested again as the bytes arrive; out
        // passes it by one buffer (64 KiB) at most.
        if (out.size() > LocalStore::MAX_BYTES) {
            ::close(fd);
            return ReadResult::TooLarge;
        }
    }
    ::close(fd);
    return ReadResult::Ok;
}

// Where writes to the path go: the path itself, or the file a link there names.
fs::path writeTarget(const fs::path& path) {
    // A rename onto a link would replace the link itself, so the file it names is worked out here.
    // One step is followed: /d/a.json linking to saves/a.json gives /d/saves/a.json. A missing
    // file gives the path unchanged.
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(path, ec))) return path;
    fs::path target = fs::read_symlink(path, ec);
    if (ec) return path;
    if (target.is_relative()) target = path.parent_path() / target;
    return target;
}

bool writeAll(int fd, const std::string& bytes, int& err) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    // write() may take fewer bytes than asked, so the loop goes on from where it stopped; a signal
    // before the first byte (EINTR) is just tried again.
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            err = errno;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// "20240131-235959" in UTC; the aside name only has to be unique and sortable.
std::string timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

// Renames a file we cannot use out of the way; an earlier aside file is never
// overwritten. False when it is still where it was.
bool setAside(const std::string& name, const fs::path& path, const std::string& why) {
    if (std::string cannot; !LocalStore::mayWrite(cannot)) {
        report(name, why + "; left where it is: " + cannot);
        return false;
    }
    std::string base = path.string() + ".damaged-" + timestamp();
    std::string aside = base;
    // A name is free only when access() fails with ENOENT; any other error counts as taken. The
    // names tried are the base, then base-2, base-3 and so on up to base-1000.
    for (int n = 2; ::access(aside.c_str(), F_OK) == 0 || errno != ENOENT; ++n) {
        if (n > 1000) {
            report(name, why + "; could not find a free name to set " + path.string() + " aside");
            return false;
        }
        aside = base + "-" + std::to_string(n);
    }
    // The new name is in the same folder, so this moves no bytes and the content stays as it was
    // found.
    if (::rename(path.c_str(), aside.c_str()) != 0) {
        report(name, why + "; could not set " + path.string() + " aside: " + errnoText(errno));
        return false;
    }
    report(name, why + "; set aside as " + aside + ", starting empty");
    return true;
}

// Looks at the entry itself, so a link whose file is gone still counts as there.
bool stillThere(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

// A rename is a change to the folder, which syncing the file does not cover; the folder needs an
// fsync of its own.
bool syncFolder(const fs::path& dir, int& err) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        err = errno;
        return false;
    }
    bool ok = ::fsync(fd) == 0;
    if (!ok) err = errno;
    ::close(fd);
    return ok;
}

}  // namespace

fs::path LocalStore::dataDir() {
    std::string dir = envOrEmpty("ORVENNE_DATA_DIR");
    if (!dir.empty()) return dir;
    // Relative ones are ignored, as the XDG rules ask.
    fs::path xdg = absoluteOrEmpty(envOrEmpty("XDG_DATA_HOME"));
    if (!xdg.empty()) return xdg / "orvenne";
    fs::path home = absoluteOrEmpty(envOrEmpty("HOME"));
    if (home.empty()) home = accountHome();
    if (home.empty()) return {};
    return home / ".local" / "share" / "orvenne";
}

std::string LocalStore::dataDirNote() {
    // These tests mirror the ones in dataDir() and must change with them: if one of the three
    // variables decides the folder, there is nothing to tell.
    if (!envOrEmpty("ORVENNE_DATA_DIR").empty() || !absoluteOrEmpty(envOrEmpty("XDG_DATA_HOME")).empty() ||
        !absoluteOrEmpty(envOrEmpty("HOME")).empty())
        return "";
    const fs::path dir = dataDir();
    if (dir.empty()) return "HOME is not set and the account has no home folder: nothing will be saved";
    return "HOME is not set: the games are saved in " + dir.string();
}

void LocalStore::setWriteCheck(WriteCheck check) { writeCheck() = std::move(check); }

bool LocalStore::mayWrite(std::string& why) {
    if (dataDir().empty()) {
        why = "there is no folder to save in (no HOME)";
        return false;
    }
    return !writeCheck() || writeCheck()(why);
}

LocalStore::LocalStore(std::string name, fs::path path) : _name(std::move(name)), _path(std::move(path)) {}

std::unique_ptr<LocalStore> LocalStore::open(const std::string& name) {
    std::unique_ptr<LocalStore> store;
    try {
        fs::path dir = dataDir();
        if (dir.empty()) {
            // Never a file relative to wherever the game was started.
            report(name, "there is no folder to save in (no HOME); nothing is read or written");
            // The store then works in memory, and flush() is refused by mayWrite() as long as
            // dataDir() stays empty.
            return std::unique_ptr<LocalStore>(new LocalStore(name, fs::path()));
        }
        store.reset(new LocalStore(name, dir / (name + ".json")));
        std::error_code ec;
        std::string why;
        // Without leave to write, the folder is not made and the leftover is not removed, but the
        // file is still read.
        const bool writable = mayWrite(why);
        if (writable) fs::create_directories(dir, ec);
        if (ec) report(name, "could not create " + dir.string() + ": " + ec.message());

        // Settled before reading, because setAsideOrBlock() renames the target and not the link
        // that leads to it.
        store->_target = writeTarget(store->_path);
        const fs::path& file = store->_target;
        // A temporary file left by a flush that never finished is of no use.
        fs::path tmp = file.string() + ".tmp";
        if (writable && fs::is_regular_file(fs::symlink_status(tmp, ec))) fs::remove(tmp, ec);

        std::string text;
        int err = 0;
        switch (readAll(store->_path, text, err)) {
            // A new store: empty, not damaged and free to be written.
            case ReadResult::Missing:
                break;
            case ReadResult::Failed:
                // It may be a good game that this run cannot see: left alone.
                store->_blocked = store->_damaged = true;
                report(name, "could not read " + store->_path.string() + ": " + errnoText(err) +
                                 "; left where it is, and not written over");
                break;
            case ReadResult::NotAFile:
                store->_blocked = store->_damaged = true;
                report(name, store->_path.string() + " is not a plain file; left where it is, and not written over");
                break;
            case ReadResult::TooLarge:
                store->_damaged = true;
                store->setAsideOrBlock(store->_path.string() + " is larger than any saved game");
                break;
            case ReadResult::Ok: {
                StoreText parsed = StoreText::parse(text, MAX_DEPTH);
                // Taken as damaged until a record is found: the refusals below leave the flag set,
                // and the last branch alone clears it.
                store->_damaged = true;
                const std::string& path = store->_path.string();
                if (parsed.problem == StoreText::Problem::TooDeep)
                    store->setAsideOrBlock(path + " is nested deeper than any saved game");
                else if (parsed.problem == StoreText::Problem::DuplicateKey)
                    store->setAsideOrBlock(path + " holds the key \"" + parsed.key + "\" twice");
                else if (parsed.problem != StoreText::Problem::None)
                    store->setAsideOrBlock(path + " is not valid JSON");
                else if (!parsed.value.is_object())
                    store->setAsideOrBlock(path + " does not hold a record");
                else {
                    store->_data = std::move(parsed.value);
                    store->_damaged = false;
                }
                break;
            }
        }
        // Damage that could not be set aside stays where it is, never written over.
        if (store->_damaged && !store->_blocked && stillThere(file)) store->_blocked = true;
    } catch (const std::exception& e) {
        report(name, std::string("could not open: ") + e.what());
        if (store) store->_data = nlohmann::json::object();
    } catch (...) {
        report(name, "could not open");
        if (store) store->_data = nlohmann::json::object();
    }
    if (!store) {
        // Only an allocation failure gets here; a store that cannot flush
        // is still better than none.
        store.reset(new LocalStore(name, fs::path(name + ".json")));
    }
    return store;
}

std::string JsonText::of(const nlohmann::json& value) {
    // -1 means no line breaks or indentation, and false leaves non-ASCII characters unescaped. The
    // default handler would throw on bad UTF-8; this one puts the replacement character there.
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void JsonText::add(const std::string& key, std::string text) {
    Piece& piece = _members[key];
    piece.owned = std::move(text);
    // text() prefers the kept pointer, so it must be cleared or an earlier addKept() for this key
    // would win.
    piece.kept = nullptr;
}

void JsonText::addKept(const std::string& key, const std::string& text) {
    Piece& piece = _members[key];
    piece.owned.clear();
    piece.kept = &text;
}

void JsonText::addMembers(const nlohmann::json& object) {
    for (auto it = object.begin(); it != object.end(); ++it) add(it.key(), of(it.value()));
}

std::string JsonText::str() const {
    std::size_t size = 2;
    // The 2 is for the braces and the 4 for two quotes, a colon and a comma. {"a":1,"b":2} is
    // counted as 2 + 6 + 6 = 14 for its 13 characters. Escapes in keys are not counted, hence the
    // spare eighth below.
    for (const auto& [key, piece] : _members) size += key.size() + piece.text().size() + 4;
    std::string out;
    out.reserve(size + size / 8);
    out += '{';
    bool first = true;
    // The map walks its keys in the same order as the default nlohmann::json object, which is what
    // makes the joined text match a dump.
    for (const auto& [key, piece] : _members) {
        if (!first) out += ',';
        first = false;
        // The key escaped as the dump escapes it.
        out += of(key);
        out += ':';
        out += piece.text();
    }
    out += '}';
    return out;
}

// Turns all the texts into trees at once, whichever key was asked for. Each must be valid JSON, as
// parse() throws on anything else. It can run from const readers because both members are mutable.
void LocalStore::parseTexts() const {
    for (auto& [key, text] : _texts) _data[key] = nlohmann::json::parse(text);
    _texts.clear();
}

const nlohmann::json& LocalStore::data() const {
    parseTexts();
    return _data;
}

// Looks in both places without parsing anything.
bool LocalStore::has(const std::string& key) const { return _data.contains(key) || _texts.count(key) != 0; }

// The pointer leads into _data: remove(), clear() or a setText() for the same key ends its life,
// and set() changes the value it shows.
const nlohmann::json* LocalStore::get(const std::string& key) const {
    if (_texts.count(key) != 0) parseTexts();
    auto it = _data.find(key);
    return it == _data.end() ? nullptr : &*it;
}

void LocalStore::set(const std::string& key, nlohmann::json value) {
    // A text left here would win over the new value, since both parseTexts() and flush() lay the
    // texts over the trees.
    _texts.erase(key);
    _data[key] = std::move(value);
}

void LocalStore::setText(const std::string& key, std::string text) {
    _data.erase(key);
    _texts[key] = std::move(text);
}

void LocalStore::remove(const std::string& key) {
    _data.erase(key);
    _texts.erase(key);
}

void LocalStore::clear() {
    _data = nlohmann::json::object();
    _texts.clear();
}

void LocalStore::moveAside(const std::string& why) {
    std::error_code ec;
    // With no file there, nothing is renamed and the store is emptied without being marked
    // damaged.
    if (fs::exists(_target, ec)) setAsideOrBlock(why);
    clear();
    if (stillThere(_target)) _blocked = true;
}

void LocalStore::setAsideOrBlock(const std::string& why) {
    _damaged = true;
    // Once the file is renamed its place is free, so a later flush() may write a new one there.
    if (platform::setAside(_name, _target.empty() ? _path : _target, why)) return;
    // A damaged file the player is told of is never written over in place.
    _blocked = true;
    report(_name, _path.string() + " is left where it is, and this run saves nothing over it");
}

bool LocalStore::flush(bool sync) {
    // A write past a file-size limit must fail as an error, not kill the game.
    static const bool sizeSignalIgnored = [] {
        std::signal(SIGXFSZ, SIG_IGN);
        return true;
    }();
    (void)sizeSignalIgnored;
    if (_blocked) {
        report(_name, "not written: " + _path.string() + " is there but could not be used, and is left as it is");
        return false;
    }
    const fs::path& file = _target.empty() ? _path : _target;
    if (std::string why; !mayWrite(why)) {
        report(_name, "not written: " + why + (file.empty() ? "" : "; " + file.string() + " left as it was"));
        return false;
    }
    const fs::path dir = file.parent_path();
    const std::string tmp = file.string() + ".tmp";
    std::string bytes;
    // The whole text is built before any file is touched, so running out of memory here costs
    // nothing on disk.
    try {
        // Replace rather than throw on a string that is not UTF-8.
        if (_texts.empty()) {
            bytes = JsonText::of(_data);
        } else {
            JsonText text;
            text.addMembers(_data);
            // Only pointers to the texts are handed over; _texts must stay unchanged until str()
            // has run.
            for (const auto& [key, value] : _texts) text.addKept(key, value);
            bytes = text.str();
        }
        std::error_code ec;
        // An error here is not reported on its own: if the folder is missing, the open below fails
        // and says so.
        if (!dir.empty()) fs::create_directories(dir, ec);
    } catch (const std::exception& e) {
        report(_name, std::string("could not write: ") + e.what());
        return false;
    }

    // The temporary file is made new: a stale plain one goes, anything else
    // there (a link, a folder) is never written through.
    struct stat st {};
    if (::lstat(tmp.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) {
            report(_name, "could not write: " + tmp + " is in the way and is not a plain file; " + file.string() +
                              " left as it was");
            return false;
        }
        ::unlink(tmp.c_str());
    }
    // O_EXCL makes the open fail if something has appeared at the name since it was cleared,
    // instead of writing into it.
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        report(_name, "could not write " + tmp + ": " + errnoText(errno) + "; " + file.string() + " left as it was");
        return false;
    }
    // The error number is passed by value, taken before close() and unlink() can change errno.
    auto fail = [&](const std::string& what, int err) {
        if (fd >= 0) ::close(fd);
        ::unlink(tmp.c_str());
        report(_name, what + " " + tmp + ": " + errnoText(err) + "; " + file.string() + " left as it was");
        return false;
    };
    int err = 0;
    if (!writeAll(fd, bytes, err)) return fail("could not write", err);
    // Must come before the rename: otherwise a power loss could leave the store's name on a file
    // whose bytes never reached the disk.
    if (sync && ::fsync(fd) != 0) return fail("could not sync", errno);
    int closed = ::close(fd);
    // Marks the descriptor as gone, so that fail() does not close it a second time, when the
    // number might belong to another file.
    fd = -1;
    if (closed != 0) return fail("could not write", errno);
    // The first step that touches the old store. Both names are in one folder, so the swap happens
    // in one go and a reader sees the old file or the new one.
    if (::rename(tmp.c_str(), file.c_str()) != 0) return fail("could not rename", errno);

    // The new file is in place; a folder that will not sync only weakens the
    // guarantee against power loss, so it is reported but the flush stands.
    if (sync && !syncFolder(dir.empty() ? fs::path(".") : dir, err))
        report(_name, "could not sync the folder " + dir.string() + ": " + errnoText(err));
    return true;
}

}  // namespace platform
