/*
 * Drives the trophy wall's view and checks what it writes to a log, what shows on screen and what
 * its save record holds. Most tests build the wall alone, apply one verb at a time and compare the
 * log entries with the exact list and order expected. The save tests play one wall, keep its
 * record and restore it into a second wall, while the new-game tests reset the same wall and look
 * for its starting state again. The sunbeam test runs the full game page instead, because there
 * the trophy's signals have to reach other rooms before any beam changes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "model/RoomsData.h"
#include "support/GameScreen.h"
#include "support/VerbTable.h"
#include "view/rooms/Room_Balcony.h"
#include "view/rooms/Room_Living2.h"
#include "view/rooms/Room_Living3.h"
#include "view/rooms/Room_Living4.h"
#include "view/rooms/Room_Safe1.h"

using namespace platform;

namespace {

// The trophy wall on screen, with its own six signals in the log.
struct Living4 : testsupport::OneView<Room_Living4> {
    Living4() {
        handleUnreached = true;
        hear(view.signalOnDoorOpened, "doorOpened");
        hear(view.signalOnDoorClosed, "doorClosed");
        hear(view.signalOnLeftSpeakerBroken, "leftSpeakerBroken");
        // The label ends in a colon because this signal carries the new plate status, which is
        // logged right behind it: taking the plate gives "plateChange:none".
        hear(view.signalOnTrophyPlateChangeState, "plateChange:");
        hear(view.signalOnTrophyPlateAppear, "plateAppear");
        hear(view.signalOnTrophyPlateDisappear, "plateDisappear");
    }
};

using Row = testsupport::VerbRowOn<Living4>;
using testsupport::AlsoAfter;
using testsupport::offTheTap;

// Sets the number and then moves the clip, since writing position alone leaves the picture where
// it was. No verb is used, so the move itself sends no signal, and a "use" from here is the way
// back to place 1.
void atPlace2(Room_Living4& v) {
    v.itemTrophy->position = 2;
    v.itemTrophy->setOnPosition();
}
// Puts the wall in the state the mallet leaves on the right speaker, without its text and save.
// The magnet has to be shown by hand because setting the speaker's status is not the mallet's
// blow.
void magnetOut(Room_Living4& v) {
    v.itemSpeakerRight->status("broken");
    v.itemMagnet->hidden(false);
}

// Whole log entries, prefix included, so that rows and tests can compare them directly with what
// the wall logged.
const std::string ACE = "old:A bowling trophy. Someone in here is an ace at bowling.";
const std::string BASE = "old:Just the trophy's wooden base.";
const std::string PICK_PLATE = "old:You pick up the plate off the trophy.";
const std::string PLACE_PLATE = "old:You place the plate back on the base.";
const std::string MOVE = "old:You move the base. For no apparent reason.";
const std::string SMASH = "old:HEAVY METAAAL! You smash the speaker with the mallet.";
const std::string ALREADY = "old:It's already destroyed. Let it rest in pieces.";

// A row gives the object, the verb, the item in hand, the status set beforehand, the log expected
// in order, the status afterwards, whether the object ends up taken, and an optional setup step.
// An empty starting status leaves the object as built, so the trophy starts "rusty" and the door
// "locked". For example, "plateshiny" on a base set to "none" must log the text, "used:plate", two
// saves and "plateChange:shiny", and end "shiny". The bag entry is "used:plate" for both plates,
// while picking up tells "plate" from "plateshiny".
const std::vector<Row> kRows = {
    // The trophy: its plate taken, polished elsewhere and put back; its base moved.
    {"itemTrophy", "look", "", "", {ACE}, "rusty"},
    {"itemTrophy", "look", "", "shiny", {ACE}, "shiny"},
    {"itemTrophy", "look", "", "none", {BASE}, "none"},
    {"itemTrophy", "take", "", "", {PICK_PLATE, "pickup:plate", "save", "save", "plateChange:none"}, "none"},
    {"itemTrophy", "take", "", "shiny", {PICK_PLATE, "pickup:plateshiny", "save", "save", "plateChange:none"}, "none"},
    {"itemTrophy", "take", "", "none", {"old:No need to take the wooden base."}, "none"},
    {"itemTrophy", "use", "", "", {MOVE, "plateDisappear"}, "rusty"},
    {"itemTrophy", "use", "", "none", {MOVE, "plateDisappear"}, "none"},
    {"itemTrophy", "use", "", "shiny", {MOVE, "plateAppear"}, "shiny", false, atPlace2},
    {"itemTrophy", "item", "plate", "none", {PLACE_PLATE, "used:plate", "save", "save", "plateChange:rusty"}, "rusty"},
    {"itemTrophy",
     "item",
     "plateshiny",
     "none",
     {PLACE_PLATE, "used:plate", "save", "save", "plateChange:shiny"},
     "shiny"},
    // Whatever the base held before.
    {"itemTrophy", "item", "plateshiny", "", {PLACE_PLATE, "used:plate", "save", "save", "plateChange:shiny"}, "shiny"},
    {"itemTrophy", "item", "plate", "shiny", {PLACE_PLATE, "used:plate", "save", "save", "plateChange:rusty"}, "rusty"},
    {"itemTrophy", "item", "mallet", "", {"write:cant_do*"}, "rusty"},
    {"itemTrophy", "talk", "", "", {"write:cant_talk*"}, "rusty"},
    // The green book.
    {"itemBook1", "look", "", "", {"old:A green book. Very green."}, "normal"},
    {"itemBook1", "take", "", "", {"old:You take the green book.", "pickup:book1", "save"}, "normal", true},
    {"itemBook1", "use", "", "", {"write:cant_use*"}, "normal"},
    // The speakers: the mallet breaks either and stays in the bag.
    {"itemSpeakerLeft", "look", "", "", {"old:The stereo's left speaker."}, "normal"},
    {"itemSpeakerLeft", "look", "", "broken", {"old:You smashed it. It won't play another note."}, "broken"},
    {"itemSpeakerLeft", "item", "mallet", "", {SMASH, "save", "leftSpeakerBroken"}, "broken"},
    {"itemSpeakerLeft", "item", "mallet", "broken", {ALREADY}, "broken"},
    {"itemSpeakerLeft", "item", "magnet", "", {"write:cant_do*"}, "normal"},
    {"itemSpeakerLeft", "take", "", "", {"write:cant_take*"}, "normal"},
    {"itemSpeakerLeft", "use", "", "", {"write:cant_use*"}, "normal"},
    {"itemSpeakerRight", "look", "", "", {"old:The stereo's right speaker."}, "normal"},
    {"itemSpeakerRight", "look", "", "broken", {"old:You destroyed it. Only scraps are left."}, "broken"},
    {"itemSpeakerRight", "item", "mallet", "", {SMASH, "save"}, "broken"},
    {"itemSpeakerRight", "item", "mallet", "broken", {ALREADY}, "broken"},
    {"itemSpeakerRight", "item", "plate", "", {"write:cant_do*"}, "normal"},
    {"itemSpeakerRight", "talk", "", "", {"write:cant_talk*"}, "normal"},
    // The magnet, out of sight until the right speaker breaks.
    offTheTap(Row{"itemMagnet", "look", "", "", {"old:A magnet fell out of the speaker."}, "normal"}),
    {"itemMagnet", "look", "", "", {"old:A magnet fell out of the speaker."}, "normal", false, magnetOut},
    {"itemMagnet", "take", "", "", {"old:You pick up the magnet.", "pickup:magnet", "save"}, "normal", true, magnetOut},
    {"itemMagnet", "use", "", "", {"write:cant_use*"}, "normal", false, magnetOut},
    // The kitchen door: the kitchen key unlocks it and leaves it shut.
    {"itemDoor", "look", "", "", {"write:look_lockeddoor"}, "locked"},
    {"itemDoor", "look", "", "closed", {"write:look_door"}, "closed"},
    {"itemDoor", "use", "", "", {"write:use_lockeddoor"}, "locked"},
    {"itemDoor", "use", "", "closed", {"write:use_closeddoor", "save", "doorOpened", "save"}, "opened"},
    {"itemDoor", "use", "", "opened", {"write:use_openeddoor", "save", "doorClosed", "save"}, "closed"},
    {"itemDoor", "item", "kitchenkey", "", {"write:use_key_with_door2", "used:kitchenkey", "save", "save"}, "closed"},
    {"itemDoor", "item", "roomkey", "", {"write:wrong_key"}, "locked"},
    {"itemDoor", "item", "clockkey", "", {"write:wrong_key"}, "locked"},
    {"itemDoor", "item", "toiletkey", "closed", {"write:wrong_key"}, "closed"},
    {"itemDoor", "item", "mallet", "", {"write:cant_do*"}, "locked"},
    {"itemDoor", "take", "", "", {"write:cant_take*"}, "locked"},
    // The stereo.
    {"itemStereo", "look", "", "", {"old:A pretty big stereo system."}, "normal"},
    {"itemStereo", "use", "", "", {"old:No time to listen to music now."}, "normal"},
    {"itemStereo", "take", "", "", {"write:cant_take*"}, "normal"},
    {"itemStereo", "item", "mallet", "", {"write:cant_do*"}, "normal"},
};

}  // namespace

TEST(Living4Test, EveryObjectAnswersEveryVerbInEveryState) { testsupport::runVerbTable(kRows); }

// Only the right speaker holds the magnet; the left one only tells the window wall.
TEST(Living4Test, TheMalletOnTheRightSpeakerDropsTheMagnetOnce) {
    Living4 l;
    ASSERT_TRUE(l.apply(l.view.itemSpeakerLeft, "item", "mallet"));
    // The left speaker goes first, so a magnet showing here could have come from nowhere but the
    // wrong speaker.
    EXPECT_FALSE(l.view.itemMagnet->visible());
    ASSERT_TRUE(l.apply(l.view.itemSpeakerRight, "item", "mallet"));
    EXPECT_TRUE(l.view.itemMagnet->visible());
    EXPECT_EQ(l.view.itemSpeakerRight->clip()->currentLabel(), "broken");
    ASSERT_TRUE(l.apply(l.view.itemMagnet, "take"));
    EXPECT_TRUE(l.view.itemMagnet->taken());
    // Taking the magnet must also put it out of the player's reach, not merely mark it as taken.
    EXPECT_FALSE(l.s.tappable(l.view.itemMagnet->clip()));
    // Smashed again, the speaker has no second magnet.
    ASSERT_TRUE(l.apply(l.view.itemSpeakerRight, "item", "mallet"));
    // The log holds the entries of the latest apply alone, so this exact match also proves that
    // the second blow neither saved nor sent a signal.
    EXPECT_EQ(l.s.log, (std::vector<std::string>{ALREADY}));
    EXPECT_FALSE(l.view.itemMagnet->visible());
}

// The base goes between its two places whatever it holds, and the window
// wall is told where it stands; the window wall's copy never leaves its place.
TEST(Living4Test, TheBaseMovesBetweenItsTwoPlacesAndTheCopyStaysFixed) {
    Living4 l;
    Clip& clip = *l.view.itemTrophy->clip();
    // Captures the clip by reference and reads its coordinates at each call, so the same check
    // serves before and after every move.
    auto expectAt = [&](const Item_Trophy::Place& at) {
        EXPECT_FLOAT_EQ(clip.x(), at.x);
        EXPECT_FLOAT_EQ(clip.y(), at.y);
    };
    expectAt(Item_Trophy::PLACE_1);
    // The status is set directly, so the base stays where it is between rounds. Each round uses
    // the base twice, 1 to 2 and back to 1, which is why the next plate can again expect place 2
    // first.
    for (const char* plate : {"rusty", "none", "shiny"}) {
        SCOPED_TRACE(plate);
        l.view.itemTrophy->status(plate);
        ASSERT_TRUE(l.apply(l.view.itemTrophy, "use"));
        EXPECT_EQ(l.view.itemTrophy->position, 2u);
        expectAt(Item_Trophy::PLACE_2);
        // The signal is the last entry, after the text. Leaving place 1 says "plateDisappear" and
        // coming back says "plateAppear", even when the base holds no plate: the signals tell of
        // the place, not of the plate.
        EXPECT_EQ(l.s.log.back(), "plateDisappear");
        ASSERT_TRUE(l.apply(l.view.itemTrophy, "use"));
        EXPECT_EQ(l.view.itemTrophy->position, 1u);
        expectAt(Item_Trophy::PLACE_1);
        EXPECT_EQ(l.s.log.back(), "plateAppear");
        // Moving the base must leave the plate's status alone.
        EXPECT_EQ(l.view.itemTrophy->status(), plate);
    }

    // The same class as the window wall's copy: fixed, it keeps its place
    // when used and when restored, whatever its own position says.
    Clip& copyClip = *l.s.holder->addChild(testsupport::wingArt().instantiate("Room_Living4_itemTrophy", "copy"));
    Item_Trophy copy(&copyClip);
    copy.setAsFixedPosition();
    // Checked before anything else is called: fixing the copy has to place it at once.
    EXPECT_FLOAT_EQ(copyClip.x(), Item_Trophy::PLACE_FIXED.x);
    EXPECT_FLOAT_EQ(copyClip.y(), Item_Trophy::PLACE_FIXED.y);
    // Called directly, as the copy is in no view here. Its position still goes from 1 to 2, so for
    // a fixed trophy the number and the place on screen part ways, and the number must not be used
    // to tell where the copy stands.
    copy.onItemUsed();
    EXPECT_EQ(copy.position, 2u);
    // The record now holds position 2. Neither restoring it nor asking for the placement again may
    // pull the copy off its fixed place.
    copy.restoreSavedData(copy.getSaveData());
    copy.setOnPosition();
    EXPECT_FLOAT_EQ(copyClip.x(), Item_Trophy::PLACE_FIXED.x);
    EXPECT_FLOAT_EQ(copyClip.y(), Item_Trophy::PLACE_FIXED.y);
}

TEST(Living4Test, ANewGameTakesTheTrophyBackToItsFirstPlaceWithARustyPlate) {
    Living4 l;
    // The same checks run on the wall as built and after the reset, so a field that reset()
    // forgets shows up as a difference from the first run.
    auto expectStart = [&](const std::string& when) {
        SCOPED_TRACE(when);
        // The first function gives the status expected for a clip name, the second tells which
        // clips start hidden. rfind with position 0 matches at the start of the name only, so it
        // works as a prefix test: "sunbeam2C" passes, and a name with "sunbeam" further in does
        // not.
        testsupport::expectAtStart(
            l.view,
            [](const std::string& f) { return f == "itemTrophy" ? "rusty"
                                              : f == "itemDoor" ? "locked"
                                                                : "normal"; },
            [](const std::string& f) { return f == "itemMagnet" || f.rfind("sunbeam", 0) == 0; });
        // Eight objects, counting the kitchen background, and six beam segments. The stereo's
        // three knobs are not in this list, so adding one to it changes the count.
        EXPECT_EQ(l.view._allItems.size(), 14u);
        EXPECT_EQ(l.view.itemTrophy->position, 1u);
        // Written as numbers and not as PLACE_1, so that a change to the constant itself is
        // noticed here.
        EXPECT_FLOAT_EQ(l.view.itemTrophy->clip()->x(), 78.15f);
        EXPECT_FLOAT_EQ(l.view.itemTrophy->clip()->y(), 59.7f);
        for (BaseRoomMover* mover : l.view._allMovers) EXPECT_TRUE(mover->isActive()) << mover->clip()->name();
    };
    expectStart("built");
    // From here on nearly everything that can change is changed: the plate goes from rusty to none
    // to shiny, the base stands at place 2, the speakers are broken, the book and magnet are gone
    // and the door is open.
    l.apply(l.view.itemTrophy, "take");
    l.apply(l.view.itemTrophy, "item", "plateshiny");
    l.apply(l.view.itemTrophy, "use");
    l.apply(l.view.itemBook1, "take");
    l.apply(l.view.itemSpeakerRight, "item", "mallet");
    l.apply(l.view.itemSpeakerLeft, "item", "mallet");
    l.apply(l.view.itemMagnet, "take");
    l.apply(l.view.itemDoor, "item", "kitchenkey");
    l.apply(l.view.itemDoor, "use");
    // Set by hand, because this wall stands alone, without the game page whose links steer the
    // beams.
    l.view.itemKitchenBackground->status("opened");
    l.view.sunbeam2C->status("long");
    l.view.sunbeam2C->hidden(false);
    // Resets the view that was just played instead of building a new one, so leftovers of the old
    // game would still be there to find.
    l.view.reset();
    expectStart("after a new game");
}

// A saved wall comes back in every state, each picture straight on its label
// and the trophy at its saved place.
TEST(Living4Test, ASavedWallComesBackStraightToEveryLabel) {
    using Snapshot = testsupport::Snapshot<Living4>;
    // Each snapshot has a name for the failure message and a function that plays a new wall into
    // that state. Together they cover both places of the base, the trophy without a plate and with
    // the shiny one, and the door open, shut and still locked.
    const Snapshot snapshots[] = {
        {"plate taken, base at place 2, speakers smashed, magnet out, door open",
         [](Living4& l) {
             l.apply(l.view.itemTrophy, "take");
             l.apply(l.view.itemTrophy, "use");
             l.apply(l.view.itemSpeakerLeft, "item", "mallet");
             l.apply(l.view.itemSpeakerRight, "item", "mallet");
             l.apply(l.view.itemDoor, "item", "kitchenkey");
             l.apply(l.view.itemDoor, "use");
             l.view.itemKitchenBackground->status("opened");
             l.view.sunbeam1C->status("long");
             l.view.sunbeam1C->hidden(false);
         }},
        {"shiny plate at place 2, book and magnet taken, door shut again",
         [](Living4& l) {
             // The shiny plate goes straight onto the base while the rusty one is still there,
             // which the wall accepts, so no "take" is needed first.
             l.apply(l.view.itemTrophy, "item", "plateshiny");
             l.apply(l.view.itemTrophy, "use");
             l.apply(l.view.itemBook1, "take");
             l.apply(l.view.itemSpeakerRight, "item", "mallet");
             l.apply(l.view.itemMagnet, "take");
             // Opened by hand to skip the key. The "use" that follows then shuts it, so the record
             // holds "closed" and not the "locked" a new wall has.
             l.view.itemDoor->status("opened");
             l.apply(l.view.itemDoor, "use");
             l.view.itemKitchenBackground->status("closed");
             l.view.sunbeam2B->hidden(false);
         }},
        {"shiny plate at place 1, beams towards the painting",
         [](Living4& l) {
             l.apply(l.view.itemTrophy, "item", "plateshiny");
             l.view.sunbeam1A->status("short");
             l.view.sunbeam2A->hidden(false);
             l.view.sunbeam2C->status("short");
             l.view.sunbeam2C->hidden(false);
         }},
    };
    for (const Snapshot& snap : snapshots) {
        SCOPED_TRACE(snap.name);
        // Declared outside the block below so that they outlive the played wall. That wall is
        // destroyed before the second one is built, and the restore has nothing but the record to
        // work from.
        nlohmann::json record;
        std::vector<std::string> statuses;
        std::vector<bool> visible;
        float x = 0, y = 0;
        {
            Living4 played;
            snap.play(played);
            record = played.view.getSaveData();
            statuses = testsupport::statusesOf(played.view);
            visible = testsupport::visibilityOf(played.view);
            x = played.view.itemTrophy->clip()->x();
            y = played.view.itemTrophy->clip()->y();
        }
        Living4 l;
        // Moved away first: the restore puts the base where it was saved.
        l.apply(l.view.itemTrophy, "use");
        // Drops the entries of the move just made. Its "plateDisappear" would otherwise fail the
        // loop below, which accepts nothing but "save".
        l.s.log.clear();
        l.view.restoreSavedData(record);
        // Any number of saves passes, including none. What must not appear is a signal such as
        // "doorOpened", which would tell the other rooms of a change the player did not make now.
        for (const std::string& heard : l.s.log)
            EXPECT_EQ(heard, "save") << "a restore sends none of the wall's signals";
        testsupport::expectOnTheirLabels(l.view, statuses, nullptr);
        EXPECT_EQ(testsupport::visibilityOf(l.view), visible);
        EXPECT_FLOAT_EQ(l.view.itemTrophy->clip()->x(), x);
        EXPECT_FLOAT_EQ(l.view.itemTrophy->clip()->y(), y);
        // Compares the whole record, so a value that is saved but not restored is caught even if
        // it has no effect on the picture.
        EXPECT_EQ(l.view.getSaveData(), record) << "the record round-trips";
    }
}

// A saved position other than the two places is the first place.
TEST(Living4Test, ADamagedPositionInTheRecordStandsTheBaseAtItsFirstPlace) {
    // One number above the two places, zero, a negative number, a string and null. The string "2"
    // is of the wrong type and must give place 1, although its text names a real place.
    for (const nlohmann::json& bad :
         {nlohmann::json(3), nlohmann::json(0), nlohmann::json(-2), nlohmann::json("2"), nlohmann::json(nullptr)}) {
        SCOPED_TRACE(bad.dump());
        Living4 l;
        // The base is at place 2 both in the view and in the record before the record is damaged,
        // so finding place 1 afterwards must be the work of the restore and not a leftover.
        l.apply(l.view.itemTrophy, "use");
        nlohmann::json record = l.view.getSaveData();
        // The trophy's entry sits under the key "0", a string, because the items are stored as an
        // object and not as an array. The rest of the record stays valid.
        record["items"]["0"]["position"] = bad;
        l.view.restoreSavedData(record);
        EXPECT_EQ(l.view.itemTrophy->position, 1u);
        EXPECT_FLOAT_EQ(l.view.itemTrophy->clip()->x(), Item_Trophy::PLACE_1.x);
    }
}

TEST(Living4Test, TheArtKeepsEachObjectWithinReachOnlyWhereItShows) {
    Living4 l;
    Clip* kitchenArrow = l.view.moverKitchen1->clip();
    // Both shut states must cover the arrow. The key alone takes the door from "locked" to
    // "closed", which is not yet a way through.
    for (const char* shut : {"locked", "closed"}) {
        l.view.itemDoor->status(shut);
        EXPECT_FALSE(l.s.tappable(kitchenArrow)) << "the shut door covers the way to the kitchen: " << shut;
    }
    l.view.itemDoor->status("opened");
    EXPECT_TRUE(l.s.tappable(kitchenArrow));
    // The open door must stay within reach beside the arrow, or the player could not shut it
    // again.
    EXPECT_TRUE(l.s.tappable(l.view.itemDoor->clip()));
    EXPECT_FALSE(l.s.tappable(l.view.itemKitchenBackground->clip())) << "the kitchen behind takes no taps";
    // At either place the base can be tapped.
    l.apply(l.view.itemTrophy, "use");
    EXPECT_TRUE(l.s.tappable(l.view.itemTrophy->clip()));

    // The stereo's knobs are in no list: a tap on one reaches the stereo.
    for (RoomItemBase* knob : std::initializer_list<RoomItemBase*>{
             l.view.itemStereoControls1, l.view.itemStereoControls2, l.view.itemStereoControls3}) {
        SCOPED_TRACE(knob->clip()->name());
        EXPECT_FALSE(l.s.tappable(knob->clip()));
        l.s.choose("look");
        // Cleared after the verb is chosen, so that the comparison below sees the tap's entries
        // alone.
        l.s.log.clear();
        const Rect b = knob->clip()->bounds();
        // The middle of the knob's bounds is worked out in its own coordinates and turned into
        // stage coordinates. With x 4 and width 10 the local middle is 9. The tap then goes to a
        // point on the stage, so the stage decides what lies under it.
        const Point p = knob->clip()->localToGlobal({b.x + b.w / 2, b.y + b.h / 2});
        l.s.stage.tapAt(p.x, p.y);
        EXPECT_EQ(l.s.log, (std::vector<std::string>{"old:A pretty big stereo system."}));
    }

    // A new wall, because the first one now has its door open and its base moved.
    Living4 fresh;
    for (RoomItemBase* item : fresh.view._allItems) {
        const std::string& f = item->clip()->name();
        // The magnet and the beams start hidden, and the kitchen background takes no taps.
        // Everything else in the list must be tappable from the start, the locked door included.
        const bool free = f != "itemMagnet" && f != "itemKitchenBackground" && f.rfind("sunbeam", 0) != 0;
        EXPECT_EQ(fresh.s.tappable(item->clip()), free) << f;
    }
    // The arrow to the kitchen is the one exception among the movers, since the door starts locked
    // over it.
    for (BaseRoomMover* mover : fresh.view._allMovers)
        EXPECT_EQ(fresh.s.tappable(mover->clip()), mover != fresh.view.moverKitchen1) << mover->clip()->name();
}

// The trophy steers the sunbeam through the game page's links: for each
// place of the base and state of its plate, as the player sets them with
// taps, which segments of the trophy wall, the safe wall and the seasons
// safe light up, and whether the window wall sees the trophy.
TEST(Living4Test, TheBaseAndThePlateDecideWhereTheBeamGoes) {
    // One setting of dish, base and plate with the segments it must light. A segment missing from
    // the map is expected to be hidden, so a case also fails when too much lights up.
    struct Case {
        const char* dish;
        unsigned place;
        const char* plate;  // as the trophy holds it
        // Segment to status ("normal": shown with no status of its own); any other is hidden.
        std::map<std::string, std::string> lit;
    };
    // The beam meets the base in two settings: dish at "position1" with the base at place 2, and
    // dish at "position3" with it at place 1. There a rusty plate cuts the beam "short", a shiny
    // one cuts it short and sends it on, and a bare base lets it run "long". So "position1", 2,
    // "shiny" gives a short sunbeam1C, then sunbeam2B, then living2's sunBeam1 in "position2" and
    // the safe. At "position2" the beam is sunbeam1B wherever the base stands.
    const Case cases[] = {
        {"position1", 1, "rusty", {{"sunbeam1C", "long"}}},
        {"position1", 1, "shiny", {{"sunbeam1C", "long"}}},
        {"position1", 1, "none", {{"sunbeam1C", "long"}}},
        {"position1", 2, "rusty", {{"sunbeam1C", "short"}}},
        {"position1", 2, "none", {{"sunbeam1C", "long"}}},
        {"position1",
         2,
         "shiny",
         {{"sunbeam1C", "short"}, {"sunbeam2B", "normal"}, {"living2/sunBeam1", "position2"}, {"safe", "normal"}}},
        {"position2", 1, "shiny", {{"sunbeam1B", "normal"}}},
        {"position2", 2, "shiny", {{"sunbeam1B", "normal"}}},
        {"position3", 1, "rusty", {{"sunbeam1A", "short"}}},
        {"position3", 1, "none", {{"sunbeam1A", "long"}}},
        {"position3", 1, "shiny", {{"sunbeam1A", "short"}, {"sunbeam2A", "normal"}, {"living2/sunBeam1", "position1"}}},
        {"position3", 2, "rusty", {{"sunbeam1A", "long"}}},
        {"position3", 2, "shiny", {{"sunbeam1A", "long"}}},
        {"position3", 2, "none", {{"sunbeam1A", "long"}}},
    };
    testsupport::GameScreen s;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.dish) + ", place " + std::to_string(c.place) + ", " + c.plate);
        // Starts each case from an untouched game on the same screen. The references below are
        // taken after it, so they belong to this case's game.
        s.newGame();
        GamePage& p = *s.page;
        Room_Living4& wall = *p.roomLiving4;
        // What the balcony and the window wall would have done by then.
        s.event([&] {
            p.roomBalcony->itemSatelliteDish->painted = true;
            p.roomBalcony->itemSatelliteDish->status(c.dish);
            p.roomLiving3->balconyBlinds->status("opened");
        });
        s.event([&] { p.roomsManager.onShouldSwapRoom(RoomsData::ROOMID_LIVING_4, RoomsManager::DIRECTION_LEFT); });
        // Lets time pass after the room swap before the first tap, as the taps below need this
        // wall on screen.
        s.stage.advance(600);
        // The plate taken, polished in the kitchen, put back; the base moved.
        s.chooseVerb("take");
        s.tap(wall.itemTrophy->clip());
        // For "none" the plate just stays off. The rusty case takes it and puts it back too, so
        // both plates pass through the bare base on their way.
        if (std::string(c.plate) != "none") {
            // The inventory knows the item as "plate" with a state, while the name in the player's
            // hand joins the two: "plate" and "shiny" become "plateshiny".
            if (std::string(c.plate) == "shiny") s.event([&] { p.inventory->itemChangeState("plate", "shiny"); });
            const std::string carried = std::string(c.plate) == "shiny" ? "plateshiny" : "plate";
            // With an item selected, the next tap offers that item to the trophy instead of
            // repeating "take".
            s.event([&] { p.actionsPanel->setSelectedItem(carried, carried, false); });
            s.tap(wall.itemTrophy->clip());
        }
        // Stops here if the taps did not give the wanted plate, since the beams would then be
        // judged against the wrong case.
        ASSERT_EQ(wall.itemTrophy->status(), c.plate);
        // A new game starts at place 1, so one "use" is enough for place 2 and none is needed for
        // place 1.
        if (c.place == 2) {
            s.chooseVerb("use");
            s.tap(wall.itemTrophy->clip());
        }
        ASSERT_EQ(wall.itemTrophy->position, c.place);

        // Holds every segment that is checked, not just those some case lights: sunbeam2C and
        // living2's sunBeam2 appear in no case and so must stay hidden throughout.
        std::map<std::string, RoomItemBase*> segments = {{"sunbeam1A", wall.sunbeam1A},
                                                         {"sunbeam1B", wall.sunbeam1B},
                                                         {"sunbeam1C", wall.sunbeam1C},
                                                         {"sunbeam2A", wall.sunbeam2A},
                                                         {"sunbeam2B", wall.sunbeam2B},
                                                         {"sunbeam2C", wall.sunbeam2C},
                                                         {"living2/sunBeam1", p.roomLiving2->sunBeam1},
                                                         {"living2/sunBeam2", p.roomLiving2->sunBeam2},
                                                         {"safe", p.roomSafe1->itemSunbeam}};
        for (const auto& [name, segment] : segments) {
            auto lit = c.lit.find(name);
            EXPECT_EQ(segment->visible(), lit != c.lit.end()) << name;
            // The status is compared for lit segments alone; what a hidden one holds does not
            // matter. The test against end() must come first, as lit may not be read without a
            // match.
            if (lit != c.lit.end() && lit->second != "normal") {
                EXPECT_EQ(segment->status(), lit->second) << name;
                EXPECT_EQ(segment->clip()->currentLabel(), lit->second) << name;
            }
        }
        // The window wall sees the trophy at place 1 only, with the plate it holds.
        EXPECT_EQ(p.roomLiving3->itemSideTrophy->visible(), c.place == 1);
        // Checked at both places: at place 2 the side trophy is hidden but must still follow the
        // plate, so that it is right when the base comes back.
        EXPECT_EQ(p.roomLiving3->itemSideTrophy->status(), c.plate);
    }
}

// The kitchen door's changes reach the game page once each, also after a new
// game: the view wires its door once, at its building.
TEST(Living4Test, EachChangeOfTheKitchenDoorIsToldOnceAlsoAfterANewGame) {
    Living4 l;
    // The second round runs on the same view after reset(). If a reset connected the door again,
    // "doorOpened" would be logged twice there and the exact comparison would fail.
    for (int game = 0; game < 2; ++game) {
        SCOPED_TRACE(game == 0 ? "first game" : "after a new game");
        // The key has to work in both rounds, which it does because the reset locks the door
        // again. It leaves the door shut, so the "use" that follows opens it.
        ASSERT_TRUE(l.apply(l.view.itemDoor, "item", "kitchenkey"));
        ASSERT_TRUE(l.apply(l.view.itemDoor, "use"));
        EXPECT_EQ(l.s.log, (std::vector<std::string>{"write:use_closeddoor", "save", "doorOpened", "save"}));
        ASSERT_TRUE(l.apply(l.view.itemDoor, "use"));
        EXPECT_EQ(l.s.log, (std::vector<std::string>{"write:use_openeddoor", "save", "doorClosed", "save"}));
        l.view.reset();
    }
}
