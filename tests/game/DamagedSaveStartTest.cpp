// A saved game damaged on disk, met at start: it resumes whole, or with a
// value reset and the player told, or it is set aside whole and the player
// told. Never resumed as less than it was without a word, never written over.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "platform/LocalStore.h"
#include "support/GoldenRecord.h"
#include "support/ShellHarness.h"
#include "view/GameTextBox.h"
#include "view/Inventory.h"
#include "view/pages/GamePage.h"
#include "view/pages/MenuPage.h"
#include "view/rooms/Room_Living1.h"

namespace fs = std::filesystem;
using nlohmann::json;
using testsupport::ShellHarness;

namespace {

const std::string kNotLoaded = "The saved game could not be loaded.";
// The first page shows both texts, joined by a line break, as no language is in force there. The
// menu shows the English one alone, since the test stores "english" as the language.
const std::string kNotLoadedEs = "No se pudo cargar la partida guardada.";

// The outcomes differ in where the game starts and what it says: the menu without a notice, the
// menu with the notice, or the language page with the notice and the old file kept under another
// name.
enum class Outcome { ResumedWhole, ValueReset, SetAsideAndTold };

// One way to damage the store and what must come of it. The name becomes part of the test's name,
// so it has to be unique and made of letters, digits or underscores.
struct Row {
    const char* name;
    Outcome outcome;
    // Changes a good record in place before it is stored. Damage that cannot be made in a JSON
    // value, such as a repeated key, goes into the tail instead.
    std::function<void(json& record)> damage;
    // Appended to the stored text before its last brace, when given.
    const char* tail = nullptr;
    // What the next save must not write back.
    const char* unwritten = nullptr;
    // Runs once the game is resumed, so it has no effect in a row whose outcome is
    // SetAsideAndTold: the test returns before reaching it.
    std::function<void(GamePage&)> expect = nullptr;
};

// Returns a reference into the record, so that rows can assign through it or erase from it. The
// views are keyed by their number written as text. Indexing creates a missing key, so a mistyped
// view number would add an entry instead of failing.
json& items(json& r, int view) { return r["roomsData"][std::to_string(view)]["items"]; }

const Row kRows[] = {
    {"Intact", Outcome::ResumedWhole, [](json&) {}},
    // The game record lost, whole or under a later empty one.
    {"NoGameRecord", Outcome::SetAsideAndTold, [](json& r) { r = nullptr; }},
    {"GameRecordThenAnEmptyOne", Outcome::SetAsideAndTold, [](json&) {}, R"(,"game_data":{})"},
    {"GameRecordNull", Outcome::SetAsideAndTold,
     [](json& r) {
         // A marker, not the damage itself: a plain null already means that no record is stored,
         // so the test body turns this one-key object into a stored null.
         r = json::object({{"", nullptr}});
     }},
    {"GameRecordTrue", Outcome::SetAsideAndTold, [](json& r) { r = true; }},
    {"GameRecordZero", Outcome::SetAsideAndTold, [](json& r) { r = 0; }},
    {"GameRecordText", Outcome::SetAsideAndTold, [](json& r) { r = "x"; }},
    {"GameRecordEmptyList", Outcome::SetAsideAndTold, [](json& r) { r = json::array(); }},
    {"GameRecordList", Outcome::SetAsideAndTold, [](json& r) { r = json::array({r}); }},
    // The views' and the bag's records: what they held would be nowhere.
    {"NoViews", Outcome::SetAsideAndTold, [](json& r) { r.erase("roomsData"); }},
    {"ViewsAList", Outcome::SetAsideAndTold, [](json& r) { r["roomsData"] = json::array(); }},
    {"AViewMissing", Outcome::SetAsideAndTold, [](json& r) { r["roomsData"].erase("1"); }},
    {"AViewAText", Outcome::SetAsideAndTold, [](json& r) { r["roomsData"]["1"] = "living_2"; }},
    {"AViewsObjectsMissing", Outcome::SetAsideAndTold, [](json& r) { r["roomsData"]["1"].erase("items"); }},
    {"AViewsObjectsANumber", Outcome::SetAsideAndTold, [](json& r) { items(r, 1) = 2; }},
    {"AViewsArrowsMissing", Outcome::SetAsideAndTold, [](json& r) { r["roomsData"]["1"].erase("movers"); }},
    {"MoreObjectsThanTheViewHas", Outcome::SetAsideAndTold, [](json& r) { items(r, 1)["40"] = items(r, 1)["0"]; }},
    {"NoBag", Outcome::SetAsideAndTold, [](json& r) { r.erase("inventoryData"); }},
    {"BagAList", Outcome::SetAsideAndTold, [](json& r) { r["inventoryData"] = json::array(); }},
    // One object's value no object holds: that object alone starts anew.
    {"StatusInCapitals", Outcome::ValueReset, [](json& r) { items(r, 0)["3"]["status"] = "NORMAL"; }, nullptr,
     "\"NORMAL\"",
     [](GamePage& p) {
         EXPECT_EQ(p.roomLiving1->itemCactus->clip()->totalFrames(), 1) << "an object of one picture";
         EXPECT_EQ(p.roomLiving1->itemCactus->status(), "normal");
     }},
    {"StatusAPath", Outcome::ValueReset, [](json& r) { items(r, 0)["3"]["status"] = "../../etc"; }, nullptr,
     "../../etc"},
    {"ObjectIdDamaged", Outcome::ValueReset, [](json& r) { items(r, 0)["3"]["id"] = "x"; }, nullptr, "\"x\""},
    {"CarriedIdUnknown", Outcome::ValueReset, [](json& r) { r["inventoryData"]["plate"]["id"] = "x"; }, nullptr,
     "\"x\"",
     [](GamePage& p) {
         InventoryItemBase& plate = p.inventory->getItemByItemId("plate");
         EXPECT_TRUE(plate.got()) << "it stays in the bag";
         EXPECT_EQ(plate.id(), "plate");
         EXPECT_EQ(plate.status(), "rusty");
     }},
    {"CarriedDescriptionDamaged", Outcome::ValueReset,
     [](json& r) { r["inventoryData"]["champagne"]["descriptionId"] = "inventory_item_champagnx"; }, nullptr,
     "champagnx", [](GamePage& p) { EXPECT_TRUE(p.inventory->getItemByItemId("champagne").got()); }},
    {"CarriedStatusUnknown", Outcome::ValueReset, [](json& r) { r["inventoryData"]["rings"]["status"] = "NORMAL"; },
     nullptr, "\"NORMAL\"", [](GamePage& p) { EXPECT_TRUE(p.inventory->getItemByItemId("rings").got()); }},
    {"ASavedFieldOfTheWrongKind", Outcome::ValueReset, [](json& r) { items(r, 19)["3"]["wasLicked"] = "yes"; }, nullptr,
     "\"yes\""},
    {"AnObjectsRecordMissing", Outcome::ValueReset, [](json& r) { items(r, 1).erase("2"); }},
    {"APlayTimeBelowZero", Outcome::ValueReset, [](json& r) { r["timerCounter"] = -5; }},
};

// Binary mode keeps the bytes as they are, which the comparisons of whole files rely on. A file
// that cannot be opened reads as an empty string.
std::string readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class DamagedSaveStartTest : public ::testing::TestWithParam<Row> {
protected:
    // Has to match the name given to LocalStore::open in the test, with ".json" added.
    fs::path storeFile() const { return h.dataDir / "pmor2sd1.json"; }
    // Matches names that begin with the store's file name and ".damaged-", whatever follows. The
    // intact store file has no such suffix and is not counted.
    std::vector<fs::path> asideFiles() const {
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(h.dataDir))
            if (e.path().filename().string().rfind("pmor2sd1.json.damaged-", 0) == 0) out.push_back(e.path());
        return out;
    }
    const std::string& shown() { return h.game->gamePage->gameTextBox->text(); }

    ShellHarness h;
};

TEST_P(DamagedSaveStartTest, IsResumedWholeOrToldAndNeverLostWithoutAWord) {
    const Row& row = GetParam();
    json record = testsupport::goldenRecord();
    row.damage(record);
    {
        // The store lives in its own block, so it is gone before the file is edited by hand and
        // before the game opens the same file.
        auto store = platform::LocalStore::open("pmor2sd1");
        store->set("cfg_lan", "english");
        store->set("cfg_hand", "right");
        store->set("cfg_sfx", true);
        // null stands for no record at all; a record of one empty key for null.
        if (record.is_object() && record.size() == 1 && record.contains(""))
            store->set("game_data", nullptr);
        else if (!record.is_null())
            store->set("game_data", record);
        // The file is read and edited directly from here on, so the values must have reached the
        // disk.
        ASSERT_TRUE(store->flush());
    }
    if (row.tail) {
        std::string text = readBytes(storeFile());
        // Goes in before the last character, which must be the closing brace of the whole store. A
        // text ending {...}} becomes {...},"game_data":{}}, where a parser that keeps the later of
        // two equal keys sees only the empty record.
        text.insert(text.size() - 1, row.tail);
        std::ofstream(storeFile(), std::ios::binary | std::ios::trunc) << text;
    }
    // Read after all the damage is done, as this is the text that must survive the start byte for
    // byte.
    const std::string stored = readBytes(storeFile());

    h.start();
    // With the game set aside there is nothing to resume, so the start looks like a first one and
    // the rest of the test does not apply.
    if (row.outcome == Outcome::SetAsideAndTold) {
        EXPECT_EQ(h.currentPage(), "language");
        EXPECT_FALSE(h.game->saveGameExists());
        const auto aside = asideFiles();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(readBytes(aside[0]), stored) << "kept whole";
        EXPECT_EQ(h.noticeOnFirstPage(), kNotLoaded + "\n" + kNotLoadedEs);
        return;
    }
    EXPECT_TRUE(asideFiles().empty());
    // Resuming must not save by itself, even when a value was reset: the damaged text stays on
    // disk until the player does something.
    EXPECT_EQ(readBytes(storeFile()), stored) << "nothing written at start";
    ASSERT_EQ(h.currentPage(), "menu");
    // Compares two truths, so it checks both ways: a reset value needs the notice, and a game
    // resumed whole must not show it.
    EXPECT_EQ(h.noticeOnMenu() == kNotLoaded, row.outcome == Outcome::ValueReset) << h.noticeOnMenu();
    ASSERT_TRUE(h.tap("menu/resumeGameButton"));
    h.settle();
    ASSERT_EQ(h.currentPage(), "game");
    if (row.expect) row.expect(*h.game->gamePage);
    // The next save holds no trace of what was reset.
    ASSERT_TRUE(h.tap("game/roomLiving1/moverLiving2"));
    h.wait(600);
    const std::string written = readBytes(storeFile());
    // Shows that a save really took place after the move to the other room. Otherwise a row with
    // nothing to search for would pass without one.
    EXPECT_NE(written, stored);
    if (row.unwritten) {
        EXPECT_EQ(written.find(row.unwritten), std::string::npos) << written;
    }
}

INSTANTIATE_TEST_SUITE_P(Stores, DamagedSaveStartTest, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
