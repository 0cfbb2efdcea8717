#include "platform/DataDirLock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "support/TempDataDir.h"

namespace fs = std::filesystem;
using platform::DataDirLock;

namespace {

// A second game on the same folder is refused while the first runs, and may
// start once the first has gone; another folder is another game.
TEST(DataDirLock, OneGameAtATimePerFolder) {
    testsupport::TempDataDir a{"orvenne-lock-a"};
    testsupport::TempDataDir b{"orvenne-lock-b"};
    auto first = DataDirLock::acquire(a.path);
    ASSERT_NE(first.lock, nullptr) << first.why;
    auto second = DataDirLock::acquire(a.path);
    EXPECT_EQ(second.lock, nullptr);
    EXPECT_TRUE(second.heldByAnother);
    EXPECT_NE(second.why.find("another game is running on"), std::string::npos) << second.why;
    EXPECT_NE(DataDirLock::acquire(b.path).lock, nullptr);
    first.lock.reset();
    auto again = DataDirLock::acquire(a.path);
    EXPECT_NE(again.lock, nullptr) << again.why;
}

// What stands in the way of a lock is told as what it is, never as a second
// game: the game then runs without saving instead of refusing to start.
TEST(DataDirLock, AFolderOrLockFileThatCannotBeUsedIsToldAsWhatItIs) {
    struct Case {
        const char* what;
        // Makes the odd thing; returns the folder to lock.
        std::function<fs::path(const fs::path& root)> make;
        const char* told;
    };
    const Case cases[] = {
        {"the lock file is a folder",
         [](const fs::path& root) {
             fs::create_directory(root / "orvenne.lock");
             return root;
         },
         "orvenne.lock is a folder, not a lock file"},
        {"the lock file is a link to a file",
         [](const fs::path& root) {
             std::ofstream(root / "elsewhere") << "";
             fs::create_symlink(root / "elsewhere", root / "orvenne.lock");
             return root;
         },
         "orvenne.lock is a link to "},
        {"the lock file is a link to nothing",
         [](const fs::path& root) {
             fs::create_symlink(root / "gone", root / "orvenne.lock");
             return root;
         },
         "/gone, which does not exist, not a lock file"},
        {"the lock file is a pipe",
         [](const fs::path& root) {
             ::mkfifo((root / "orvenne.lock").c_str(), 0644);
             return root;
         },
         "orvenne.lock is neither a file nor a folder"},
        {"the data folder is a link to nothing",
         [](const fs::path& root) {
             fs::create_directory_symlink(root / "gone", root / "data");
             return root / "data";
         },
         "/data is a link to "},
        {"the data folder is a file",
         [](const fs::path& root) {
             std::ofstream(root / "data") << "";
             return root / "data";
         },
         "/data is a file, not a folder"},
        {"the data folder would be under a file",
         [](const fs::path& root) {
             std::ofstream(root / "file") << "";
             return root / "file" / "data";
         },
         "could not make the folder "},
    };
    for (const Case& c : cases) {
        testsupport::TempDataDir root{"orvenne-lock-odd"};
        const fs::path dir = c.make(root.path);
        auto attempt = DataDirLock::acquire(dir);
        EXPECT_EQ(attempt.lock, nullptr) << c.what;
        EXPECT_FALSE(attempt.heldByAnother) << c.what;
        EXPECT_NE(attempt.why.find(c.told), std::string::npos) << c.what << ": " << attempt.why;
        EXPECT_EQ(attempt.why.find("another game"), std::string::npos) << c.what << ": " << attempt.why;
    }
}

// A folder this user cannot write to, with or without a lock file in it: no
// second game, but a lock file there is held all the same, so that a second
// game still is refused. The attempts run in a child as another user when the
// tests run as root, since root writes in any folder.
TEST(DataDirLock, AFolderThatCannotBeWrittenToIsNoSecondGame) {
    struct Case {
        bool lockFileThere;
        const char* told;
        const char* second;
    };
    for (const Case& c : {Case{false, "could not make ", "cannot"}, Case{true, "cannot write in ", "held"}}) {
        testsupport::TempDataDir dir{"orvenne-lock-ro"};
        if (c.lockFileThere) {
            std::ofstream(dir.path / "orvenne.lock") << "";
            fs::permissions(dir.path / "orvenne.lock", fs::perms::all);
        }
        // Read and search for everyone, writes for nobody but root.
        fs::permissions(dir.path, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                      fs::perms::others_read | fs::perms::others_exec);
        if (::geteuid() != 0) fs::permissions(dir.path, fs::perms::owner_write, fs::perm_options::remove);
        int out[2];
        ASSERT_EQ(::pipe(out), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(out[0]);
            if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(2);
            auto state = [](const DataDirLock::Attempt& a) -> std::string {
                return a.lock ? "taken" : a.heldByAnother ? "held" : "cannot";
            };
            auto attempt = DataDirLock::acquire(dir.path);
            const std::string said =
                state(attempt) + ": " + attempt.why + "; then " + state(DataDirLock::acquire(dir.path));
            (void)!::write(out[1], said.data(), said.size());
            ::_exit(0);
        }
        ::close(out[1]);
        std::string said;
        char buf[512];
        for (ssize_t n; (n = ::read(out[0], buf, sizeof buf)) > 0;) said.append(buf, static_cast<std::size_t>(n));
        ::close(out[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child could not become another user";
        EXPECT_EQ(said.rfind("cannot: ", 0), 0u) << said;
        EXPECT_NE(said.find(c.told), std::string::npos) << said;
        EXPECT_NE(said.find(std::string("; then ") + c.second), std::string::npos) << said;
    }
}

// The data folder removed under a running game: the lock is made again with
// it before the next write, so a second game is still refused; a second game
// that got in first keeps the folder, and this one may not write until it goes.
TEST(DataDirLock, ALockLostWithItsFolderIsTakenAgainOrRefused) {
    testsupport::TempDataDir dir{"orvenne-lock-lost"};
    auto first = DataDirLock::acquire(dir.path);
    ASSERT_NE(first.lock, nullptr) << first.why;
    std::string why;
    EXPECT_TRUE(first.lock->keep(why)) << why;

    fs::remove_all(dir.path);
    EXPECT_TRUE(first.lock->keep(why)) << why;
    EXPECT_TRUE(fs::is_regular_file(dir.path / "orvenne.lock"));
    EXPECT_TRUE(DataDirLock::acquire(dir.path).heldByAnother);

    fs::remove_all(dir.path);
    auto second = DataDirLock::acquire(dir.path);
    ASSERT_NE(second.lock, nullptr) << "the folder was gone with its lock: " << second.why;
    EXPECT_FALSE(first.lock->keep(why));
    EXPECT_NE(why.find("another game now runs on it"), std::string::npos) << why;
    second.lock.reset();
    EXPECT_TRUE(first.lock->keep(why)) << why;
    EXPECT_TRUE(DataDirLock::acquire(dir.path).heldByAnother);
}

}  // namespace
