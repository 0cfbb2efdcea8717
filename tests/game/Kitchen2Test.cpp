/*
 * Plays the laundry corner, Room_Kitchen2, through verbs, direct status writes and the stage
 * clock, then checks statuses, the log and what a tap can reach. kRows covers single answers
 * through the shared verb-table runner, while the tests after it play sequences a row can't hold:
 * the timed wash, a reset and a save round trip. Kitchen2 shows this one view alone. Chain runs
 * the whole game page instead, because the repair crosses into another room and uses the bag.
 * kSteps is shared by both halves of the last test, once in order and once with the preceding step
 * left out.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "model/AchievementsData.h"
#include "model/RoomsData.h"
#include "support/GameScreen.h"
#include "support/VerbTable.h"
#include "view/items/Kitchen2Replies.h"
#include "view/rooms/Room_BehindWashingMachine.h"
#include "view/rooms/Room_Kitchen2.h"

using namespace platform;
using namespace Kitchen2Replies;
using testsupport::joined;

using testsupport::said;

namespace {

// The laundry corner on screen, with its own four peg signals in the log.
struct Kitchen2 : testsupport::OneView<Room_Kitchen2> {
    // The names given to hear are the very strings the rows expect in the log. Taking the bare peg
    // must end in "pegUnhanged" and hanging the mirror in "mirrorHanged", in both cases after the
    // saves, so a signal sent before its save fails the row.
    Kitchen2() {
        handleUnreached = true;
        hear(view.signalOnMirrorHanged, "mirrorHanged");
        hear(view.signalOnMirrorUnhanged, "mirrorUnhanged");
        hear(view.signalOnPegHanged, "pegHanged");
        hear(view.signalOnPegUnhanged, "pegUnhanged");
    }
    // How long the drum's cycle runs, from its label to the clip's last frame.
    double cycleMs() const {
        // The length is read from the clip, so the tests follow the art when the animation grows
        // or shrinks. Frames are turned into milliseconds at 30 a second: a label on frame 10 of a
        // 100-frame clip leaves 90 frames, which is 3000 ms.
        const Clip& drum = *view.itemWasherContainer->clip();
        return (drum.totalFrames() - drum.frameOfLabel("washingcycle")) * 1000.0 / 30.0;
    }
};

using Statuses = std::vector<std::pair<const char*, const char*>>;

using Row = testsupport::VerbRowOn<Kitchen2>;
using testsupport::AlsoAfter;
using testsupport::offTheTap;

// Writes the status directly, so a row can begin behind an open door without playing the repair
// that unlocks it.
void doorOpened(Room_Kitchen2& v) { v.itemWasherDoor->status("opened"); }
void doorClosed(Room_Kitchen2& v) { v.itemWasherDoor->status("closed"); }
// Sets two of the three things the cycle needs, a closed door and a bottle in the drum. The dial
// is left alone, so callers must put it at "ready" themselves, either through the row's starting
// status or by a write of their own.
void readyToWash(Room_Kitchen2& v) {
    v.itemWasherDoor->status("closed");
    v.itemWasherContainer->status("champagne");
}
// Changes the door only. The drum rows that use it get "washingcycle" from their own starting
// status.
void washing(Room_Kitchen2& v) { v.itemWasherDoor->status("washing"); }
// Without this flag a look counts as the first reading, which moves the dial to "off" and the side
// cover to "closed" and saves.
void instructionsRead(Room_Kitchen2& v) { v.itemWasherInstructions->alreadyRead = true; }
// The clothes line's row starts with the peg off the line, and expects it back at "normal" once it
// has been used there.
void pegTaken(Room_Kitchen2& v) { v.itemPeg->taken(true); }

// A row reads: object, verb, carried object, starting status, expected log, status afterwards.
// Then, where given, come whether the object ends up taken, a preparation, and statuses to find on
// other objects. An empty starting status leaves the object as the view builds it, so the door's
// rows without one expect "locked" and the drum's expect "empty". The log is compared in order,
// which makes the place of a "save" or a signal part of the expectation.
const std::vector<Row> kRows = {
    // The machine and its instructions, which teach the controls once.
    {"itemWasher", "look", "", "", {said(WASHER_LOOK)}, "normal"},
    {"itemWasher", "take", "", "", {"write:cant_take*"}, "normal"},
    {"itemWasher", "use", "", "", {"write:cant_use*"}, "normal"},
    {"itemWasher", "talk", "", "", {"write:cant_talk*"}, "normal"},
    {"itemWasher", "item", "knife", "", {"write:cant_do*"}, "normal"},
    {"itemWasherInstructions",
     "look",
     "",
     "",
     {said(INSTRUCTIONS_FIRST_READ), "save", "save"},
     "normal",
     false,
     nullptr,
     AlsoAfter{{"itemWasherDial", "off"}, {"itemWasherSideCover", "closed"}}},
    {"itemWasherInstructions",
     "look",
     "",
     "",
     {said(INSTRUCTIONS_READ_AGAIN)},
     "normal",
     false,
     instructionsRead,
     AlsoAfter{{"itemWasherDial", "normal"}, {"itemWasherSideCover", "normal"}}},
    {"itemWasherInstructions", "take", "", "", {"write:cant_take*"}, "normal"},
    {"itemWasherInstructions", "use", "", "", {"write:cant_use*"}, "normal"},
    // The dial: what it tells and does in each state.
    {"itemWasherDial", "look", "", "", {said(DIAL_LOOK_UNKNOWN)}, "normal"},
    {"itemWasherDial", "look", "", "off", {said(DIAL_LOOK_OFF)}, "off"},
    {"itemWasherDial", "look", "", "fixed", {said(DIAL_LOOK_OFF)}, "fixed"},
    {"itemWasherDial", "look", "", "on", {said(DIAL_LOOK_ON)}, "on"},
    {"itemWasherDial", "look", "", "ready", {said(DIAL_LOOK_ON)}, "ready"},
    {"itemWasherDial", "look", "", "stopped", {said(DIAL_LOOK_ON)}, "stopped"},
    {"itemWasherDial", "look", "", "started", {said(DIAL_LOOK_STARTED)}, "started"},
    {"itemWasherDial", "use", "", "", {said(DIAL_USE_UNKNOWN)}, "normal"},
    {"itemWasherDial", "use", "", "off", {said(DIAL_USE_OFF)}, "off"},
    {"itemWasherDial",
     "use",
     "",
     "fixed",
     {said(DIAL_USE_FIXED), "save", "save"},
     "on",
     false,
     nullptr,
     AlsoAfter{{"itemWasherDoor", "closed"}}},
    // Switched on, the door unlocks whatever it showed.
    {"itemWasherDial",
     "use",
     "",
     "fixed",
     {said(DIAL_USE_FIXED), "save", "save"},
     "on",
     false,
     doorOpened,
     AlsoAfter{{"itemWasherDoor", "closed"}}},
    {"itemWasherDial", "use", "", "on", {said(DIAL_USE_ON)}, "on"},
    {"itemWasherDial",
     "use",
     "",
     "ready",
     {said(CYCLE_STARTS), "save", "save", "save"},
     "started",
     false,
     readyToWash,
     AlsoAfter{{"itemWasherDoor", "washing"}, {"itemWasherContainer", "washingcycle"}}},
    {"itemWasherDial",
     "use",
     "",
     "ready",
     {said(CYCLE_DOOR_OPEN)},
     "ready",
     false,
     [](Room_Kitchen2& v) {
         // The order matters: readyToWash closes the door, so doorOpened has to come second. The
         // other way round the door would end up closed with the bottle inside, and the dial would
         // start the cycle instead of answering CYCLE_DOOR_OPEN.
         readyToWash(v);
         doorOpened(v);
     },
     AlsoAfter{{"itemWasherDoor", "opened"}, {"itemWasherContainer", "champagne"}}},
    {"itemWasherDial",
     "use",
     "",
     "ready",
     {said(CYCLE_DRUM_EMPTY)},
     "ready",
     false,
     doorClosed,
     AlsoAfter{{"itemWasherDoor", "closed"}, {"itemWasherContainer", "empty"}}},
    {"itemWasherDial", "use", "", "started", {said(DIAL_USE_STARTED)}, "started"},
    {"itemWasherDial", "use", "", "stopped", {said(DIAL_USE_STOPPED)}, "stopped"},
    {"itemWasherDial", "take", "", "", {"write:cant_take*"}, "normal"},
    {"itemWasherDial", "talk", "", "", {"write:cant_talk*"}, "normal"},
    {"itemWasherDial", "item", "champagne", "", {"write:cant_do*"}, "normal"},
    // The door: locked until the machine is on; not a door of the shared kind.
    {"itemWasherDoor", "look", "", "", {"write:look_washerdoor"}, "locked"},
    {"itemWasherDoor", "look", "", "opened", {"write:look_washerdoor"}, "opened"},
    {"itemWasherDoor", "use", "", "", {said(DOOR_LOCKED)}, "locked"},
    {"itemWasherDoor", "use", "", "closed", {"write:use_washerdoorclosed", "save"}, "opened"},
    {"itemWasherDoor", "use", "", "opened", {"write:use_washerdooropened", "save"}, "closed"},
    {"itemWasherDoor", "use", "", "washing", {"write:use_washerdoorwashing"}, "washing"},
    {"itemWasherDoor", "take", "", "", {"write:cant_take*"}, "locked"},
    {"itemWasherDoor", "item", "champagne", "closed", {"write:cant_do*"}, "closed"},
    // The drum, within reach only through the open door.
    offTheTap(Row{"itemWasherContainer", "look", "", "", {said(DRUM_LOOK_EMPTY)}, "empty"}),
    {"itemWasherContainer", "look", "", "", {said(DRUM_LOOK_EMPTY)}, "empty", false, doorOpened},
    {"itemWasherContainer", "look", "", "champagne", {said(DRUM_LOOK_CHAMPAGNE)}, "champagne", false, doorOpened},
    {"itemWasherContainer", "look", "", "champagneshook", {said(DRUM_LOOK_SHOOK)}, "champagneshook", false, doorOpened},
    offTheTap(Row{
        "itemWasherContainer", "look", "", "washingcycle", {said(DRUM_LOOK_SPINNING)}, "washingcycle", false, washing}),
    {"itemWasherContainer",
     "take",
     "",
     "champagne",
     {said(DRUM_TAKE_CHAMPAGNE), "pickup:champagne", "save", "save", "save"},
     "empty",
     false,
     doorOpened,
     AlsoAfter{{"itemWasherDial", "on"}}},
    {"itemWasherContainer",
     "take",
     "",
     "champagneshook",
     {said(DRUM_TAKE_SHOOK), "change:champagne:shook:later", "save", "pickup:champagneshook", "save", "save"},
     "empty",
     false,
     doorOpened,
     AlsoAfter{{"itemWasherDial", "normal"}}},
    {"itemWasherContainer", "take", "", "", {"write:cant_take*"}, "empty", false, doorOpened},
    offTheTap(
        Row{"itemWasherContainer", "take", "", "washingcycle", {"write:cant_take*"}, "washingcycle", false, washing}),
    {"itemWasherContainer",
     "item",
     "champagne",
     "",
     {said(DRUM_PUT_CHAMPAGNE), "used:champagne", "save", "save", "save"},
     "champagne",
     false,
     doorOpened,
     AlsoAfter{{"itemWasherDial", "ready"}}},
    // Behind the locked door the drum cannot be reached: no cycle skips the repair.
    offTheTap(Row{"itemWasherContainer",
                  "item",
                  "champagne",
                  "",
                  {said(DRUM_PUT_CHAMPAGNE), "used:champagne", "save", "save", "save"},
                  "champagne"}),
    {"itemWasherContainer", "item", "champagneopened", "", {said(DRUM_OPEN_BOTTLE)}, "empty", false, doorOpened},
    {"itemWasherContainer", "item", "champagneshook", "", {said(DRUM_SHAKEN_ALREADY)}, "empty", false, doorOpened},
    {"itemWasherContainer", "item", "knife", "", {"write:cant_do*"}, "empty", false, doorOpened},
    {"itemWasherContainer", "use", "", "", {"write:cant_use*"}, "empty", false, doorOpened},
    {"itemWasherContainer", "talk", "", "", {"write:cant_talk*"}, "empty", false, doorOpened},
    // The side cover leads behind the machine only between the instructions and the repair.
    {"itemWasherSideCover", "look", "", "", {said(SIDE_COVER_NOTHING_YET)}, "normal"},
    {"itemWasherSideCover", "use", "", "", {said(SIDE_COVER_NOTHING_YET)}, "normal"},
    {"itemWasherSideCover", "look", "", "closed", {said(SIDE_COVER_CLOSER), "swap:washer_pannel:2"}, "closed"},
    {"itemWasherSideCover", "use", "", "closed", {said(SIDE_COVER_CLOSER), "swap:washer_pannel:2"}, "closed"},
    {"itemWasherSideCover", "use", "", "opened", {said(SIDE_COVER_CLOSER), "swap:washer_pannel:2"}, "opened"},
    {"itemWasherSideCover", "look", "", "fixed", {said(SIDE_COVER_FIXED)}, "fixed"},
    {"itemWasherSideCover", "use", "", "fixed", {said(SIDE_COVER_FIXED)}, "fixed"},
    {"itemWasherSideCover", "take", "", "closed", {"write:cant_take*"}, "closed"},
    {"itemWasherSideCover", "item", "knife", "closed", {"write:cant_do*"}, "closed"},
    // The laundry: the deodorant, then the mallet inside.
    {"itemDirtyLaundry", "look", "", "", {said(LAUNDRY_LOOK_SMELLY)}, "normal"},
    {"itemDirtyLaundry", "look", "", "notsmelly", {said(LAUNDRY_LOOK_FRESH)}, "notsmelly"},
    {"itemDirtyLaundry", "look", "", "empty", {said(LAUNDRY_LOOK_FRESH)}, "empty"},
    {"itemDirtyLaundry", "take", "", "", {said(LAUNDRY_TAKE_SMELLY)}, "normal"},
    {"itemDirtyLaundry", "take", "", "notsmelly", {said(LAUNDRY_TAKE_FRESH)}, "notsmelly"},
    {"itemDirtyLaundry", "take", "", "empty", {said(LAUNDRY_TAKE_FRESH)}, "empty"},
    {"itemDirtyLaundry", "use", "", "", {said(LAUNDRY_USE_SMELLY)}, "normal"},
    {"itemDirtyLaundry", "use", "", "notsmelly", {said(LAUNDRY_FIND_MALLET), "pickup:mallet", "save", "save"}, "empty"},
    {"itemDirtyLaundry", "use", "", "empty", {said(LAUNDRY_NOTHING_MORE)}, "empty"},
    {"itemDirtyLaundry", "item", "deodorant", "", {said(LAUNDRY_SPRAY), "save"}, "notsmelly"},
    {"itemDirtyLaundry", "item", "deodorant", "notsmelly", {said(LAUNDRY_FRESH_ALREADY)}, "notsmelly"},
    {"itemDirtyLaundry", "item", "deodorant", "empty", {said(LAUNDRY_FRESH_ALREADY)}, "empty"},
    {"itemDirtyLaundry", "item", "mallet", "", {"write:cant_do*"}, "normal"},
    {"itemDirtyLaundry", "talk", "", "", {"write:cant_talk*"}, "normal"},
    {"itemLaundryBasket", "look", "", "", {said(BASKET_LOOK)}, "normal"},
    {"itemLaundryBasket", "take", "", "", {"write:cant_take*"}, "normal"},
    {"itemLaundryBasket", "use", "", "", {"write:cant_use*"}, "normal"},
    // The clothes line and the peg on it.
    {"itemClothesLine", "look", "", "", {said(LINE_LOOK)}, "normal"},
    {"itemClothesLine", "take", "", "", {said(LINE_TAKE)}, "normal"},
    {"itemClothesLine",
     "item",
     "peg",
     "",
     {said(LINE_PEG_BACK), "used:peg", "save", "save", "pegHanged"},
     "normal",
     false,
     pegTaken,
     AlsoAfter{{"itemPeg", "normal"}}},
    {"itemClothesLine", "item", "mirror2", "", {"write:cant_reach"}, "normal"},
    {"itemClothesLine", "use", "", "", {"write:cant_use*"}, "normal"},
    {"itemPeg", "look", "", "", {said(PEG_LOOK)}, "normal"},
    {"itemPeg", "look", "", "mirror", {said(PEG_LOOK_MIRROR)}, "mirror"},
    {"itemPeg", "take", "", "", {said(PEG_TAKE), "pickup:peg", "save", "pegUnhanged"}, "normal", true},
    {"itemPeg",
     "take",
     "",
     "mirror",
     {said(PEG_TAKE_MIRROR), "save", "pickup:mirror2", "save", "mirrorUnhanged"},
     "normal"},
    {"itemPeg",
     "item",
     "mirror2",
     "",
     {said(PEG_HANG_MIRROR), "save", "used:mirror2", "save", "mirrorHanged"},
     "mirror"},
    {"itemPeg", "item", "peg", "", {"write:cant_do*"}, "normal"},
    {"itemPeg", "use", "", "", {"write:cant_use*"}, "normal"},
    {"itemPeg", "talk", "", "", {"write:cant_talk*"}, "normal"},
    // The copy of kitchen_3's tall cabinet has the shared answers only: a tap
    // neither opens nor shuts it, which only kitchen_3's door does.
    {"itemSideCabinet", "look", "", "", {"write:cant_look"}, "closed"},
    {"itemSideCabinet", "look", "", "opened", {"write:cant_look"}, "opened"},
    {"itemSideCabinet", "use", "", "", {"write:cant_use*"}, "closed"},
    {"itemSideCabinet", "use", "", "opened", {"write:cant_use*"}, "opened"},
    {"itemSideCabinet", "take", "", "", {"write:cant_take*"}, "closed"},
    {"itemSideCabinet", "talk", "", "opened", {"write:cant_talk*"}, "opened"},
    {"itemSideCabinet", "item", "mirror2", "", {"write:cant_do*"}, "closed"},
};

}  // namespace

TEST(Kitchen2Test, EveryObjectAnswersEveryVerbInEveryState) { testsupport::runVerbTable(kRows); }

// The peg keeps two separate pieces of state: a status, "normal" or "mirror", and a taken flag.
// Taking it at "mirror" gives up the mirror and returns the status to "normal"; only a take at
// "normal" sets the flag.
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
    // The peg can't take a tap while it is off the line, so it is hung through the clothes line,
    // whose answer has to clear the flag on a different object.
    ASSERT_TRUE(k.apply(k.view.itemClothesLine, "item", "peg"));
    EXPECT_FALSE(peg.taken());
    // Hidden is a flag apart from taken, and either one keeps an object out of sight. Both must be
    // clear for the peg to be back in reach.
    EXPECT_FALSE(peg.hidden());
    EXPECT_TRUE(k.s.tappable(peg.clip()));
}

TEST(Kitchen2Test, ANewViewAndANewGameStartTheSame) {
    Kitchen2 k;
    // The same expectations run three times: on the built view, right after reset, and once time
    // has passed in the new game. The trace text tells which of the three failed.
    auto expectStart = [&](const std::string& when) {
        SCOPED_TRACE(when);
        // The first function gives the status expected for an object's clip name; the second picks
        // out the two beams, which start hidden. An object whose first status is not "normal" has
        // to be named in the first one.
        testsupport::expectAtStart(
            k.view,
            [](const std::string& f) {
                return f == "itemWasherDoor"        ? "locked"
                       : f == "itemWasherContainer" ? "empty"
                       : f == "itemSideCabinet"     ? "closed"
                                                    : "normal";
            },
            [](const std::string& f) { return f == "sunbeam1" || f == "sunbeam2"; });
        // Catches a drum whose status went back to "empty" while its clip was left running.
        for (RoomItemBase* item : k.view._allItems) EXPECT_FALSE(item->clip()->isPlaying()) << item->clip()->name();
        EXPECT_FALSE(k.view.itemWasherInstructions->alreadyRead);
        // The loop above and the other sweeps in this file go through _allItems, so an object
        // missing from that list would be skipped without a word. The fixed counts expose that,
        // and they change whenever the view gains or loses an object or an arrow.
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
    // This write has to follow the look at the instructions, because the first reading turns the
    // dial to "off". With the dial at "ready", the door closed and the bottle in the drum, the use
    // below starts the cycle without playing the repair.
    k.view.itemWasherDial->status("ready");
    k.view.itemWasherDoor->status("closed");
    k.view.itemWasherContainer->status("champagne");
    k.apply(k.view.itemWasherDial, "use");
    // If the cycle had not started, everything after the reset would pass without testing what a
    // running drum leaves behind.
    ASSERT_EQ(k.view.itemWasherContainer->status(), "washingcycle");
    // Half way leaves the drum moving and its end still to come, which is the state a reset has
    // most to clear up.
    k.s.stage.advance(k.cycleMs() / 2);
    k.view.reset();
    expectStart("after a new game");
    // The old cycle does not end in the new game, and the instructions teach again.
    k.s.log.clear();
    // Twice the full length is far past the moment the old cycle would have ended. An end that
    // survived the reset would show up as saves in the emptied log, or as a dial at "stopped" and
    // a drum at "champagneshook".
    k.s.stage.advance(k.cycleMs() * 2);
    expectStart("a while into the new game");
    EXPECT_TRUE(k.s.log.empty()) << joined(k.s.log);
    k.apply(k.view.itemWasherInstructions, "look");
    // Just the first entry is compared, since the saves of a first reading follow it. Hearing this
    // reply, and seeing the dial move to "off", shows that the reading flag really went back.
    EXPECT_EQ(k.s.log.front(), said(INSTRUCTIONS_FIRST_READ));
    EXPECT_EQ(k.view.itemWasherDial->status(), "off");
}

// The cycle plays to the drum's last frame, wherever the player is, and ends
// there once: the dial and door first, then the shaken bottle.
TEST(Kitchen2Test, TheCycleEndsOnceAtTheDrumsLastFrameWhateverViewIsShown) {
    // Follows one cycle to both sides of its last frame, then runs a second on the same view. The
    // second shows that nothing from the first end stops the machine from washing again.
    Kitchen2 k;
    readyToWash(k.view);
    k.view.itemWasherDial->status("ready");
    ASSERT_TRUE(k.apply(k.view.itemWasherDial, "use"));
    Clip& drum = *k.view.itemWasherContainer->clip();
    // The drum must stand on the label as soon as the dial is used, because cycleMs counts from
    // that frame and the waits below depend on it.
    EXPECT_EQ(drum.currentFrame(), drum.frameOfLabel("washingcycle"));
    EXPECT_TRUE(drum.isPlaying());
    EXPECT_GE(k.cycleMs(), 2000) << "a cycle worth watching";
    // Hides the whole view, as when the player is in another room. The drum has to keep running on
    // the stage clock regardless.
    k.view.clip()->setVisible(false);

    k.s.log.clear();
    // Stops 100 ms short, which is three frames at 30 a second. With a 3000 ms cycle the check
    // falls at 2900 ms, when nothing may have been saved or changed yet.
    k.s.stage.advance(k.cycleMs() - 100);
    EXPECT_TRUE(k.s.log.empty()) << joined(k.s.log);
    EXPECT_EQ(k.view.itemWasherDial->status(), "started");
    EXPECT_EQ(k.view.itemWasherDoor->status(), "washing");
    // Goes 200 ms further and so ends up 100 ms past the last frame, which leaves room for
    // rounding between milliseconds and frames.
    k.s.stage.advance(200);
    // The dial, the door and the drum change here, and the log holds three saves and no reply.
    // Nothing is said to the player, who may be elsewhere.
    EXPECT_EQ(k.s.log, (std::vector<std::string>{"save", "save", "save"}));
    EXPECT_EQ(k.view.itemWasherDial->status(), "stopped");
    EXPECT_EQ(k.view.itemWasherDoor->status(), "closed");
    EXPECT_EQ(k.view.itemWasherContainer->status(), "champagneshook");
    // The status alone is not enough: the clip must also have left its last frame for the shaken
    // bottle's label and stopped there, or it would play on into other pictures.
    EXPECT_EQ(drum.currentFrame(), drum.frameOfLabel("champagneshook"));
    EXPECT_FALSE(drum.isPlaying());
    k.s.log.clear();
    k.s.stage.advance(k.cycleMs());
    EXPECT_TRUE(k.s.log.empty()) << "ended once: " << joined(k.s.log);

    // Another bottle, another cycle: the dial stays stopped until the drum is filled.
    k.view.clip()->setVisible(true);
    // The cycle leaves the door at "closed", and the drum is out of reach behind it. It must be
    // open before the bottle can be taken or a new one put in.
    k.view.itemWasherDoor->status("opened");
    ASSERT_TRUE(k.apply(k.view.itemWasherContainer, "take"));
    ASSERT_TRUE(k.apply(k.view.itemWasherContainer, "item", "champagne"));
    EXPECT_EQ(k.view.itemWasherDial->status(), "ready");
    // The door is shut between filling the drum and starting it. Left open, the dial would answer
    // CYCLE_DOOR_OPEN and stay at "ready".
    k.apply(k.view.itemWasherDoor, "use");
    k.apply(k.view.itemWasherDial, "use");
    EXPECT_EQ(k.view.itemWasherContainer->status(), "washingcycle");
    k.s.stage.advance(k.cycleMs() + 100);
    EXPECT_EQ(k.view.itemWasherContainer->status(), "champagneshook");
}

// Taking the unwashed bottle back turns the dial back; putting it in again makes it ready.
TEST(Kitchen2Test, TheDialFollowsTheBottleInAndOutOfTheDrum) {
    // Begins with the dial at "on" and the door open, as the player would have it after switching
    // on a repaired machine and opening it.
    Kitchen2 k;
    k.view.itemWasherDial->status("on");
    doorOpened(k.view);
    // The second round starts from what the first left behind. It shows that taking the bottle
    // empties the drum for good, and that the dial can go from "on" to "ready" and back more than
    // once.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(k.apply(k.view.itemWasherContainer, "item", "champagne"));
        EXPECT_EQ(k.view.itemWasherDial->status(), "ready");
        ASSERT_TRUE(k.apply(k.view.itemWasherContainer, "take"));
        EXPECT_EQ(k.view.itemWasherDial->status(), "on");
    }
}

// The art lets a tap reach the drum only while the door stands open; the copy
// of the tall cabinet takes taps open or shut, the beams none.
TEST(Kitchen2Test, TheArtKeepsEachObjectWithinReachOnlyWhereItShows) {
    // Pairs each door status with whether the drum behind it may be tapped; "opened" is the only
    // one that lets a tap through.
    const std::pair<const char*, bool> doors[] = {
        {"locked", false}, {"closed", false}, {"opened", true}, {"washing", false}};
    for (const auto& [door, drumReachable] : doors) {
        SCOPED_TRACE(door);
        Kitchen2 k;
        k.view.itemWasherDoor->status(door);
        // The drum's contents must make no difference. For "closed" all three statuses are
        // expected out of reach, and for "opened" all three within it.
        for (const char* drum : {"empty", "champagne", "champagneshook"}) {
            k.view.itemWasherContainer->status(drum);
            EXPECT_EQ(k.s.tappable(k.view.itemWasherContainer->clip()), drumReachable) << drum;
        }
        // The door itself must take taps even when locked or washing, since those states have
        // replies of their own that the player could not hear otherwise.
        EXPECT_TRUE(k.s.tappable(k.view.itemWasherDoor->clip())) << "the door can always be tried";
    }
    Kitchen2 k;
    for (const char* state : {"normal", "closed", "opened", "fixed"}) {
        k.view.itemWasherSideCover->status(state);
        EXPECT_TRUE(k.s.tappable(k.view.itemWasherSideCover->clip())) << state;
    }
    for (const char* state : {"closed", "opened"}) {
        k.view.itemSideCabinet->status(state);
        EXPECT_TRUE(k.s.tappable(k.view.itemSideCabinet->clip())) << state;
    }
    k.view.sunbeam1->hidden(false);
    k.view.sunbeam2->hidden(false);
    // If the beam's clip took taps, it would swallow those meant for the peg, and the mirror could
    // not be hung or taken back while the light is on.
    for (const char* beam : {"long", "short"}) {
        k.view.sunbeam1->status(beam);
        EXPECT_FALSE(k.s.tappable(k.view.sunbeam1->clip())) << beam;
        EXPECT_TRUE(k.s.tappable(k.view.itemPeg->clip())) << "the peg stays in reach under the " << beam << " beam";
    }
    EXPECT_FALSE(k.s.tappable(k.view.sunbeam2->clip()));
    // Sweeps an untouched view. Three objects are expected out of reach: the drum behind its
    // locked door and the two hidden beams. An object added to the view must be tappable from the
    // start or be listed with these exceptions.
    Kitchen2 fresh;
    for (RoomItemBase* item : fresh.view._allItems) {
        const std::string& f = item->clip()->name();
        const bool expected = f != "itemWasherContainer" && f != "sunbeam1" && f != "sunbeam2";
        EXPECT_EQ(fresh.s.tappable(item->clip()), expected) << f;
    }
    for (BaseRoomMover* mover : fresh.view._allMovers)
        EXPECT_TRUE(fresh.s.tappable(mover->clip())) << mover->clip()->name();
}

// A saved game comes back in every state, each picture straight on its label;
// a drum saved mid-cycle plays the cycle again from its label and ends it.
TEST(Kitchen2Test, ASavedCornerComesBackStraightToEveryLabel) {
    // One way of playing the view before it is saved. The cycling flag marks the case whose drum
    // is moving, so that its clip is not held to a still label.
    struct Snapshot {
        const char* name;
        std::function<void(Kitchen2&)> play;
        bool cycling;
    };
    const Snapshot snapshots[] = {
        {"read, switched on, bottle in, laundry sprayed, mirror on the peg",
         [](Kitchen2& k) {
             k.apply(k.view.itemWasherInstructions, "look");
             // This and the side cover below take the place the repair would have brought them to.
             // They must come after the instructions, which set the dial to "off", and before the
             // dial is used, which turns "fixed" into "on" and unlocks the door for the steps that
             // follow.
             k.view.itemWasherDial->status("fixed");
             k.view.itemWasherSideCover->status("fixed");
             k.apply(k.view.itemWasherDial, "use");
             k.apply(k.view.itemWasherDoor, "use");
             // The door stays open after this, so the record holds a "ready" dial beside an
             // "opened" door, a pairing that a restore must not tidy up.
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
             // The peg is taken through its verb and not by a status write, because being taken is
             // a flag that no status shows.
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
            // The inner scope destroys the played view before the second one is built. Only the
            // record and the copied status names outlive it, so nothing can reach the restored
            // view except through the saved data.
            Kitchen2 played;
            snap.play(played);
            record = played.view.getSaveData();
            statuses = testsupport::statusesOf(played.view);
        }
        Kitchen2 k;
        k.view.restoreSavedData(record);
        EXPECT_EQ(k.view.getSaveData(), record) << "the record round-trips";
        // The drum is exempt in the mid-cycle case alone. In the other two it is held to its label
        // like the rest.
        testsupport::expectOnTheirLabels(k.view, statuses, [&snap](const RoomItemBase& item) {
            return snap.cycling && item.clip()->name() == "itemWasherContainer";
        });
        // Visibility has to follow from both restored flags. A record that brought back the status
        // but lost one of them would show a taken peg, or hide a beam that was lit.
        for (RoomItemBase* item : k.view._allItems)
            EXPECT_EQ(item->visible(), !item->taken() && !item->hidden()) << item->clip()->name();
        // The record keeps the instructions under the key "1", so this check has to change if they
        // are ever filed under another.
        EXPECT_EQ(k.view.itemWasherInstructions->alreadyRead.get(), record["items"]["1"]["alreadyRead"].get<bool>());
        if (snap.cycling) {
            EXPECT_EQ(k.view.itemWasherDial->status(), "started");
            EXPECT_EQ(k.view.itemWasherDoor->status(), "washing");
            // The whole length is needed although the save was made half way, since the position
            // inside the cycle is not resumed. A 3000 ms cycle saved at 1500 ms needs another 3000
            // ms to end.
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
    // Picks up just the objects that kSteps uses, so the bag is ready from the start and the steps
    // depend on one another only through the rooms. The strap is put into its "tied" state here,
    // after which the steps ask for it as "strapfixed".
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
    // Asks the rooms manager for the room directly, with no need of an arrow between the two, and
    // gives the swap 600 ms to finish before the next tap.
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
        // The verb is chosen before the bag is opened, and the bag is closed with its own button
        // before the target is tapped.
        s.chooseVerb("take");
        s.openBag();
        s.tap(s.page->inventory->getItemByItemId(carried).clip());
        s.tap(s.page->actionsPanel->bagButton->clip());
        // A fatal assertion leaves this helper and not the test. If the wrong object is held, the
        // target is not tapped, and the step's own check then fails as well.
        ASSERT_EQ(s.page->actionsPanel->currentItem(), carried);
        tapIfReachable(item->clip());
    }
    void tapIfReachable(platform::Clip* clip) {
        platform::Point p;
        // A clip that is covered, hidden or on a view not shown offers no point, and the tap is
        // skipped without failing. Steps played out of order rely on that. The time still passes,
        // so both outcomes leave the page equally settled.
        if (s.stage.findTapPoint(clip, p)) s.stage.tapAt(p.x, p.y);
        s.stage.advance(600);
    }
    // Tells an object still in the bag from one used up: the gum is gone after the pipe, while the
    // extinguisher stays.
    bool carried(const std::string& id) {
        InventoryItemBase& item = s.page->inventory->getItemByItemId(id);
        return item.got() && !item.used();
    }

    testsupport::GameScreen s;
};

// One move of the player, with the test for its effect kept apart from the move itself. That lets
// a step be tried and then found not to have worked.
struct Step {
    const char* name;
    std::function<void(Chain&)> take;
    // Must be false just before the step and true just after it, so it has to name something that
    // this step itself changes.
    std::function<bool(Chain&)> done;
    bool afterThePrevious;  // whether the step needs the one before it
    // Refused, whether it leaves every view as it was (the gears alone may
    // still be mended, the door still shut on an empty drum).
    bool refusedWhole = true;
};

bool is(RoomItemBase* item, const char* status) { return item->status() == status; }

// The list's order is the order of play, and the step above an entry is the one left out when that
// entry is tried too early. Inserting or moving a step therefore changes what its neighbour is
// tested against.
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
         // The repair is made on the panel but shows in the laundry corner, so both of its objects
         // are checked from here. The achievements are compared as a whole list, which also fails
         // if the same one is granted twice.
         return is(c.k2().itemWasherSideCover, "fixed") && is(c.k2().itemWasherDial, "fixed") &&
                c.s.achievements == std::vector<std::string>{AchievementsData::achievementEngineer};
     },
     true, false},
    {"back to the machine and switch it on",
     [](Chain& c) {
         // The player has to leave the panel by its arrow first, since the dial can't be tapped
         // from that view.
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
         // Has to outlast what remains of the cycle. With the 600 ms after the dial's tap and 600
         // ms for each swap, at least 7800 ms pass before the check, so a longer drum clip needs a
         // longer wait here.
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
         // The bottle is still looked up as "champagne", though its own id is now
         // "champagneshook". It was used up when it went into the drum, so carried also shows that
         // taking it out made it usable again.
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
            // A condition that already held would make the check after the step prove nothing.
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
        // Plays everything up to but not including the step before i. For i = 3 that is the
        // instructions and the side cover; the screws are left out, and opening the panel is tried
        // against a cover still held shut. For i = 1 nothing is played first.
        for (std::size_t j = 0; j + 1 < i; ++j) kSteps[j].take(c);
        // Copied before the step is tried. Only the rooms' part of the record is compared, which
        // leaves out other parts of the page that may change when a verb or a carried object is
        // chosen.
        const nlohmann::json before = c.s.page->getSaveData()["roomsData"];
        kSteps[i].take(c);
        EXPECT_FALSE(kSteps[i].done(c));
        if (kSteps[i].refusedWhole) {
            EXPECT_EQ(c.s.page->getSaveData()["roomsData"], before) << "the refused step changed a view";
        }
    }
}
