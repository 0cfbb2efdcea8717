/*
 * Tests one wall of the game twice over: a table tries single verbs on single objects, and longer
 * scenarios play, save, restore and reset the whole view. The Living2 fixture pairs the view with
 * a stage whose log gathers texts, saves, pickups and the view's five signals in the order they
 * happen. Setups either play through apply or set statuses and hidden flags directly, and the
 * checks then read statuses, visibility, reach by tap and the log. Order matters in the played
 * setups: a drawer opens before its key is taken, and the safe opens before the room key is.
 */
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "model/AchievementsData.h"
#include "model/RoomsData.h"
#include "support/VerbTable.h"
#include "view/rooms/Room_Living2.h"

using namespace platform;
using testsupport::heardAllMatch;
using testsupport::joined;

namespace {

// The safe wall on screen, with its own five signals in the log.
struct Living2 : testsupport::OneView<Room_Living2> {
    // The second argument of each hear call is the exact text that the expected logs below look
    // for, so renaming one means changing the rows and tests that list it.
    Living2() {
        handleUnreached = true;
        hear(view.signalOnDoorOpened, "doorOpened");
        hear(view.signalOnDoorClosed, "doorClosed");
        hear(view.signalOnMirrorPlacedOnPainting, "mirrorPlaced");
        hear(view.signalOnPaintingHang, "paintingHang");
        hear(view.signalOnPaintingRemoved, "paintingRemoved");
    }
};

using Row = testsupport::VerbRowOn<Living2>;
using testsupport::AlsoAfter;
using testsupport::offTheTap;

void paintingMoved(Room_Living2& v) { v.itemPainting->status("moved"); }
// Using the closed drawer changes its status and shows its key. Setting the state by hand
// therefore takes both lines, or the open drawer would still hide the key.
void topDrawerOpen(Room_Living2& v) {
    v.itemDrawerTop->status("opened");
    v.itemClockKey->hidden(false);
}
void bottomDrawerOpen(Room_Living2& v) {
    v.itemDrawerBottom->status("opened");
    v.itemKitchenKey->hidden(false);
}
// Both steps are needed to reach the room key: the painting hangs over the safe front, and the
// safe front covers the key.
void safeOpen(Room_Living2& v) {
    paintingMoved(v);
    v.setSafeOpened();
}

const std::string KEY_FITS = "old:The key fits! The bedroom door unlocks.";
const std::string ON_THE_WALL = "old:A rainbow over a meadow. Something up over that rainbow looks wrong.";
const std::string ON_THE_FLOOR = "old:The painting lies on the floor, face to the wall.";
// Also the answer expected when a copy of the seasons safe is tapped with "look", because the
// front beneath it replies.
const std::string OLD_TRICK = "old:A safe behind a painting. The oldest trick in the book.";

// A row gives the object, the verb, the carried item, the starting status, the expected log and
// the status afterwards; an empty starting status keeps the one the view is built with. For
// instance, the door set to "closed" and used must log its text, a save, "doorOpened" and another
// save, and end "opened". The flag after that is true on the rows that pick up a key, and the last
// field is a setup that brings the object into reach.
const std::vector<Row> kRows = {
    // The door to the bedrooms: the room key unlocks it, whatever its status, and leaves it shut.
    {"itemDoor", "look", "", "", {"write:look_lockeddoor"}, "locked"},
    {"itemDoor", "look", "", "closed", {"write:look_door"}, "closed"},
    {"itemDoor", "look", "", "opened", {"write:look_door"}, "opened"},
    {"itemDoor", "use", "", "", {"write:use_lockeddoor"}, "locked"},
    {"itemDoor", "use", "", "closed", {"write:use_closeddoor", "save", "doorOpened", "save"}, "opened"},
    {"itemDoor", "use", "", "opened", {"write:use_openeddoor", "save", "doorClosed", "save"}, "closed"},
    {"itemDoor", "item", "roomkey", "", {KEY_FITS, "used:roomkey", "save", "save"}, "closed"},
    {"itemDoor", "item", "roomkey", "opened", {KEY_FITS, "used:roomkey", "save", "save"}, "closed"},
    {"itemDoor", "item", "kitchenkey", "", {"write:wrong_key"}, "locked"},
    {"itemDoor", "item", "clockkey", "", {"write:wrong_key"}, "locked"},
    {"itemDoor", "item", "winterkey", "closed", {"write:wrong_key"}, "closed"},
    {"itemDoor", "item", "hairpin", "", {"write:cant_do*"}, "locked"},
    {"itemDoor", "take", "", "", {"write:cant_take*"}, "locked"},
    {"itemDoor", "talk", "", "", {"write:cant_talk*"}, "locked"},
    // The top drawer opens freely.
    {"itemDrawerTop", "look", "", "", {"write:look_l1topdrawerclosed"}, "closed"},
    {"itemDrawerTop", "look", "", "opened", {"write:look_l1topdraweropened"}, "opened"},
    {"itemDrawerTop", "take", "", "", {"write:cant_take*"}, "closed"},
    {"itemDrawerTop", "take", "", "opened", {"write:take_tablecloth"}, "opened"},
    {"itemDrawerTop", "use", "", "", {"write:use_closeddrawer", "save", "save"}, "opened"},
    {"itemDrawerTop", "use", "", "opened", {"write:use_openeddrawer", "save", "save"}, "closed"},
    {"itemDrawerTop", "item", "hairpin", "", {"write:cant_do*"}, "closed"},
    {"itemDrawerTop", "item", "clockkey", "", {"write:cant_do*"}, "closed"},
    {"itemDrawerTop", "talk", "", "", {"write:cant_talk*"}, "closed"},
    // The bottom drawer: locked until the hairpin picks it, which leaves it shut.
    {"itemDrawerBottom", "look", "", "", {"write:look_drawerlocked"}, "locked"},
    {"itemDrawerBottom", "look", "", "closed", {"write:look_l1topdrawerclosed"}, "closed"},
    {"itemDrawerBottom", "look", "", "opened", {"write:look_l1topdraweropened"}, "opened"},
    {"itemDrawerBottom", "take", "", "", {"write:take_tablecloth"}, "locked"},
    {"itemDrawerBottom", "take", "", "closed", {"write:cant_take*"}, "closed"},
    {"itemDrawerBottom", "take", "", "opened", {"write:take_tablecloth"}, "opened"},
    {"itemDrawerBottom", "use", "", "", {"write:use_lockeddrawer"}, "locked"},
    {"itemDrawerBottom", "use", "", "closed", {"write:use_closeddrawer", "save", "save"}, "opened"},
    {"itemDrawerBottom", "use", "", "opened", {"write:use_openeddrawer", "save", "save"}, "closed"},
    {"itemDrawerBottom",
     "item",
     "hairpin",
     "",
     {"write:use_hairpin_with_drawer", "used:hairpin", "save", "save"},
     "closed"},
    {"itemDrawerBottom",
     "item",
     "hairpin",
     "opened",
     {"write:use_hairpin_with_drawer", "used:hairpin", "save", "save"},
     "closed"},
    {"itemDrawerBottom", "item", "kitchenkey", "", {"write:wrong_key"}, "locked"},
    {"itemDrawerBottom", "item", "roomkey", "", {"write:wrong_key"}, "locked"},
    {"itemDrawerBottom", "item", "smallsafekey", "closed", {"write:wrong_key"}, "closed"},
    {"itemDrawerBottom", "item", "mirror1", "", {"write:cant_do*"}, "locked"},
    {"itemDrawerBottom", "talk", "", "", {"write:cant_talk*"}, "locked"},
    // The keys, each in its place.
    offTheTap(Row{"itemClockKey", "look", "", "", {"write:look_clockkey"}, "normal"}),
    {"itemClockKey", "look", "", "", {"write:look_clockkey"}, "normal", false, topDrawerOpen},
    {"itemClockKey", "take", "", "", {"write:take_clockkey", "pickup:clockkey", "save"}, "normal", true, topDrawerOpen},
    {"itemClockKey", "use", "", "", {"write:cant_use*"}, "normal", false, topDrawerOpen},
    {"itemKitchenKey", "look", "", "", {"write:look_kitchenkey"}, "normal", false, bottomDrawerOpen},
    {"itemKitchenKey",
     "take",
     "",
     "",
     {"write:take_kitchenkey", "pickup:kitchenkey", "save"},
     "normal",
     true,
     bottomDrawerOpen},
    offTheTap(Row{"itemBedroomKey", "look", "", "", {"write:look_roomkey"}, "normal"}),
    offTheTap(Row{"itemBedroomKey", "look", "", "", {"write:look_roomkey"}, "normal", false, paintingMoved}),
    {"itemBedroomKey", "look", "", "", {"write:look_roomkey"}, "normal", false, safeOpen},
    {"itemBedroomKey", "take", "", "", {"write:take_kitchenkey", "pickup:roomkey", "save"}, "normal", true, safeOpen},
    {"itemBedroomKey", "talk", "", "", {"write:cant_talk*"}, "normal", false, safeOpen},
    // The painting, hanging over the safe or lying on the floor.
    {"itemPainting", "look", "", "", {ON_THE_WALL}, "normal"},
    {"itemPainting", "look", "", "moved", {ON_THE_FLOOR}, "moved"},
    {"itemPainting",
     "use",
     "",
     "",
     {"old:You lift the painting off its nail and set it down.", "save", "paintingRemoved"},
     "moved"},
    {"itemPainting",
     "use",
     "",
     "moved",
     {"old:You hang the painting back where it was.", "save", "paintingHang"},
     "normal"},
    {"itemPainting",
     "item",
     "mirror1",
     "",
     {"old:The mirror piece fits the frame's corner perfectly.", "used:mirror1", "save", "save", "mirrorPlaced"},
     "normal"},
    {"itemPainting", "item", "mirror1", "moved", {"write:cant_do*"}, "moved"},
    {"itemPainting", "item", "roomkey", "", {"write:cant_do*"}, "normal"},
    {"itemPainting", "take", "", "", {"write:cant_take*"}, "normal"},
    {"itemPainting", "talk", "", "", {"write:cant_talk*"}, "normal"},
    // The corner of its frame: an empty corner shows nothing to tap.
    offTheTap(Row{"itemMirrorCorner", "look", "", "", {"write:look_mirrorplaced"}, "normal"}),
    {"itemMirrorCorner", "look", "", "placed", {"write:look_mirrorplaced"}, "placed"},
    {"itemMirrorCorner", "take", "", "placed", {"write:take_mirrorplaced"}, "placed"},
    {"itemMirrorCorner", "use", "", "placed", {"write:cant_use*"}, "placed"},
    // The safe front, under the painting until it is moved.
    offTheTap(Row{"itemSafe", "look", "", "", {OLD_TRICK}, "normal"}),
    {"itemSafe", "look", "", "", {OLD_TRICK}, "normal", false, paintingMoved},
    {"itemSafe", "take", "", "", {"write:cant_take*"}, "normal", false, paintingMoved},
    {"itemSafe", "use", "", "", {"write:cant_use*"}, "normal", false, paintingMoved},
    {"itemSafe", "item", "springkey", "", {"write:cant_do*"}, "normal", false, paintingMoved},
    {"itemSafe", "talk", "", "", {"write:cant_talk*"}, "normal", false, paintingMoved},
    // The entrance's clock seen from the side answers as any plain object, and
    // only the entrance changes it: no key, verb or state here opens its door.
    {"itemSideClock", "look", "", "", {"write:cant_look"}, "normal"},
    {"itemSideClock", "take", "", "pushed", {"write:cant_take*"}, "pushed"},
    {"itemSideClock", "use", "", "gone", {"write:cant_use*"}, "gone"},
    {"itemSideClock", "talk", "", "", {"write:cant_talk*"}, "normal"},
    {"itemSideClock", "item", "lens", "gone", {"write:cant_do*"}, "gone"},
    {"itemSideClockDoor", "look", "", "", {"write:cant_look"}, "locked"},
    {"itemSideClockDoor", "use", "", "", {"write:cant_use*"}, "locked"},
    {"itemSideClockDoor", "use", "", "closed", {"write:cant_use*"}, "closed"},
    {"itemSideClockDoor", "use", "", "opened", {"write:cant_use*"}, "opened"},
    {"itemSideClockDoor", "item", "clockkey", "", {"write:cant_do*"}, "locked"},
    {"itemSideClockDoor", "take", "", "opened", {"write:cant_take*"}, "opened"},
    {"itemSideClockDoor", "talk", "", "closed", {"write:cant_talk*"}, "closed"},
};

}  // namespace

// Rows wrapped in offTheTap are for objects that a tap can't reach in that state, such as the room
// key while only the painting has been moved. They still expect the object's own answer, so its
// replies are covered even where the art hides it.
TEST(Living2Test, EveryObjectAnswersEveryVerbInEveryState) { testsupport::runVerbTable(kRows); }

TEST(Living2Test, ANewViewAndANewGameStartTheSame) {
    Living2 l;
    // Runs once on a freshly built view and once after a reset, so both ways of starting are held
    // to the same expectations; the trace tells which of them failed.
    auto expectStart = [&](const std::string& when) {
        SCOPED_TRACE(when);
        const auto hidden = [](const std::string& f) {
            // The prefix "itemSafeSlot" also matches "itemSafeSlotsBack", which is visible from
            // the start and so has to be excluded by its full name.
            const bool slot = f.rfind("itemSafeSlot", 0) == 0 && f != "itemSafeSlotsBack";
            return f == "itemClockKey" || f == "itemKitchenKey" || slot || f.rfind("itemSafeCover", 0) == 0 ||
                   f.rfind("sunBeam", 0) == 0;
        };
        testsupport::expectAtStart(
            l.view,
            [](const std::string& f) {
                // Only four objects start in something other than "normal". A new object with
                // another starting status has to be added here.
                return f == "itemDoor" || f == "itemDrawerBottom" || f == "itemSideClockDoor" ? "locked"
                       : f == "itemDrawerTop"                                                 ? "closed"
                                                                                              : "normal";
            },
            hidden);
        // Checks visible() as well, so an object that isn't expected to be hidden must really
        // show, and the reverse.
        for (RoomItemBase* item : l.view._allItems)
            EXPECT_EQ(item->visible(), !hidden(item->clip()->name())) << item->clip()->name();
        // Pins the number of objects, so one that is added to the view or drops out of its list
        // can't go unnoticed by the loops over _allItems.
        EXPECT_EQ(l.view._allItems.size(), 25u);
        // Every arrow is active and visible from the start, even those to the safe and the
        // bedrooms. What keeps these two out of reach is the art lying over them, not their own
        // state.
        for (BaseRoomMover* mover : l.view._allMovers) {
            EXPECT_TRUE(mover->isActive()) << mover->clip()->name();
            EXPECT_TRUE(mover->clip()->visible()) << mover->clip()->name();
        }
    };
    expectStart("built");

    // A game played a long way, the safe opened, then a new one.
    l.apply(l.view.itemDrawerTop, "use");
    // Possible only now that the drawer is open, since a shut drawer hides its key.
    l.apply(l.view.itemClockKey, "take");
    l.apply(l.view.itemDrawerBottom, "item", "hairpin");
    // The hairpin has only turned "locked" into "closed", so this use opens the drawer. The
    // kitchen key is left showing in it, which gives the reset a visible key to hide again.
    l.apply(l.view.itemDrawerBottom, "use");
    l.apply(l.view.itemPainting, "use");
    // These objects start hidden, so showing them by hand gives the reset something to undo.
    // Naming the base type in the list turns every field into a RoomItemBase pointer, whatever its
    // own type.
    for (RoomItemBase* shown : std::initializer_list<RoomItemBase*>{
             l.view.itemSafeSlot1, l.view.itemSafeSlot3, l.view.itemSafeSlot4, l.view.itemSafeCover2, l.view.sunBeam1})
        shown->hidden(false);
    l.view.itemSafeLock1->status("twisted");
    l.view.itemSafeSlot4->status("dry");
    l.view.itemSideClock->status("gone");
    l.view.itemSideClockDoor->status("opened");
    // Has to come before the room key is taken, because the safe front covers that key until the
    // safe opens.
    l.view.onSafeOpened();
    l.apply(l.view.itemBedroomKey, "take");
    // The key takes the door from "locked" to "closed" and the next use takes it to "opened", so
    // the reset must go back past both steps.
    l.apply(l.view.itemDoor, "item", "roomkey");
    l.apply(l.view.itemDoor, "use");
    l.view.itemMirrorCorner->status("placed");
    l.view.reset();
    expectStart("after a new game");
    // Reach is checked separately from status and visibility: the arrow itself is active again,
    // and only the painting over it stops the tap.
    EXPECT_FALSE(l.s.tappable(l.view.moverSafe->clip())) << "the painting hangs over the way to the safe again";
}

// Each drawer shows its key while open; a key taken stays gone.
TEST(Living2Test, TheDrawersShowTheirKeysOnlyWhileOpenAndNeverOnceTaken) {
    // The two drawers behave alike once the bottom one is unlocked, so one body serves both and
    // the flag picks the objects and the extra steps.
    struct Case {
        const char* name;
        bool bottom;
    };
    for (const Case c : {Case{"top drawer, clock key", false}, Case{"bottom drawer, kitchen key", true}}) {
        SCOPED_TRACE(c.name);
        Living2 l;
        // The two drawers are fields of different types, and the conditional operator needs a
        // common one. Casting one branch to the base pointer lets the other convert to it; the
        // keys below are handled the same way.
        RoomItemBase* drawer = c.bottom ? static_cast<RoomItemBase*>(l.view.itemDrawerBottom) : l.view.itemDrawerTop;
        RoomItemBase* key = c.bottom ? static_cast<RoomItemBase*>(l.view.itemKitchenKey) : l.view.itemClockKey;
        const std::string keyId = c.bottom ? "kitchenkey" : "clockkey";
        EXPECT_FALSE(l.s.tappable(key->clip()));
        if (c.bottom) {
            // Locked, it stays shut over its key, and the pin leaves it shut.
            ASSERT_TRUE(l.apply(drawer, "use"));
            EXPECT_FALSE(key->visible());
            ASSERT_TRUE(l.apply(drawer, "item", "hairpin"));
            EXPECT_EQ(drawer->status(), "closed");
            EXPECT_FALSE(key->visible());
        }
        // Both drawers are "closed" by now, the bottom one thanks to the hairpin, so the same
        // sequence of open, shut, open and take fits either.
        ASSERT_TRUE(l.apply(drawer, "use"));
        EXPECT_TRUE(key->visible());
        EXPECT_TRUE(l.s.tappable(key->clip()));
        ASSERT_TRUE(l.apply(drawer, "use"));
        // Shutting the drawer hides the key through its hidden flag, and the next use must clear
        // that flag again or the key couldn't be taken.
        EXPECT_TRUE(key->hidden());
        EXPECT_FALSE(l.s.tappable(key->clip()));
        ASSERT_TRUE(l.apply(drawer, "use"));
        ASSERT_TRUE(l.apply(key, "take"));
        // Taken is tracked apart from hidden. Opening the drawer shows an untaken key, so this
        // flag is what must keep a taken one out of sight when the drawer is opened again below.
        EXPECT_TRUE(key->taken());
        EXPECT_FALSE(key->visible());
        // Holds only the entries of the last apply, although several uses came before it: the log
        // starts afresh with each apply, so a test can compare it without clearing it first.
        EXPECT_EQ(l.s.log, (std::vector<std::string>{"write:take_" + std::string(c.bottom ? "kitchenkey" : "clockkey"),
                                                     "pickup:" + keyId, "save"}));
        // Shut and opened again, the drawer is empty.
        ASSERT_TRUE(l.apply(drawer, "use"));
        ASSERT_TRUE(l.apply(drawer, "use"));
        EXPECT_EQ(drawer->status(), "opened");
        EXPECT_FALSE(key->visible());
        EXPECT_FALSE(l.s.tappable(key->clip()));
    }
}

// The painting hangs over the safe; moved, it frees the way to the seasons
// safe, and the safe front covers the room key until that safe opens.
TEST(Living2Test, TheArtKeepsEachObjectWithinReachOnlyWhereItShows) {
    Living2 l;
    Clip* safeArrow = l.view.moverSafe->clip();
    Clip* bedroomArrow = l.view.moverBedroom1->clip();
    EXPECT_FALSE(l.s.tappable(safeArrow));
    EXPECT_FALSE(l.s.tappable(l.view.itemSafe->clip()));
    EXPECT_FALSE(l.s.tappable(bedroomArrow)) << "the locked door covers the way to the bedrooms";
    // Sets both shut statuses explicitly, as the line above only covered the door as built. The
    // loop ends on "locked", so the change to "opened" that follows starts from a locked door.
    for (const char* shut : {"closed", "locked"}) {
        l.view.itemDoor->status(shut);
        EXPECT_FALSE(l.s.tappable(bedroomArrow)) << shut;
    }
    l.view.itemDoor->status("opened");
    EXPECT_TRUE(l.s.tappable(bedroomArrow));
    EXPECT_TRUE(l.s.tappable(l.view.itemDoor->clip())) << "the open door can be shut again";

    // One change frees two things, the arrow into the seasons safe and the safe front. The room
    // key stays covered, as it lies one layer deeper.
    l.view.itemPainting->status("moved");
    EXPECT_TRUE(l.s.tappable(safeArrow));
    EXPECT_TRUE(l.s.tappable(l.view.itemSafe->clip()));
    EXPECT_TRUE(l.s.tappable(l.view.itemPainting->clip())) << "the painting on the floor can be hung back";
    EXPECT_FALSE(l.s.tappable(l.view.itemBedroomKey->clip())) << "the safe front covers the room key";
    l.view.setSafeOpened();
    EXPECT_TRUE(l.s.tappable(l.view.itemBedroomKey->clip()));
    // The way into the safe goes together with its front, so an opened safe can't be entered again
    // from this wall.
    EXPECT_FALSE(l.s.tappable(safeArrow));

    // Every object of the wall can be tapped somewhere in its start state but
    // those inside or under another, the copies of the seasons safe and the beams.
    Living2 fresh;
    // Needs the second view because the first one now has its door open, its painting moved and
    // its safe opened.
    for (RoomItemBase* item : fresh.view._allItems) {
        const std::string& f = item->clip()->name();
        const bool free = f == "itemDoor" || f == "itemDrawerTop" || f == "itemDrawerBottom" || f == "itemPainting" ||
                          f == "itemSideClock" || f == "itemSideClockDoor";
        // Compares in both directions: an object in the list that becomes covered fails, and so
        // does one outside it that can suddenly be tapped.
        EXPECT_EQ(fresh.s.tappable(item->clip()), free) << f;
    }
    // The two exceptions match the covers tested above: the painting lies over the way to the safe
    // and the locked door over the way to the bedrooms.
    for (BaseRoomMover* mover : fresh.view._allMovers) {
        const std::string& f = mover->clip()->name();
        EXPECT_EQ(fresh.s.tappable(mover->clip()), f != "moverSafe" && f != "moverBedroom1") << f;
    }
}

// The copies of the seasons safe show what it holds: a tap on one reaches
// what lies under it. A season key used there stays in the bag (it would
// otherwise vanish into a copy while the safe's own lock stayed empty), and
// the violet copy gives no second violet.
TEST(Living2Test, TheSafeCopiesTakeNoTapsInAnyState) {
    struct Copy {
        const char* field;
        // The statuses the copy is put into by hand, one after the other, each of them tried with
        // all four verbs.
        std::vector<const char*> states;
        const char* carried;  // the object the player might try on it
    };
    const Copy copies[] = {
        {"itemSafeLock1", {"normal", "key", "twisted"}, "springkey"},
        {"itemSafeLock2", {"normal", "key", "twisted"}, "summerkey"},
        {"itemSafeLock3", {"normal", "key", "twisted"}, "fallkey"},
        {"itemSafeLock4", {"normal", "key", "twisted"}, "winterkey"},
        {"itemSafeSlot1", {"normal"}, "violet"},
        {"itemSafeSlot3", {"normal"}, "icicle"},
        {"itemSafeSlot4", {"normal", "dry"}, "leafdry"},
        {"itemSafeCover1", {"normal"}, "springkey"},
        {"itemSafeCover4", {"normal"}, "winterkey"},
    };
    // The table holds 18 pairs of copy and state: twelve for the four locks, four for the three
    // slots and two for the covers. With four verbs each that makes 72 cases, and every case gets
    // a new view so that nothing carries over from the one before.
    for (const Copy& c : copies)
        for (const char* state : c.states)
            for (const char* verb : {"look", "take", "use", "item"}) {
                SCOPED_TRACE(std::string(c.field) + " in '" + state + "', " + verb);
                Living2 l;
                // Without this the hanging painting would lie over the safe, and the front's
                // answer expected below could not come.
                l.view.itemPainting->status("moved");
                // Looks the object up by its field name, which lets the table above hold plain
                // strings and the trace print them.
                RoomItemBase* copy = l.object(c.field);
                copy->status(state);
                // The slots and covers start hidden, and a hidden copy would let the tap through
                // for the wrong reason. The copy has to show for the test to mean something.
                copy->hidden(false);
                // Taps the place where the copy is drawn and then looks at who answered, rather
                // than calling the copy's own handler.
                l.tapMiddleOf(copy, verb, c.carried);
                // The safe front under it answers, and no copy changes.
                const std::string front = std::string(verb) == "look"   ? OLD_TRICK
                                          : std::string(verb) == "take" ? "write:cant_take*"
                                          : std::string(verb) == "use"  ? "write:cant_use*"
                                                                        : "write:cant_do*";
                // The replies are those of the itemSafe rows in the table: its "look" text, or a
                // refusal for the other verbs. Every carried object is refused alike, so the
                // spring key tapped on the first lock brings "write:cant_do*".
                EXPECT_TRUE(heardAllMatch({front}, l.s.log)) << joined(l.s.log);
                // A lock shown as "normal" must still be "normal" after its season key was tried
                // on it, and not have gone to "key".
                EXPECT_EQ(copy->status(), state);
            }
}

// The side view of the entrance's clock answers a tap in the middle of its
// face and of its door whatever the entrance has done to them.
TEST(Living2Test, TheClockSeenFromTheSideAnswersInEveryState) {
    // Three clock states and three door states make nine combinations, since the two change
    // independently and either picture could come to lie over the other.
    for (const char* clockState : {"normal", "pushed", "gone"})
        for (const char* doorState : {"locked", "closed", "opened"}) {
            SCOPED_TRACE(std::string("clock ") + clockState + ", door " + doorState);
            Living2 l;
            l.view.itemSideClock->status(clockState);
            l.view.itemSideClockDoor->status(doorState);
            for (RoomItemBase* copy :
                 std::initializer_list<RoomItemBase*>{l.view.itemSideClock, l.view.itemSideClockDoor}) {
                // Each tap is judged on its own log. The second one in the loop still expects a
                // single entry, so the tap helper begins with an empty log as apply does.
                l.tapMiddleOf(copy, "look");
                EXPECT_EQ(l.s.log, std::vector<std::string>{"write:cant_look"}) << copy->clip()->name();
            }
        }
}

// What the seasons safe does shows on the wall; once it opens, the front and
// every copy go, with the arrow into it, and the room key lies free. A
// restore of an opened safe looks the same without the achievement.
TEST(Living2Test, TheOpenedSafeLeavesTheRoomKeyFreeOnScreenAndAfterARestore) {
    // Built from the constant, so the expectation follows the achievement's identifier if that
    // changes.
    const std::string burglar = "achievement:" + AchievementsData::achievementCatBurglar;
    // Declared outside the block so that it outlives the first view. Nothing but this record
    // passes from the played view to the restored one.
    nlohmann::json record;
    {
        Living2 l;
        l.apply(l.view.itemPainting, "use");
        // Slots and covers start hidden, so they are shown first; otherwise opening the safe would
        // have nothing of theirs to take away.
        for (RoomItemBase* shown : std::initializer_list<RoomItemBase*>{
                 l.view.itemSafeSlot1, l.view.itemSafeSlot3, l.view.itemSafeSlot4, l.view.itemSafeCover1,
                 l.view.itemSafeCover2, l.view.itemSafeCover3, l.view.itemSafeCover4})
            shown->hidden(false);
        for (RoomItemBase* lock : std::initializer_list<RoomItemBase*>{l.view.itemSafeLock1, l.view.itemSafeLock2,
                                                                       l.view.itemSafeLock3, l.view.itemSafeLock4})
            lock->status("twisted");
        l.s.log.clear();
        l.view.onSafeOpened();
        // Opening the safe in play announces the achievement and saves once. setSafeOpened, used
        // further down for the restored view, must do neither.
        EXPECT_EQ(l.s.log, (std::vector<std::string>{burglar, "save"}));
        ASSERT_TRUE(l.apply(l.view.itemBedroomKey, "take"));
        EXPECT_EQ(l.s.log, (std::vector<std::string>{"write:take_kitchenkey", "pickup:roomkey", "save"}));
        // Taken after the room key was picked up, so the record also has to carry the key's taken
        // state, which the last check of this test reads back.
        record = l.view.getSaveData();
    }
    Living2 l;
    l.view.itemPainting->status("moved");
    l.view.restoreSavedData(record);
    // Drops whatever the restore logged, so that the empty log below speaks for setSafeOpened
    // alone.
    l.s.log.clear();
    l.view.setSafeOpened();
    EXPECT_TRUE(l.s.log.empty()) << joined(l.s.log);
    for (RoomItemBase* item : l.view._allItems) {
        const std::string& f = item->clip()->name();
        // The objects are gone for different reasons: the front and the copies because the safe is
        // open, the room key because it was taken, the other two keys because their drawers were
        // never opened, the mirror corner because the painting is moved, and the beams because
        // nothing turned them on.
        const bool gone = f.rfind("itemSafe", 0) == 0 || f == "itemBedroomKey" || f == "itemClockKey" ||
                          f == "itemKitchenKey" || f == "itemMirrorCorner" || f.rfind("sunBeam", 0) == 0;
        EXPECT_EQ(item->visible(), !gone) << f;
    }
    // Both are checked, as an arrow that was merely invisible might still count as active, and the
    // reverse.
    EXPECT_FALSE(l.view.moverSafe->isActive());
    EXPECT_FALSE(l.view.moverSafe->clip()->visible());
    EXPECT_TRUE(l.view.itemBedroomKey->taken());
}

// A saved wall comes back in every state, each picture straight on its label.
TEST(Living2Test, ASavedWallComesBackStraightToEveryLabel) {
    using Snapshot = testsupport::Snapshot<Living2>;
    // Each entry pairs a name for the trace with a function that plays a new view into the state
    // to be saved. Together they cover statuses reached by verbs and statuses set by hand.
    const Snapshot snapshots[] = {
        {"drawers open, keys taken, painting moved, copies showing the safe",
         [](Living2& l) {
             l.apply(l.view.itemDrawerTop, "use");
             l.apply(l.view.itemClockKey, "take");
             l.apply(l.view.itemDrawerBottom, "item", "hairpin");
             l.apply(l.view.itemDrawerBottom, "use");
             l.apply(l.view.itemPainting, "use");
             // Set directly because no verb on this wall changes the copies or the side clock.
             // Lock 1 and lock 3 get different statuses, so a restore that mixed them up would
             // show.
             l.view.itemSafeLock1->status("key");
             l.view.itemSafeLock3->status("twisted");
             l.view.itemSafeCover3->hidden(false);
             l.view.itemSafeSlot4->status("dry");
             l.view.itemSafeSlot4->hidden(false);
             l.view.itemSideClock->status("pushed");
             l.view.itemSideClockDoor->status("opened");
             l.view.sunBeam1->status("position2");
             l.view.sunBeam1->hidden(false);
         }},
        {"door unlocked and open, mirror in the hanging painting, beams on",
         [](Living2& l) {
             // Opens the safe with the painting still hanging, because a moved painting refuses
             // the mirror piece that is fitted below.
             l.view.setSafeOpened();
             l.apply(l.view.itemDoor, "item", "roomkey");
             l.apply(l.view.itemDoor, "use");
             l.apply(l.view.itemPainting, "item", "mirror1");
             l.view.sunBeam1->status("position1");
             l.view.sunBeam1->hidden(false);
             // The second beam is shown in its starting status while the first has another, so
             // visibility has to be saved independently of the status.
             l.view.sunBeam2->hidden(false);
             l.apply(l.view.itemDrawerTop, "use");
         }},
        {"bottom drawer unlocked and shut, door shut again",
         [](Living2& l) {
             // Stops after the hairpin, which leaves the drawer "closed". The record must keep
             // that apart from "locked", the status a new view starts with.
             l.apply(l.view.itemDrawerBottom, "item", "hairpin");
             // Opened by hand and then shut with a verb, so the door ends "closed" without the key
             // having been used.
             l.view.itemDoor->status("opened");
             l.apply(l.view.itemDoor, "use");
             l.view.itemSideClockDoor->status("closed");
             l.view.itemSideClock->status("gone");
         }},
    };
    for (const Snapshot& snap : snapshots) {
        SCOPED_TRACE(snap.name);
        nlohmann::json record;
        // Filled in the order of _allItems and read back by index, which relies on two views
        // listing their objects in the same order.
        std::vector<std::string> statuses;
        std::vector<bool> visible;
        {
            Living2 played;
            snap.play(played);
            record = played.view.getSaveData();
            for (RoomItemBase* i : played.view._allItems) {
                statuses.push_back(i->status());
                visible.push_back(i->visible());
            }
        }
        Living2 l;
        l.s.log.clear();
        l.view.restoreSavedData(record);
        // Accepts any number of saves, including none, but a single "doorOpened" or
        // "paintingRemoved" fails: restoring a state must not look like the player having just
        // caused it.
        for (const std::string& heard : l.s.log)
            EXPECT_EQ(heard, "save") << "a restore sends none of the wall's signals";
        for (std::size_t i = 0; i < l.view._allItems.size(); ++i) {
            RoomItemBase* item = l.view._allItems[i];
            const std::string& f = item->clip()->name();
            EXPECT_EQ(item->status(), statuses[i]) << f;
            EXPECT_EQ(item->visible(), visible[i]) << f;
            // "normal" is expected on frame 1 and every other status on the frame of the label
            // with the same name. A drawer restored as "opened" must therefore stand on the
            // "opened" frame at once, not somewhere on the way there.
            const int frame = item->status() == "normal" ? 1 : item->clip()->frameOfLabel(item->status());
            EXPECT_EQ(item->clip()->currentFrame(), frame) << f;
        }
        // Saves the restored view again and compares the whole record, which also catches saved
        // values that the loop above doesn't look at.
        EXPECT_EQ(l.view.getSaveData(), record) << "the record round-trips";
    }
}

// The door's and the drawers' signals reach the view once per change, also
// after a new game: the view's own wiring is made once, at its building.
TEST(Living2Test, EachChangeOfTheDoorIsToldOnceAlsoAfterANewGame) {
    Living2 l;
    // The second round runs on the view that the first one reset. If the reset connected listeners
    // again, "doorOpened" or a save would turn up more often in this round than in the first.
    for (int game = 0; game < 2; ++game) {
        SCOPED_TRACE(game == 0 ? "first game" : "after a new game");
        // Needed in both rounds, since the reset locks the door again and a locked door only
        // answers "use" with a text.
        ASSERT_TRUE(l.apply(l.view.itemDoor, "item", "roomkey"));
        ASSERT_TRUE(l.apply(l.view.itemDoor, "use"));
        // The signal stands between two saves, so the exact list checks its position as well as
        // its count.
        EXPECT_EQ(l.s.log, (std::vector<std::string>{"write:use_closeddoor", "save", "doorOpened", "save"}));
        ASSERT_TRUE(l.apply(l.view.itemDoor, "use"));
        EXPECT_EQ(l.s.log, (std::vector<std::string>{"write:use_openeddoor", "save", "doorClosed", "save"}));
        l.view.reset();
    }
}
