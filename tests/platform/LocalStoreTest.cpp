#include "platform/LocalStore.h"

#include <fcntl.h>
#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "support/TempDataDir.h"

#include "platform/Debug.h"

namespace fs = std::filesystem;
using nlohmann::json;
using platform::DebugLog;
using platform::LocalStore;

namespace {

const char* const kName = "pmor2sd1";

std::string readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeBytes(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// A game record of roughly the given size, shaped like a save.
json bigRecord(int rooms, const std::string& tag) {
    json game = json::object();
    for (int r = 0; r < rooms; ++r) {
        json room = {{"status", tag + "_" + std::to_string(r)}, {"visited", r % 2 == 0}, {"count", r}};
        room["items"] = {{"lamp", {{"status", "on"}, {"extra", {{"x", r * 0.5}, {"label", tag}}}}}};
        game["room_" + std::to_string(r)] = room;
    }
    return game;
}

class LocalStoreTest : public ::testing::Test {
protected:
    fs::path file() const { return dir / (std::string(kName) + ".json"); }
    fs::path tmpFile() const { return dir / (std::string(kName) + ".json.tmp"); }

    std::vector<fs::path> asideFiles() const {
        std::vector<fs::path> out;
        const std::string prefix = std::string(kName) + ".json.damaged-";
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().rfind(prefix, 0) == 0) out.push_back(e.path());
        std::sort(out.begin(), out.end());
        return out;
    }

    // Writes a store with the given contents through the store itself.
    void storeContents(const json& contents, bool sync = true) {
        auto store = LocalStore::open(kName);
        store->clear();
        for (const auto& [k, v] : contents.items()) store->set(k, v);
        ASSERT_TRUE(store->flush(sync));
    }

    testsupport::TempDataDir data{"orvenne-store"};
    const fs::path& dir = data.path;
};

TEST_F(LocalStoreTest, NewStoreIsEmptyAndNothingIsWrittenUntilFlushed) {
    fs::path nested = dir / "a" / "b";
    setenv("ORVENNE_DATA_DIR", nested.c_str(), 1);

    auto store = LocalStore::open(kName);
    EXPECT_TRUE(fs::is_directory(nested));
    EXPECT_TRUE(store->data().is_object());
    EXPECT_TRUE(store->data().empty());
    EXPECT_FALSE(store->has("cfg_lan"));
    EXPECT_EQ(store->get("cfg_lan"), nullptr);
    EXPECT_EQ(store->path(), nested / "pmor2sd1.json");

    store->set("cfg_lan", "english");
    EXPECT_FALSE(fs::exists(store->path()));
    EXPECT_TRUE(LocalStore::open(kName)->data().empty());

    ASSERT_TRUE(store->flush());
    EXPECT_EQ(LocalStore::open(kName)->data(), json({{"cfg_lan", "english"}}));
    EXPECT_TRUE(DebugLog::instance().lines().empty());
}

TEST_F(LocalStoreTest, ValueTreeRoundTrips) {
    const json tree = {
        {"cfg_lan", "spanish"},
        {"cfg_hand", "left"},
        {"cfg_sfx", false},
        {"game_data",
         {{"text", "ñandú \"quoted\"\nline\ttab \\ back"},
          {"empty", ""},
          {"zero", 0},
          {"negative", -17},
          {"big", 9007199254740993LL},
          {"fraction", 0.1},
          {"tiny", -2.5e-307},
          {"huge", 1.7976931348623157e308},
          {"yes", true},
          {"none", json::object()},
          {"list", {1, "two", false, {{"three", 3}}}},
          {"rooms", {{"living_1", {{"status", "open"}, {"items", {{"lamp", {{"on", true}, {"turns", 3}}}}}}}}}}},
    };
    for (bool sync : {true, false}) {
        SCOPED_TRACE(sync ? "sync" : "no sync");
        storeContents(tree, sync);
        auto back = LocalStore::open(kName);
        EXPECT_EQ(back->data(), tree);
        // Types survive, not just values that compare equal.
        const json& g = *back->get("game_data");
        EXPECT_TRUE(back->get("cfg_sfx")->is_boolean());
        EXPECT_TRUE(g["zero"].is_number_integer());
        EXPECT_TRUE(g["fraction"].is_number_float());
        EXPECT_EQ(g["big"].get<long long>(), 9007199254740993LL);
        EXPECT_EQ(g["fraction"].get<double>(), 0.1);
    }

    // Replacing and removing keys reaches the file at the next flush.
    auto store = LocalStore::open(kName);
    store->set("cfg_lan", "english");
    store->remove("cfg_hand");
    ASSERT_TRUE(store->flush());
    auto back = LocalStore::open(kName);
    EXPECT_EQ(*back->get("cfg_lan"), "english");
    EXPECT_FALSE(back->has("cfg_hand"));
    EXPECT_EQ(*back->get("game_data"), tree["game_data"]);
    EXPECT_TRUE(DebugLog::instance().lines().empty());
}

TEST_F(LocalStoreTest, DataDirFollowsTheEnvironment) {
    struct Case {
        const char* orvenne;
        const char* xdg;
        const char* home;
        const char* expected;
    };
    const Case cases[] = {
        {"/d/own", "/x", "/h", "/d/own"},
        {nullptr, "/x", "/h", "/x/orvenne"},
        {"", "/x", "/h", "/x/orvenne"},
        {nullptr, nullptr, "/h", "/h/.local/share/orvenne"},
        {nullptr, "", "/h", "/h/.local/share/orvenne"},
        // Never a folder relative to where the game was started: relative
        // values are ignored, and without HOME the account's home is used.
        {nullptr, "x", "/h", "/h/.local/share/orvenne"},
        {nullptr, nullptr, nullptr, nullptr},
        {nullptr, nullptr, "", nullptr},
        {nullptr, "x", "h", nullptr},
    };
    const struct passwd* account = ::getpwuid(::geteuid());
    ASSERT_TRUE(account && account->pw_dir && account->pw_dir[0] == '/') << "no home for this account";
    const fs::path accountDir = fs::path(account->pw_dir) / ".local/share/orvenne";
    auto saved = [](const char* n) -> std::optional<std::string> {
        const char* v = std::getenv(n);
        return v ? std::optional<std::string>(v) : std::nullopt;
    };
    auto put = [](const char* n, const char* v) { v ? setenv(n, v, 1) : unsetenv(n); };
    const auto xdg = saved("XDG_DATA_HOME"), home = saved("HOME");
    for (const Case& c : cases) {
        put("ORVENNE_DATA_DIR", c.orvenne);
        put("XDG_DATA_HOME", c.xdg);
        put("HOME", c.home);
        EXPECT_EQ(LocalStore::dataDir(), c.expected ? fs::path(c.expected) : accountDir)
            << (c.orvenne ? c.orvenne : "-") << " " << (c.xdg ? c.xdg : "-") << " " << (c.home ? c.home : "-");
        // Where it saves is said when HOME did not say it.
        EXPECT_EQ(LocalStore::dataDirNote().empty(), c.expected != nullptr) << LocalStore::dataDirNote();
    }
    put("XDG_DATA_HOME", xdg ? xdg->c_str() : nullptr);
    put("HOME", home ? home->c_str() : nullptr);
}

// A child flushes two different stores in turn, as fast as it can, and is
// killed at random moments; the store it leaves must always be one of the two.
TEST_F(LocalStoreTest, KillDuringFlushLeavesOneWholeStore) {
    // Long strings keep the time in writing and syncing rather than in
    // building the text, and keep reading it back cheap.
    const json a = {{"cfg_lan", "english"}, {"game_data", {{"blob", std::string(30000, 'a')}, {"n", 1}}}};
    const json b = {{"cfg_lan", "spanish"},
                    {"cfg_sfx", true},
                    {"game_data", {{"blob", std::string(18000, 'b')}, {"rooms", bigRecord(10, "b")}}}};
    storeContents(a);

    // The child inherits this store, so it starts flushing at once.
    auto store = LocalStore::open(kName);
    auto fill = [&store](const json& contents) {
        store->clear();
        for (const auto& [k, v] : contents.items()) store->set(k, v);
    };
    // Kill within about two flushes of the first one, so most kills land
    // somewhere inside a flush.
    long flushUs = 0;
    for (const json* c : {&b, &a}) {
        auto t0 = std::chrono::steady_clock::now();
        fill(*c);
        ASSERT_TRUE(store->flush());
        flushUs += std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - t0).count();
    }
    std::mt19937 rng(20240611);
    std::uniform_int_distribution<long> delay(0, std::max<long>(100, flushUs));

    const int kRuns = 200;
    int runs = 0, sawA = 0, sawB = 0, killedMidFlush = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(8);
    for (; runs < kRuns && std::chrono::steady_clock::now() < deadline; ++runs) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // Child: no gtest here, and leave by _exit only.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            close(ready[0]);
            for (long i = 0; i < 1000000; ++i) {
                fill(i % 2 == 0 ? b : a);
                store->flush((i / 2) % 2 == 0);
                if (i == 0 && write(ready[1], "r", 1) != 1) _exit(2);
            }
            _exit(0);
        }
        close(ready[1]);
        pollfd p{ready[0], POLLIN, 0};
        ASSERT_EQ(poll(&p, 1, 5000), 1) << "child never flushed";
        close(ready[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(delay(rng)));
        kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status)) << "child ended by itself, status " << status;
        if (fs::exists(tmpFile())) ++killedMidFlush;

        const json got = LocalStore::open(kName)->data();
        if (got == a)
            ++sawA;
        else if (got == b)
            ++sawB;
        else
            FAIL() << "run " << runs << ": store holds neither content (" << got.dump().size() << " bytes)";
        EXPECT_FALSE(fs::exists(tmpFile())) << "a stale temporary file survived the reopen";
    }
    RecordProperty("runs", runs);
    RecordProperty("killedMidFlush", killedMidFlush);
    EXPECT_TRUE(asideFiles().empty());
    EXPECT_TRUE(DebugLog::instance().lines().empty());
    // The kills must really have hit flushes of both contents, or the test
    // proves nothing.
    EXPECT_GE(runs, 50);
    EXPECT_GT(killedMidFlush, 0);
    EXPECT_GT(sawA, 0);
    EXPECT_GT(sawB, 0);
}

struct Damage {
    const char* what;
    std::string bytes;
};

class DamagedStoreTest : public LocalStoreTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedStoreTest, IsSetAsideAndTheStoreOpensEmpty) {
    const std::string bytes = GetParam().bytes;
    writeBytes(file(), bytes);

    auto store = LocalStore::open(kName);
    EXPECT_TRUE(store->data().is_object());
    EXPECT_TRUE(store->data().empty());
    EXPECT_FALSE(fs::exists(file()));
    auto aside = asideFiles();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readBytes(aside[0]), bytes);
    ASSERT_EQ(DebugLog::instance().lines().size(), 1u);
    const std::string& line = DebugLog::instance().lines()[0];
    EXPECT_NE(line.find(kName), std::string::npos) << line;
    EXPECT_NE(line.find(aside[0].filename().string()), std::string::npos) << line;

    // The store carries on as a new one.
    store->set("cfg_lan", "english");
    ASSERT_TRUE(store->flush());
    EXPECT_EQ(LocalStore::open(kName)->data(), json({{"cfg_lan", "english"}}));
    EXPECT_EQ(asideFiles().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedStoreTest,
    ::testing::Values(Damage{"truncated", R"({"cfg_lan":"english","game_data":{"rooms":{"liv)"}, Damage{"empty", ""},
                      Damage{"array", R"(["cfg_lan","english"])"}, Damage{"string", R"("pmor2sd1")"},
                      Damage{"null", "null"}, Damage{"trailing", R"({"cfg_lan":"english"} {"x":1})"},
                      Damage{"binary", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 18)},
                      // A key given twice: the later, empty record would win over the whole game.
                      Damage{"duplicate", R"({"cfg_lan":"english","game_data":{"timerCounter":7},"game_data":{}})"},
                      Damage{"duplicateInside", R"({"game_data":{"roomsData":{"0":{},"1":{},"0":{}}}})"},
                      // Deeper than any saved game: refused, never parsed into a tree.
                      Damage{"deep", "{\"game_data\":" + std::string(100000, '[') + std::string(100000, ']') + "}"},
                      Damage{"huge", "{\"x\":\"" + std::string(LocalStore::MAX_BYTES, 'a') + "\"}"}),
    [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.what); });

TEST_F(LocalStoreTest, AnEarlierAsideFileIsNeverReplaced) {
    writeBytes(file(), "first junk");
    LocalStore::open(kName);
    writeBytes(file(), "second junk");
    LocalStore::open(kName);

    auto aside = asideFiles();
    ASSERT_EQ(aside.size(), 2u);
    std::vector<std::string> contents{readBytes(aside[0]), readBytes(aside[1])};
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first junk", "second junk"}));
}

// A damaged file the player is told of is never written over in place: where
// no name to set it aside can be made, this run saves nothing over it.
TEST_F(LocalStoreTest, ADamagedFileThatCannotBeSetAsideIsNeverWrittenOver) {
    const std::string damaged = R"({"cfg_lan":"english","game_data":{"timerCoun)";
    struct Row {
        const char* what;
        std::function<fs::path()> make;  // the folder the store is in
    };
    const Row rows[] = {
        {"a path near the length limit",
         [&] {
             // The file's path fits, and its ".tmp", but not an aside name.
             // The file's path is 4080 bytes long: the limit is 4095.
             const std::size_t folderLength = 4080 - 1 - std::string(kName).size() - 5;
             fs::path deep = dir;
             while (deep.string().size() + 1 + 250 < folderLength) deep /= std::string(200, 'd');
             deep /= std::string(folderLength - deep.string().size() - 1, 'e');
             fs::create_directories(deep);
             return deep;
         }},
        {"a thousand asides this second",
         [&] {
             // Each name the store could take, for this second and the next few;
             // on a busy machine the writing itself takes seconds, so the names
             // run on until they are well ahead of the clock.
             std::time_t covered = std::time(nullptr) - 1;
             while (covered < std::time(nullptr) + 3) {
                 const std::time_t t = ++covered;
                 std::tm tm{};
                 gmtime_r(&t, &tm);
                 char stamp[32];
                 std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
                 const std::string base = file().string() + ".damaged-" + stamp;
                 writeBytes(base, "");
                 for (int n = 2; n <= 1000; ++n) writeBytes(base + "-" + std::to_string(n), "");
             }
             return dir;
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const fs::path folder = row.make();
        ::setenv("ORVENNE_DATA_DIR", folder.c_str(), 1);
        const fs::path path = folder / (std::string(kName) + ".json");
        writeBytes(path, damaged);
        DebugLog::instance().clear();
        auto store = LocalStore::open(kName);
        EXPECT_TRUE(store->damaged());
        EXPECT_TRUE(store->blocked());
        EXPECT_TRUE(store->data().empty());
        EXPECT_TRUE(DebugLog::instance().contains("this run saves nothing over it"));
        store->set("cfg_lan", "spanish");
        EXPECT_FALSE(store->flush());
        EXPECT_EQ(readBytes(path), damaged);
        ::setenv("ORVENNE_DATA_DIR", dir.c_str(), 1);
    }
}

// Many sibling records, far more than a game writes yet under the size cap,
// open in time proportional to their bytes: near the library's plain parse of
// the same text, where the check of the depth once grew with their square.
TEST_F(LocalStoreTest, ManySiblingRecordsOpenInTimeProportionalToTheirBytes) {
    std::string text = R"({"cfg_lan":"english","game_data":{"roomsData":{"0":{"items":{)";
    for (int i = 0; i < 20000; ++i) {
        if (i) text += ',';
        text += "\"" + std::to_string(i) + R"(":{"id":"","status":"normal","taken":false})";
    }
    text += "}}}}}";
    writeBytes(file(), text);
    using Clock = std::chrono::steady_clock;
    auto best = [](auto&& run) {
        Clock::duration least = Clock::duration::max();
        for (int i = 0; i < 3; ++i) {
            const auto start = Clock::now();
            run();
            least = std::min(least, Clock::now() - start);
        }
        return std::chrono::duration<double>(least).count();
    };
    const double plain = best([&] { EXPECT_TRUE(json::parse(text).is_object()); });
    const double store = best([&] { EXPECT_FALSE(LocalStore::open(kName)->damaged()); });
    EXPECT_LT(store, 4 * plain + 0.02) << "the store took " << store << " s, the plain parse " << plain << " s";
}

// Something at the store's path that cannot be read is no damaged game: it
// may be a good one this run cannot see. It is left where it is, never
// blocks the start, and this run never writes over it.
TEST_F(LocalStoreTest, AFileThatCannotBeReadIsLeftAloneAndNeverWrittenOver) {
    struct Row {
        const char* what;
        std::function<void()> make;
    };
    const Row rows[] = {
        {"a folder",
         [&] {
             fs::create_directory(file());
             writeBytes(file() / "inside", "kept");
         }},
        {"a FIFO", [&] { ASSERT_EQ(mkfifo(file().c_str(), 0644), 0); }},
        {"unreadable",
         [&] {
             writeBytes(file(), R"({"cfg_lan":"english"})");
             fs::permissions(file(), fs::perms::none);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        if (std::string(row.what) == "unreadable" && geteuid() == 0) continue;  // permissions do not bind root
        row.make();
        const auto before = fs::symlink_status(file()).type();
        DebugLog::instance().clear();
        auto store = LocalStore::open(kName);
        EXPECT_TRUE(store->data().empty());
        EXPECT_TRUE(store->blocked());
        EXPECT_TRUE(store->damaged());
        EXPECT_TRUE(asideFiles().empty());
        EXPECT_TRUE(DebugLog::instance().contains("left where it is"));
        store->set("cfg_lan", "spanish");
        EXPECT_FALSE(store->flush());
        EXPECT_EQ(fs::symlink_status(file()).type(), before);
        EXPECT_FALSE(fs::exists(tmpFile()));
        fs::permissions(file(), fs::perms::owner_all);
        fs::remove_all(file());
    }
}

// The temporary file is made new: never written through a link planted in
// its place, and a stored file that is a link is written through to its file.
TEST_F(LocalStoreTest, LinksAreNeverFollowedIntoAnotherFileButTheStoreLinkIs) {
    const fs::path victim = dir / "victim.txt";
    writeBytes(victim, "untouched");
    fs::create_symlink(victim, tmpFile());
    auto store = LocalStore::open(kName);
    store->set("cfg_lan", "english");
    EXPECT_FALSE(store->flush());
    EXPECT_EQ(readBytes(victim), "untouched");
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(tmpFile())));
    fs::remove(tmpFile());

    // The player keeps the store elsewhere through a link: the link stays.
    const fs::path real = dir / "real-store.json";
    writeBytes(real, R"({"cfg_lan":"spanish"})");
    fs::create_symlink(real.filename(), file());
    auto linked = LocalStore::open(kName);
    EXPECT_EQ(*linked->get("cfg_lan"), "spanish");
    linked->set("cfg_lan", "english");
    ASSERT_TRUE(linked->flush());
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(file())));
    EXPECT_EQ(json::parse(readBytes(real)), json({{"cfg_lan", "english"}}));
}

// Ways to make a flush fail; the test undoes each before checking recovery.
enum class Breakage { ReadOnlyFolder, TempPathIsAFolder, FileSizeLimit };

class FailedFlushTest : public LocalStoreTest, public ::testing::WithParamInterface<Breakage> {};

TEST_P(FailedFlushTest, ReportsAndLeavesTheOldFileAsItWas) {
    const json old = {{"cfg_lan", "english"}, {"game_data", {{"status", "old"}}}};
    storeContents(old);
    const std::string oldBytes = readBytes(file());
    auto store = LocalStore::open(kName);
    store->set("game_data", bigRecord(400, "new"));
    DebugLog::instance().clear();

    rlimit savedLimit{};
    switch (GetParam()) {
        case Breakage::ReadOnlyFolder:
            // Root writes through permissions; TempPathIsAFolder covers it there.
            if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
            fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                     fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
            break;
        case Breakage::TempPathIsAFolder:
            fs::create_directory(tmpFile());
            break;
        case Breakage::FileSizeLimit:
            // The temporary file is made, then the write stops part way (as on
            // a full disk): it must not be left behind.
            // No SIGXFSZ handler is set here: the store must stand a write past
            // the limit without being killed by it.
            getrlimit(RLIMIT_FSIZE, &savedLimit);
            {
                rlimit small = savedLimit;
                small.rlim_cur = 4096;
                setrlimit(RLIMIT_FSIZE, &small);
            }
            break;
    }

    for (bool sync : {true, false}) {
        EXPECT_FALSE(store->flush(sync));
        EXPECT_EQ(readBytes(file()), oldBytes);
    }

    switch (GetParam()) {
        case Breakage::ReadOnlyFolder:
            fs::permissions(dir, fs::perms::owner_all);
            break;
        case Breakage::TempPathIsAFolder:
            EXPECT_TRUE(fs::is_directory(tmpFile()));
            fs::remove(tmpFile());
            break;
        case Breakage::FileSizeLimit:
            setrlimit(RLIMIT_FSIZE, &savedLimit);
            break;
    }

    EXPECT_FALSE(fs::exists(tmpFile()));
    ASSERT_EQ(DebugLog::instance().lines().size(), 2u);
    for (const auto& line : DebugLog::instance().lines()) {
        EXPECT_NE(line.find(kName), std::string::npos) << line;
        EXPECT_NE(line.find("left as it was"), std::string::npos) << line;
    }
    EXPECT_EQ(LocalStore::open(kName)->data(), old);

    // Once the cause is gone the same store flushes again.
    ASSERT_TRUE(store->flush());
    EXPECT_EQ(*LocalStore::open(kName)->get("game_data"), bigRecord(400, "new"));
}

INSTANTIATE_TEST_SUITE_P(Causes, FailedFlushTest,
                         ::testing::Values(Breakage::ReadOnlyFolder, Breakage::TempPathIsAFolder,
                                           Breakage::FileSizeLimit),
                         [](const ::testing::TestParamInfo<Breakage>& info) {
                             switch (info.param) {
                                 case Breakage::ReadOnlyFolder:
                                     return "ReadOnlyFolder";
                                 case Breakage::TempPathIsAFolder:
                                     return "TempPathIsAFolder";
                                 case Breakage::FileSizeLimit:
                                     return "FileSizeLimit";
                             }
                             return "Unknown";
                         });

}  // namespace

// A record joined from its members' texts is byte for byte the dump of the
// same tree, and a store given a value as text writes and reads it as a tree.
TEST_F(LocalStoreTest, AValueGivenAsTextIsWrittenAsTheSameBytesAsItsTree) {
    const json members = {
        {"10", {{"b", 1}, {"a", {1.5, -2, "x"}}}},
        {"2", json::object()},
        {"", json::array()},
        {"Zeta", "ñandú \"q\"\n\t\\"},
        {"bad", std::string("a\xff"
                            "b")},
        {"fraction", 0.1},
        {"big", 9007199254740993LL},
        {"k\xc3\xa9y", nullptr},
    };
    platform::JsonText text;
    text.add("2", std::string("0"));  // replaced below, as a tree's key set twice
    for (auto it = members.begin(); it != members.end(); ++it) {
        if (it.key() == "10")
            text.addMembers(json{{it.key(), it.value()}});
        else
            text.add(it.key(), it.value());
    }
    EXPECT_EQ(text.str(), platform::JsonText::of(members));
    EXPECT_EQ(platform::JsonText().str(), "{}");

    const json settings = {{"cfg_lan", "english"}, {"cfg_hand", "right"}, {"cfg_sfx", true}};
    std::string treeBytes;
    for (bool asText : {false, true}) {
        SCOPED_TRACE(asText ? "as text" : "as a tree");
        auto store = LocalStore::open(kName);
        store->clear();
        for (const auto& [k, v] : settings.items()) store->set(k, v);
        if (asText)
            store->setText("game_data", platform::JsonText::of(members));
        else
            store->set("game_data", members);
        EXPECT_TRUE(store->has("game_data"));
        ASSERT_TRUE(store->flush());
        std::ifstream in(file(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (asText)
            EXPECT_EQ(bytes, treeBytes);
        else
            treeBytes = bytes;
        ASSERT_NE(store->get("game_data"), nullptr);
        EXPECT_EQ(platform::JsonText::of(*store->get("game_data")), platform::JsonText::of(members));
    }
    auto store = LocalStore::open(kName);
    store->setText("game_data", "{}");
    store->remove("game_data");
    EXPECT_FALSE(store->has("game_data"));
    store->setText("game_data", "{}");
    store->clear();
    EXPECT_TRUE(store->data().empty());
    EXPECT_TRUE(DebugLog::instance().lines().empty());
}
