#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "model/AchievementsData.h"
#include "model/RoomsData.h"
#include "support/GameScreen.h"
#include "support/WingViewStage.h"
#include "view/items/Kitchen2Replies.h"
#include "view/rooms/Room_BehindWashingMachine.h"
#include "view/rooms/Room_Kitchen2.h"

using namespace platform;
using namespace Kitchen2Replies;
using testsupport::heardAllMatch;
using testsupport::joined;

namespace {

std::string old(const Reply& r) { return std::string("old:") + r.english; }

// The laundry corner on screen, with its own four peg signals in the log.
struct Kitchen2 {
    Kitchen2() : view(s.build<Room_Kitchen2>()) {
        s.show(view);
        view.signalOnMirrorHanged.add([this] { s.log.push_back("mirrorHanged"); });
        view.signalOnMirrorUnhanged.add([this] { s.log.push_back("mirrorUnhanged"); });
        view.signalOnPegHanged.add([this] { s.log.push_back("pegHanged"); });
        view.signalOnPegUnhanged.add([this] { s.log.push_back("pegUnhanged"); });
    }
    RoomItemBase* object(const std::string& field) {
        for (RoomItemBase* i : view._allItems)
            if (i->clip()->name() == field) return i;
        ADD_FAILURE() << "no object " << field;
        return nullptr;
    }
    // The verb, then a tap on the object; the log then holds that tap's requests.
    // Where the art keeps taps from the object, the tap is the object's own handler.
    bool apply(RoomItemBase* item, const std::string& verb, const std::string& carried = "") {
        s.verb(verb, carried);
        s.log.clear();
        if (s.tap(item->clip())) return true;
        item->onClicked(nullptr);
        return false;
    }
    // How long the drum's cycle runs, from its label to the clip's last frame.
    double cycleMs() const {
        const Clip& drum = *view.itemWasherContainer->clip();
        return (drum.totalFrames() - drum.frameOfLabel("washingcycle")) * 1000.0 / 30.0;
    }

    testsupport::WingViewStage s;
    Room_Kitchen2& view;
};

using Setup = std::function<void(Room_Kitchen2&)>;
using Statuses = std::vector<std::pair<const char*, const char*>>;

struct Row {
    const char* object;
    const char* verb;
    const char* carried;  // the object used, for "item"
    const char* state;    // set before the tap; "" keeps the start state
    bool reachable;       // whether the art lets the tap reach the object then
    std::vector<std::string> heard;
    const char* after;  // the object's status after the tap
    Setup setup = nullptr;
    Statuses others = {};  // other objects' statuses after the tap
};

void doorOpened(Room_Kitchen2& v) { v.itemWasherDoor->status("opened"); }
void doorClosed(Room_Kitchen2& v) { v.itemWasherDoor->status("closed"); }
void readyToWash(Room_Kitchen2& v) {
    v.itemWasherDoor->status("closed");
    v.itemWasherContainer->status("champagne");
}
void washing(Room_Kitchen2& v) { v.itemWasherDoor->status("washing"); }
void instructionsRead(Room_Kitchen2& v) { v.itemWasherInstructions->alreadyRead = true; }
void pegTaken(Room_Kitchen2& v) { v.itemPeg->taken(true); }

const std::vector<Row> kRows = {
    // The machine and its instructions, which teach the controls once.
    {"itemWasher", "look", "", "", true, {old(WASHER_LOOK)}, "normal"},
    {"itemWasher", "take", "", "", true, {"write:cant_take*"}, "normal"},
    {"itemWasher", "use", "", "", true, {"write:cant_use*"}, "normal"},
    {"itemWasher", "talk", "", "", true, {"write:cant_talk*"}, "normal"},
    {"itemWasher", "item", "knife", "", true, {"write:cant_do*"}, "normal"},
    {"itemWasherInstructions",
     "look",
     "",
     "",
     true,
     {old(INSTRUCTIONS_FIRST_READ), "save", "save"},
     "normal",
     nullptr,
     {{"itemWasherDial", "off"}, {"itemWasherSideCover", "closed"}}},
    {"itemWasherInstructions",
     "look",
     "",
     "",
     true,
     {old(INSTRUCTIONS_READ_AGAIN)},
     "normal",
     instructionsRead,
     {{"itemWasherDial", "normal"}, {"itemWasherSideCover", "normal"}}},
    {"itemWasherInstructions", "take", "", "", true, {"write:cant_take*"}, "normal"},
    {"itemWasherInstructions", "use", "", "", true, {"write:cant_use*"}, "normal"},
    // The dial: what it tells and does in each state.
    {"itemWasherDial", "look", "", "", true, {old(DIAL_LOOK_UNKNOWN)}, "normal"},
    {"itemWasherDial", "look", "", "off", true, {old(DIAL_LOOK_OFF)}, "off"},
    {"itemWasherDial", "look", "", "fixed", true, {old(DIAL_LOOK_OFF)}, "fixed"},
    {"itemWasherDial", "look", "", "on", true, {old(DIAL_LOOK_ON)}, "on"},
    {"itemWasherDial", "look", "", "ready", true, {old(DIAL_LOOK_ON)}, "ready"},
    {"itemWasherDial", "look", "", "stopped", true, {old(DIAL_LOOK_ON)}, "stopped"},
    {"itemWasherDial", "look", "", "started", true, {old(DIAL_LOOK_STARTED)}, "started"},
    {"itemWasherDial", "use", "", "", true, {old(DIAL_USE_UNKNOWN)}, "normal"},
    {"itemWasherDial", "use", "", "off", true, {old(DIAL_USE_OFF)}, "off"},
    {"itemWasherDial",
     "use",
     "",
     "fixed",
     true,
     {old(DIAL_USE_FIXED), "save", "save"},
     "on",
     nullptr,
     {{"itemWasherDoor", "closed"}}},
    // Switched on, the door unlocks whatever it showed.
    {"itemWasherDial",
     "use",
     "",
     "fixed",
     true,
     {old(DIAL_USE_FIXED), "save", "save"},
     "on",
     doorOpened,
     {{"itemWasherDoor", "closed"}}},
    {"itemWasherDial", "use", "", "on", true, {old(DIAL_USE_ON)}, "on"},
    {"itemWasherDial",
     "use",
     "",
     "ready",
     true,
     {old(CYCLE_STARTS), "save", "save", "save"},
     "started",
     readyToWash,
     {{"itemWasherDoor", "washing"}, {"itemWasherContainer", "washingcycle"}}},
    {"itemWasherDial",
     "use",
     "",
     "ready",
     true,
     {old(CYCLE_DOOR_OPEN)},
     "ready",
     [](Room_Kitchen2& v) {
         readyToWash(v);
         doorOpened(v);
     },
     {{"itemWasherDoor", "opened"}, {"itemWasherContainer", "champagne"}}},
    {"itemWasherDial",
     "use",
     "",
     "ready",
     true,
     {old(CYCLE_DRUM_EMPTY)},
     "ready",
     doorClosed,
     {{"itemWasherDoor", "closed"}, {"itemWasherContainer", "empty"}}},
    {"itemWasherDial", "use", "", "started", true, {old(DIAL_USE_STARTED)}, "started"},
    {"itemWasherDial", "use", "", "stopped", true, {old(DIAL_USE_STOPPED)}, "stopped"},
    {"itemWasherDial", "take", "", "", true, {"write:cant_take*"}, "normal"},
    {"itemWasherDial", "talk", "", "", true, {"write:cant_talk*"}, "normal"},
    {"itemWasherDial", "item", "champagne", "", true, {"write:cant_do*"}, "normal"},
    // The door: locked until the machine is on; not a door of the shared kind.
    {"itemWasherDoor", "look", "", "", true, {"write:look_washerdoor"}, "locked"},
    {"itemWasherDoor", "look", "", "opened", true, {"write:look_washerdoor"}, "opened"},
    {"itemWasherDoor", "use", "", "", true, {old(DOOR_LOCKED)}, "locked"},
    {"itemWasherDoor", "use", "", "closed", true, {"write:use_washerdoorclosed", "save"}, "opened"},
    {"itemWasherDoor", "use", "", "opened", true, {"write:use_washerdooropened", "save"}, "closed"},
    {"itemWasherDoor", "use", "", "washing", true, {"write:use_washerdoorwashing"}, "washing"},
    {"itemWasherDoor", "take", "", "", true, {"write:cant_take*"}, "locked"},
    {"itemWasherDoor", "item", "champagne", "closed", true, {"write:cant_do*"}, "closed"},
    // The drum, within reach only through the open door.
    {"itemWasherContainer", "look", "", "", false, {old(DRUM_LOOK_EMPTY)}, "empty"},
    {"itemWasherContainer", "look", "", "", true, {old(DRUM_LOOK_EMPTY)}, "empty", doorOpened},
    {"itemWasherContainer", "look", "", "champagne", true, {old(DRUM_LOOK_CHAMPAGNE)}, "champagne", doorOpened},
    {"itemWasherContainer", "look", "", "champagneshook", true, {old(DRUM_LOOK_SHOOK)}, "champagneshook", doorOpened},
    {"itemWasherContainer", "look", "", "washingcycle", false, {old(DRUM_LOOK_SPINNING)}, "washingcycle", washing},
    {"itemWasherContainer",
     "take",
     "",
     "champagne",
     true,
     {old(DRUM_TAKE_CHAMPAGNE), "pickup:champagne", "save", "save", "save"},
     "empty",
     doorOpened,
     {{"itemWasherDial", "on"}}},
    {"itemWasherContainer",
     "take",
     "",
     "champagneshook",
     true,
     {old(DRUM_TAKE_SHOOK), "change:champagne:shook:later", "save", "pickup:champagneshook", "save", "save"},
     "empty",
     doorOpened,
     {{"itemWasherDial", "normal"}}},
    {"itemWasherContainer", "take", "", "", true, {"write:cant_take*"}, "empty", doorOpened},
    {"itemWasherContainer", "take", "", "washingcycle", false, {"write:cant_take*"}, "washingcycle", washing},
    {"itemWasherContainer",
     "item",
     "champagne",
     "",
     true,
     {old(DRUM_PUT_CHAMPAGNE), "used:champagne", "save", "save", "save"},
     "champagne",
     doorOpened,
     {{"itemWasherDial", "ready"}}},
    // Behind the locked door the drum cannot be reached: no cycle skips the repair.
    {"itemWasherContainer",
     "item",
     "champagne",
     "",
     false,
     {old(DRUM_PUT_CHAMPAGNE), "used:champagne", "save", "save", "save"},
     "champagne"},
    {"itemWasherContainer", "item", "champagneopened", "", true, {old(DRUM_OPEN_BOTTLE)}, "empty", doorOpened},
    {"itemWasherContainer", "item", "champagneshook", "", true, {old(DRUM_SHAKEN_ALREADY)}, "empty", doorOpened},
    {"itemWasherContainer", "item", "knife", "", true, {"write:cant_do*"}, "empty", doorOpened},
    {"itemWasherContainer", "use", "", "", true, {"write:cant_use*"}, "empty", doorOpened},
    {"itemWasherContainer", "talk", "", "", true, {"write:cant_talk*"}, "empty", doorOpened},
    // The side cover leads behind the machine only between the instructions and the repair.
    {"itemWasherSideCover", "look", "", "", true, {old(SIDE_COVER_NOTHING_YET)}, "normal"},
    {"itemWasherSideCover", "use", "", "", true, {old(SIDE_COVER_NOTHING_YET)}, "normal"},
    {"itemWasherSideCover", "look", "", "closed", true, {old(SIDE_COVER_CLOSER), "swap:washer_pannel:2"}, "closed"},
    {"itemWasherSideCover", "use", "", "closed", true, {old(SIDE_COVER_CLOSER), "swap:washer_pannel:2"}, "closed"},
    {"itemWasherSideCover", "use", "", "opened", true, {old(SIDE_COVER_CLOSER), "swap:washer_pannel:2"}, "opened"},
    {"itemWasherSideCover", "look", "", "fixed", true, {old(SIDE_COVER_FIXED)}, "fixed"},
    {"itemWasherSideCover", "use", "", "fixed", true, {old(SIDE_COVER_FIXED)}, "fixed"},
    {"itemWasherSideCover", "take", "", "closed", true, {"write:cant_take*"}, "closed"},
    {"itemWasherSideCover", "item", "knife", "closed", true, {"write:cant_do*"}, "closed"},
    // The laundry: the deodorant, then the mallet inside.
    {"itemDirtyLaundry", "look", "", "", true, {old(LAUNDRY_LOOK_SMELLY)}, "normal"},
    {"itemDirtyLaundry", "look", "", "notsmelly", true, {old(LAUNDRY_LOOK_FRESH)}, "notsmelly"},
    {"itemDirtyLaundry", "look", "", "empty", true, {old(LAUNDRY_LOOK_FRESH)}, "empty"},
    {"itemDirtyLaundry", "take", "", "", true, {old(LAUNDRY_TAKE_SMELLY)}, "normal"},
    {"itemDirtyLaundry", "take", "", "notsmelly", true, {old(LAUNDRY_TAKE_FRESH)}, "notsmelly"},
    {"itemDirtyLaundry", "take", "", "empty", true, {old(LAUNDRY_TAKE_FRESH)}, "empty"},
    {"itemDirtyLaundry", "use", "", "", true, {old(LAUNDRY_USE_SMELLY)}, "normal"},
    {"itemDirtyLaundry",
     "use",
     "",
     "notsmelly",
     true,
     {old(LAUNDRY_FIND_MALLET), "pickup:mallet", "save", "save"},
     "empty"},
    {"itemDirtyLaundry", "use", "", "empty", true, {old(LAUNDRY_NOTHING_MORE)}, "empty"},
    {"itemDirtyLaundry", "item", "deodorant", "", true, {old(LAUNDRY_SPRAY), "save"}, "notsmelly"},
    {"itemDirtyLaundry", "item", "deodorant", "notsmelly", true, {old(LAUNDRY_FRESH_ALREADY)}, "notsmelly"},
    {"itemDirtyLaundry", "item", "deodorant", "empty", true, {old(LAUNDRY_FRESH_ALREADY)}, "empty"},
    {"itemDirtyLaundry", "item", "mallet", "", true, {"write:cant_do*"}, "normal"},
    {"itemDirtyLaundry", "talk", "", "", true, {"write:cant_talk*"}, "normal"},
    {"itemLaundryBasket", "look", "", "", true, {old(BASKET_LOOK)}, "normal"},
    {"itemLaundryBasket", "take", "", "", true, {"write:cant_take*"}, "normal"},
    {"itemLaundryBasket", "use", "", "", true, {"write:cant_use*"}, "normal"},
    // The clothes line and the peg on it.
    {"itemClothesLine", "look", "", "", true, {old(LINE_LOOK)}, "normal"},
    {"itemClothesLine", "take", "", "", true, {old(LINE_TAKE)}, "normal"},
    {"itemClothesLine",
     "item",
     "peg",
     "",
     true,
     {old(LINE_PEG_BACK), "used:peg", "save", "save", "pegHanged"},
     "normal",
     pegTaken,
     {{"itemPeg", "normal"}}},
    {"itemClothesLine", "item", "mirror2", "", true, {"write:cant_reach"}, "normal"},
    {"itemClothesLine", "use", "", "", true, {"write:cant_use*"}, "normal"},
    {"itemPeg", "look", "", "", true, {old(PEG_LOOK)}, "normal"},
    {"itemPeg", "look", "", "mirror", true, {old(PEG_LOOK_MIRROR)}, "mirror"},
    {"itemPeg", "take", "", "", true, {old(PEG_TAKE), "pickup:peg", "save", "pegUnhanged"}, "normal"},
    {"itemPeg",
     "take",
     "",
     "mirror",
     true,
     {old(PEG_TAKE_MIRROR), "save", "pickup:mirror2", "save", "mirrorUnhanged"},
     "normal"},
    {"itemPeg",
     "item",
     "mirror2",
     "",
     true,
     {old(PEG_HANG_MIRROR), "save", "used:mirror2", "save", "mirrorHanged"},
     "mirror"},
    {"itemPeg", "item", "peg", "", true, {"write:cant_do*"}, "normal"},
    {"itemPeg", "use", "", "", true, {"write:cant_use*"}, "normal"},
    {"itemPeg", "talk", "", "", true, {"write:cant_talk*"}, "normal"},
    // The copy of kitchen_3's tall cabinet takes no taps; it has the shared answers only.
    {"itemSideCabinet", "look", "", "", false, {"write:cant_look"}, "closed"},
    {"itemSideCabinet", "use", "", "opened", false, {"write:cant_use*"}, "opened"},
};

}  // namespace

TEST(Kitchen2Test, EveryObjectAnswersEveryVerbInEveryState) {
    for (const Row& row : kRows) {
        SCOPED_TRACE(std::string(row.object) + " " + row.verb + " " + row.carried + " in '" + row.state + "'");
        Kitchen2 k;
        if (row.setup) row.setup(k.view);
        RoomItemBase* item = k.object(row.object);
        ASSERT_NE(item, nullptr);
        if (*row.state) item->status(row.state);
        const bool reached = k.apply(item, row.verb, row.carried);
        EXPECT_EQ(reached, row.reachable)
            << (row.reachable ? "the tap should reach it" : "the art should keep the tap off");
        EXPECT_TRUE(heardAllMatch(row.heard, k.s.log))
            << "heard " << joined(k.s.log) << ", expected " << joined(row.heard);
        EXPECT_EQ(item->status(), row.after);
        for (const auto& [field, status] : row.others) EXPECT_EQ(k.object(field)->status(), status) << field;
    }
}

TEST(Kitchen2Test, ThePegTakenLeavesTheLineAndComesBackOnIt) {
    Kitchen2 k;
    Item_Peg& peg = *k.view.itemPeg;
    ASSERT_TRUE(k.apply(&peg, "item", "mirror2"));
    // The mirror comes off first and the peg stays; a second take gives the peg.
    ASSERT_TRUE(k.apply(&peg, "take"));
    EXPECT_TRUE(peg.visible());
    EXPECT_EQ(peg.status(), "normal");
    ASSERT_TRUE(k.apply(&peg, "take"));
    EXPECT_TRUE(peg.taken());
    EXPECT_FALSE(k.s.tappable(peg.clip())) << "a taken peg is gone from the line";
    ASSERT_TRUE(k.apply(k.view.itemClothesLine, "item", "peg"));
    EXPECT_FALSE(peg.taken());
    EXPECT_FALSE(peg.hidden());
    EXPECT_TRUE(k.s.tappable(peg.clip()));
}

TEST(Kitchen2Test, ANewViewAndANewGameStartTheSame) {
    Kitchen2 k;
    auto expectStart = [&](const std::string& when) {
        SCOPED_TRACE(when);
        for (RoomItemBase* item : k.view._allItems) {
            const std::string& f = item->clip()->name();
            const std::string start = f == "itemWasherDoor"        ? "locked"
                                      : f == "itemWasherContainer" ? "empty"
                                      : f == "itemSideCabinet"     ? "closed"
                                                                   : "normal";
            EXPECT_EQ(item->status(), start) << f;
            EXPECT_FALSE(item->taken()) << f;
            EXPECT_EQ(item->hidden(), f == "sunbeam1" || f == "sunbeam2") << f;
            EXPECT_EQ(item->clip()->currentFrame(), start == "normal" ? 1 : item->clip()->frameOfLabel(start)) << f;
            EXPECT_FALSE(item->clip()->isPlaying()) << f;
        }
        EXPECT_FALSE(k.view.itemWasherInstructions->alreadyRead);
        EXPECT_EQ(k.view._allItems.size(), 13u);
        EXPECT_EQ(k.view._allMovers.size(), 2u);
    };
    expectStart("built");

    // A game played into the middle of a cycle, then a new one.
    k.apply(k.view.itemWasherInstructions, "look");
    k.apply(k.view.itemDirtyLaundry, "item", "deodorant");
    k.apply(k.view.itemPeg, "item", "mirror2");
    k.view.itemSideCabinet->status("opened");
    k.view.sunbeam1->hidden(false);
    k.view.itemWasherDial->status("ready");
    k.view.itemWasherDoor->status("closed");
    k.view.itemWasherContainer->status("champagne");
    k.apply(k.view.itemWasherDial, "use");
    ASSERT_EQ(k.view.itemWasherContainer->status(), "washingcycle");
    k.s.stage.advance(k.cycleMs() / 2);
    k.view.reset();
    expectStart("after a new game");
    // The old cycle does not end in the new game, and the instructions teach again.
    k.s.log.clear();
    k.s.stage.advance(k.cycleMs() * 2);
    expectStart("a while into the new game");
    EXPECT_TRUE(k.s.log.empty()) << joined(k.s.log);
    k.apply(k.view.itemWasherInstructions, "look");
    EXPECT_EQ(k.s.log.front(), old(INSTRUCTIONS_FIRST_READ));
    EXPECT_EQ(k.view.itemWasherDial->status(), "off");
}

// The cycle plays to the drum's last frame, wherever the player is, and ends
// there once: the dial and door first, then the shaken bottle.
TEST(Kitchen2Test, TheCycleEndsOnceAtTheDrumsLastFrameWhateverViewIsShown) {
    Kitchen2 k;
    readyToWash(k.view);
    k.view.itemWasherDial->status("ready");
    ASSERT_TRUE(k.apply(k.view.itemWasherDial, "use"));
    Clip& drum = *k.view.itemWasherContainer->clip();
    EXPECT_EQ(drum.currentFrame(), drum.frameOfLabel("washingcycle"));
    EXPECT_TRUE(drum.isPlaying());
    EXPECT_GE(k.cycleMs(), 2000) << "a cycle worth watching";
    k.view.clip()->setVisible(false);

    k.s.log.clear();
    k.s.stage.advance(k.cycleMs() - 100);
    EXPECT_TRUE(k.s.log.empty()) << joined(k.s.log);
    EXPECT_EQ(k.view.itemWasherDial->status(), "started");
    EXPECT_EQ(k.view.itemWasherDoor->status(), "washing");
    k.s.stage.advance(200);
    EXPECT_EQ(k.s.log, (std::vector<std::string>{"save", "save", "save"}));
    EXPECT_EQ(k.view.itemWasherDial->status(), "stopped");
    EXPECT_EQ(k.view.itemWasherDoor->status(), "closed");
    EXPECT_EQ(k.view.itemWasherContainer->status(), "champagneshook");
    EXPECT_EQ(drum.currentFrame(), drum.frameOfLabel("champagneshook"));
    EXPECT_FALSE(drum.isPlaying());
    k.s.log.clear();
    k.s.stage.advance(k.cycleMs());
    EXPECT_TRUE(k.s.log.empty()) << "ended once: " << joined(k.s.log);

    // Another bottle, another cycle: the dial stays stopped until the drum is filled.
    k.view.clip()->setVisible(true);
    k.view.itemWasherDoor->status("opened");
    ASSERT_TRUE(k.apply(k.view.itemWasherContainer, "take"));
    ASSERT_TRUE(k.apply(k.view.itemWasherContainer, "item", "champagne"));
    EXPECT_EQ(k.view.itemWasherDial->status(), "ready");
    k.apply(k.view.itemWasherDoor, "use");
    k.apply(k.view.itemWasherDial, "use");
    EXPECT_EQ(k.view.itemWasherContainer->status(), "washingcycle");
    k.s.stage.advance(k.cycleMs() + 100);
    EXPECT_EQ(k.view.itemWasherContainer->status(), "champagneshook");
}

// Taking the unwashed bottle back turns the dial back; putting it in again makes it ready.
TEST(Kitchen2Test, TheDialFollowsTheBottleInAndOutOfTheDrum) {
    Kitchen2 k;
    k.view.itemWasherDial->status("on");
    doorOpened(k.view);
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(k.apply(k.view.itemWasherContainer, "item", "champagne"));
        EXPECT_EQ(k.view.itemWasherDial->status(), "ready");
        ASSERT_TRUE(k.apply(k.view.itemWasherContainer, "take"));
        EXPECT_EQ(k.view.itemWasherDial->status(), "on");
    }
}

// The art lets a tap reach the drum only while the door stands open; the copy
// of the tall cabinet and the beams take none.
TEST(Kitchen2Test, TheArtKeepsEachObjectWithinReachOnlyWhereItShows) {
    const std::pair<const char*, bool> doors[] = {
        {"locked", false}, {"closed", false}, {"opened", true}, {"washing", false}};
    for (const auto& [door, drumReachable] : doors) {
        SCOPED_TRACE(door);
        Kitchen2 k;
        k.view.itemWasherDoor->status(door);
        for (const char* drum : {"empty", "champagne", "champagneshook"}) {
            k.view.itemWasherContainer->status(drum);
            EXPECT_EQ(k.s.tappable(k.view.itemWasherContainer->clip()), drumReachable) << drum;
        }
        EXPECT_TRUE(k.s.tappable(k.view.itemWasherDoor->clip())) << "the door can always be tried";
    }
    Kitchen2 k;
    for (const char* state : {"normal", "closed", "opened", "fixed"}) {
        k.view.itemWasherSideCover->status(state);
        EXPECT_TRUE(k.s.tappable(k.view.itemWasherSideCover->clip())) << state;
    }
    for (const char* state : {"closed", "opened"}) {
        k.view.itemSideCabinet->status(state);
        EXPECT_FALSE(k.s.tappable(k.view.itemSideCabinet->clip())) << state;
    }
    k.view.sunbeam1->hidden(false);
    k.view.sunbeam2->hidden(false);
    for (const char* beam : {"long", "short"}) {
        k.view.sunbeam1->status(beam);
        EXPECT_FALSE(k.s.tappable(k.view.sunbeam1->clip())) << beam;
        EXPECT_TRUE(k.s.tappable(k.view.itemPeg->clip())) << "the peg stays in reach under the " << beam << " beam";
    }
    EXPECT_FALSE(k.s.tappable(k.view.sunbeam2->clip()));
    Kitchen2 fresh;
    for (RoomItemBase* item : fresh.view._allItems) {
        const std::string& f = item->clip()->name();
        const bool expected =
            f != "itemWasherContainer" && f != "itemSideCabinet" && f != "sunbeam1" && f != "sunbeam2";
        EXPECT_EQ(fresh.s.tappable(item->clip()), expected) << f;
    }
    for (BaseRoomMover* mover : fresh.view._allMovers)
        EXPECT_TRUE(fresh.s.tappable(mover->clip())) << mover->clip()->name();
}

// A saved game comes back in every state, each picture straight on its label;
// a drum saved mid-cycle plays the cycle again from its label and ends it.
TEST(Kitchen2Test, ASavedCornerComesBackStraightToEveryLabel) {
    struct Snapshot {
        const char* name;
        std::function<void(Kitchen2&)> play;
        bool cycling;
    };
    const Snapshot snapshots[] = {
        {"read, switched on, bottle in, laundry sprayed, mirror on the peg",
         [](Kitchen2& k) {
             k.apply(k.view.itemWasherInstructions, "look");
             k.view.itemWasherDial->status("fixed");
             k.view.itemWasherSideCover->status("fixed");
             k.apply(k.view.itemWasherDial, "use");
             k.apply(k.view.itemWasherDoor, "use");
             k.apply(k.view.itemWasherContainer, "item", "champagne");
             k.apply(k.view.itemDirtyLaundry, "item", "deodorant");
             k.apply(k.view.itemPeg, "item", "mirror2");
             k.view.itemSideCabinet->status("opened");
             k.view.sunbeam1->status("short");
             k.view.sunbeam1->hidden(false);
             k.view.sunbeam2->hidden(false);
         },
         false},
        {"washed and stopped, mallet found, peg taken, cover opened",
         [](Kitchen2& k) {
             k.view.itemWasherDial->status("stopped");
             k.view.itemWasherContainer->status("champagneshook");
             k.view.itemWasherDoor->status("closed");
             k.view.itemWasherSideCover->status("opened");
             k.view.itemDirtyLaundry->status("empty");
             k.apply(k.view.itemPeg, "take");
             k.view.sunbeam1->status("long");
             k.view.sunbeam1->hidden(false);
         },
         false},
        {"in the middle of a cycle",
         [](Kitchen2& k) {
             readyToWash(k.view);
             k.view.itemWasherDial->status("ready");
             k.apply(k.view.itemWasherDial, "use");
             k.s.stage.advance(k.cycleMs() / 2);
         },
         true},
    };
    for (const Snapshot& snap : snapshots) {
        SCOPED_TRACE(snap.name);
        nlohmann::json record;
        std::vector<std::string> statuses;
        {
            Kitchen2 played;
            snap.play(played);
            record = played.view.getSaveData();
            for (RoomItemBase* i : played.view._allItems) statuses.push_back(i->status());
        }
        Kitchen2 k;
        k.view.restoreSavedData(record);
        EXPECT_EQ(k.view.getSaveData(), record) << "the record round-trips";
        for (std::size_t i = 0; i < k.view._allItems.size(); ++i) {
            RoomItemBase* item = k.view._allItems[i];
            const std::string& f = item->clip()->name();
            EXPECT_EQ(item->status(), statuses[i]) << f;
            const int frame = item->status() == "normal" ? 1 : item->clip()->frameOfLabel(item->status());
            EXPECT_EQ(item->clip()->currentFrame(), frame) << f;
            EXPECT_EQ(item->clip()->isPlaying(), snap.cycling && f == "itemWasherContainer") << f;
            EXPECT_EQ(item->visible(), !item->taken() && !item->hidden()) << f;
        }
        EXPECT_EQ(k.view.itemWasherInstructions->alreadyRead.get(), record["items"]["1"]["alreadyRead"].get<bool>());
        if (snap.cycling) {
            EXPECT_EQ(k.view.itemWasherDial->status(), "started");
            EXPECT_EQ(k.view.itemWasherDoor->status(), "washing");
            k.s.stage.advance(k.cycleMs() + 100);
            EXPECT_EQ(k.view.itemWasherContainer->status(), "champagneshook");
            EXPECT_EQ(k.view.itemWasherDial->status(), "stopped");
            EXPECT_EQ(k.view.itemWasherDoor->status(), "closed");
        }
    }
}

namespace {

// The repair and the wash on the game page, step by step as the player takes
// them, crossing from the laundry corner to the panel and back.
struct Chain {
    Chain() {
        s.newGame();
        for (const char* id : {"knife", "gum", "extinguisher", "strap", "champagne"})
            s.page->inventory->onItemPickedUp(id);
        s.page->inventory->itemChangeState("strap", "tied");
        goTo(RoomsData::ROOMID_KITCHEN_2);
    }
    Room_Kitchen2& k2() { return *s.page->roomKitchen2; }
    Room_BehindWashingMachine& panel() { return *s.page->roomBehindWashingMachine; }
    std::string view() { return s.page->roomsManager.getCurrentRoomId(); }
    void goTo(const std::string& roomId) {
        s.event([&] { s.page->roomsManager.onShouldSwapRoom(roomId); });
        s.stage.advance(600);
    }
    // The verb's button, then a tap on the object if the player could reach
    // it on the view shown; an out-of-reach object is left alone.
    void tap(const std::string& verb, RoomItemBase* item) {
        s.chooseVerb(verb);
        tapIfReachable(item->clip());
    }
    // The carried object picked in the bag, then used on the object.
    void use(const std::string& carried, RoomItemBase* item) {
        s.chooseVerb("take");
        s.openBag();
        s.tap(s.page->inventory->getItemByItemId(carried).clip());
        s.tap(s.page->actionsPanel->bagButton->clip());
        ASSERT_EQ(s.page->actionsPanel->currentItem(), carried);
        tapIfReachable(item->clip());
    }
    void tapIfReachable(platform::Clip* clip) {
        platform::Point p;
        if (s.stage.findTapPoint(clip, p)) s.stage.tapAt(p.x, p.y);
        s.stage.advance(600);
    }
    bool carried(const std::string& id) {
        InventoryItemBase& item = s.page->inventory->getItemByItemId(id);
        return item.got() && !item.used();
    }

    testsupport::GameScreen s;
};

struct Step {
    const char* name;
    std::function<void(Chain&)> take;
    std::function<bool(Chain&)> done;
    bool afterThePrevious;  // whether the step needs the one before it
    // Refused, whether it leaves every view as it was (the gears alone may
    // still be mended, the door still shut on an empty drum).
    bool refusedWhole = true;
};

bool is(RoomItemBase* item, const char* status) { return item->status() == status; }

const std::vector<Step> kSteps = {
    {"read the instructions", [](Chain& c) { c.tap("look", c.k2().itemWasherInstructions); },
     [](Chain& c) { return is(c.k2().itemWasherDial, "off") && is(c.k2().itemWasherSideCover, "closed"); }, false},
    {"look behind the side cover", [](Chain& c) { c.tap("use", c.k2().itemWasherSideCover); },
     [](Chain& c) { return c.view() == RoomsData::ROOMID_WASHER; }, true},
    {"undo the screws with the knife", [](Chain& c) { c.use("knife", c.panel().itemScrews); },
     [](Chain& c) { return is(c.panel().itemScrews, "unscrewed") && is(c.panel().itemCover, "closed"); }, true},
    {"open the panel", [](Chain& c) { c.tap("use", c.panel().itemCover); },
     [](Chain& c) { return is(c.panel().itemCover, "opened") && is(c.k2().itemWasherSideCover, "opened"); }, true},
    {"the gum into the pipe", [](Chain& c) { c.use("gum", c.panel().itemPipe); },
     [](Chain& c) { return is(c.panel().itemPipe, "gum") && !c.carried("gum"); }, true},
    {"the extinguisher on the gum", [](Chain& c) { c.use("extinguisher", c.panel().itemPipe); },
     [](Chain& c) { return is(c.panel().itemPipe, "fixed") && c.carried("extinguisher"); }, true},
    {"the mended strap on the gears", [](Chain& c) { c.use("strapfixed", c.panel().itemGears); },
     [](Chain& c) {
         return is(c.k2().itemWasherSideCover, "fixed") && is(c.k2().itemWasherDial, "fixed") &&
                c.s.achievements == std::vector<std::string>{AchievementsData::achievementEngineer};
     },
     true, false},
    {"back to the machine and switch it on",
     [](Chain& c) {
         c.tapIfReachable(c.panel().moverKitchen2->clip());
         c.tap("use", c.k2().itemWasherDial);
     },
     [](Chain& c) { return is(c.k2().itemWasherDial, "on") && is(c.k2().itemWasherDoor, "closed"); }, true},
    {"open the door", [](Chain& c) { c.tap("use", c.k2().itemWasherDoor); },
     [](Chain& c) { return is(c.k2().itemWasherDoor, "opened"); }, true},
    {"the champagne into the drum", [](Chain& c) { c.use("champagne", c.k2().itemWasherContainer); },
     [](Chain& c) { return is(c.k2().itemWasherContainer, "champagne") && is(c.k2().itemWasherDial, "ready"); }, true},
    {"close the door", [](Chain& c) { c.tap("use", c.k2().itemWasherDoor); },
     [](Chain& c) { return is(c.k2().itemWasherDoor, "closed") && is(c.k2().itemWasherContainer, "champagne"); }, true,
     false},
    {"start the cycle", [](Chain& c) { c.tap("use", c.k2().itemWasherDial); },
     [](Chain& c) {
         return is(c.k2().itemWasherDial, "started") && is(c.k2().itemWasherDoor, "washing") &&
                is(c.k2().itemWasherContainer, "washingcycle");
     },
     true},
    {"wait for the end of the wash, elsewhere",
     [](Chain& c) {
         c.goTo(RoomsData::ROOMID_KITCHEN_3);
         c.s.stage.advance(6000);
         c.goTo(RoomsData::ROOMID_KITCHEN_2);
     },
     [](Chain& c) {
         return is(c.k2().itemWasherContainer, "champagneshook") && is(c.k2().itemWasherDial, "stopped") &&
                is(c.k2().itemWasherDoor, "closed");
     },
     true},
    {"open the door again", [](Chain& c) { c.tap("use", c.k2().itemWasherDoor); },
     [](Chain& c) { return is(c.k2().itemWasherDoor, "opened"); }, true},
    {"take out the shaken bottle", [](Chain& c) { c.tap("take", c.k2().itemWasherContainer); },
     [](Chain& c) {
         return c.carried("champagne") && c.s.page->inventory->getItemByItemId("champagne").id() == "champagneshook" &&
                c.s.page->actionsPanel->currentItem() == "champagneshook" && is(c.k2().itemWasherContainer, "empty");
     },
     true},
};

}  // namespace

TEST(Kitchen2Test, TheMachineIsRepairedAndRunInOrderAndEachStepOutOfOrderIsRefused) {
    {
        SCOPED_TRACE("in order");
        Chain c;
        for (const Step& step : kSteps) {
            SCOPED_TRACE(step.name);
            EXPECT_FALSE(step.done(c)) << "done before its time";
            step.take(c);
            EXPECT_TRUE(step.done(c));
        }
        EXPECT_EQ(c.s.achievements, std::vector<std::string>{AchievementsData::achievementEngineer});
    }
    // Each step taken with the one before it left out changes nothing it should.
    for (std::size_t i = 1; i < kSteps.size(); ++i) {
        if (!kSteps[i].afterThePrevious) continue;
        SCOPED_TRACE(std::string("without '") + kSteps[i - 1].name + "': " + kSteps[i].name);
        Chain c;
        for (std::size_t j = 0; j + 1 < i; ++j) kSteps[j].take(c);
        const nlohmann::json before = c.s.page->getSaveData()["roomsData"];
        kSteps[i].take(c);
        EXPECT_FALSE(kSteps[i].done(c));
        if (kSteps[i].refusedWhole) {
            EXPECT_EQ(c.s.page->getSaveData()["roomsData"], before) << "the refused step changed a view";
        }
    }
}
