/*
 * Builds a small view with three objects and two arrows on a real Stage and follows it through
 * slides, signal relays, resets and save records. The logging subclasses and the fixture's signal
 * listeners write to one shared list of strings, so a test can compare both what happened and in
 * what order. Slides run only when a test advances the stage's clock, which makes positions at a
 * given millisecond exact enough to check. The later tests replace the fixture's view with one
 * that has saved fields, and check when its kept record text goes stale, what is rebuilt, and that
 * the text matches a record built whole.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "control/RoomsManager.h"
#include "platform/Debug.h"
#include "platform/LocalStore.h"
#include "platform/Stage.h"
#include "support/GameScreenArt.h"
#include "view/ActionsPanel.h"
#include "view/BaseRoom.h"
#include "view/items/PlainRoomItem.h"

using namespace platform;

namespace {

using Log = std::vector<std::string>;

// Logs after the base reset has run, so a logged line means the object is already back at its
// start. The hint override does not call the base, which leaves the log line as its whole effect.
class LoggedItem : public PlainRoomItem {
public:
    LoggedItem(Clip* clip, Log* log, unsigned type = TYPE_STANDARD, const std::string& start = STATUS_NORMAL)
        : PlainRoomItem(clip, type, start), _log(log) {}
    void reset() override {
        PlainRoomItem::reset();
        _log->push_back("item " + clip()->name());
    }
    void showHint() override { _log->push_back("hint " + clip()->name()); }

private:
    // Borrowed, not owned: the list has to outlive the object.
    Log* _log;
};

// Does for arrows what LoggedItem does for objects, writing to the same list so that the order
// between the two kinds can be seen.
class LoggedMover : public BaseRoomMover {
public:
    LoggedMover(Clip* clip, Log* log, const std::string& room, unsigned direction)
        : BaseRoomMover(clip, room, direction), _log(log) {}
    void reset() override {
        BaseRoomMover::reset();
        _log->push_back("mover " + clip()->name());
    }

private:
    Log* _log;
};

// A view of three objects and two arrows.
class TestRoom : public BaseRoom {
public:
    TestRoom(Clip* clip, Log* log) : BaseRoom(clip, "test_room") {
        // The push order fixes each object's place in the list and its key in the save record:
        // lamp 0, box 1, door 2. The arrows count from 0 again in a list of their own.
        lamp = pushItem<LoggedItem>("itemLamp", log);
        box = pushItem<LoggedItem>("itemBox", log, ItemBase::TYPE_STANDARD, "closed");
        door = pushItem<LoggedItem>("itemDoor", log, ItemBase::TYPE_DOOR, "locked");
        moverLeft = pushMover<LoggedMover>("moverLeft", log, "left_room", RoomsManager::DIRECTION_RIGHT);
        moverUp = pushMover<LoggedMover>("moverUp", log, "upper_room", RoomsManager::DIRECTION_DOWN);
        // Comes after the last push, when both lists hold everything whose signals are to be
        // relayed.
        addAllListeners();
    }
    LoggedItem* lamp;
    LoggedItem* box;
    LoggedItem* door;
    LoggedMover* moverLeft;
    LoggedMover* moverUp;
};

}  // namespace

class BaseRoomTest : public ::testing::Test {
protected:
    BaseRoomTest() {
        // Three of the four frames carry a label that is also a status name; frame 1 has none, and
        // the lamp's start status \"normal\" has no label either.
        const Symbol* objectArt = art.object("Thing", 4, {{"closed", 2}, {"locked", 3}, {"opened", 4}});
        const Symbol* arrowArt = art.object("Arrow", 2, {});
        viewSymbol.name = "TestRoom";
        viewSymbol.frames.resize(1);
        viewSymbol.frames[0].shapes.push_back(testsupport::rect(0, 0, 725, 408.6f));
        Clip* view = stage.root().add(std::make_unique<Clip>("roomTest", &viewSymbol));
        float x = 100;
        for (const char* name : {"itemLamp", "itemBox", "itemDoor"}) {
            // The names have to match the ones TestRoom pushes. The objects land at x 100, 200 and
            // 300, and the clips must be there before the room is built below.
            view->add(std::make_unique<Clip>(name, objectArt))->setPosition(x, 100);
            x += 100;
        }
        view->add(std::make_unique<Clip>("moverLeft", arrowArt))->setPosition(10, 200);
        view->add(std::make_unique<Clip>("moverUp", arrowArt))->setPosition(330, 10);
        room = std::make_unique<TestRoom>(view, &log);
    }

    Clip& clip() { return *room->clip(); }
    // Positions come out of float sums such as 75.4 - 725, so they are compared within 0.01 and
    // not exactly.
    void expectAt(float x, float y, const std::string& when) {
        EXPECT_NEAR(clip().x(), x, 0.01) << when;
        EXPECT_NEAR(clip().y(), y, 0.01) << when;
    }
    // Notes every view signal as it goes out.
    void listen() {
        // These listeners write to the same list as the logging subclasses. The list is filled in
        // the order of the calls, so a save asked for before its cause would show up as a
        // mismatch.
        room->signalOnShouldSwapRoom.add(
            [this](const std::string& r, unsigned d) { log.push_back("swap " + r + " " + std::to_string(d)); });
        room->signalOnShouldWrite.add([this](const std::string& k) { log.push_back("write " + k); });
        room->signalOnShouldWriteOld.add(
            [this](const std::string& en, const std::string& es) { log.push_back("writeOld " + en + " " + es); });
        room->signalOnItemPickedUp.add([this](const std::string& id) { log.push_back("pickedUp " + id); });
        room->signalOnItemUsed.add([this](const std::string& id) { log.push_back("used " + id); });
        // The flag is spelled out as a word, so that a relay which dropped or inverted it would
        // change the logged line.
        room->signalOnItemChangeState.add([this](const std::string& id, const std::string& s, bool now) {
            log.push_back("changeState " + id + " " + s + (now ? " now" : " later"));
        });
        room->signalOnShouldShowOverlay.add([this](const std::string& id) { log.push_back("overlay " + id); });
        room->signalOnShouldSaveGame.add([this] { log.push_back("save"); });
        room->signalOnShouldUnlockAchievement.add(
            [this](const std::string& id) { log.push_back("achievement " + id); });
        // The object's own signal carries a flag besides the id, while the view's signal passes on
        // the id alone.
        room->signalOnShouldSelectInventoryItem.add([this](const std::string& id) { log.push_back("select " + id); });
    }

    testsupport::GameScreenArt art;
    Stage stage;
    Symbol viewSymbol;
    Log log;
    // Declared last and so destroyed first, while the log and the stage's clips it points to still
    // exist.
    std::unique_ptr<TestRoom> room;
};

TEST_F(BaseRoomTest, AViewStartsInvisibleAtHomeWithItsListsInPushOrder) {
    EXPECT_FALSE(clip().visible());
    EXPECT_EQ(room->id(), "test_room");
    EXPECT_EQ(room->homeX(), 0);
    ASSERT_EQ(room->_allItems.size(), 3u);
    EXPECT_EQ(room->_allItems[0], room->lamp);
    EXPECT_EQ(room->_allItems[2], room->door);
    ASSERT_EQ(room->_allMovers.size(), 2u);
    EXPECT_EQ(room->_allMovers[1], room->moverUp);
}

// Offsets are kept relative to home so that one table serves views with different home positions.
// With home 75.4, a slide to the left starts at x 825.4 and ends at x -649.6.
struct Slide {
    unsigned direction;
    float startX, startY;  // slid in from, relative to home
    float endX, endY;      // slid out to, relative to home
};
const Slide kSlides[] = {
    {RoomsManager::DIRECTION_LEFT, 750, 0, -725, 0},
    {RoomsManager::DIRECTION_RIGHT, -750, 0, 725, 0},
    {RoomsManager::DIRECTION_UP, 0, 408.6f, 0, -408.6f},
    {RoomsManager::DIRECTION_DOWN, 0, -408.6f, 0, 408.6f},
};

TEST_F(BaseRoomTest, SlidingInStartsAwayVisibleAndReachesHomeInHalfASecond) {
    // A home other than 0 shows that both ends of the slide move with it; with 0 alone, a slide
    // that ignored home would pass.
    for (float home : {0.0f, 75.4f}) {
        room->xPosition(home);
        for (const Slide& s : kSlides) {
            SCOPED_TRACE("direction " + std::to_string(s.direction) + " home " + std::to_string(home));
            // Hidden again for each direction, because the slide before left the view visible and
            // appear() has to be what shows it.
            clip().setVisible(false);
            room->appear(s.direction);
            EXPECT_TRUE(clip().visible());
            // Checked before the clock moves: the jump to the starting place happens within
            // appear() itself.
            expectAt(home + s.startX, s.startY, "at the start");
            stage.advance(250);
            // Eased out: past the middle at half time, not home yet.
            const float doneX = s.startX == 0 ? 1 : (clip().x() - (home + s.startX)) / -s.startX;
            // Share of the way covered, from 0 at the start to 1 at home. An axis without travel
            // counts as 1, so the minimum below picks the moving one. Sliding up from 408.6, a
            // view at y 100 gives (100 - 408.6) / -408.6, about 0.76.
            const float doneY = s.startY == 0 ? 1 : (clip().y() - s.startY) / -s.startY;
            EXPECT_GT(std::min(doneX, doneY), 0.5f);
            EXPECT_LT(std::min(doneX, doneY), 1.0f);
            stage.advance(250);
            expectAt(home, 0, "at the end");
            EXPECT_TRUE(clip().visible());
        }
    }
}

TEST_F(BaseRoomTest, SlidingOutEndsAwayAndInvisibleAfterHalfASecond) {
    for (float home : {0.0f, 75.4f}) {
        room->xPosition(home);
        for (const Slide& s : kSlides) {
            SCOPED_TRACE("direction " + std::to_string(s.direction) + " home " + std::to_string(home));
            clip().setPosition(home, 0);
            clip().setVisible(true);
            room->disappear(s.direction);
            // One millisecond short of the end, then the last one: this pins the hiding to the end
            // of the slide and not to its start.
            stage.advance(499);
            EXPECT_TRUE(clip().visible()) << "still on its way";
            stage.advance(1);
            expectAt(home + s.endX, s.endY, "at the end");
            EXPECT_FALSE(clip().visible());
        }
    }
}

TEST_F(BaseRoomTest, OutAndStraightInAgainEndsVisibleAtHome) {
    room->appear(RoomsManager::DIRECTION_LEFT);
    stage.advance(500);
    room->disappear(RoomsManager::DIRECTION_LEFT);
    // No time passes between the two calls, so the slide out is still pending when the slide in
    // begins and has to be dropped by it.
    room->appear(RoomsManager::DIRECTION_LEFT);
    expectAt(750, 0, "it jumps to its start");
    stage.advance(500);
    expectAt(0, 0, "home");
    // Runs well past the moment the dropped slide would have ended, since its end would hide the
    // view.
    stage.advance(1000);
    EXPECT_TRUE(clip().visible()) << "the slide out's end never comes";
}

TEST_F(BaseRoomTest, InAgainHalfwayThroughASlideOutEndsVisibleAtHome) {
    room->appear(RoomsManager::DIRECTION_UP);
    stage.advance(500);
    room->disappear(RoomsManager::DIRECTION_UP);
    // Halfway out. Left running, the old slide would end 250 ms into the new one and hide the view
    // while it is coming in.
    stage.advance(250);
    room->appear(RoomsManager::DIRECTION_DOWN);
    stage.advance(500);
    expectAt(0, 0, "home");
    stage.advance(500);
    EXPECT_TRUE(clip().visible());
}

TEST_F(BaseRoomTest, AnUnknownDirectionLeavesTheViewOutAndBringsItInFromWhereItStands) {
    room->appear(RoomsManager::DIRECTION_LEFT);
    stage.advance(500);
    // 7 is none of the four directions, so there is no place to slide to. The 600 ms that follow
    // exceed a full slide and would reveal a late move or hiding.
    room->disappear(7);
    stage.advance(600);
    EXPECT_TRUE(clip().visible());
    expectAt(0, 0, "it did not move");

    // A place that is neither home nor any slide's start, so that staying put can be told from a
    // jump.
    clip().setPosition(-40, 30);
    clip().setVisible(false);
    room->appear(7);
    EXPECT_TRUE(clip().visible());
    expectAt(-40, 30, "no jump");
    stage.advance(500);
    expectAt(0, 0, "home");
}

TEST_F(BaseRoomTest, RelaysPassRequestsOnAndBagChangesAskForASaveAfterThem) {
    listen();
    struct Case {
        const char* what;
        std::function<void()> send;
        std::vector<std::string> expected;
    };
    LoggedItem* box = room->box;
    const std::vector<Case> cases = {
        {"reply", [&] { box->signalOnShouldWrite.dispatch("look_box"); }, {"write look_box"}},
        {"literal reply",
         [&] { box->signalOnShouldWriteOld.dispatch("A box", "Una caja"); },
         {"writeOld A box Una caja"}},
        {"pick-up", [&] { box->signalOnPickUpItem.dispatch("cork"); }, {"pickedUp cork", "save"}},
        {"use-up", [&] { box->signalOnItemUsed.dispatch("knife"); }, {"used knife", "save"}},
        {"state change",
         [&] { box->signalOnChangeItemStatus.dispatch("straw", "unloaded", false); },
         {"changeState straw unloaded later", "save"}},
        {"save", [&] { box->signalOnShouldSave.dispatch(); }, {"save"}},
        {"achievement", [&] { box->signalOnShouldUnlockAchievement.dispatch("ach"); }, {"achievement ach"}},
        {"selection", [&] { box->signalOnShouldSelectInventoryItem.dispatch("spine", true); }, {"select spine"}},
        {"arrow", [&] { room->moverUp->signalOnShouldSwapRoom.dispatch("upper_room", 3); }, {"swap upper_room 3"}},
        // Not relayed.
        {"overlay", [&] { box->signalOnShowOverlay.dispatch("crosswords"); }, {}},
        {"use", [&] { box->signalOnUseItem.dispatch("x"); }, {}},
        {"door",
         [&] {
             // Both signals are sent in one case, which passes only if neither of them adds a
             // line.
             box->signalOnDoorOpened.dispatch();
             box->signalOnDoorClosed.dispatch();
         },
         {}},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty list, so the comparison covers all it caused. A pick-up
        // must give exactly \"pickedUp cork\" and then \"save\", in that order, with the save
        // coming after the change it is to record.
        log.clear();
        c.send();
        EXPECT_EQ(log, c.expected) << c.what;
    }
}

TEST_F(BaseRoomTest, EveryObjectIsRelayedNotOnlyTheFirst) {
    listen();
    room->lamp->signalOnShouldWrite.dispatch("a");
    room->door->signalOnShouldWrite.dispatch("c");
    // The view relays the arguments as dispatched, without looking up the room and direction the
    // arrow was built with.
    room->moverLeft->signalOnShouldSwapRoom.dispatch("left_room", 1);
    EXPECT_EQ(log, (std::vector<std::string>{"write a", "write c", "swap left_room 1"}));
}

TEST_F(BaseRoomTest, TheSaveRecordKeysObjectsAndArrowsByTheirPlace) {
    room->box->status("locked");
    room->door->taken(true);
    room->moverUp->disable();
    const nlohmann::json record = room->getSaveData();
    EXPECT_EQ(record["id"], "test_room");
    ASSERT_EQ(record["items"].size(), 3u);
    // The keys are the list positions written as strings, \"0\" to \"2\", inside a JSON object and
    // not an array.
    EXPECT_EQ(record["items"]["0"]["status"], "normal");
    EXPECT_EQ(record["items"]["1"]["status"], "locked");
    EXPECT_EQ(record["items"]["2"]["taken"], true);
    ASSERT_EQ(record["movers"].size(), 2u);
    EXPECT_EQ(record["movers"]["0"]["isActive"], true);
    EXPECT_EQ(record["movers"]["1"]["isActive"], false);
    room->box->status("opened");
    EXPECT_EQ(record["items"]["1"]["status"], "locked") << "a new record each time, not one kept and refilled";
}

TEST_F(BaseRoomTest, ARecordRoundTripsThroughAResetAndAMissingEntryKeepsThePresentState) {
    room->lamp->status("opened");
    room->box->hidden(true);
    room->moverLeft->restoreSavedData({{"isActive", false}, {"currFrame", 2}});
    const nlohmann::json saved = room->getSaveData();

    // The reset must undo the changes first, or the checks after the restore would pass without it
    // doing anything. The box returns to the start status it was pushed with, \"closed\", and the
    // lamp to the default \"normal\".
    room->reset();
    EXPECT_EQ(room->lamp->status(), "normal");
    EXPECT_EQ(room->box->status(), "closed");
    room->restoreSavedData(saved);
    EXPECT_EQ(room->lamp->status(), "opened");
    EXPECT_TRUE(room->box->hidden());
    EXPECT_FALSE(room->moverLeft->isActive());
    EXPECT_EQ(room->moverLeft->clip()->currentFrame(), 2);

    nlohmann::json partial = saved;
    partial["items"].erase("0");
    partial["movers"].erase("0");
    // Set to a value that differs from the saved \"opened\", so that an object left alone can be
    // told from one restored. The arrow's reset below does the same: it is active now, while the
    // full record says inactive.
    room->lamp->status("closed");
    room->moverLeft->reset();
    room->restoreSavedData(partial);
    EXPECT_EQ(room->lamp->status(), "closed") << "no entry: left as it is";
    EXPECT_TRUE(room->moverLeft->isActive());
    EXPECT_TRUE(room->box->hidden());
    // An empty object has neither an items nor a movers part, and the restore must accept that and
    // change nothing.
    room->restoreSavedData(nlohmann::json::object());
    EXPECT_EQ(room->lamp->status(), "closed");
}

TEST_F(BaseRoomTest, RecordsGoByPlaceNotByObject) {
    nlohmann::json saved = room->getSaveData();
    // Swaps the records of places 0 and 1, the lamp's \"normal\" and the box's \"closed\".
    // Reordering the pushes in a view would mix up existing records in the same way.
    std::swap(saved["items"]["0"], saved["items"]["1"]);
    room->restoreSavedData(saved);
    EXPECT_EQ(room->lamp->status(), "closed") << "the lamp took the box's record";
    EXPECT_EQ(room->box->status(), "normal");
}

TEST_F(BaseRoomTest, AResetGoesThroughTheObjectsThenTheArrowsInTheirOrder) {
    log.clear();
    room->reset();
    EXPECT_EQ(log, (std::vector<std::string>{"item itemLamp", "item itemBox", "item itemDoor", "mover moverLeft",
                                             "mover moverUp"}));
    EXPECT_EQ(room->box->status(), "closed") << "back to its start status";
    EXPECT_EQ(room->door->status(), "locked");
}

TEST_F(BaseRoomTest, ThePanelReachesEveryObjectAndHintsGoThroughThemInOrder) {
    ActionsPanel panel(stage.root().add(art.actionsPanel()));
    room->setActionsPanel(&panel);
    for (RoomItemBase* item : room->_allItems) EXPECT_EQ(item->actionsPanel(), &panel);

    DebugLog::instance().setEcho(false);
    // The debug log is one shared instance, so lines left by earlier code have to go before the
    // three expected ones are compared.
    DebugLog::instance().clear();
    log.clear();
    room->showHints();
    EXPECT_EQ(log, (std::vector<std::string>{"hint itemLamp", "hint itemBox", "hint itemDoor"}));
    // The logging objects' showHint writes nothing here, so these lines come from the view's own
    // pass, one for each object.
    EXPECT_EQ(DebugLog::instance().lines(), (std::vector<std::string>{"item ", "item ", "item "}));
}

namespace {

// An object with a saved field of its own, counting the builds of its record.
class FieldItem : public LoggedItem {
public:
    using LoggedItem::LoggedItem;
    Saved<bool> wasLicked{savedFields(), "wasLicked", false};
    // Goes up by one whenever this object's record is built, which lets a test tell a reused
    // record from a rebuilt one.
    int builds = 0;

protected:
    void getItemSaveData() override { ++builds; }
};

// A view with a field of its own, an object with one, a plain one and an arrow.
class KeptRoom : public BaseRoom {
public:
    KeptRoom(Clip* clip, Log* log) : BaseRoom(clip, "kept_room") {
        lamp = pushItem<FieldItem>("itemLamp", log);
        box = pushItem<LoggedItem>("itemBox", log, ItemBase::TYPE_STANDARD, "closed");
        mover = pushMover<LoggedMover>("moverLeft", log, "left_room", RoomsManager::DIRECTION_RIGHT);
        addAllListeners();
    }
    // Initialised before the constructor body runs, so the field is already there when the objects
    // are pushed.
    Saved<int> visits{savedFields(), "visits", 0};
    FieldItem* lamp;
    LoggedItem* box;
    LoggedMover* mover;
};

}  // namespace

// A view's kept record text is reused until something in it changes, whichever
// way the change comes, and is then what the record built whole gives.
TEST_F(BaseRoomTest, TheKeptRecordTextFollowsEveryChangeOfWhatTheRecordHolds) {
    Clip* view = room->clip();
    // This is unique_ptr's reset: it destroys the fixture's view, so that only one view uses the
    // clip. The clip belongs to the stage and survives, but its pointer must be fetched first, and
    // clip() cannot be used afterwards.
    room.reset();
    KeptRoom kept(view, &log);
    // Only place \"1\" has an entry, so the restore reaches the box and the visits count and
    // leaves the lamp and the arrow without a record.
    const nlohmann::json restored = {{"items", {{"1", {{"status", "opened"}, {"hidden", true}}}}}, {"visits", 2}};
    struct Change {
        const char* name;
        std::function<void(KeptRoom&)> apply;
    };
    // The changes build on each other in this order, and each must differ from what is there.
    // Enabling the arrow counts only because the line before disabled it, and the restore's visits
    // of 2 differ from the 1 reached by then.
    const Change changes[] = {
        {"a status", [](KeptRoom& r) { r.box->status("locked"); }},
        {"taken", [](KeptRoom& r) { r.box->taken(!r.box->taken()); }},
        {"hidden", [](KeptRoom& r) { r.lamp->hidden(!r.lamp->hidden()); }},
        {"an object's saved field", [](KeptRoom& r) { r.lamp->wasLicked = !r.lamp->wasLicked; }},
        {"the view's saved field", [](KeptRoom& r) { r.visits = r.visits + 1; }},
        {"an arrow disabled", [](KeptRoom& r) { r.mover->disable(); }},
        {"an arrow enabled", [](KeptRoom& r) { r.mover->enable(); }},
        {"an arrow's frame", [](KeptRoom& r) { r.mover->clip()->gotoAndStop(2); }},
        {"a status written past the setter", [](KeptRoom& r) { r.box->_status = "opened"; }},
        {"an id written past the setter", [](KeptRoom& r) { r.box->_id = "renamed"; }},
        {"a restore", [&restored](KeptRoom& r) { r.restoreSavedData(restored); }},
        {"a reset", [](KeptRoom& r) { r.reset(); }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        // Building the text clears the stale state, so whatever is stale after apply() comes from
        // this change alone.
        kept.recordText();
        ASSERT_FALSE(kept.recordStale()) << "nothing changed since it was built";
        c.apply(kept);
        EXPECT_TRUE(kept.recordStale());
        EXPECT_EQ(kept.recordText(), platform::JsonText::of(kept.getSaveData()));
    }
    // A value written again as it is changes nothing.
    kept.recordText();
    // Goes through the same assignment as a real change, but the value is equal, so the kept text
    // must stay valid.
    kept.visits = kept.visits.get();
    kept.lamp->wasLicked = kept.lamp->wasLicked.get();
    EXPECT_FALSE(kept.recordStale());
}

// A save after one object changed builds that object's record again, not
// its neighbours': a tap costs its own change, whatever the view holds.
TEST_F(BaseRoomTest, AChangeOfOneObjectBuildsOnlyThatObjectsRecordAgain) {
    Clip* view = room->clip();
    room.reset();
    KeptRoom kept(view, &log);
    kept.recordText();
    // Making the view builds no record; the first text takes exactly one build of the lamp's.
    EXPECT_EQ(kept.lamp->builds, 1);
    struct Change {
        const char* name;
        std::function<void(KeptRoom&)> apply;
        // How many builds this change adds, not a running total.
        int lampBuilds;
    };
    const Change changes[] = {
        {"the other object's status", [](KeptRoom& r) { r.box->status("locked"); }, 0},
        {"the other object's id, past the setter", [](KeptRoom& r) { r.box->_id = "renamed"; }, 0},
        {"the view's saved field", [](KeptRoom& r) { r.visits = r.visits + 1; }, 0},
        {"an arrow's frame", [](KeptRoom& r) { r.mover->clip()->gotoAndStop(2); }, 0},
        {"its own saved field", [](KeptRoom& r) { r.lamp->wasLicked = !r.lamp->wasLicked; }, 1},
        {"its own status, past the setter", [](KeptRoom& r) { r.lamp->_status = "opened"; }, 1},
        {"a restore",
         [](KeptRoom& r) {
             // The record names only the view's own field, yet the lamp's record is built once
             // more: a restore counts as a change to the lamp too.
             r.restoreSavedData({{"visits", 3}});
         },
         1},
        {"a reset", [](KeptRoom& r) { r.reset(); }, 1},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        // Brings the kept text up to date first, so that builds owed to the previous change are
        // not counted here.
        kept.recordText();
        const int before = kept.lamp->builds;
        c.apply(kept);
        const std::string text = kept.recordText();
        // Compared before getSaveData is called below, since that builds the record whole and
        // could raise the count.
        EXPECT_EQ(kept.lamp->builds - before, c.lampBuilds);
        EXPECT_EQ(text, platform::JsonText::of(kept.getSaveData()));
    }
}

TEST_F(BaseRoomTest, AnObjectPutInTheListPastPushItemKeepsTheViewBuiltAtEverySave) {
    room->recordText();
    Clip* extra = room->clip()->add(std::make_unique<Clip>("itemExtra", room->lamp->clip()->symbol()));
    PlainRoomItem stray(extra);
    // Goes straight into the list, so the view never gets the chance to hook up to the object as
    // pushItem would let it.
    room->_allItems.push_back(&stray);
    EXPECT_TRUE(room->recordStale());
    room->recordText();
    // Building the text does not clear the stale state here, unlike in the tests above. The view
    // cannot hear of a change to this object, so it has to build again each time.
    EXPECT_TRUE(room->recordStale()) << "its changes reach no flag of the view's";
    stray.status("opened");
    EXPECT_EQ(room->recordText(), platform::JsonText::of(room->getSaveData()));
    // The list holds a plain pointer to a local object, which is destroyed before the fixture's
    // view, so it has to leave the list first.
    room->_allItems.pop_back();
}
