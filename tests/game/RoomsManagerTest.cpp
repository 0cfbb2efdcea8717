/*
 * Tests the manager that decides which view is on screen, slides views in and out, relays their
 * requests and saves them. Three small views, each with one object and one arrow, stand in a ring
 * on a stage, and the fixture counts the saves asked for. Slides run on the stage's clock, so a
 * test swaps, advances the time and then looks at positions and visibility. Most checks made
 * before the clock moves look at where a slide starts. The later tests cover records, the hand
 * setting, the actions panel and hints.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "control/RoomsManager.h"
#include "platform/Debug.h"
#include "platform/Stage.h"
#include "support/GameScreenArt.h"
#include "view/ActionsPanel.h"
#include "view/BaseRoom.h"
#include "view/items/PlainRoomItem.h"

using namespace platform;

namespace {

// A view with one object that starts "closed" and one arrow to the next view.
class SimpleRoom : public BaseRoom {
public:
    // The object and the arrow are looked up by clip name, so the view's clip must already hold
    // children called itemThing and moverNext.
    SimpleRoom(Clip* clip, const std::string& id, const std::string& next, unsigned direction) : BaseRoom(clip, id) {
        thing = pushItem<PlainRoomItem>("itemThing", ItemBase::TYPE_STANDARD, "closed");
        arrow = pushMover<BaseRoomMover>("moverNext", next, direction);
        // Comes last, when the object and the arrow to listen to exist.
        addAllListeners();
    }
    PlainRoomItem* thing;
    BaseRoomMover* arrow;
};

}  // namespace

class RoomsManagerTest : public ::testing::Test {
protected:
    // Each view's clip gets its children before the view is built on it, and only then is the view
    // registered. The order of registration matters too, because records are keyed by it.
    RoomsManagerTest() {
        // "closed" is on frame 2, not on the first, so an object that starts closed has really
        // been moved to its label.
        const Symbol* thingArt = art.object("Thing", 3, {{"closed", 2}, {"opened", 3}});
        const Symbol* arrowArt = art.object("Arrow", 1, {});
        wall = testsupport::symbolWithFrames("Wall", 1, testsupport::rect(0, 0, 725, 408.6f));
        const char* ids[] = {"living_1", "living_2", "table"};
        for (int i = 0; i < 3; ++i) {
            Clip* view = stage.root().add(std::make_unique<Clip>(std::string("room") + std::to_string(i), &wall));
            view->add(std::make_unique<Clip>("itemThing", thingArt))->setPosition(100, 100);
            view->add(std::make_unique<Clip>("moverNext", arrowArt))->setPosition(600, 200);
            // The arrows form a ring: view 0 leads to view 1, view 1 to view 2, and (2 + 1) % 3 =
            // 0 takes the last one back to living_1.
            rooms.push_back(std::make_unique<SimpleRoom>(view, ids[i], ids[(i + 1) % 3], RoomsManager::DIRECTION_LEFT));
            // The manager gets a plain pointer and the vector keeps ownership. The vector is
            // declared before the manager, so the views outlive it.
            manager.addRoom(rooms.back().get());
        }
        manager.signalOnShouldSaveGame.add([this] { ++saves; });
    }

    SimpleRoom& room(int i) { return *rooms[static_cast<std::size_t>(i)]; }
    Clip& clip(int i) { return *room(i).clip(); }
    // Allows a hundredth of a unit, since positions such as 408.6 are not exact in floating point.
    void expectAt(int i, float x, float y, const std::string& when) {
        EXPECT_NEAR(clip(i).x(), x, 0.01) << when;
        EXPECT_NEAR(clip(i).y(), y, 0.01) << when;
    }
    // living_1 on screen, at home, and the save count back to 0.
    void showFirst() {
        // The false asks for no save. After 500 ms the slide is over and the view stands at home.
        manager.onShouldSwapRoom("living_1", RoomsManager::DIRECTION_LEFT, false);
        stage.advance(500);
        saves = 0;
    }

    testsupport::GameScreenArt art;
    Stage stage;
    Symbol wall;
    std::vector<std::unique_ptr<SimpleRoom>> rooms;
    RoomsManager manager;
    int saves = 0;
};

TEST_F(RoomsManagerTest, BeforeTheFirstSwapNoViewIsCurrent) {
    EXPECT_EQ(manager.getCurrentRoomId(), "");
    EXPECT_EQ(manager.currentRoom(), nullptr);
    EXPECT_FALSE(manager.isCurrentRoomThis("living_1"));
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(clip(i).visible());
    // The debug log is one instance shared by all tests, so it is emptied first; otherwise lines
    // from elsewhere would spoil the comparison.
    DebugLog::instance().setEcho(false);
    DebugLog::instance().clear();
    // With no current view there is nothing to pass the request to, so the manager's own line is
    // all that appears.
    manager.showHints();
    EXPECT_EQ(DebugLog::instance().lines(), std::vector<std::string>{"showHints"});
}

TEST_F(RoomsManagerTest, TheFirstSwapOnlySlidesTheNewViewInAndAsksForASave) {
    manager.onShouldSwapRoom("living_2", RoomsManager::DIRECTION_UP);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(manager.getCurrentRoomId(), "living_2");
    EXPECT_TRUE(manager.isCurrentRoomThis("living_2"));
    EXPECT_FALSE(manager.isCurrentRoomThis("living_1"));
    EXPECT_TRUE(clip(1).visible());
    // Looked at before the clock moves: UP begins one view height below, at y = 408.6, and ends at
    // 0.
    expectAt(1, 0, 408.6f, "coming up from below");
    stage.advance(500);
    expectAt(1, 0, 0, "home");
    // With no earlier view there is nothing to slide out, and the views not asked for stay hidden.
    EXPECT_FALSE(clip(0).visible());
    EXPECT_FALSE(clip(2).visible());
}

TEST_F(RoomsManagerTest, ASwapSlidesBothViewsTogetherInItsDirection) {
    showFirst();
    manager.onShouldSwapRoom("table", RoomsManager::DIRECTION_RIGHT);
    EXPECT_EQ(saves, 1);
    // Half of the 500 ms slide. Just the signs of the positions are checked, so the test does not
    // depend on how the motion is eased.
    stage.advance(250);
    EXPECT_TRUE(clip(0).visible());
    EXPECT_TRUE(clip(2).visible());
    EXPECT_GT(clip(0).x(), 0) << "the old view leaves to the right";
    EXPECT_LT(clip(2).x(), 0) << "the new one comes from the left";
    stage.advance(250);
    // The old view is hidden at the end of its way out, not at the start, which is why it was
    // still visible at half time.
    expectAt(0, 725, 0, "the old view's end");
    EXPECT_FALSE(clip(0).visible());
    expectAt(2, 0, 0, "the new view's home");
    EXPECT_TRUE(clip(2).visible());
}

TEST_F(RoomsManagerTest, ASwapToTheViewOnScreenEndsWithItVisibleAtHome) {
    showFirst();
    // The same view is here both the old and the new one. If its way out were still carried
    // through, it would finish off screen and hidden.
    manager.onShouldSwapRoom("living_1");
    EXPECT_EQ(saves, 1);
    expectAt(0, 750, 0, "slid in again from the right");
    // Twice the length of a slide, so that a late hide would also be noticed.
    stage.advance(1000);
    EXPECT_TRUE(clip(0).visible());
    expectAt(0, 0, 0, "home");
    EXPECT_TRUE(manager.isCurrentRoomThis("living_1"));
}

TEST_F(RoomsManagerTest, ASecondSwapHalfwayThroughTheFirstTakesOverTheSlides) {
    showFirst();
    manager.onShouldSwapRoom("living_2", RoomsManager::DIRECTION_LEFT);
    stage.advance(250);
    // At this moment living_1 is still leaving and living_2 is halfway in. The first must finish
    // its own way out, while the second has to turn around and leave.
    manager.onShouldSwapRoom("table", RoomsManager::DIRECTION_DOWN);
    EXPECT_EQ(saves, 2);
    stage.advance(600);
    EXPECT_FALSE(clip(0).visible());
    expectAt(0, -725, 0, "the first view finished leaving");
    EXPECT_FALSE(clip(1).visible()) << "the view cut short slid out again";
    // living_2 was coming in along x and now leaves along y. Its x still ends at 0, so the new
    // slide takes over both axes; otherwise the view would finish sideways of its column.
    expectAt(1, 0, 408.6f, "down and out");
    EXPECT_TRUE(clip(2).visible());
    expectAt(2, 0, 0, "the last view asked for is home");
    EXPECT_EQ(manager.getCurrentRoomId(), "table");
}

TEST_F(RoomsManagerTest, AnUnregisteredRoomRaisesBeforeAnythingMoves) {
    showFirst();
    try {
        manager.onShouldSwapRoom("attic", RoomsManager::DIRECTION_UP);
        // Reached when nothing was thrown, and fails the test in that case.
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "trying to go to a room that's not registered!");
    }
    // Gives the clock time to run, so that a slide begun before the error was raised would show.
    stage.advance(600);
    EXPECT_TRUE(clip(0).visible()) << "the view on screen stays shown";
    expectAt(0, 0, 0, "where it was");
    EXPECT_EQ(manager.getCurrentRoomId(), "living_1");
    EXPECT_EQ(saves, 0);
    // Asking about an unknown view is an error too, not simply false.
    EXPECT_THROW(manager.isCurrentRoomThis("attic"), std::runtime_error);
}

TEST_F(RoomsManagerTest, ATappedArrowSwapsInItsDirectionAndAsksForASave) {
    showFirst();
    Point p;
    // Has to succeed before going on, because the point is filled in by a successful search.
    ASSERT_TRUE(stage.findTapPoint(room(0).arrow->clip(), p));
    // A real tap on the stage, so the whole path is covered: from the clip to the arrow, from
    // there to its view and on to the manager.
    stage.tapAt(p.x, p.y);
    EXPECT_EQ(manager.getCurrentRoomId(), "living_2");
    EXPECT_EQ(saves, 1);
    // No time has passed since the tap, so the new view is still at its starting place.
    expectAt(1, 750, 0, "LEFT: in from the right");
}

TEST_F(RoomsManagerTest, SwapsWithoutASaveAndTheSavedViewComingInFromTheRight) {
    manager.onShouldSwapRoom("table", RoomsManager::DIRECTION_UP, false);
    EXPECT_EQ(saves, 0);
    // Unlike the swap above, this call has no way to decline the save, and it brings the view in
    // as LEFT does.
    manager.setCurrentRoom("living_2");
    EXPECT_EQ(saves, 1);
    expectAt(1, 750, 0, "from the right");
    EXPECT_THROW(manager.setCurrentRoom(""), std::runtime_error) << "a record written before any swap";
}

// Every listener writes a line to one shared list, so a case checks the text, the order and the
// absence of extra signals at once.
TEST_F(RoomsManagerTest, TheViewsRequestsPassOnUnchangedWithNoSaveOfTheirOwn) {
    std::vector<std::string> heard;
    manager.signalOnShouldWrite.add([&](const std::string& k) { heard.push_back("write " + k); });
    manager.signalOnShouldWriteOld.add(
        [&](const std::string& en, const std::string& es) { heard.push_back("old " + en + es); });
    manager.signalOnItemPickedUp.add([&](const std::string& id) { heard.push_back("picked " + id); });
    manager.signalOnItemUsed.add([&](const std::string& id) { heard.push_back("used " + id); });
    manager.signalOnItemChangeState.add([&](const std::string& id, const std::string& s, bool now) {
        heard.push_back("state " + id + " " + s + (now ? " now" : ""));
    });
    manager.signalOnShouldShowOVerlay.add([&](const std::string& id) { heard.push_back("overlay " + id); });
    manager.signalOnShouldSaveGame.add([&] { heard.push_back("save"); });
    manager.signalOnShouldUnlockAchievement.add([&](const std::string& id) { heard.push_back("achievement " + id); });
    manager.signalOnShouldSelectInventoryItem.add([&](const std::string& id) { heard.push_back("select " + id); });

    // One request sent from a view and the complete list of what the manager must pass on for it.
    struct Case {
        std::function<void()> send;
        std::vector<std::string> expected;
    };
    // No swap has been made in this test, so this view is not on screen. The manager passes
    // requests on all the same.
    BaseRoom& view = room(2);
    const std::vector<Case> cases = {
        {[&] { view.signalOnShouldWrite.dispatch("look_x"); }, {"write look_x"}},
        {[&] { view.signalOnShouldWriteOld.dispatch("a", "b"); }, {"old ab"}},
        {[&] { view.signalOnItemPickedUp.dispatch("cork"); }, {"picked cork"}},
        {[&] { view.signalOnItemUsed.dispatch("cork"); }, {"used cork"}},
        {[&] { view.signalOnItemChangeState.dispatch("plate", "shiny", true); }, {"state plate shiny now"}},
        {[&] { view.signalOnShouldShowOverlay.dispatch("crosswords"); }, {"overlay crosswords"}},
        {[&] { view.signalOnShouldSaveGame.dispatch(); }, {"save"}},
        {[&] { view.signalOnShouldUnlockAchievement.dispatch("ach"); }, {"achievement ach"}},
        {[&] { view.signalOnShouldSelectInventoryItem.dispatch("spine"); }, {"select spine"}},
        // An object's pick-up: the view's relay adds its save, the manager none.
        {[&] { room(0).thing->signalOnPickUpItem.dispatch("lens"); }, {"picked lens", "save"}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        heard.clear();
        cases[i].send();
        // The full list is compared, so a save added by the manager would fail the cases that
        // expect a single entry.
        EXPECT_EQ(heard, cases[i].expected) << "case " << i;
    }
}

TEST_F(RoomsManagerTest, TheRecordKeysEachViewByItsRegistrationPlace) {
    room(1).thing->status("opened");
    room(2).arrow->disable();
    const nlohmann::json record = manager.getSaveData();
    // The keys are the places "0", "1" and "2" as text; the id inside an entry is there as
    // information.
    ASSERT_EQ(record.size(), 3u);
    EXPECT_EQ(record["0"]["id"], "living_1");
    EXPECT_EQ(record["1"]["items"]["0"]["status"], "opened");
    EXPECT_EQ(record["2"]["movers"]["0"]["isActive"], false);

    // Undoes both changes made above, so that what the restore brings back can be told from what
    // was left over.
    manager.reset();
    EXPECT_EQ(room(1).thing->status(), "closed") << "a reset brings every view back to its start";
    DebugLog::instance().setEcho(false);
    DebugLog::instance().clear();
    nlohmann::json partial = record;
    partial.erase("2");
    manager.restoreSavedData(partial);
    EXPECT_EQ(room(1).thing->status(), "opened");
    EXPECT_TRUE(room(2).arrow->isActive()) << "no entry: left as it is";
    // The line for "table" appears although its entry was removed, so the restore visits each view
    // and skips only the missing data.
    EXPECT_EQ(DebugLog::instance().lines(), (std::vector<std::string>{"item living_1", "item living_2", "item table"}));
}

TEST_F(RoomsManagerTest, RecordsGoToViewsByPlaceNotById) {
    room(0).thing->status("opened");
    const nlohmann::json record = manager.getSaveData();
    // A second manager over the same views with the first two places exchanged.
    RoomsManager reordered;
    reordered.addRoom(&room(1));
    reordered.addRoom(&room(0));
    // Both objects are closed now. Entry "0" says opened and goes to living_2, which is first
    // here, while entry "1" says closed and goes to living_1.
    room(0).thing->status("closed");
    reordered.restoreSavedData(record);
    EXPECT_EQ(room(1).thing->status(), "opened") << "living_2 took living_1's record";
    EXPECT_EQ(room(0).thing->status(), "closed");
}

TEST_F(RoomsManagerTest, TheHandMovesEveryViewAtOnceTheOneOnScreenToo) {
    showFirst();
    // Moves the home of each view as well as its present position, with no slide and no time
    // passing.
    manager.setHandDexterity("left");
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(clip(i).x(), 75.4f);
        EXPECT_FLOAT_EQ(room(i).homeX(), 75.4f);
    }
    EXPECT_TRUE(clip(0).visible());
    manager.onShouldSwapRoom("living_2", RoomsManager::DIRECTION_LEFT);
    // Slides are measured from the home: the way in starts at 75.4 + 750 = 825.4, and the old view
    // ends at 75.4 - 725 = -649.6.
    expectAt(1, 75.4f + 750, 0, "the slide starts from the new home");
    stage.advance(500);
    expectAt(1, 75.4f, 0, "and ends there");
    expectAt(0, 75.4f - 725, 0, "the old view leaves from it");

    for (const char* other : {"right", "ambidextrous", ""}) {
        // Set to left first in each round, so that the return to 0 is a real change and not just
        // the starting state.
        manager.setHandDexterity("left");
        manager.setHandDexterity(other);
        for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(clip(i).x(), 0) << other;
    }
}

TEST_F(RoomsManagerTest, ThePanelGoesToEveryViewAndHintsToTheOneOnScreen) {
    ActionsPanel panel(stage.root().add(art.actionsPanel()));
    manager.setActionsPanel(&panel);
    // The panel is handed to the view's objects too, on screen or not.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(room(i).thing->actionsPanel(), &panel);
    showFirst();
    DebugLog::instance().setEcho(false);
    DebugLog::instance().clear();
    manager.showHints();
    // There is one "item" line although three views are registered, so the hints went to the
    // current view alone.
    EXPECT_EQ(DebugLog::instance().lines(), (std::vector<std::string>{"showHints", "showHints2", "item "}));
}
