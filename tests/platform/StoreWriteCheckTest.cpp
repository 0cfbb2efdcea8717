// The store under the game's hold on its data folder: nothing is written,
// set aside or cleaned up unless the hold allows it, and a hold lost with its
// folder is taken again before a write, never quietly gone.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "platform/DataDirLock.h"
#include "platform/Debug.h"
#include "platform/LocalStore.h"
#include "support/TempDataDir.h"

namespace fs = std::filesystem;
using platform::DataDirLock;
using platform::LocalStore;

namespace {

std::string readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class StoreWriteCheckTest : public ::testing::Test {
protected:
    ~StoreWriteCheckTest() override { LocalStore::setWriteCheck({}); }
    fs::path file() const { return dir.path / "pmor2sd1.json"; }
    void write(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }
    // As the game runs on a folder it cannot hold.
    void denyWrites() {
        LocalStore::setWriteCheck([](std::string& why) {
            why = "cannot write in the folder";
            return false;
        });
    }

    testsupport::TempDataDir dir{"orvenne-store-check"};
};

// Nothing can be written: a good save still reads, and every file there is
// left byte for byte: the save, a damaged one (not set aside), a leftover.
TEST_F(StoreWriteCheckTest, AFolderThatCannotBeWrittenIsOnlyRead) {
    write(file(), R"({"cfg_lan":"spanish","game_data":{"timerCounter":5}})");
    write(dir.path / "achievements.json", "{\"unlocked\": [");
    write(dir.path / "pmor2sd1.json.tmp", "half");
    denyWrites();

    auto store = LocalStore::open("pmor2sd1");
    EXPECT_EQ(*store->get("cfg_lan"), "spanish");
    store->set("cfg_lan", "english");
    EXPECT_FALSE(store->flush());
    EXPECT_TRUE(platform::DebugLog::instance().contains("cannot write in the folder")) << "the refusal says why";

    auto damaged = LocalStore::open("achievements");
    EXPECT_TRUE(damaged->damaged());
    EXPECT_TRUE(damaged->blocked()) << "a damaged file that could not be set aside is never written over";

    EXPECT_EQ(readBytes(file()), R"({"cfg_lan":"spanish","game_data":{"timerCounter":5}})");
    EXPECT_EQ(readBytes(dir.path / "achievements.json"), "{\"unlocked\": [");
    EXPECT_EQ(readBytes(dir.path / "pmor2sd1.json.tmp"), "half");
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir.path)) ++files;
    EXPECT_EQ(files, 3u) << "nothing was set aside or made";

    // The folder writable again: the damaged file stays where it is for this run.
    LocalStore::setWriteCheck({});
    damaged->set("unlocked", nlohmann::json::array());
    EXPECT_FALSE(damaged->flush());
    EXPECT_EQ(readBytes(dir.path / "achievements.json"), "{\"unlocked\": [");
}

// The data folder removed while the game runs: the next save makes it again
// with its lock, so a second game is still refused; when a second game got
// there first, the save is refused and the second game's file is untouched.
TEST_F(StoreWriteCheckTest, TheDataFolderRemovedUnderARunningGame) {
    auto held = DataDirLock::acquire(dir.path);
    ASSERT_NE(held.lock, nullptr) << held.why;
    LocalStore::setWriteCheck([lock = held.lock.get()](std::string& why) { return lock->keep(why); });
    auto store = LocalStore::open("pmor2sd1");
    store->set("cfg_lan", "english");
    ASSERT_TRUE(store->flush());

    fs::remove_all(dir.path);
    store->set("cfg_lan", "spanish");
    ASSERT_TRUE(store->flush());
    EXPECT_EQ(readBytes(file()), R"({"cfg_lan":"spanish"})");
    EXPECT_TRUE(DataDirLock::acquire(dir.path).heldByAnother) << "the folder came back without its lock";

    fs::remove_all(dir.path);
    auto other = DataDirLock::acquire(dir.path);
    ASSERT_NE(other.lock, nullptr) << other.why;
    write(file(), R"({"cfg_lan":"english","game_data":{"timerCounter":9}})");
    EXPECT_FALSE(store->flush());
    EXPECT_TRUE(platform::DebugLog::instance().contains("another game now runs on it"));
    EXPECT_EQ(readBytes(file()), R"({"cfg_lan":"english","game_data":{"timerCounter":9}})");
}

}  // namespace
