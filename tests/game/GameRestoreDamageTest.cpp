// A saved game that was damaged or written by another build: the restore
// checks what it reads and keeps or defaults what it cannot use; a record it
// cannot apply at all leaves a new game, and at start-up the store file is
// set aside and the game starts as without a save.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/LocalStore.h"
#include "support/GameScreen.h"
#include "support/GoldenRecord.h"
#include "support/ShellHarness.h"
#include "view/rooms/Room_Bathroom2.h"
#include "view/rooms/Room_Kitchen3.h"
#include "view/rooms/Room_Living2.h"

using nlohmann::json;
using testsupport::GameScreen;

namespace {

// Returns a record of the caller's own, so the damage done in one case does not reach the next.
json golden() { return testsupport::goldenRecord(); }

// One damaged record: damage changes a copy of the golden record before the restore, and expect
// checks the page after it.
struct DamageCase {
    // Becomes part of the test's name, so it must be unique and made of letters and digits only.
    std::string name;
    std::function<void(json&)> damage;
    std::function<void(GamePage&)> expect;
};

// Before each restore the page holds a state of its own, so that what a
// record lacks can be seen to stay: the top drawer locked, the arrow to the
// safe off, the cork in the bag, the kitchen arrow on its first frame.
class GameRestoreDamageTest : public ::testing::TestWithParam<DamageCase> {
protected:
    void SetUp() override {
        s.newGame();
        GamePage& p = *s.page;
        // The golden record has this drawer opened, the arrow on and the cork not taken. Each
        // value set here differs from it, so a check can tell a part that was kept from one that
        // was restored.
        p.roomLiving2->itemDrawerTop->status("locked");
        p.roomLiving2->moverSafe->disable();
        p.inventory->onItemPickedUp("cork");
        // Leaves no selection from the set-up, so the item and verb seen later come from the
        // restore.
        p.actionsPanel->clearSelectedItem();
    }
    GameScreen s;
};

TEST_P(GameRestoreDamageTest, TheRestoreKeepsOrDefaultsWhatItCannotUse) {
    json record = golden();
    GetParam().damage(record);
    // Scripted so that a new crossword order, when one is drawn, is 1 to 7.
    platform::Random::instance().script({0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0});
    // Stops the test on an exception, since expect would otherwise look at a page restored only in
    // part. The random values have to be scripted before this call because a new order is drawn
    // inside it.
    ASSERT_NO_THROW(s.page->restoreSavedData(record));
    // Random is one shared instance; values left over from a case that drew no order would feed
    // later draws.
    platform::Random::instance().clearScript();
    GetParam().expect(*s.page);
    EXPECT_TRUE(s.stage.errors().empty());
}

// The order that seven draws of 0.0 give: each takes the first tile still left.
const std::string kDrawn = "1,2,3,4,5,6,7";

void room(GamePage& p, const std::string& id) { EXPECT_EQ(p.roomsManager.getCurrentRoomId(), id); }
void selection(GamePage& p, const std::string& item, const std::string& verb) {
    EXPECT_EQ(p.actionsPanel->currentItem(), item);
    EXPECT_EQ(p.actionsPanel->currentAction(), verb);
}
// The order must agree in three places: the page, the bathroom and the sheet. For "2,4,5,1,6,7,3"
// the first character gives '2' - '1' = 1, so numbers[1], tile 2, must be on frame 1.
void crossword(GamePage& p, const std::string& order) {
    EXPECT_EQ(p.crosswordsTiles, order);
    EXPECT_EQ(p.roomBathroom2->tilesSolution, order);
    EXPECT_EQ(p.overlayCrossword->numbers[static_cast<std::size_t>(order[0] - '1')]->currentFrame(), 1);
}
// The record's keys are positions written as text. View "1" is living_2 and its object "2" is
// itemDrawerTop, the third in that view's list, as the tables in GameRoomsTest show.
json& drawerOf(json& r) { return r["roomsData"]["1"]["items"]["2"]; }
// View "10" is kitchen_3, and its arrow "0" is the one that leads to kitchen_1.
json& kitchenArrowOf(json& r) { return r["roomsData"]["10"]["movers"]["0"]; }

// Damage to one value costs only that value. An unknown verb becomes look while the champagne
// stays selected, but an unknown object becomes none and takes the verb to look with it. Frames
// are brought to the nearest end, 99 to 2 and -4 to 1, while a time that cannot be used becomes 0.
// A crossword order is never repaired in part: unless it is a full, clean list of the tiles 1 to
// 7, a new one is drawn.
const DamageCase kCases[] = {
    // What the golden game holds, as a yardstick.
    {"Intact", [](json&) {},
     [](GamePage& p) {
         room(p, "living_1");
         selection(p, "champagne", "item");
         EXPECT_EQ(p.roomLiving2->itemDrawerTop->status(), "opened");
         EXPECT_TRUE(p.roomLiving2->moverSafe->isActive());
         EXPECT_FALSE(p.inventory->getItemByItemId("cork").got());
         crossword(p, "2,4,5,1,6,7,3");
         EXPECT_EQ(p.timerManager.getCurrentTimeInSeconds(), 7u);
     }},
    {"AnotherViewIsShown", [](json& r) { r["currentRoom"] = "kitchen_2"; }, [](GamePage& p) { room(p, "kitchen_2"); }},
    {"EmptyViewIsTheFirstWall", [](json& r) { r["currentRoom"] = ""; }, [](GamePage& p) { room(p, "living_1"); }},
    {"UnknownViewIsTheFirstWall", [](json& r) { r["currentRoom"] = "attic"; },
     [](GamePage& p) { room(p, "living_1"); }},
    {"ViewThatIsNoTextIsTheFirstWall", [](json& r) { r["currentRoom"] = 13; },
     [](GamePage& p) { room(p, "living_1"); }},
    {"NoViewIsTheFirstWall", [](json& r) { r.erase("currentRoom"); }, [](GamePage& p) { room(p, "living_1"); }},
    {"UnknownVerbIsLook", [](json& r) { r["actionPanel"]["currentAction"] = "dance"; },
     [](GamePage& p) { selection(p, "champagne", "look"); }},
    {"VerbThatIsNoTextIsLook", [](json& r) { r["actionPanel"]["currentAction"] = 2; },
     [](GamePage& p) { selection(p, "champagne", "look"); }},
    {"UnknownObjectIsNone", [](json& r) { r["actionPanel"]["currentItem"] = "unicorn"; },
     [](GamePage& p) { selection(p, "none", "look"); }},
    {"StateIdTheObjectDoesNotBearIsNone", [](json& r) { r["actionPanel"]["currentItem"] = "chainmagnet"; },
     [](GamePage& p) { selection(p, "none", "look"); }},
    {"StateIdTheRecordGivesIsSelected", [](json& r) { r["actionPanel"]["currentItem"] = "plateshiny"; },
     [](GamePage& p) { selection(p, "plateshiny", "item"); }},
    {"PanelThatIsNoRecordIsNoneAndLook", [](json& r) { r["actionPanel"] = "look"; },
     [](GamePage& p) { selection(p, "none", "look"); }},
    {"MissingObjectKeepsItsState", [](json& r) { r["roomsData"]["1"]["items"].erase("2"); },
     [](GamePage& p) { EXPECT_EQ(p.roomLiving2->itemDrawerTop->status(), "locked"); }},
    {"MissingArrowKeepsItsState", [](json& r) { r["roomsData"]["1"]["movers"].erase("4"); },
     [](GamePage& p) { EXPECT_FALSE(p.roomLiving2->moverSafe->isActive()); }},
    {"MissingCarriedObjectKeepsItsState", [](json& r) { r["inventoryData"].erase("cork"); },
     [](GamePage& p) {
         // The cork was in the bag before the restore and has no entry, so it stays. The champagne
         // was not there before, so it can only have come from the record, which shows that the
         // other entries are still read.
         EXPECT_TRUE(p.inventory->getItemByItemId("cork").got());
         EXPECT_TRUE(p.inventory->getItemByItemId("champagne").got());
     }},
    {"ShortOrderIsDrawnAgain", [](json& r) { r["crosswordNumbers"] = "1,2,3"; },
     [](GamePage& p) { crossword(p, kDrawn); }},
    {"RepeatedTileIsDrawnAgain", [](json& r) { r["crosswordNumbers"] = "2,2,3,4,5,6,7"; },
     [](GamePage& p) { crossword(p, kDrawn); }},
    {"EighthTileIsDrawnAgain", [](json& r) { r["crosswordNumbers"] = "8,2,3,4,5,6,7"; },
     [](GamePage& p) { crossword(p, kDrawn); }},
    {"TrailingCommaIsDrawnAgain", [](json& r) { r["crosswordNumbers"] = "7,5,1,3,4,2,6,"; },
     [](GamePage& p) { crossword(p, kDrawn); }},
    {"OrderThatIsNoTextIsDrawnAgain", [](json& r) { r["crosswordNumbers"] = 7513426; },
     [](GamePage& p) { crossword(p, kDrawn); }},
    {"NoOrderIsDrawnAgain", [](json& r) { r.erase("crosswordNumbers"); }, [](GamePage& p) { crossword(p, kDrawn); }},
    {"FramePastTheLastIsTheLast", [](json& r) { kitchenArrowOf(r)["currFrame"] = 99; },
     [](GamePage& p) { EXPECT_EQ(p.roomKitchen3->moverKitchen1->clip()->currentFrame(), 2); }},
    {"FrameBelowTheFirstIsTheFirst", [](json& r) { kitchenArrowOf(r)["currFrame"] = -4; },
     [](GamePage& p) { EXPECT_EQ(p.roomKitchen3->moverKitchen1->clip()->currentFrame(), 1); }},
    {"NegativeTimeIsZero", [](json& r) { r["timerCounter"] = -5; },
     [](GamePage& p) { EXPECT_EQ(p.timerManager.getCurrentTimeInSeconds(), 0u); }},
    {"TimeThatIsNoNumberIsZero", [](json& r) { r["timerCounter"] = "7"; },
     [](GamePage& p) { EXPECT_EQ(p.timerManager.getCurrentTimeInSeconds(), 0u); }},
    {"TimeBeyondCountingIsZero", [](json& r) { r["timerCounter"] = 1e12; },
     [](GamePage& p) { EXPECT_EQ(p.timerManager.getCurrentTimeInSeconds(), 0u); }},
    {"ObjectRecordWithoutItsKeysKeepsTheirParts", [](json& r) { drawerOf(r) = json::object(); },
     [](GamePage& p) { EXPECT_EQ(p.roomLiving2->itemDrawerTop->status(), "locked"); }},
};

// ValuesIn copies the table when this line is initialised, so kCases has to be defined above it in
// the same file.
INSTANTIATE_TEST_SUITE_P(Records, GameRestoreDamageTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

// A record whose shape the game never writes cannot be trusted in any part:
// without the views' or the bag's records, what they held is nowhere while
// the rest says it was done. The restore refuses it whole and the page is a
// new game (the store then sets the file aside).
TEST(GameRestoreShapeTest, ARecordOfAShapeTheGameNeverWritesIsRefusedWhole) {
    // The line between the two kinds of damage: a single object or arrow missing from a view is
    // tolerated in the cases above, but a missing view, a missing list of objects or arrows, or a
    // key the game does not use makes the whole record unusable.
    struct Row {
        const char* what;
        std::function<void(json&)> damage;
    };
    // The views have the keys "0" to "20", so "21" is one too many. Giving view 1 the record of
    // view 2 leaves the number of views right, so counting them is not enough to notice it. "02"
    // is refused although it reads as 2, because the game writes that key as "2".
    const Row rows[] = {
        {"no views", [](json& r) { r.erase("roomsData"); }},
        {"views that are a list", [](json& r) { r["roomsData"] = json::array(); }},
        {"a view missing", [](json& r) { r["roomsData"].erase("1"); }},
        {"a view that is a text", [](json& r) { r["roomsData"]["1"] = "living_2"; }},
        {"a view given another's record", [](json& r) { r["roomsData"]["1"] = r["roomsData"]["2"]; }},
        {"more views than the game has", [](json& r) { r["roomsData"]["21"] = r["roomsData"]["0"]; }},
        {"a view without its objects", [](json& r) { r["roomsData"]["1"].erase("items"); }},
        {"objects that are a list", [](json& r) { r["roomsData"]["1"]["items"] = json::array(); }},
        {"more objects than the view has", [](json& r) { r["roomsData"]["1"]["items"]["300000"] = json::object(); }},
        {"an object under no place", [](json& r) { r["roomsData"]["1"]["items"]["02"] = json::object(); }},
        {"a view without its arrows", [](json& r) { r["roomsData"]["1"].erase("movers"); }},
        {"arrows that are a number", [](json& r) { r["roomsData"]["1"]["movers"] = 4; }},
        {"no bag", [](json& r) { r.erase("inventoryData"); }},
        {"a bag that is a number", [](json& r) { r["inventoryData"] = 0; }},
        {"an object the bag has not", [](json& r) { r["inventoryData"]["unicorn"] = r["inventoryData"]["cork"]; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Each row has a screen of its own, so the new game left by one refusal cannot make the
        // next row pass.
        GameScreen s;
        s.newGame();
        // The page is moved away from a new game first. Without this, a restore that threw and
        // left everything untouched would look the same as one that reset the page.
        s.page->roomLiving2->itemDrawerTop->status("locked");
        s.page->inventory->onItemPickedUp("cork");
        json record = golden();
        row.damage(record);
        EXPECT_THROW(s.page->restoreSavedData(record), std::runtime_error);
        // "closed" is the state of a new game; the page held "locked" before and the record says
        // "opened", so neither of the two came through.
        EXPECT_EQ(s.page->roomLiving2->itemDrawerTop->status(), "closed");
        EXPECT_FALSE(s.page->inventory->getItemByItemId("cork").got());
        // The champagne is in the golden record's bag and the cork was in the page's own, so both
        // must be gone. The time must be 0 and not the record's 7 for the same reason.
        EXPECT_FALSE(s.page->inventory->getItemByItemId("champagne").got());
        EXPECT_EQ(s.page->timerManager.getCurrentTimeInSeconds(), 0u);
    }
}

// A state an object's art does not have (one flipped byte: "closed" to
// "clused") resets that object alone; the rest of the game comes back.
TEST(GameRestoreFailureTest, AnUnknownStatusResetsThatObjectAloneAndSaysWhy) {
    GameScreen s;
    s.newGame();
    // The golden game has no cork in the bag. Finding it gone later shows that the bag was
    // restored in spite of the damaged drawer.
    s.page->inventory->onItemPickedUp("cork");
    json record = golden();
    drawerOf(record)["status"] = "melted";
    EXPECT_NO_THROW(s.page->restoreSavedData(record));
    // The drawer falls back to the status of a new game and does not take the golden record's
    // "opened".
    EXPECT_EQ(s.page->roomLiving2->itemDrawerTop->status(), "closed");
    EXPECT_TRUE(platform::DebugLog::instance().contains("living_2 object 2 could not be restored"));
    // Everything else as the golden game holds it.
    GameScreen golden_;
    // A second page restored from the undamaged record serves as the measure, so the comparison
    // need not list what the golden game holds.
    golden_.newGame();
    golden_.page->restoreSavedData(golden());
    EXPECT_EQ(s.page->inventory->getItemByItemId("cork").got(), golden_.page->inventory->getItemByItemId("cork").got());
    EXPECT_EQ(s.page->actionsPanel->currentItem(), golden_.page->actionsPanel->currentItem());
    EXPECT_EQ(s.page->roomsManager.getCurrentRoomId(), golden_.page->roomsManager.getCurrentRoomId());
    EXPECT_EQ(s.page->timerManager.getCurrentTimeInSeconds(), golden_.page->timerManager.getCurrentTimeInSeconds());
    json restored = s.page->getSaveData();
    json expected = golden_.page->getSaveData();
    // The status is the one value allowed to differ, "closed" here and "opened" there. Taking it
    // out of both records lets the rest be compared whole, including the drawer's other values.
    drawerOf(restored).erase("status");
    drawerOf(expected).erase("status");
    EXPECT_EQ(restored, expected);
}

TEST(GameRestoreFailureTest, AtStartUpAnUnknownStatusKeepsTheSavedGame) {
    // Made before the store is opened, since the saved file is expected in the harness's data
    // directory, where the loop below looks for it.
    testsupport::ShellHarness h;
    {
        // The block ends the store's life before the game starts, so the game opens the file for
        // itself and does not share this object.
        auto store = platform::LocalStore::open("pmor2sd1");
        json record = golden();
        drawerOf(record)["status"] = "melted";
        store->set("cfg_lan", "spanish");
        store->set("cfg_hand", "left");
        store->set("cfg_sfx", false);
        store->set("game_data", record);
        // Without a written file the game would start as without a save and the checks below would
        // fail for the wrong reason.
        ASSERT_TRUE(store->flush());
    }
    h.start();
    EXPECT_EQ(h.currentPage(), "menu");
    EXPECT_TRUE(h.game->saveGameExists());
    EXPECT_TRUE(h.logged("could not be restored"));
    // The damaged drawer is reset here too, while the saved game around it still counts as
    // existing.
    EXPECT_EQ(h.game->gamePage->roomLiving2->itemDrawerTop->status(), "closed");
    // rfind with position 0 returns 0 only when the name begins with the prefix, so any other name
    // passes. A file set aside would begin with it.
    for (const auto& entry : std::filesystem::directory_iterator(h.dataDir))
        EXPECT_NE(entry.path().filename().string().rfind("pmor2sd1.json.damaged", 0), 0u) << "set aside";
    // Opens the store anew, so the check reads what the start-up left there and not a copy held by
    // the game.
    EXPECT_TRUE(platform::LocalStore::open("pmor2sd1")->has("game_data"));
}

}  // namespace
