/*
 * Checks how SessionManager carries the configuration and the game record to a store on disk and
 * back. FakeGamePage stands at one end, giving or receiving the record, and a temporary data
 * directory holds the store files at the other. The save tests look at what is written and at what
 * stays when a record cannot be had. The load tests put contents into the store first, then
 * compare the result of loadData, the configuration, the page, the debug output and the files left
 * in the directory.
 */
#include <gtest/gtest.h>

#include "support/TempDataDir.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "config/GameConfig.h"
#include "control/SessionManager.h"
#include "framework/utils/TimerManager.h"
#include "platform/Debug.h"
#include "platform/LocalStore.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Stands in for the game page: hands out a record, applies the play time of a
// restored one to a real play timer, as the game page does.
struct FakeGamePage {
    json record = {{"currentRoom", "kitchen_1"}, {"timerCounter", 42}, {"roomsData", {{"0", {{"id", "living_1"}}}}}};
    std::vector<json> restored;
    TimerManager timer;
    // The two switches make the page throw on a restore or on a save, which loadData and
    // saveSession have to turn into a logged line instead of passing the exception on.
    bool failRestore = false;
    bool failSave = false;

    json getSaveData() {
        if (failSave) throw std::runtime_error("a view would not give its record");
        return record;
    }
    // Takes the record and sets the timer before it fails, so a failing restore has already
    // changed the page. The number is read strictly: a missing timerCounter or one held as text
    // would throw here, so the session manager has to repair it before it calls.
    void restoreSavedData(const json& newSavedData) {
        restored.push_back(newSavedData);
        timer.setCurrentTimeInSeconds(newSavedData.at("timerCounter").get<double>());
        if (failRestore) throw std::runtime_error("trying to go to a room that's not registered!");
    }
};

// Checked at compile time, so a fake that no longer fits what the session manager asks of a page
// is reported here.
static_assert(GameRecordHolder<FakeGamePage>);

class SessionManagerTest : public ::testing::Test {
protected:
    // Writes a store as an earlier run (or a damaged disk) left it.
    void writeStore(const json& contents) {
        // Clears the slot's store before filling it, so a test knows its whole contents. A failed
        // flush ends only this helper, not the test that called it; the failure is still recorded.
        auto store = platform::LocalStore::open("pmor2sd1");
        store->clear();
        for (const auto& [key, value] : contents.items()) store->set(key, value);
        ASSERT_TRUE(store->flush());
    }
    json readStore() { return platform::LocalStore::open("pmor2sd1")->data(); }
    bool logged(const std::string& text) { return platform::DebugLog::instance().contains(text); }

    // The order of these members matters: dir refers into data, so data is built first. It is also
    // destroyed last, after the session manager.
    testsupport::TempDataDir data{"orvenne-session"};
    const fs::path& dir = data.path;
    SessionManager sessionManager;
};

TEST_F(SessionManagerTest, StoreIsNamedAfterTheSlot) {
    EXPECT_EQ(SessionManager::storeName(1), "pmor2sd1");
    EXPECT_EQ(SessionManager::storeName(12), "pmor2sd12");
}

TEST_F(SessionManagerTest, SaveWritesTheFourKeysAndFlushes) {
    GameConfig config;
    config.setLanguagByIndex(2);
    config.setHandDexterityId("left");
    config.setSfxOn(true);
    FakeGamePage page;
    sessionManager.saveSession(1, config, page);

    json stored = readStore();
    // Compares the whole object, so a fifth key would fail the test just as a missing one would.
    // Index 2 has to come out as the text "spanish", not as a number.
    EXPECT_EQ(stored,
              (json{{"cfg_lan", "spanish"}, {"cfg_hand", "left"}, {"cfg_sfx", true}, {"game_data", page.record}}));
    EXPECT_TRUE(fs::exists(dir / "pmor2sd1.json"));
}

TEST_F(SessionManagerTest, SaveReplacesItsKeysAndTouchesNothingElse) {
    // Two of the manager's own keys hold values of the wrong type and "other" is a key it does not
    // know. The first two must be replaced whatever they held, the last must survive.
    writeStore({{"cfg_lan", 7}, {"game_data", "junk"}, {"other", {1, 2}}});
    GameConfig config;
    FakeGamePage page;
    sessionManager.saveSession(1, config, page);
    json first = readStore();
    EXPECT_EQ(first["cfg_lan"], "english");
    EXPECT_EQ(first["cfg_hand"], "right");
    EXPECT_EQ(first["cfg_sfx"], false);
    EXPECT_EQ(first["game_data"], page.record);
    EXPECT_EQ(first["other"], json({1, 2}));

    // Saving the same state twice has to give the same bytes, so the raw text is compared and not
    // the parsed values.
    std::ifstream in(dir / "pmor2sd1.json");
    std::string before((std::istreambuf_iterator<char>(in)), {});
    sessionManager.saveSession(1, config, page);
    std::ifstream again(dir / "pmor2sd1.json");
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(again)), {}), before);
}

TEST_F(SessionManagerTest, ARecordThatCannotBeBuiltLeavesTheLastSaveWhole) {
    GameConfig config;
    FakeGamePage page;
    sessionManager.saveSession(1, config, page);
    const json saved = readStore();

    // The language is changed before the failing save on purpose. If the settings were written
    // before the record was built, cfg_lan would now be "spanish" and the comparison with the
    // earlier save would fail.
    config.setLanguagByIndex(2);
    page.failSave = true;
    sessionManager.saveSession(1, config, page);
    EXPECT_EQ(readStore(), saved);
    EXPECT_TRUE(logged("not saved: the game record could not be built: a view would not give its record"));

    page.failSave = false;
    // Here nothing is thrown, but the page hands over a list where an object is needed. That too
    // must leave all four keys as they were.
    page.record = json::array({1, 2});
    sessionManager.saveSession(1, config, page);
    EXPECT_EQ(readStore(), saved);
    EXPECT_TRUE(logged("not saved: the game record is not a record"));
}

TEST_F(SessionManagerTest, RestartOnTheSameStoreGivesBackTheSavedGame) {
    {
        GameConfig config;
        config.setLanguage("spanish");
        config.setHandDexterityId("left");
        config.setSfxOn(true);
        FakeGamePage page;
        page.record["timerCounter"] = 671;
        // Each half of the restart has its own manager, configuration and page, so only the store
        // links them. A value of 671 seconds, unlike the fake's usual 42, shows that the time came
        // from there.
        SessionManager().saveSession(1, config, page);
    }
    GameConfig config;
    FakeGamePage page;
    ASSERT_TRUE(SessionManager().loadData(1, config, page));
    EXPECT_EQ(config.language(), "spanish");
    EXPECT_EQ(config.languageIndex(), 2u);
    EXPECT_EQ(config.handDexterityId(), "left");
    EXPECT_TRUE(config.sfxOn());
    ASSERT_EQ(page.restored.size(), 1u);
    EXPECT_EQ(page.restored[0]["roomsData"], page.record["roomsData"]);
    EXPECT_EQ(page.timer.getCurrentTimeInSeconds(), 671u);
    EXPECT_TRUE(logged("restoring game_data"));
}

TEST_F(SessionManagerTest, OtherSlotsAreOtherStores) {
    GameConfig config;
    FakeGamePage page;
    // Only slot 2 is written. The load of slot 1 has to report no game although a good one lies
    // beside it in the same directory.
    sessionManager.saveSession(2, config, page);
    EXPECT_FALSE(sessionManager.loadData(1, config, page));
    EXPECT_TRUE(sessionManager.loadData(2, config, page));
}

// What a load makes of each kind of stored contents. The configuration
// starts away from its defaults so that "left as it was" shows.
struct LoadCase {
    const char* name;
    json stored;
    // What loadData must return: true only when a record was applied to the page.
    bool found;
    const char* language;
    // 0 means that no language has been set, 1 is English and 2 is Spanish. An unknown text is
    // kept as it is but counts as 1: "french" stays "french" with index 1.
    unsigned languageIndex;
    const char* hand;
    bool sfx;
    std::optional<std::uint32_t> restoredTime;  // of the stored record applied; none: not applied
    // Needs to be only a part of a logged line. With nullptr, no line but "restoring game_data"
    // may appear.
    const char* line;                           // expected on the debug output, or nullptr
    // Either of these two flags makes loadWasDamaged() true. They differ in what happens to the
    // store: after a reset value it stays as it was, after a set-aside it is empty.
    bool told = false;                          // a value reset, said to the player
    bool setAside = false;                      // a record a new game must not write over, set aside
};

// GoogleTest finds this through the namespace of LoadCase and prints the row's name; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

// Must be defined above kLoadCases, whose rows copy it during start-up: within one source file
// such objects are initialised in the order of their definitions.
const json kGame = {{"currentRoom", "safe"}, {"timerCounter", 300}};

// Changes a copy, so kGame stays the same for the other rows. Taking JSON rather than a number
// lets a row put in text or a boolean as well.
json gameWithTimer(const json& timer) {
    json game = kGame;
    game["timerCounter"] = timer;
    return game;
}

// Removes the key altogether, which is reported as "has no timerCounter"; a null under the key is
// reported as not a number.
json gameWithoutTimer() {
    json game = kGame;
    game.erase("timerCounter");
    return game;
}

// The rows show two levels of failure. Without a text in cfg_lan and an object in game_data there
// is no saved game: the configuration keeps its values, and a store that is not empty is set aside
// whole. With both present, a bad hand, sound or play time is handled alone and the rest is
// restored. A bad hand or sound is only logged, while a play time reset to 0 also counts as
// damage.
const LoadCase kLoadCases[] = {
    {"empty store", json::object(), false, "english", 0, "left", true, std::nullopt, nullptr},
    {"game without language",
     {{"game_data", kGame}, {"cfg_hand", "right"}, {"cfg_sfx", false}},
     false,
     "english",
     0,
     "left",
     true,
     std::nullopt,
     "a game record without its language; no saved game; set aside",
     false,
     true},
    {"language of the wrong type",
     {{"cfg_lan", 2}, {"game_data", kGame}},
     false,
     "english",
     0,
     "left",
     true,
     std::nullopt,
     "cfg_lan is not a text (2); no saved game",
     false,
     true},
    {"language only",
     {{"cfg_lan", "spanish"}},
     false,
     "english",
     0,
     "left",
     true,
     std::nullopt,
     "holds no game_data; no saved game; set aside",
     false,
     true},
    {"whole save",
     {{"cfg_lan", "spanish"}, {"cfg_hand", "right"}, {"cfg_sfx", false}, {"game_data", kGame}},
     true,
     "spanish",
     2,
     "right",
     false,
     300,
     "restoring game_data"},
    {"unknown language reads as English",
     {{"cfg_lan", "french"}, {"game_data", kGame}},
     true,
     "french",
     1,
     "left",
     true,
     300,
     nullptr},
    {"hand neither left nor right",
     {{"cfg_lan", "english"}, {"game_data", kGame}, {"cfg_hand", "up"}},
     true,
     "english",
     1,
     "right",
     true,
     300,
     "cfg_hand is neither left nor right (\"up\"); right it is"},
    {"hand in the wrong case",
     {{"cfg_lan", "english"}, {"game_data", kGame}, {"cfg_hand", "Left"}},
     true,
     "english",
     1,
     "right",
     true,
     300,
     "cfg_hand is neither left nor right"},
    {"hand of the wrong type",
     {{"cfg_lan", "english"}, {"game_data", kGame}, {"cfg_hand", true}},
     true,
     "english",
     1,
     "left",
     true,
     300,
     "cfg_hand is not a text (true); the hand is left as it was"},
    {"sound of the wrong type",
     {{"cfg_lan", "english"}, {"game_data", kGame}, {"cfg_sfx", "yes"}},
     true,
     "english",
     1,
     "left",
     true,
     300,
     "cfg_sfx is not a boolean (\"yes\")"},
    {"sound stored off",
     {{"cfg_lan", "english"}, {"game_data", kGame}, {"cfg_sfx", false}},
     true,
     "english",
     1,
     "left",
     false,
     300,
     nullptr},
    {"game record of the wrong type",
     {{"cfg_lan", "english"}, {"game_data", "[1,2]"}},
     false,
     "english",
     0,
     "left",
     true,
     std::nullopt,
     "game_data is not a record (string); no saved game; set aside",
     false,
     true},
    {"game record that is null",
     {{"cfg_lan", "english"}, {"game_data", nullptr}},
     false,
     "english",
     0,
     "left",
     true,
     std::nullopt,
     "game_data is not a record (null); no saved game; set aside",
     false,
     true},
    {"game record that is a list",
     {{"cfg_lan", "english"}, {"game_data", json::array()}},
     false,
     "english",
     0,
     "left",
     true,
     std::nullopt,
     "game_data is not a record (array); no saved game; set aside",
     false,
     true},
    {"negative play time",
     {{"cfg_lan", "english"}, {"game_data", gameWithTimer(-5)}},
     true,
     "english",
     1,
     "left",
     true,
     0,
     "game_data has a negative timerCounter (-5); the play time restores as 0",
     true},
    {"play time as text",
     {{"cfg_lan", "english"}, {"game_data", gameWithTimer("120")}},
     true,
     "english",
     1,
     "left",
     true,
     0,
     "timerCounter that is not a number (\"120\")",
     true},
    {"play time as a boolean",
     {{"cfg_lan", "english"}, {"game_data", gameWithTimer(true)}},
     true,
     "english",
     1,
     "left",
     true,
     0,
     "timerCounter that is not a number (true)",
     true},
    {"play time missing",
     {{"cfg_lan", "english"}, {"game_data", gameWithoutTimer()}},
     true,
     "english",
     1,
     "left",
     true,
     0,
     "game_data has no timerCounter; the play time restores as 0",
     true},
    {"play time beyond 32 bits",
     {{"cfg_lan", "english"}, {"game_data", gameWithTimer(5e9)}},
     true,
     "english",
     1,
     "left",
     true,
     0,
     "timerCounter too large",
     true},
    {"fractional play time",
     {{"cfg_lan", "english"}, {"game_data", gameWithTimer(12.75)}},
     true,
     "english",
     1,
     "left",
     true,
     12,
     nullptr},
    {"largest play time",
     {{"cfg_lan", "english"}, {"game_data", gameWithTimer(4294967295u)}},
     true,
     "english",
     1,
     "left",
     true,
     4294967295u,
     nullptr},
};

// Brings the store helpers and the row together. Each row runs on a newly built fixture, so no row
// sees the session manager of another.
class SessionManagerLoadTest : public SessionManagerTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(SessionManagerLoadTest, ReadsWhatIsValidAndReportsTheRest) {
    const LoadCase& c = GetParam();
    writeStore(c.stored);
    // The debug log is one object for the whole process. Emptying it just before the load keeps
    // lines of earlier tests and rows out of the checks below.
    platform::DebugLog::instance().clear();

    GameConfig config;
    config.setHandDexterityId("left");
    config.setSfxOn(true);
    FakeGamePage page;
    EXPECT_EQ(sessionManager.loadData(1, config, page), c.found);
    EXPECT_EQ(config.language(), c.language);
    EXPECT_EQ(config.languageIndex(), c.languageIndex);
    EXPECT_EQ(config.handDexterityId(), c.hand);
    EXPECT_EQ(config.sfxOn(), c.sfx);
    if (c.restoredTime) {
        ASSERT_EQ(page.restored.size(), 1u);
        EXPECT_EQ(page.restored[0]["currentRoom"], "safe");
        // The timer gives whole seconds: a stored 12.75 reads as 12. 4294967295, the largest
        // 32-bit value, is still accepted, while 5e9 lies above it and becomes 0.
        EXPECT_EQ(page.timer.getCurrentTimeInSeconds(), *c.restoredTime);
    } else {
        EXPECT_TRUE(page.restored.empty());
    }
    if (c.line) {
        EXPECT_TRUE(logged(c.line)) << "expected the line: " << c.line;
    } else {
        for (const std::string& line : platform::DebugLog::instance().lines())
            EXPECT_EQ(line, "restoring game_data") << "unexpected line";
    }
    // Nothing a load finds is written back; what it sets aside is kept whole.
    std::vector<json> aside;
    // rfind with position 0 tests for a prefix, so a file set aside is found whatever follows
    // "damaged" in its name.
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().rfind("pmor2sd1.json.damaged", 0) == 0) {
            std::ifstream in(entry.path());
            aside.push_back(json::parse(in));
        }
    // Comparing the whole list requires exactly one file set aside, holding all that was stored,
    // including the keys that were valid.
    if (c.setAside) {
        EXPECT_EQ(readStore(), json::object());
        EXPECT_EQ(aside, std::vector<json>{c.stored});
    } else {
        EXPECT_EQ(readStore(), c.stored);
        EXPECT_TRUE(aside.empty());
    }
    EXPECT_EQ(sessionManager.loadWasDamaged(), c.setAside || c.told);
}

INSTANTIATE_TEST_SUITE_P(Stores, SessionManagerLoadTest, ::testing::ValuesIn(kLoadCases),
                         [](const ::testing::TestParamInfo<LoadCase>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names and wants each one to be different. "whole save" becomes
                             // "whole_save"; two row names that differ only in their signs would
                             // clash.
                             std::string name;
                             for (char ch : std::string(info.param.name))
                                 name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return name;
                         });

TEST_F(SessionManagerTest, APlayTimeThatIsNotANumberRestoresAsZero) {
    // A NaN or an infinity in the record: JSON keeps neither, so the file holds null.
    writeStore({{"cfg_lan", "english"}, {"game_data", gameWithTimer(std::numeric_limits<double>::quiet_NaN())}});
    GameConfig config;
    FakeGamePage page;
    EXPECT_TRUE(sessionManager.loadData(1, config, page));
    ASSERT_EQ(page.restored.size(), 1u);
    // The 0 is already in the record when the page gets it. Passed on as null, it would have made
    // the page's own reading throw and the whole save would have been refused.
    EXPECT_EQ(page.restored[0]["timerCounter"], 0);
    EXPECT_EQ(page.timer.getCurrentTimeInSeconds(), 0u);
    EXPECT_TRUE(logged("timerCounter that is not a number (null)"));
}

TEST_F(SessionManagerTest, ARestoreThatFailsStartsTheGameWithoutTheSave) {
    writeStore({{"cfg_lan", "spanish"}, {"cfg_hand", "left"}, {"game_data", kGame}});
    GameConfig config;
    FakeGamePage page;
    // The page fails only after it has taken the record, so this covers a load that has to be
    // undone late, not one refused at the start.
    page.failRestore = true;
    EXPECT_FALSE(sessionManager.loadData(1, config, page));
    EXPECT_TRUE(logged("the saved game could not be restored: trying to go to a room that's not registered!"));
    // As on a first run: the configuration is as it was before the load.
    EXPECT_EQ(config.language(), "english");
    // Index 0, not 1, shows that the language counts as never chosen again. The stored "spanish"
    // and "left" must both be undone.
    EXPECT_EQ(config.languageIndex(), 0u);
    EXPECT_EQ(config.handDexterityId(), "right");
    // The file that could not be applied is kept aside, whole, and the
    // store opens empty, as on a first run.
    EXPECT_EQ(readStore(), json::object());
    std::vector<fs::path> aside;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().rfind("pmor2sd1.json.damaged", 0) == 0) aside.push_back(entry.path());
    ASSERT_EQ(aside.size(), 1u);
    std::ifstream in(aside[0]);
    EXPECT_EQ(json::parse(in)["game_data"], kGame);
}

TEST_F(SessionManagerTest, ADamagedStoreFileIsSetAsideAndTheGameStartsFresh) {
    {
        std::ofstream out(dir / "pmor2sd1.json");
        // Ends in the middle of a key, so the text cannot be parsed at all, unlike the load cases
        // above, which are valid JSON with unusable contents.
        out << "{\"cfg_lan\": \"spanish\", \"game_da";
    }
    GameConfig config;
    FakeGamePage page;
    EXPECT_FALSE(sessionManager.loadData(1, config, page));
    EXPECT_TRUE(page.restored.empty());
    EXPECT_TRUE(logged("pmor2sd1"));
    bool asideKept = false;
    for (const auto& entry : fs::directory_iterator(dir))
        asideKept |= entry.path().filename().string().rfind("pmor2sd1.json.damaged", 0) == 0;
    EXPECT_TRUE(asideKept);

    // The next save writes a whole store again.
    sessionManager.saveSession(1, config, page);
    EXPECT_TRUE(sessionManager.loadData(1, config, page));
}

}  // namespace
