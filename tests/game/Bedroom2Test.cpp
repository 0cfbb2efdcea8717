/*
 * Drives the trunk wall of the second bedroom through its real view and checks the log of replies,
 * saves, pickups and signals together with item status, drawn label and tappability. A table
 * covers single actions, each from a stated start, while the later tests chain actions whose order
 * matters: freeze, shatter, open, look. The padlock gates the trunk and the cable gates the
 * adaptor, so several checks look at an item other than the one acted on. The last tests compare a
 * fresh view with a reset one and a played view with one restored from its save record.
 */
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "model/RoomsData.h"
#include "support/VerbTable.h"
#include "view/items/Bedroom2Replies.h"
#include "view/rooms/Room_Bedroom2.h"

using namespace platform;
namespace R = Bedroom2Replies;

using testsupport::said;

namespace {

// Shared by the table and the tap test, so both expect the same move when the opened trunk is
// looked into.
const std::string TO_SAFE2 = "swap:safe2:3";

// The trunk wall on screen, with its own three signals in the log.
struct Bedroom2 : testsupport::OneView<Room_Bedroom2> {
    Bedroom2() {
        handleUnreached = true;
        // These strings are what the rows and the tap test compare with, so a renamed entry has to
        // change in both places.
        hear(view.signalOnPadlockFrozen, "padlockFrozen");
        hear(view.signalOnPadlockShattered, "padlockShattered");
        hear(view.signalOnChestOpened, "chestOpened");
    }
};

// Puts cable and adaptor in the state one use of the cable leaves them in: label shown, adaptor in
// sight. Both are set because a status given directly to the cable is not a use. The adaptor's own
// status stays "normal", so its rows can leave the start status empty.
void unplugged(Room_Bedroom2& v) {
    v.itemLampCable->status("shown");
    v.itemLampAdaptor->hidden(false);
}

using Row = testsupport::VerbRowOn<Bedroom2>;
using testsupport::AlsoAfter;
using testsupport::SetFirst;

// Each of these eleven names gives two rows in the loop below, 22 in all. The toilet key is among
// them because this padlock refuses it like the others.
const char* const KEYS[] = {"roomkey",      "balconykey", "clockkey",  "closetkey", "fallkey",  "kitchenkey",
                            "smallsafekey", "springkey",  "summerkey", "toiletkey", "winterkey"};

// A row reads: item, verb, thing applied, start status, expected log in order, status afterwards.
// After that may come whether the item ends up taken, a setup and a check of other items. An empty
// start status means the one a new view has, such as "locked" for the trunk. The order inside the
// log counts: using the closed trunk must give a save, the reply, chestOpened and a second save,
// while freezing the padlock gives the reply first, then one save, then padlockFrozen.
std::vector<Row> rows() {
    std::vector<Row> t = {
        // The padlock: frozen by the extinguisher, shattered by the mallet.
        {"itemPadlock", "look", "", "", {said(R::PADLOCK_LOOK)}, "normal"},
        {"itemPadlock", "look", "", "frozen", {said(R::PADLOCK_LOOK_FROZEN)}, "frozen"},
        {"itemPadlock", "look", "", "shattered", {}, "shattered"},
        {"itemPadlock", "use", "", "", {said(R::PADLOCK_USE)}, "normal"},
        {"itemPadlock", "use", "", "frozen", {said(R::PADLOCK_USE_FROZEN)}, "frozen"},
        {"itemPadlock", "use", "", "shattered", {"write:cant_do*"}, "shattered"},
        {"itemPadlock", "talk", "", "frozen", {said(R::PADLOCK_TALK_FROZEN)}, "frozen"},
        {"itemPadlock", "talk", "", "", {"write:cant_talk*"}, "normal"},
        {"itemPadlock", "talk", "", "shattered", {"write:cant_talk*"}, "shattered"},
        {"itemPadlock", "take", "", "", {"write:cant_take*"}, "normal"},
        {"itemPadlock",
         "item",
         "extinguisher",
         "",
         {said(R::PADLOCK_FREEZE), "save", "padlockFrozen"},
         "frozen",
         false,
         nullptr,
         AlsoAfter{{"itemChest", "locked"}}},
        {"itemPadlock", "item", "mallet", "", {said(R::PADLOCK_MALLET_FAILS)}, "normal"},
        {"itemPadlock", "item", "knife", "", {"write:cant_do*"}, "normal"},
        {"itemPadlock",
         "item",
         "mallet",
         "frozen",
         {said(R::PADLOCK_SHATTER), "save", "save", "padlockShattered"},
         "shattered",
         false,
         nullptr,
         AlsoAfter{{"itemChest", "closed"}}},
        {"itemPadlock", "item", "extinguisher", "frozen", {"write:cant_do*"}, "frozen"},
        {"itemPadlock", "item", "knife", "frozen", {"write:cant_do*"}, "frozen"},
        {"itemPadlock", "item", "mallet", "shattered", {"write:cant_do*"}, "shattered"},
        {"itemPadlock", "item", "extinguisher", "shattered", {"write:cant_do*"}, "shattered"},
        {"itemPadlock", "item", "closetkey", "shattered", {"write:cant_do*"}, "shattered"},
        // What is left of it hangs on the trunk, lid up or down.
        {"itemPadlock", "look", "", "shattered", {}, "shattered", false, SetFirst{{{"itemChest", "opened"}}}},
        {"itemPadlock",
         "talk",
         "",
         "shattered",
         {"write:cant_talk*"},
         "shattered",
         false,
         SetFirst{{{"itemChest", "opened"}}}},
        // The trunk: looking into it once open goes down to the safe, every time.
        {"itemChest", "look", "", "", {said(R::CHEST_LOOK_LOCKED)}, "locked"},
        {"itemChest", "look", "", "closed", {said(R::CHEST_LOOK)}, "closed"},
        {"itemChest", "look", "", "opened", {"old:", TO_SAFE2}, "opened"},
        {"itemChest", "use", "", "", {said(R::CHEST_LOCKED)}, "locked"},
        {"itemChest", "use", "", "closed", {"save", said(R::CHEST_OPEN), "chestOpened", "save"}, "opened"},
        {"itemChest", "use", "", "opened", {said(R::CHEST_NO_NEED_TO_CLOSE)}, "opened"},
        {"itemChest", "take", "", "closed", {"write:cant_take*"}, "closed"},
        {"itemChest", "talk", "", "opened", {"write:cant_talk*"}, "opened"},
        {"itemChest", "item", "mallet", "", {"write:cant_do*"}, "locked"},
        {"itemChest", "item", "roomkey", "", {"write:cant_do*"}, "locked"},
        // The lamp's cable and its adaptor.
        {"itemLampCable", "look", "", "", {"write:look_cablehidden"}, "hidden"},
        {"itemLampCable", "look", "", "shown", {"write:look_cableshown"}, "shown"},
        {"itemLampCable", "look", "", "noadaptor", {"write:look_cableshown"}, "noadaptor"},
        {"itemLampCable", "use", "", "", {"write:use_cablehidden", "save"}, "shown"},
        {"itemLampCable", "use", "", "shown", {"write:use_cableshown", "save"}, "hidden", false, unplugged},
        {"itemLampCable", "use", "", "noadaptor", {said(R::CABLE_NO_ADAPTOR)}, "noadaptor"},
        {"itemLampCable", "item", "adaptor", "noadaptor", {said(R::CABLE_KEEP_ADAPTOR)}, "noadaptor"},
        {"itemLampCable", "item", "knife", "", {"write:cant_do*"}, "hidden"},
        {"itemLampCable", "take", "", "", {"write:cant_take*"}, "hidden"},
        {"itemLampAdaptor", "look", "", "", {"write:look_adaptor"}, "normal", false, unplugged},
        {"itemLampAdaptor",
         "take",
         "",
         "",
         {"write:take_adaptor", "pickup:adaptor", "save", "save"},
         "normal",
         true,
         unplugged,
         AlsoAfter{{"itemLampCable", "noadaptor"}}},
        {"itemLampAdaptor", "use", "", "", {"write:cant_use*"}, "normal", false, unplugged},
        // The drawer holds nothing.
        {"itemDrawer", "look", "", "", {said(R::DRAWER_LOOK)}, "closed"},
        {"itemDrawer", "use", "", "", {said(R::DRAWER_OPEN), "save", "save"}, "opened"},
        {"itemDrawer", "use", "", "opened", {said(R::DRAWER_CLOSE), "save", "save"}, "closed"},
        {"itemDrawer", "take", "", "", {"write:cant_take*"}, "closed"},
        {"itemBedsideLamp", "look", "", "", {said(R::LAMP_LOOK)}, "normal"},
        {"itemBedsideLamp", "use", "", "", {"write:cant_use*"}, "normal"},
        {"itemBedsideTable", "look", "", "", {said(R::BEDSIDE_TABLE_LOOK)}, "normal"},
        {"itemBedsideTable", "talk", "", "", {"write:cant_talk*"}, "normal"},
    };
    // While intact, every key is the wrong one; once frozen, only the mallet counts.
    for (const char* key : KEYS) {
        // The status stays "normal" here, so trying a key neither opens the padlock nor changes it
        // for the next try.
        t.push_back({"itemPadlock", "item", key, "", {"write:wrong_key"}, "normal"});
        // The same key gets a different answer once the padlock is frozen. The shattered case is
        // sampled by a single closetkey row in the table above.
        t.push_back({"itemPadlock", "item", key, "frozen", {"write:cant_do*"}, "frozen"});
    }
    return t;
}

}  // namespace

// Rows do not build on one another: the mallet row with an empty start expects "normal" even
// though rows before it end on "shattered".
TEST(Bedroom2Test, EveryObjectAnswersEveryVerbInEveryState) { testsupport::runVerbTable(rows()); }

// The trunk from its padlock to the safe inside, by taps, with what the game page hears.
TEST(Bedroom2Test, TheFrozenPadlockShattersAndTheOpenTrunkLeadsDownToTheSafe) {
    Bedroom2 b;
    // The mallet comes first on purpose. It must leave the padlock as it was, so that the later
    // shattering can be credited to the freezing in between.
    ASSERT_TRUE(b.apply(b.view.itemPadlock, "item", "mallet"));
    EXPECT_EQ(b.view.itemPadlock->status(), "normal") << "too tough while not frozen";
    ASSERT_TRUE(b.apply(b.view.itemPadlock, "item", "extinguisher"));
    // The label is what the clip draws, the status is what the item records. Reading the label
    // here shows that the picture followed the change.
    EXPECT_EQ(b.view.itemPadlock->clip()->currentLabel(), "frozen");
    EXPECT_EQ(b.view.itemChest->status(), "locked");
    // A frozen padlock still holds, so this use must not open the trunk. Without the check, a
    // trunk that unlocked at freezing would go unnoticed until later.
    ASSERT_TRUE(b.apply(b.view.itemChest, "use"));
    EXPECT_EQ(b.view.itemChest->status(), "locked");

    ASSERT_TRUE(b.apply(b.view.itemPadlock, "item", "mallet"));
    // The room shows the debris and unlocks the trunk before it tells the game page.
    EXPECT_EQ(b.s.log.back(), "padlockShattered");
    // The debris starts out hidden and has no action of its own that shows it; the mallet blow on
    // the padlock has to do it.
    EXPECT_FALSE(b.view.itemPadlockDebris->hidden());
    EXPECT_TRUE(b.view.itemPadlockDebris->visible());
    // "closed" means unlocked but shut. The blow moves the trunk from "locked" to this step, and
    // the use further down takes it on to "opened".
    EXPECT_EQ(b.view.itemChest->clip()->currentLabel(), "closed");
    EXPECT_TRUE(b.s.tappable(b.view.itemPadlock->clip())) << "what is left of it hangs on the hasp";
    EXPECT_FALSE(b.s.tappable(b.view.itemPadlockDebris->clip())) << "the debris takes no taps";

    ASSERT_TRUE(b.apply(b.view.itemChest, "use"));
    EXPECT_EQ(b.view.itemChest->clip()->currentLabel(), "opened");
    // Three looks guard against a move that works only the first time. Comparing the whole log is
    // possible because it holds just the latest action's entries; if they piled up, the second
    // look would find four instead of two.
    for (int look = 0; look < 3; ++look) {
        ASSERT_TRUE(b.apply(b.view.itemChest, "look"));
        EXPECT_EQ(b.s.log, (std::vector<std::string>{"old:", TO_SAFE2})) << "look " << look;
    }
    // Using the open trunk again must not toggle it, unlike the drawer, which goes back to
    // "closed" on a second use.
    ASSERT_TRUE(b.apply(b.view.itemChest, "use"));
    EXPECT_EQ(b.view.itemChest->status(), "opened") << "it never closes again";
}

TEST(Bedroom2Test, TheCableShowsAndHidesTheAdaptorUntilItIsTaken) {
    Bedroom2 b;
    // The adaptor is present in the view from the start but hidden, so it must not catch taps
    // before the cable is pulled out.
    EXPECT_FALSE(b.s.tappable(b.view.itemLampAdaptor->clip())) << "out of sight while plugged in";
    // Each round uses the cable twice, shown then hidden, so after three rounds and six uses it is
    // hidden again. The repeats show that hiding the adaptor does not stop it from coming back.
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(b.apply(b.view.itemLampCable, "use"));
        EXPECT_EQ(b.view.itemLampCable->clip()->currentLabel(), "shown");
        EXPECT_TRUE(b.s.tappable(b.view.itemLampAdaptor->clip()));
        ASSERT_TRUE(b.apply(b.view.itemLampCable, "use"));
        EXPECT_EQ(b.view.itemLampCable->clip()->currentLabel(), "hidden");
        // The hidden flag and the tappable state are checked separately, since an item that is out
        // of sight but still took taps would give the adaptor away.
        EXPECT_TRUE(b.view.itemLampAdaptor->hidden());
        EXPECT_FALSE(b.s.tappable(b.view.itemLampAdaptor->clip()));
    }
    // The seventh use brings the adaptor back into sight, which the take on the next line needs.
    ASSERT_TRUE(b.apply(b.view.itemLampCable, "use"));
    ASSERT_TRUE(b.apply(b.view.itemLampAdaptor, "take"));
    EXPECT_TRUE(b.view.itemLampAdaptor->taken());
    // Taken is kept apart from hidden: the cable had just uncovered the adaptor, and it is being
    // taken that removes it from view.
    EXPECT_FALSE(b.view.itemLampAdaptor->visible());
    // Taking the adaptor also moves the cable to a third status, which ends the toggling between
    // "shown" and "hidden".
    EXPECT_EQ(b.view.itemLampCable->clip()->currentLabel(), "noadaptor");
    // Unplugged for good: no use plugs it in again, and the adaptor stays in the bag.
    ASSERT_TRUE(b.apply(b.view.itemLampCable, "use"));
    // Offering the adaptor back must leave the cable as it is; otherwise the adaptor would be both
    // in the bag and on the wall.
    ASSERT_TRUE(b.apply(b.view.itemLampCable, "item", "adaptor"));
    EXPECT_EQ(b.view.itemLampCable->status(), "noadaptor");
    EXPECT_FALSE(b.view.itemLampAdaptor->visible());
    // With the adaptor gone, the cable still gives the text it has when shown, so the two statuses
    // differ in what a use does and not in how they are described.
    ASSERT_TRUE(b.apply(b.view.itemLampCable, "look"));
    EXPECT_EQ(b.s.log, (std::vector<std::string>{"write:look_cableshown"}));
}

TEST(Bedroom2Test, ANewViewAndANewGameStartTheSame) {
    Bedroom2 b;
    // Holds just the items that do not start on "normal". The lookup below falls back to "normal"
    // for any name missing here, so a new item with another start status needs an entry.
    const std::map<std::string, std::string> start = {
        {"itemDrawer", "closed"}, {"itemLampCable", "hidden"}, {"itemChest", "locked"}};
    // One check runs on the new view and again after the reset, so both are held to the same
    // expectations. The trace text tells which of the two runs failed.
    auto expectStart = [&](const std::string& when) {
        SCOPED_TRACE(when);
        // The adaptor and the debris are the two items that start out of sight. The argument is
        // the name of the item's clip.
        const auto hidden = [](const std::string& f) { return f == "itemLampAdaptor" || f == "itemPadlockDebris"; };
        testsupport::expectAtStart(
            b.view, [&](const std::string& f) { return start.count(f) ? start.at(f) : "normal"; }, hidden);
        for (RoomItemBase* item : b.view._allItems)
            EXPECT_EQ(item->visible(), !hidden(item->clip()->name())) << item->clip()->name();
    };
    expectStart("built");
    // The order matters, and these results are not asserted. The mallet needs a frozen padlock,
    // the trunk needs a shattered one, and the adaptor has to be uncovered before it can be taken.
    b.apply(b.view.itemPadlock, "item", "extinguisher");
    b.apply(b.view.itemPadlock, "item", "mallet");
    b.apply(b.view.itemChest, "use");
    b.apply(b.view.itemDrawer, "use");
    b.apply(b.view.itemLampCable, "use");
    b.apply(b.view.itemLampAdaptor, "take");
    // The bed takes no taps in this room, so its status is set directly.
    b.view.itemSideBed->status("up");
    // The reset has several kinds of state to undo: changed statuses, the debris brought into
    // sight and the adaptor marked as taken.
    b.view.reset();
    expectStart("after a new game");
}

TEST(Bedroom2Test, ASavedWallComesBackStraightToEveryLabel) {
    using Snapshot = testsupport::Snapshot<Bedroom2>;
    // The two records are chosen to differ in more than labels. In the first the adaptor lies in
    // view, in the second it is taken, yet its status is "normal" in both.
    const Snapshot snapshots[] = {
        {"padlock frozen, lamp unplugged, drawer open",
         [](Bedroom2& b) {
             b.apply(b.view.itemPadlock, "item", "extinguisher");
             b.apply(b.view.itemLampCable, "use");
             b.apply(b.view.itemDrawer, "use");
         }},
        {"trunk open, adaptor taken, the bed's sheet up",
         [](Bedroom2& b) {
             b.apply(b.view.itemPadlock, "item", "extinguisher");
             b.apply(b.view.itemPadlock, "item", "mallet");
             b.apply(b.view.itemChest, "use");
             b.apply(b.view.itemLampCable, "use");
             b.apply(b.view.itemLampAdaptor, "take");
             b.view.itemSideBed->status("up");
         }},
    };
    for (const Snapshot& snap : snapshots) {
        SCOPED_TRACE(snap.name);
        nlohmann::json record;
        std::vector<std::string> statuses;
        std::vector<bool> visible;
        {
            // The played view lives only inside this block. What leaves it is the record and the
            // expected values, so the restored view cannot lean on the played one.
            Bedroom2 played;
            snap.play(played);
            record = played.view.getSaveData();
            statuses = testsupport::statusesOf(played.view);
            visible = testsupport::visibilityOf(played.view);
        }
        Bedroom2 b;
        b.view.restoreSavedData(record);
        testsupport::expectOnTheirLabels(b.view, statuses, testsupport::nonePlay);
        // Labels alone would miss an item that came back in or out of sight wrongly, the adaptor
        // above all, because its status does not tell whether it is hidden, shown or taken.
        EXPECT_EQ(testsupport::visibilityOf(b.view), visible);
        // Saving straight after a restore must give the same record; a field that was saved but
        // not read back would differ here.
        EXPECT_EQ(b.view.getSaveData(), record) << "the record round-trips";
    }
}

TEST(Bedroom2Test, TheBedCopyTakesNoTapsAndTheArrowsAreFree) {
    Bedroom2 b;
    // Both positions of the sheet are tried, because either picture could cover a different part
    // of the wall.
    for (const char* sheet : {"normal", "up"}) {
        b.view.itemSideBed->status(sheet);
        EXPECT_TRUE(b.view.itemSideBed->visible());
        EXPECT_FALSE(b.s.tappable(b.view.itemSideBed->clip())) << sheet;
    }
    for (BaseRoomMover* mover : b.view._allMovers) EXPECT_TRUE(b.s.tappable(mover->clip())) << mover->clip()->name();
    // The six items a player can reach at the start. The adaptor and the debris are left out
    // because they begin out of sight, and the bed because it must not react.
    for (RoomItemBase* item :
         std::initializer_list<RoomItemBase*>{b.view.itemPadlock, b.view.itemChest, b.view.itemDrawer,
                                              b.view.itemBedsideLamp, b.view.itemBedsideTable, b.view.itemLampCable})
        EXPECT_TRUE(b.s.tappable(item->clip())) << item->clip()->name();
}
