/*
 * Checks another bathroom's objects and its puzzle: seven tiles must be pressed in a given order
 * before the paper holder is pulled, which opens a secret panel with a key in it. Each press adds
 * to a record in the view, and a pull compares that record with the solution handed over by
 * setTiles, then either opens the panel or clears the record and lets every tile out. The record
 * is not part of a save, while the tiles' statuses are, so restored tiles can be in without being
 * counted. The tests on a lone view read one log of replies, saves, pickups and signals, which
 * each apply starts afresh. The last test goes through the game page, where licks in several rooms
 * are counted together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/AchievementsData.h"
#include "model/RoomsData.h"
#include "platform/Debug.h"
#include "support/GameScreen.h"
#include "support/VerbTable.h"
#include "view/items/Bathroom2Replies.h"
#include "view/rooms/Room_Bathroom2.h"
#include "view/rooms/Room_Kitchen1.h"
#include "view/rooms/Room_UnderTable.h"

using testsupport::said;
using namespace Bathroom2Replies;

namespace {

using View = testsupport::OneView<Room_Bathroom2>;
using Row = testsupport::VerbRow<Room_Bathroom2>;

const std::string SOLVER = "achievement:" + AchievementsData::achievementCrosswordSolver;
// One save for each tile that a failed pull lets out. All seven are set even if none was pressed,
// so the number does not depend on how many were in.
const std::vector<std::string> SEVEN_SAVES(7, "save");

// The first list is taken by value, so it can be extended and returned without changing the
// caller's. The order is kept: the reply first, then the saves.
std::vector<std::string> plus(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Puts the signal into the view's log, where the rows expect it between the reply and the save.
void hearLicks(View& v) {
    v.view.signalOnCheckDisgustingThingsLicked.add([&v] { v.s.log.push_back("licked"); });
}
// Also checks that the bowl stays unmarked. The two count as separate things licked, so a flag
// shared or swapped between them has to fail.
void bidetLicked(View& v) {
    EXPECT_TRUE(v.view.itemBidet->wasLicked);
    EXPECT_FALSE(v.view.itemToiletBowl->wasLicked);
}
void bowlLicked(View& v) {
    EXPECT_TRUE(v.view.itemToiletBowl->wasLicked);
    EXPECT_FALSE(v.view.itemBidet->wasLicked);
}
// The game page hands every view its order as it is built.
void drawnOrder(View& v) { v.view.setTiles("4,7,1,2,6,3,5"); }
// Puts the holder in mid-pull without using it, so that the row's own use is the one that finds it
// moving and is told to wait.
void pulling(View& v) { v.view.itemToiletPaperHolder->clip()->gotoAndPlay("pulled"); }
// After a pull that opens nothing the holder's status stays "normal", so only the clip shows that
// it swings.
void pulls(View& v) {
    EXPECT_EQ(v.view.itemToiletPaperHolder->clip()->currentLabel(), "pulled");
    EXPECT_TRUE(v.view.itemToiletPaperHolder->clip()->isPlaying());
}
void panelOpened(View& v) { v.view.itemSecretPanel->status("opened"); }
// For a tile that starts "on" without having been pressed in this view. Using it must not enter it
// in the record, which therefore stays empty.
void nothingRecorded(View& v) { EXPECT_EQ(v.view.currentTilesPressed, ""); }

// In the order of their numbers, so tile n is at index n - 1.
const char* const TILES[] = {"itemTile1", "itemTile2", "itemTile3", "itemTile4", "itemTile5", "itemTile6", "itemTile7"};

std::vector<Row> rows() {
    std::vector<Row> r = {
        {"itemDoor", "look", "", "", {"write:look_door"}, "opened"},
        {"itemDoor", "use", "", "", {"write:use_openeddoor", "save", "save"}, "closed"},
        {"itemDoor", "use", "", "closed", {"write:use_closeddoor", "save", "save"}, "opened"},
        {"itemDoor", "take", "", "", {"write:cant_take*"}, "opened"},
        {"itemToiletCover", "look", "", "", {said(SEAT_LOOK)}, "opened"},
        {"itemToiletCover", "use", "", "", {said(SEAT_DOWN), "save"}, "closed"},
        {"itemToiletCover", "use", "", "closed", {said(SEAT_UP), "save"}, "opened"},
        {"itemToiletCover", "look", "", "closed", {said(SEAT_LOOK)}, "closed"},
        {"itemToiletCover", "take", "", "", {"write:cant_take*"}, "opened"},
        {"itemBidetTaps", "look", "", "", {said(BIDET_TAPS_LOOK)}, "normal"},
        {"itemBidetTaps", "use", "", "", {said(BIDET_TAPS_USE)}, "normal"},
        {"itemBidetTaps", "talk", "", "", {"write:cant_talk*"}, "normal"},
        {"itemBidet", "look", "", "", {said(BIDET_LOOK)}, "normal"},
        {"itemBidet", "use", "", "", {said(BIDET_USE)}, "normal"},
        {"itemBidet", "talk", "", "", {said(BIDET_LICK), "licked", "save"}, "normal", false, hearLicks, bidetLicked},
        {"itemBidet", "take", "", "", {"write:cant_take*"}, "normal"},
        {"itemToiletBowl", "look", "", "", {said(BOWL_LOOK)}, "normal"},
        {"itemToiletBowl", "talk", "", "", {said(BOWL_LICK), "licked", "save"}, "normal", false, hearLicks, bowlLicked},
        {"itemToiletBowl", "use", "", "", {"write:cant_use*"}, "normal"},
        {"itemToiletPaperHolder", "look", "", "", {said(HOLDER_LOOK)}, "normal"},
        // A pull with no tile pressed: nothing happens, and every tile is let out.
        {"itemToiletPaperHolder", "use", "", "", plus({said(HOLDER_NOTHING)}, SEVEN_SAVES), "normal", false, drawnOrder,
         pulls},
        {"itemToiletPaperHolder", "use", "", "", {said(HOLDER_WAIT)}, "normal", false, pulling},
        {"itemToiletPaperHolder", "use", "", "stuck", {said(HOLDER_STUCK)}, "stuck"},
        {"itemToiletPaperHolder", "take", "", "", {"write:cant_take*"}, "normal"},
        {"itemToiletFlushButton", "look", "", "", {said(FLUSH_LOOK)}, "normal"},
        {"itemToiletFlushButton", "use", "", "", {said(FLUSH_USE)}, "normal"},
        {"itemAirFreshener", "look", "", "", {said(FRESHENER_LOOK)}, "normal"},
        {"itemAirFreshener", "take", "", "", {said(FRESHENER_TAKE), "pickup:deodorant", "save"}, "normal", true},
        {"itemAirFreshener", "use", "", "", {"write:cant_use*"}, "normal"},
        {"itemSecretPanel", "look", "", "", {said(PANEL_LOOK)}, "closed"},
        {"itemSecretPanel", "look", "", "opened", {said(PANEL_LOOK_OPENED)}, "opened"},
        {"itemSecretPanel", "look", "", "empty", {said(PANEL_LOOK_EMPTY)}, "empty"},
        {"itemSecretPanel", "take", "", "", {"write:cant_take*"}, "closed"},
        {"itemSecretPanel", "take", "", "opened", {said(PANEL_TAKE_OPENED)}, "opened"},
        {"itemSecretPanel", "take", "", "empty", {said(PANEL_TAKE_EMPTY)}, "empty"},
        {"itemSecretPanel", "item", "chainmagnet", "", {"write:cant_do*"}, "closed"},
        {"itemSecretPanel",
         "item",
         "chainmagnet",
         "opened",
         {said(PANEL_FISH_KEY), "pickup:smallsafekey", "save", "save"},
         "empty"},
        {"itemSecretPanel", "item", "chainmagnet", "empty", {said(PANEL_NOTHING_ELSE)}, "empty"},
        {"itemSecretPanel", "item", "chain", "", {"write:cant_do*"}, "closed"},
        {"itemSecretPanel", "item", "chain", "opened", {said(PANEL_FISH_NOTHING)}, "opened"},
        {"itemSecretPanel", "item", "chain", "empty", {said(PANEL_NOTHING_ELSE)}, "empty"},
        {"itemSecretPanel", "item", "magnet", "opened", {"write:cant_do*"}, "opened", false, panelOpened},
        {"itemSecretPanel", "use", "", "opened", {"write:cant_use*"}, "opened"},
    };
    // Each tile is pressed alone on a new view, so the record afterwards is its number and a
    // comma: tile 4 gives "4,". The checking lambda copies that text, because the rows are run
    // long after the loop's variable is gone.
    for (int n = 1; n <= 7; ++n) {
        const char* tile = TILES[n - 1];
        const std::string pressed = std::to_string(n) + ",";
        r.push_back({tile, "look", "", "", {said(TILE_LOOK)}, "off"});
        r.push_back({tile, "use", "", "", {said(TILE_PRESS), "save"}, "on", false, nullptr, [pressed](View& v) {
                         EXPECT_EQ(v.view.currentTilesPressed, pressed);
                     }});
        r.push_back({tile, "use", "", "on", {said(TILE_STUCK)}, "on", false, nullptr, nothingRecorded});
    }
    return r;
}

// The tiles pressed with the use verb, one tap each, then a pull of the holder.
void press(View& v, const std::vector<int>& tiles) {
    for (int n : tiles) ASSERT_TRUE(v.apply(TILES[n - 1], "use")) << n;
}
void pull(View& v) { ASSERT_TRUE(v.apply(v.view.itemToiletPaperHolder, "use")); }
// Returns the statuses from tile 1 to tile 7, whatever order they were pressed in.
std::vector<std::string> tileStatuses(Room_Bathroom2& r) {
    std::vector<std::string> out;
    for (RoomItemBase* t : std::initializer_list<RoomItemBase*>{r.itemTile1, r.itemTile2, r.itemTile3, r.itemTile4,
                                                                r.itemTile5, r.itemTile6, r.itemTile7})
        out.push_back(t->status());
    return out;
}
const std::vector<std::string> ALL_ON(7, "on"), ALL_OFF(7, "off");

}  // namespace

TEST(Bathroom2Test, EveryObjectAnswersEveryVerbInEveryState) { testsupport::runVerbTable(rows()); }

// Each wrong case differs from the solution in one way: order, length, direction or no press at
// all. The diagnostic lines are compared too, since they show the record exactly as the pull found
// it.
TEST(Bathroom2Test, OnlyTheSevenTilesInTheCrosswordOrderOpenTheFloor) {
    struct Case {
        const char* name;
        std::vector<int> presses;
        bool opens;
        const char* recordAtPull;  // as the first diagnostic line shows it
    };
    const Case cases[] = {
        {"the crossword order", {3, 1, 7, 2, 5, 4, 6}, true, "3,1,7,2,5,4,6,"},
        {"two tiles swapped", {1, 3, 7, 2, 5, 4, 6}, false, "1,3,7,2,5,4,6,"},
        {"the last press missing", {3, 1, 7, 2, 5, 4}, false, "3,1,7,2,5,4,"},
        {"the order backwards", {6, 4, 5, 2, 7, 1, 3}, false, "6,4,5,2,7,1,3,"},
        {"nothing pressed", {}, false, ""},
        // A second press of a tile that is in is not recorded.
        {"a tile pressed twice", {3, 3, 1, 7, 2, 5, 4, 6}, true, "3,1,7,2,5,4,6,"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        View v;
        Room_Bathroom2& r = v.view;
        // The solution has no comma at its end, while the record gets one after every press. The
        // pull has to remove the last comma before the two can match.
        r.setTiles("3,1,7,2,5,4,6");
        press(v, c.presses);
        // Cleared after the presses, so the lines that follow come from the pull alone.
        platform::DebugLog::instance().clear();
        pull(v);
        const std::string recorded = c.recordAtPull;
        // The expected record without its last comma, "3,1," becoming "3,1" for instance. An empty
        // record has none to remove and stays empty.
        const std::string shortened = recorded.empty() ? "" : recorded.substr(0, recorded.size() - 1);
        // Two comparisons are reported for every pull, first with the record as it was built and
        // then with the comma removed. A third line follows only if the second one matches.
        std::vector<std::string> lines = {"comparing " + recorded + " with 3,1,7,2,5,4,6",
                                          "comparing " + shortened + " with 3,1,7,2,5,4,6"};
        if (c.opens) lines.push_back("should open panel");
        EXPECT_EQ(platform::DebugLog::instance().lines(), lines);
        if (c.opens) {
            // The two saves match the two statuses that change, the holder to "stuck" and the
            // panel to "opened". The tiles stay as they are and add none, and the achievement
            // comes last.
            EXPECT_EQ(v.s.log, (std::vector<std::string>{said(HOLDER_OPENS), "save", "save", SOLVER}));
            EXPECT_EQ(r.itemToiletPaperHolder->clip()->currentLabel(), "stuck");
            EXPECT_FALSE(r.itemToiletPaperHolder->clip()->isPlaying()) << "the pull ends where it stands";
            EXPECT_EQ(r.itemSecretPanel->status(), "opened");
            // The status is final at once while the clip still plays the opening. A save made
            // during it therefore already holds an open panel, and the second that follows lets
            // the clip reach its end on frame 12.
            EXPECT_EQ(r.itemSecretPanel->clip()->currentLabel(), "opening");
            EXPECT_EQ(tileStatuses(r), ALL_ON);
            // The record keeps the shortened form after a match, so it now equals the solution,
            // with no comma at the end.
            EXPECT_EQ(r.currentTilesPressed, "3,1,7,2,5,4,6");
            v.s.stage.advance(1000);
            EXPECT_EQ(r.itemSecretPanel->clip()->currentFrame(), 12);
            EXPECT_FALSE(r.itemSecretPanel->clip()->isPlaying());
            // Solved for good: every tile and the holder say they are stuck.
            pull(v);
            EXPECT_EQ(v.s.log, (std::vector<std::string>{said(HOLDER_STUCK)}));
            ASSERT_TRUE(v.apply(r.itemTile4, "use"));
            EXPECT_EQ(v.s.log, (std::vector<std::string>{said(TILE_STUCK)}));
        } else {
            // Every wrong case ends alike, even the one with nothing pressed: the same reply,
            // seven saves, the tiles out and the record empty. The player is not told how near the
            // order was.
            EXPECT_EQ(v.s.log, plus({said(HOLDER_NOTHING)}, SEVEN_SAVES));
            EXPECT_EQ(tileStatuses(r), ALL_OFF);
            EXPECT_EQ(r.currentTilesPressed, "");
            EXPECT_EQ(r.itemSecretPanel->status(), "closed");
            // Back at rest, the puzzle can be solved afresh.
            v.s.stage.advance(1000);
            // The second allowed before this is needed, because a pull while the holder still
            // swings is only told to wait. The solution then works because the failed pull left
            // nothing in the record.
            press(v, {3, 1, 7, 2, 5, 4, 6});
            pull(v);
            EXPECT_EQ(r.itemSecretPanel->status(), "opened");
        }
    }
}

// Tiles can be pressed while the holder swings back, and these presses must survive a pull made
// too early. Such a pull neither compares nor clears anything.
TEST(Bathroom2Test, APullWhileTheHolderSwingsBackComparesNothing) {
    View v;
    Room_Bathroom2& r = v.view;
    r.setTiles("1,2,3,4,5,6,7");
    // Nothing is pressed yet, so this pull fails and only serves to set the holder swinging.
    pull(v);
    press(v, {1, 2});
    v.s.stage.advance(100);
    // Makes sure that 100 ms were not enough for the holder to come to rest; otherwise the next
    // pull would be a real one and the test would prove nothing.
    ASSERT_TRUE(r.itemToiletPaperHolder->clip()->isPlaying());
    platform::DebugLog::instance().clear();
    pull(v);
    EXPECT_EQ(v.s.log, (std::vector<std::string>{said(HOLDER_WAIT)}));
    EXPECT_TRUE(platform::DebugLog::instance().lines().empty());
    // The record still holds both presses with its comma at the end, so the tiles pressed later
    // are added to them.
    EXPECT_EQ(r.currentTilesPressed, "1,2,");
    v.s.stage.advance(1000);
    EXPECT_EQ(r.itemToiletPaperHolder->clip()->currentFrame(), 1) << "back at rest";
    EXPECT_FALSE(r.itemToiletPaperHolder->clip()->isPlaying());
    // The remaining five complete the record to "1,2,3,4,5,6,7,", which opens the panel only if
    // the early pull left the first two in place.
    press(v, {3, 4, 5, 6, 7});
    pull(v);
    EXPECT_EQ(r.itemSecretPanel->status(), "opened");
}

// The record of presses is not saved: tiles restored pressed are in no record,
// so the next pull fails and lets them all out, and then the order works again.
TEST(Bathroom2Test, ARestoreWithTilesInLetsThemOutAtTheNextPull) {
    nlohmann::json record;
    {
        View played;
        played.view.setTiles("5,2,6,1,7,3,4");
        // Three tiles go in at the start of the solution, in the right order, so that the restored
        // view looks like a puzzle half solved.
        press(played, {5, 2, 6});
        played.apply(played.view.itemToiletCover, "use");
        played.apply(played.view.itemBidet, "talk");
        record = played.view.getSaveData();
    }
    // Items are stored under their index: "3" is the bidet and "4" the bowl. Both always carry the
    // flag, true or false, while the other objects checked have no such entry.
    EXPECT_TRUE(record["items"]["3"]["wasLicked"].get<bool>());
    EXPECT_FALSE(record["items"]["4"]["wasLicked"].get<bool>());
    for (const char* other : {"0", "1", "2", "5", "6", "7", "8", "15"})
        EXPECT_FALSE(record["items"][other].contains("wasLicked")) << other;
    View v;
    Room_Bathroom2& r = v.view;
    // The solution is handed over before the restore, as it would otherwise be missing in a new
    // view.
    r.setTiles("5,2,6,1,7,3,4");
    r.restoreSavedData(record);
    // The labels follow the items' indexes. Tiles 1 to 7 are at 8 to 14, so the three "on" stand
    // for tiles 2, 5 and 6; the "closed" at 1 is the toilet cover and the one at 15 the panel.
    testsupport::expectOnTheirLabels(r, {"opened", "closed", "normal", "normal", "normal", "normal", "normal", "normal",
                                         "off", "on", "off", "off", "on", "on", "off", "closed"});
    EXPECT_TRUE(r.itemBidet->wasLicked);
    EXPECT_EQ(r.currentTilesPressed, "");
    EXPECT_EQ(r.getSaveData(), record);
    // These are the tiles still out, in the right order. All seven are then in, but the record
    // holds only "1,7,3,4,", so the pull fails and clears the way for a full attempt.
    press(v, {1, 7, 3, 4});
    pull(v);
    EXPECT_EQ(r.itemSecretPanel->status(), "closed");
    EXPECT_EQ(tileStatuses(r), ALL_OFF);
    v.s.stage.advance(1000);
    press(v, {5, 2, 6, 1, 7, 3, 4});
    pull(v);
    EXPECT_EQ(r.itemSecretPanel->status(), "opened");
}

TEST(Bathroom2Test, TheChainWithTheMagnetFishesTheKeyOnceAndTheChainAloneNever) {
    View v;
    Room_Bathroom2& r = v.view;
    r.itemSecretPanel->status("opened");
    // Tried twice to show that the chain alone neither takes the key nor changes the panel, which
    // must still be "opened" for the magnet afterwards.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(v.apply(r.itemSecretPanel, "item", "chain"));
        EXPECT_EQ(v.s.log, (std::vector<std::string>{said(PANEL_FISH_NOTHING)}));
    }
    ASSERT_TRUE(v.apply(r.itemSecretPanel, "item", "chainmagnet"));
    EXPECT_EQ(std::count(v.s.log.begin(), v.s.log.end(), "pickup:smallsafekey"), 1);
    EXPECT_EQ(r.itemSecretPanel->clip()->currentLabel(), "empty");
    // The panel is now "empty", and that status is what keeps a second key from being given, since
    // the chain with the magnet can be used again.
    ASSERT_TRUE(v.apply(r.itemSecretPanel, "item", "chainmagnet"));
    EXPECT_EQ(v.s.log, (std::vector<std::string>{said(PANEL_NOTHING_ELSE)}));
    EXPECT_EQ(std::count(v.s.log.begin(), v.s.log.end(), "used:chainmagnet"), 0) << "the chain stays in the bag";
}

TEST(Bathroom2Test, ANewGameLetsTheTilesOutAndForgetsThePressesAndTheLicks) {
    View v;
    Room_Bathroom2& r = v.view;
    r.setTiles("1,2,3,4,5,6,7");
    // Everything that a new game has to undo is changed first: the tiles, the holder and panel
    // through a solved puzzle, both licks, the item taken, the door and the cover.
    press(v, {1, 2, 3, 4, 5, 6, 7});
    pull(v);
    v.apply(r.itemBidet, "talk");
    v.apply(r.itemToiletBowl, "talk");
    v.apply(r.itemAirFreshener, "take");
    v.apply(r.itemDoor, "use");
    v.apply(r.itemToiletCover, "use");
    r.reset();
    testsupport::expectOnTheirLabels(r, {"opened", "opened", "normal", "normal", "normal", "normal", "normal", "normal",
                                         "off", "off", "off", "off", "off", "off", "off", "closed"});
    // The air freshener was hidden when it was taken, and a label alone would not show that, so
    // each item's visibility is checked as well.
    for (RoomItemBase* item : r._allItems) EXPECT_TRUE(item->visible()) << item->clip()->name();
    EXPECT_FALSE(r.itemBidet->wasLicked);
    EXPECT_FALSE(r.itemToiletBowl->wasLicked);
    EXPECT_EQ(r.currentTilesPressed, "");
    // The reset clears the record of presses but keeps the last solution. Until a new one is
    // handed over, the old order still opens the panel.
    EXPECT_EQ(r.tilesSolution, "1,2,3,4,5,6,7") << "the game page hands over the new order";
}

TEST(Bathroom2Test, EveryStatusARestoreCanGoToIsDeclaredAndDrawn) {
    std::vector<std::pair<const char*, std::vector<const char*>>> statuses = {
        {"itemDoor", {"opened", "closed"}},
        {"itemToiletCover", {"opened", "closed"}},
        {"itemToiletPaperHolder", {"normal", "stuck"}},
        {"itemSecretPanel", {"closed", "opened", "empty"}},
    };
    // The tiles share the same two statuses, so they are added in a loop instead of being written
    // out seven times.
    for (const char* tile : TILES) statuses.push_back({tile, {"off", "on"}});
    testsupport::expectEveryStatusRestoresToItsLabel<Room_Bathroom2>(statuses);
    testsupport::expectLabelsDeclaredAndDrawn<Room_Bathroom2>(statuses);
}

// Through the game page: the bidet and the bowl, licked last, complete the
// six disgusting things; each later lick asks again.
TEST(Bathroom2Test, LickingTheBidetAndTheBowlLastEarnsTheAchievementAndAgainAtEachLick) {
    testsupport::GameScreen s;
    s.newGame();
    GamePage& page = *s.page;
    // The three gums and the kitchen sink are marked by hand, so only the bidet and the bowl are
    // left of the six.
    page.roomUnderTable->itemGumBlue->wasLicked = true;
    page.roomUnderTable->itemGumPink->wasLicked = true;
    page.roomUnderTable->itemGumGreen->wasLicked = true;
    page.roomKitchen1->itemSink->wasLicked = true;
    page.roomsManager.onShouldSwapRoom(RoomsData::ROOMID_TOILET_2, RoomsManager::DIRECTION_RIGHT);
    s.stage.advance(600);
    // The talk verb is what licks here, and it stays chosen for all three taps.
    s.chooseVerb("talk");
    const auto yuck = [&s] {
        return std::count(s.achievements.begin(), s.achievements.end(), AchievementsData::achievementYuckityYuck);
    };
    s.tap(page.roomBathroom2->itemBidet->clip());
    EXPECT_EQ(yuck(), 0) << "the bowl is not licked yet";
    EXPECT_EQ(s.shown(), BIDET_LICK.english);
    s.tap(page.roomBathroom2->itemToiletBowl->clip());
    EXPECT_EQ(yuck(), 1);
    // The bidet is already marked, so this tap changes no flag, yet the count is made again and
    // the achievement is reported a second time.
    s.tap(page.roomBathroom2->itemBidet->clip());
    EXPECT_EQ(yuck(), 2);
}
