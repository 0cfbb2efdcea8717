/*
 * Drives the bedroom's closet wall through its verbs, its animations, a reset and a save, and
 * checks what each step writes to a log and leaves on the objects. Most tests build a Bedroom1,
 * which holds one room view and a stage with a hand-driven clock; apply sends a verb to an object
 * and stage.advance lets the clips play. rows() is the table of replies, states and side effects,
 * and the tests after it cover what a single verb can't show, such as timing and tap coverage. The
 * last test runs the whole game shell instead, to check the copy of the room behind the outro.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "model/RoomsData.h"
#include "support/ShellHarness.h"
#include "support/VerbTable.h"
#include "view/items/Bedroom1Replies.h"
#include "view/pages/GamePage.h"
#include "view/pages/OutroPage.h"
#include "view/rooms/Room_Bedroom1.h"

using namespace platform;
namespace R = Bedroom1Replies;

using testsupport::said;

namespace {

// About 33.3 ms, one frame at 30 frames per second. The double literal matters, as integer
// division would give 33 and drift from the frames.
constexpr double FRAME_MS = 1000.0 / 30;

// The closet wall on screen, with its own signal in the log.
struct Bedroom1 : testsupport::OneView<Room_Bedroom1> {
    Bedroom1() {
        handleUnreached = true;
        // Logs the word "animals" each time the signal fires. The piranha's talk rows and the
        // count in the talk test match on this exact text.
        hear(view.signalOnShouldCheckAnimalsTalkedTo, "animals");
    }
    // Moves the clock one frame at a time until the clip shows the frame; false when it never does.
    bool runUntilFrame(Clip& clip, int frame, int maxFrames = 200) {
        // The frame is checked before the clock moves, so a clip that already shows the frame
        // returns true and no time passes. The default limit of 200 frames is about 6.7 seconds of
        // clip time.
        for (int i = 0; i < maxFrames; ++i) {
            if (clip.currentFrame() == frame) return true;
            s.stage.advance(FRAME_MS);
        }
        // Catches a frame reached by the very last advance, which the loop ends without looking
        // at.
        return clip.currentFrame() == frame;
    }
};

// Used as a row's setup: opens the doors by status alone, without the unlocking and its saves, so
// that only the verb under test speaks.
void doorsOpen(Room_Bedroom1& v) { v.itemClosetDoors->status("opened"); }
void doorsOpenRobeMoved(Room_Bedroom1& v) {
    v.itemClosetDoors->status("opened");
    v.itemRobe->status("moved");
}

using Row = testsupport::VerbRowOn<Bedroom1>;
using testsupport::AlsoAfter;

// Each row gives the object, the verb, the item used, the starting status (empty keeps the built
// one), the expected log and the status afterwards. Then may follow whether the object ends up
// taken, a setup function, and the statuses expected on other objects. For example, "use" on
// "closed" doors says the opening line, logs one save and leaves them "opened".
std::vector<Row> rows() {
    // The robe's two "use" rows show how it is tied to the extinguisher. Using the robe turns the
    // extinguisher "pickable", but a robe merely set to "moved" leaves it "normal". A test that
    // sets the robe's status by hand must therefore set the extinguisher's too. The vector is not
    // const because the loop after the table appends one row per wrong key.
    std::vector<Row> t = {
        // The closet doors: locked until the closet key, then opened and closed by hand.
        {"itemClosetDoors", "look", "", "", {said(R::CLOSET_DOORS_LOOK_LOCKED)}, "locked"},
        {"itemClosetDoors", "look", "", "closed", {said(R::CLOSET_DOORS_LOOK)}, "closed"},
        {"itemClosetDoors", "look", "", "opened", {said(R::CLOSET_DOORS_LOOK)}, "opened"},
        {"itemClosetDoors", "use", "", "", {said(R::CLOSET_DOORS_LOCKED)}, "locked"},
        {"itemClosetDoors", "use", "", "closed", {said(R::CLOSET_DOORS_OPEN), "save"}, "opened"},
        {"itemClosetDoors", "use", "", "opened", {said(R::CLOSET_DOORS_CLOSE), "save"}, "closed"},
        {"itemClosetDoors",
         "item",
         "closetkey",
         "",
         {said(R::CLOSET_DOORS_UNLOCK), "used:closetkey", "save", "save"},
         "closed"},
        {"itemClosetDoors", "item", "hairpin", "", {"write:cant_do*"}, "locked"},
        {"itemClosetDoors", "item", "extinguisher", "opened", {"write:cant_do*"}, "opened"},
        {"itemClosetDoors", "take", "", "", {"write:cant_take*"}, "locked"},
        {"itemClosetDoors", "talk", "", "", {"write:cant_talk*"}, "locked"},
        // The robe and the extinguisher behind it, inside the open closet.
        {"itemRobe", "look", "", "", {said(R::ROBE_LOOK)}, "normal", false, doorsOpen},
        {"itemRobe", "take", "", "", {said(R::ROBE_TAKE)}, "normal", false, doorsOpen},
        {"itemRobe", "take", "", "moved", {said(R::ROBE_TAKE)}, "moved", false, doorsOpen},
        {"itemRobe",
         "use",
         "",
         "",
         {said(R::ROBE_MOVE), "save", "save"},
         "moved",
         false,
         doorsOpen,
         AlsoAfter{{"itemExtinguisher", "pickable"}}},
        {"itemRobe",
         "use",
         "",
         "moved",
         {said(R::ROBE_ALREADY_MOVED)},
         "moved",
         false,
         doorsOpen,
         AlsoAfter{{"itemExtinguisher", "normal"}}},
        {"itemRobe", "talk", "", "", {"write:cant_talk*"}, "normal", false, doorsOpen},
        {"itemRobe", "item", "knife", "", {"write:cant_do*"}, "normal", false, doorsOpen},
        {"itemExtinguisher", "look", "", "", {said(R::EXTINGUISHER_LOOK_BEHIND_ROBE)}, "normal", false, doorsOpen},
        {"itemExtinguisher", "take", "", "", {said(R::EXTINGUISHER_TAKE_BLOCKED)}, "normal", false, doorsOpen},
        {"itemExtinguisher",
         "look",
         "",
         "pickable",
         {said(R::EXTINGUISHER_LOOK)},
         "pickable",
         false,
         doorsOpenRobeMoved},
        {"itemExtinguisher",
         "take",
         "",
         "pickable",
         {said(R::EXTINGUISHER_TAKE), "pickup:extinguisher", "save"},
         "pickable",
         true,
         doorsOpenRobeMoved},
        {"itemExtinguisher", "use", "", "pickable", {"write:cant_use*"}, "pickable", false, doorsOpenRobeMoved},
        // The closet key at the bottom of the bowl.
        {"itemClosetKey", "look", "", "", {said(R::CLOSET_KEY_LOOK)}, "normal"},
        {"itemClosetKey", "look", "", "pickable", {said(R::CLOSET_KEY_LOOK)}, "pickable"},
        {"itemClosetKey", "take", "", "", {said(R::CLOSET_KEY_TAKE_REFUSED)}, "normal"},
        {"itemClosetKey",
         "take",
         "",
         "pickable",
         {said(R::CLOSET_KEY_TAKE), "pickup:closetkey", "save"},
         "pickable",
         true},
        {"itemClosetKey", "use", "", "", {"write:cant_use*"}, "normal"},
        // The piranha.
        {"itemPiranha", "look", "", "", {said(R::PIRANHA_LOOK_ALIVE)}, "alive"},
        {"itemPiranha", "look", "", "deadpiranha", {said(R::PIRANHA_LOOK_STUNNED)}, "deadpiranha"},
        {"itemPiranha", "take", "", "", {said(R::PIRANHA_TAKE)}, "alive"},
        {"itemPiranha", "use", "", "deadpiranha", {said(R::PIRANHA_USE)}, "deadpiranha"},
        {"itemPiranha", "talk", "", "", {said(R::PIRANHA_TALK), "animals", "save"}, "alive"},
        {"itemPiranha", "talk", "", "deadpiranha", {said(R::PIRANHA_TALK), "animals", "save"}, "deadpiranha"},
        {"itemPiranha", "item", "extinguisher", "", {said(R::PIRANHA_CRUELTY)}, "alive"},
        {"itemPiranha", "item", "cheese", "", {said(R::PIRANHA_NOT_FOOD)}, "alive"},
        {"itemPiranha", "item", "peg", "deadpiranha", {said(R::PIRANHA_NOT_FOOD)}, "deadpiranha"},
        // The air-pump tube: the peg knocks the piranha out and frees the key.
        {"itemRespirator", "look", "", "", {said(R::TUBE_LOOK)}, "animationLoop"},
        {"itemRespirator", "look", "", "pegged", {said(R::TUBE_LOOK_PEGGED)}, "pegged"},
        {"itemRespirator", "take", "", "", {"write:cant_take*"}, "animationLoop"},
        {"itemRespirator",
         "item",
         "peg",
         "",
         {said(R::TUBE_PEG), "used:peg", "save", "save", "save", "save"},
         "pegged",
         false,
         nullptr,
         AlsoAfter{{"itemPiranha", "deadpiranha"}, {"itemClosetKey", "pickable"}}},
        {"itemRespirator",
         "take",
         "",
         "pegged",
         {said(R::TUBE_TAKE_PEG), "pickup:peg", "save", "save", "save", "save"},
         "animationLoop",
         false,
         [](Room_Bedroom1& v) {
             // As built, the piranha is already alive and the key "normal", so without this setup
             // the row's AlsoAfter would hold even if taking the peg changed neither of them.
             v.itemPiranha->kill();
             v.itemClosetKey->status("pickable");
         },
         AlsoAfter{{"itemPiranha", "alive"}, {"itemClosetKey", "normal"}}},
        {"itemRespirator", "item", "extinguisher", "", {"write:cant_do*"}, "animationLoop"},
        {"itemRespirator", "use", "", "", {"write:cant_use*"}, "animationLoop"},
        // The bowl and the closet.
        {"itemFishbowl", "look", "", "", {said(R::FISHBOWL_LOOK)}, "normal"},
        {"itemFishbowl", "item", "cheese", "", {said(R::FISHBOWL_CHEESE)}, "normal"},
        {"itemFishbowl", "item", "champagne", "", {said(R::FISHBOWL_CHAMPAGNE)}, "normal"},
        {"itemFishbowl", "item", "knife", "", {"write:cant_do*"}, "normal"},
        {"itemFishbowl", "take", "", "", {"write:cant_take*"}, "normal"},
        {"itemCloset", "look", "", "", {said(R::CLOSET_LOOK)}, "normal"},
        {"itemCloset", "use", "", "", {"write:cant_use*"}, "normal"},
        // The copy of room_2's padlock answers every tap with the shared replies:
        // neither the frost nor the mallet works on it from here.
        {"itemSidePadlock", "look", "", "", {"write:cant_look"}, "normal"},
        {"itemSidePadlock", "look", "", "frozen", {"write:cant_look"}, "frozen"},
        {"itemSidePadlock", "look", "", "shattered", {"write:cant_look"}, "shattered"},
        {"itemSidePadlock", "use", "", "", {"write:cant_use*"}, "normal"},
        {"itemSidePadlock", "take", "", "frozen", {"write:cant_take*"}, "frozen"},
        {"itemSidePadlock", "talk", "", "frozen", {"write:cant_talk*"}, "frozen"},
        {"itemSidePadlock", "item", "extinguisher", "", {"write:cant_do*"}, "normal"},
        {"itemSidePadlock", "item", "mallet", "frozen", {"write:cant_do*"}, "frozen"},
        {"itemSidePadlock", "item", "closetkey", "", {"write:cant_do*"}, "normal"},
        {"itemSidePadlock", "use", "", "shattered", {"write:cant_use*"}, "shattered"},
    };
    // Every other key is the wrong one for the closet.
    for (const char* key : {"roomkey", "balconykey", "clockkey", "fallkey", "kitchenkey", "smallsafekey", "springkey",
                            "summerkey", "toiletkey", "winterkey"})
        t.push_back({"itemClosetDoors", "item", key, "", {"write:wrong_key"}, "locked"});
    return t;
}

}  // namespace

// A changed reply, an extra save or a new status in the room has to be matched by a row in rows(),
// since this test does nothing but run that table.
TEST(Bedroom1Test, EveryObjectAnswersEveryVerbInEveryState) { testsupport::runVerbTable(rows()); }

TEST(Bedroom1Test, TakenObjectsLeaveTheWallAndTheTalkIsRememberedEveryTime) {
    Bedroom1 b;
    // The statuses are set directly, which skips the closet key, the robe and the peg. The
    // extinguisher needs its own "pickable", because setting the robe to "moved" does not grant
    // it.
    b.view.itemClosetDoors->status("opened");
    b.view.itemRobe->status("moved");
    b.view.itemExtinguisher->status("pickable");
    b.view.itemClosetKey->status("pickable");
    ASSERT_TRUE(b.apply(b.view.itemExtinguisher, "take"));
    ASSERT_TRUE(b.apply(b.view.itemClosetKey, "take"));
    // The casts give both elements the same type, which a braced list in a range-based for needs
    // before its element type can be deduced.
    for (RoomItemBase* taken :
         {static_cast<RoomItemBase*>(b.view.itemExtinguisher), static_cast<RoomItemBase*>(b.view.itemClosetKey)}) {
        EXPECT_TRUE(taken->taken());
        EXPECT_FALSE(taken->visible());
    }
    // Still false after two takes: only talking may set the flag.
    EXPECT_FALSE(b.view.itemPiranha->talkedTo);
    for (int talk = 0; talk < 2; ++talk) {
        ASSERT_TRUE(b.apply(b.view.itemPiranha, "talk"));
        EXPECT_TRUE(b.view.itemPiranha->talkedTo);
        // Exactly one per round, not a running total. If the first talk's entry were still in the
        // log and the signal fired again, the second round would count two.
        EXPECT_EQ(std::count(b.s.log.begin(), b.s.log.end(), "animals"), 1) << "the check runs at every talk";
    }
}

// The fishbowl: the key stays in the bowl while the pump runs; the peg knocks
// the piranha out; taking the peg back revives it and leaves a taken key taken.
TEST(Bedroom1Test, ThePegOnTheTubeFreesTheKeyAndTakingItBackRevivesThePiranha) {
    Bedroom1 b;
    // A refused take still makes apply return true, because the object did answer. Whether the key
    // was really taken has to be read from taken().
    ASSERT_TRUE(b.apply(b.view.itemClosetKey, "take"));
    EXPECT_FALSE(b.view.itemClosetKey->taken()) << "refused while the pump runs";
    ASSERT_TRUE(b.apply(b.view.itemRespirator, "item", "peg"));
    EXPECT_EQ(b.view.itemPiranha->status(), "deadpiranha");
    ASSERT_TRUE(b.apply(b.view.itemClosetKey, "take"));
    EXPECT_TRUE(b.view.itemClosetKey->taken());
    // Taking from the pegged tube gives back the peg, not the tube, which returns to its loop.
    ASSERT_TRUE(b.apply(b.view.itemRespirator, "take"));
    EXPECT_EQ(b.view.itemPiranha->status(), "alive");
    // Status and taken are independent: unpegging puts the key's status back to "normal", yet it
    // must not put a taken key back in the bowl.
    EXPECT_EQ(b.view.itemClosetKey->status(), "normal");
    EXPECT_TRUE(b.view.itemClosetKey->taken()) << "a key already taken stays in the bag";
    EXPECT_FALSE(b.view.itemClosetKey->visible());
    // Pegged again, the piranha goes down again.
    ASSERT_TRUE(b.apply(b.view.itemRespirator, "item", "peg"));
    EXPECT_EQ(b.view.itemPiranha->status(), "deadpiranha");
}

// The piranha finishes the stretch it swims or floats before it dies or revives.
TEST(Bedroom1Test, ThePiranhaDiesAtTheEndOfItsSwimAndRevivesAtTheEndOfItsFloat) {
    Bedroom1 b;
    // The status says what the piranha is in the game, the clip's label what is on screen. This
    // test follows the stretches where the two differ.
    Clip& fish = *b.view.itemPiranha->clip();
    EXPECT_TRUE(fish.isPlaying());
    // One second is about 30 frames. The two asserts make sure this lands strictly inside the
    // swim, since at either end the delayed death could not be told from an immediate one.
    b.s.stage.advance(1000);
    ASSERT_GT(fish.currentFrame(), 1);
    ASSERT_LT(fish.currentFrame(), Item_Piranha::FRAME_END_OF_SWIM);

    // Mid-swim: recorded and saved at once, shown only once the swim is over.
    ASSERT_TRUE(b.apply(b.view.itemRespirator, "item", "peg"));
    EXPECT_EQ(b.view.itemPiranha->status(), "deadpiranha");
    EXPECT_EQ(fish.currentLabel(), "alive");
    // Steps one frame at a time so the first frame after the swim isn't skipped. The loop also
    // ends if the clip wraps round to frame 1, and the next check then fails, because the piranha
    // would have started another lap instead of dying.
    while (fish.currentFrame() > 1 && fish.currentFrame() < Item_Piranha::FRAME_END_OF_SWIM &&
           fish.currentLabel() == "alive")
        b.s.stage.advance(FRAME_MS);
    EXPECT_EQ(fish.currentFrame(), fish.frameOfLabel("die")) << "straight from the end of the swim into dying";
    // Then it floats, over and over.
    b.s.stage.advance(3000);
    // Three seconds carry the clip past the dying stretch, and it must still be playing: floating
    // is a loop, not a resting frame.
    EXPECT_EQ(fish.currentLabel(), "deadpiranha");
    EXPECT_TRUE(fish.isPlaying());

    // Revived mid-float: it floats on to the end of the stretch, then comes round and swims.
    ASSERT_TRUE(b.apply(b.view.itemRespirator, "take"));
    EXPECT_EQ(b.view.itemPiranha->status(), "alive");
    EXPECT_EQ(fish.currentLabel(), "deadpiranha");
    // Waiting for the exact first frame of "resurrect" proves that the revival is played and not
    // jumped over on the way to the swim.
    ASSERT_TRUE(b.runUntilFrame(fish, fish.frameOfLabel("resurrect")));
    ASSERT_TRUE(b.runUntilFrame(fish, 1)) << "the revival runs on into the swim";
    // About 150 frames more. Staying on "alive" and below the end of the swim shows that the clip
    // loops back and does not run on into the dying frames.
    b.s.stage.advance(5000);
    EXPECT_EQ(fish.currentLabel(), "alive");
    EXPECT_LT(fish.currentFrame(), Item_Piranha::FRAME_END_OF_SWIM);
}

TEST(Bedroom1Test, ThePumpBubblesInItsLoopAndStopsOncePegged) {
    Bedroom1 b;
    Clip& tube = *b.view.itemRespirator->clip();
    // 150 frames, about five seconds, checked after each one so that even a single frame past the
    // loop point is caught. A longer advance could step over it.
    for (int i = 0; i < 150; ++i) {
        b.s.stage.advance(FRAME_MS);
        ASSERT_LT(tube.currentFrame(), Item_Respirator::FRAME_LOOP_BACK) << "it loops back before the pegged frames";
        ASSERT_TRUE(tube.isPlaying());
    }
    ASSERT_TRUE(b.apply(b.view.itemRespirator, "item", "peg"));
    // Two more seconds show that the tube rests on the pegged frame and does not play on from it.
    b.s.stage.advance(2000);
    EXPECT_EQ(tube.currentFrame(), tube.frameOfLabel("pegged"));
    EXPECT_FALSE(tube.isPlaying());
}

TEST(Bedroom1Test, ANewViewAndANewGameStartTheSameButForTheSideTrunk) {
    Bedroom1 b;
    const std::map<std::string, std::string> start = {
        {"itemClosetDoors", "locked"}, {"itemPiranha", "alive"}, {"itemRespirator", "animationLoop"}};
    // Takes b by reference, so the same checks read the room as built and again after the reset.
    // The trunk's status is a parameter because it is the one that differs: "normal" when built,
    // "closed" after a reset.
    auto expectStart = [&](const std::string& when, const std::string& sideChest) {
        SCOPED_TRACE(when);
        for (RoomItemBase* item : b.view._allItems) {
            const std::string& f = item->clip()->name();
            // The trunk uses the parameter, objects named in start use their entry there, and the
            // others must be "normal". The robe has no entry, so "normal" is expected. A new
            // object with another first status needs an entry in start.
            const std::string status = f == "itemSideChest" ? sideChest : start.count(f) ? start.at(f) : "normal";
            EXPECT_EQ(item->status(), status) << f;
            EXPECT_FALSE(item->taken()) << f;
            // The padlock's debris is the one object that starts out hidden. Both flags are
            // checked, as the game played below changes one on the padlock and the other on the
            // debris.
            EXPECT_EQ(item->hidden(), f == "itemSidePadlockDebris") << f;
            EXPECT_EQ(item->visible(), f != "itemSidePadlockDebris") << f;
        }
        EXPECT_FALSE(b.view.itemPiranha->talkedTo);
        EXPECT_TRUE(b.view.itemPiranha->clip()->isPlaying());
        EXPECT_EQ(b.view.itemPiranha->clip()->currentLabel(), "alive");
        EXPECT_TRUE(b.view.itemRespirator->clip()->isPlaying());
    };
    expectStart("built", "normal");

    // A game played some way, then a new one.
    b.view.itemClosetDoors->status("opened");
    // The order matters: the extinguisher is refused until the robe has been used, and the key
    // until the tube is pegged.
    b.apply(b.view.itemRobe, "use");
    b.apply(b.view.itemExtinguisher, "take");
    b.apply(b.view.itemRespirator, "item", "peg");
    b.apply(b.view.itemClosetKey, "take");
    b.apply(b.view.itemPiranha, "talk");
    // No verb changes the padlock copy from this wall, so its state, the debris and the trunk are
    // set by hand to give the reset something to undo.
    b.view.itemSidePadlock->status("shattered");
    b.view.itemSidePadlock->setVisible(false);
    b.view.itemSidePadlockDebris->hidden(false);
    b.view.itemSideChest->status("opened");
    // Lets the clips run on from where the verbs left them, so that finding the piranha on frame 1
    // afterwards is the work of the reset.
    b.s.stage.advance(4000);
    b.view.reset();
    expectStart("after a new game", "closed");
    EXPECT_EQ(b.view.itemPiranha->clip()->currentFrame(), 1) << "it swims from the start of its loop";
}

// A saved wall comes back in every state, each picture straight on its label:
// a knocked-out piranha floats at once, without the dying stretch.
TEST(Bedroom1Test, ASavedWallComesBackStraightToEveryLabel) {
    using Snapshot = testsupport::Snapshot<Bedroom1>;
    // The first case saves a pegged tube, a floating piranha and taken objects; the second a
    // revived piranha and nothing taken, with the padlock shattered and the trunk open.
    const Snapshot snapshots[] = {
        {"closet emptied, piranha out cold and talked to, padlock frozen",
         [](Bedroom1& b) {
             // Played in the order the room demands: the key turns "locked" into "closed", using
             // the doors makes them "opened", using the robe makes the extinguisher "pickable",
             // and the peg does the same for the key in the bowl.
             b.apply(b.view.itemClosetDoors, "item", "closetkey");
             b.apply(b.view.itemClosetDoors, "use");
             b.apply(b.view.itemRobe, "use");
             b.apply(b.view.itemExtinguisher, "take");
             b.apply(b.view.itemRespirator, "item", "peg");
             b.apply(b.view.itemClosetKey, "take");
             b.apply(b.view.itemPiranha, "talk");
             b.view.itemSidePadlock->status("frozen");
         }},
        {"doors shut again, piranha revived, trunk open",
         [](Bedroom1& b) {
             b.view.itemClosetDoors->status("closed");
             b.view.itemExtinguisher->status("pickable");
             b.view.itemRobe->status("moved");
             // Pegging and unpegging leaves the statuses as they were at the start, but reached by
             // way of a death and a revival.
             b.apply(b.view.itemRespirator, "item", "peg");
             b.apply(b.view.itemRespirator, "take");
             b.view.itemSidePadlock->status("shattered");
             b.view.itemSidePadlockDebris->hidden(false);
             b.view.itemSideChest->status("opened");
         }},
    };
    for (const Snapshot& snap : snapshots) {
        SCOPED_TRACE(snap.name);
        // Declared outside the inner block so that they outlive the played room. Just these three
        // values pass to the restored one, so nothing can come back through an object they share.
        nlohmann::json record;
        std::vector<std::string> statuses;
        bool talked = false;
        {
            Bedroom1 played;
            snap.play(played);
            // About 21 frames pass before the save, so it may fall in the middle of an animation.
            // The record has to follow the status, whatever the clip shows at that moment.
            played.s.stage.advance(700);
            record = played.view.getSaveData();
            statuses = testsupport::statusesOf(played.view);
            talked = played.view.itemPiranha->talkedTo;
        }
        Bedroom1 b;
        b.view.restoreSavedData(record);
        EXPECT_EQ(b.view.itemPiranha->talkedTo, talked);
        // Checked before the clock moves: a clip that still had to play its way to the label would
        // be caught here.
        testsupport::expectOnTheirLabels(b.view, statuses);
        // Saving the restored room again must give an equal record, so a value that is saved but
        // not restored shows up unless it equals the built one.
        EXPECT_EQ(b.view.getSaveData(), record) << "the record round-trips";
        // Some 60 frames later the label must still match the status, "deadpiranha" in the first
        // case and "alive" in the second.
        b.s.stage.advance(2000);
        EXPECT_EQ(b.view.itemPiranha->clip()->currentLabel(), b.view.itemPiranha->status())
            << "the restored piranha keeps to its loop";
    }
}

TEST(Bedroom1Test, TheClosetDoorsCoverWhatIsInsideAndOnlyThePadlockCopyTakesTaps) {
    for (const char* doors : {"locked", "closed", "opened"}) {
        SCOPED_TRACE(doors);
        // A new room for each door state, as the robe, padlock and debris are changed further down
        // and would carry over.
        Bedroom1 b;
        b.view.itemClosetDoors->status(doors);
        // Converted to a string so that the text is compared and not two pointers.
        const bool open = std::string(doors) == "opened";
        EXPECT_TRUE(b.s.tappable(b.view.itemClosetDoors->clip())) << "the doors can be used in every state";
        EXPECT_EQ(b.s.tappable(b.view.itemRobe->clip()), open);
        EXPECT_EQ(b.s.tappable(b.view.itemExtinguisher->clip()), open) << "it peeks out beside the robe";
        // Moving the robe must not change whether taps reach the extinguisher; the doors alone
        // decide that. With the robe in place a tap still has to arrive, as the extinguisher has
        // its own replies for being blocked.
        b.view.itemRobe->status("moved");
        EXPECT_EQ(b.s.tappable(b.view.itemExtinguisher->clip()), open);
        for (RoomItemBase* free :
             std::initializer_list<RoomItemBase*>{b.view.itemCloset, b.view.itemFishbowl, b.view.itemClosetKey,
                                                  b.view.itemPiranha, b.view.itemRespirator})
            EXPECT_TRUE(b.s.tappable(free->clip())) << free->clip()->name();
        for (BaseRoomMover* mover : b.view._allMovers)
            EXPECT_TRUE(b.s.tappable(mover->clip())) << mover->clip()->name();
        // The copy stays tappable in each of its states because the table expects a shared reply
        // from it in all three.
        for (const char* padlock : {"normal", "frozen", "shattered"}) {
            b.view.itemSidePadlock->status(padlock);
            EXPECT_TRUE(b.s.tappable(b.view.itemSidePadlock->clip())) << padlock;
        }
        // Shown first, so that a refused tap can't be put down to the debris being hidden.
        b.view.itemSidePadlockDebris->hidden(false);
        for (RoomItemBase* copy :
             std::initializer_list<RoomItemBase*>{b.view.itemSidePadlockDebris, b.view.itemSideChest})
            EXPECT_FALSE(b.s.tappable(copy->clip())) << copy->clip()->name();
    }
}

// The outro's bedroom is a second wall that no panel, rooms manager or reset
// reaches: tapping any of its objects or arrows changes nothing and writes nothing.
TEST(Bedroom1OutroBackdropTest, TapsOnTheBackdropChangeNothingAndWriteNothing) {
    testsupport::ShellHarness h;
    h.start();
    ASSERT_TRUE(h.playNewGameInEnglish());
    GamePage& game = *h.game->gamePage;
    // Set in the game's own room before the swap. The checks at the end expect the same states on
    // the outro's copy, so they have to be carried over to it.
    game.roomBedroom1->itemRespirator->status(ItemBase::STATUS_PEGGED);
    game.roomBedroom1->itemPiranha->kill();
    game.signalOnShouldSwapToPage.dispatch("outro", {});
    h.settle();
    ASSERT_EQ(h.currentPage(), "outro");

    // Maps each file name in the data directory to its whole contents, so a file added, removed or
    // altered makes two maps unequal.
    auto storeFiles = [&] {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(h.dataDir)) {
            std::ifstream in(entry.path());
            std::stringstream ss;
            ss << in.rdbuf();
            files[entry.path().filename().string()] = ss.str();
        }
        return files;
    };
    // A different object from the game's roomBedroom1, with signals of its own. Listeners on the
    // game's room would hear nothing of these taps.
    Room_Bedroom1& back = *h.game->outroPage->bedroomBack;
    std::vector<std::string> heard;
    back.signalOnShouldSwapRoom.add([&](const std::string& r, unsigned) { heard.push_back("swap " + r); });
    back.signalOnShouldWrite.add([&](const std::string& k) { heard.push_back("write " + k); });
    back.signalOnShouldWriteOld.add([&](const std::string& en, const std::string&) { heard.push_back("say " + en); });
    back.signalOnItemPickedUp.add([&](const std::string& id) { heard.push_back("pickup " + id); });
    back.signalOnShouldSaveGame.add([&] { heard.push_back("save"); });
    back.signalOnShouldCheckAnimalsTalkedTo.add([&] { heard.push_back("animals"); });
    // The baselines are taken after the outro has settled and before the first tap, so the swap's
    // own changes and saves are not counted against the taps.
    const nlohmann::json record = back.getSaveData();
    const auto files = storeFiles();
    const int frame = h.game->outroPage->currentFrame();

    std::vector<Clip*> clips;
    for (RoomItemBase* item : back._allItems) clips.push_back(item->clip());
    for (BaseRoomMover* mover : back._allMovers) clips.push_back(mover->clip());
    for (Clip* c : clips) {
        const Rect r = c->bounds();
        // A clip with empty bounds has no area to aim at.
        if (r.empty()) continue;
        // Three points across the middle height, so that an object partly covered by another still
        // has a chance of being hit. With x 10 and width 40 they fall at 20, 30 and 40.
        for (float fx : {0.25f, 0.5f, 0.75f}) {
            // The bounds are in the clip's own coordinates, while tapAt takes a point on the
            // stage.
            const Point p = c->localToGlobal({r.x + r.w * fx, r.y + r.h / 2});
            h.stage->tapAt(p.x, p.y);
        }
    }
    // Gives a delayed reply, save or page change a second to appear before the checks.
    h.wait(1000);

    // The streamed message is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(heard.empty()) << heard.front();
    EXPECT_EQ(back.getSaveData(), record);
    EXPECT_EQ(back.itemPiranha->status(), "deadpiranha");
    EXPECT_EQ(back.itemRespirator->clip()->currentLabel(), "pegged");
    EXPECT_EQ(storeFiles(), files) << "nothing is written";
    EXPECT_EQ(h.currentPage(), "outro");
    // The outro must also stay on its frame, which shows that no tap moved it on.
    EXPECT_EQ(h.game->outroPage->currentFrame(), frame);
    EXPECT_TRUE(h.stage->errors().empty()) << h.stage->errors().front();
}
