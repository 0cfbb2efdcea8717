/*
 * Checks the bedroom wall with the bathroom door, the snake, the skull and two books. A table
 * covers single actions, and later tests follow the chains: the toilet key turns the locked door
 * into a closed one that can be opened, and the first book identifies the snake and frees the
 * skull at once. Two signals tell the rest of the game that the door was opened and that the snake
 * was talked to. The last tests check reset and restore, including the talked-to flag, which is
 * saved beside the snake's status.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/RoomsData.h"
#include "support/VerbTable.h"
#include "view/items/Bedroom4Replies.h"
#include "view/rooms/Room_Bedroom4.h"

using testsupport::said;
using namespace Bedroom4Replies;

namespace {

using View = testsupport::OneView<Room_Bedroom4>;
using Row = testsupport::VerbRow<Room_Bedroom4>;

// The view's own two signals, as the game page hears them.
void hearRoom(View& v) {
    // A row sees these entries only if it passes this as its setup. That is why the rows for a
    // locked door and for shutting it pass it as well: a missing "doorOpened" means something only
    // when somebody listens.
    v.view.signalOnDoorOpened.add([&v] { v.s.log.push_back("doorOpened"); });
    v.view.signalOnShouldCheckAnimalsTalkedTo.add([&v] { v.s.log.push_back("animals"); });
}
// The flag shows neither in the log nor in a status, so rows that care about it need one of these
// checks.
void talkedTo(View& v) { EXPECT_TRUE(v.view.itemSnake->talkedTo); }
void notTalkedTo(View& v) { EXPECT_FALSE(v.view.itemSnake->talkedTo); }
// The snake and the skull keep their pictures: their statuses are only recorded.
void identifiedUnseen(View& v) {
    EXPECT_EQ(v.view.itemSkull->status(), "pickable");
    // Frame 1 is where both clips rest at first, so staying there shows that the new status did
    // not move the picture.
    EXPECT_EQ(v.view.itemSkull->clip()->currentFrame(), 1);
    EXPECT_EQ(v.view.itemSnake->clip()->currentFrame(), 1);
}
// The snake's answers can change the skull, so the knife row checks that this item leaves it
// alone.
void skullUntouched(View& v) { EXPECT_EQ(v.view.itemSkull->status(), "normal"); }

// The door's rows follow its three statuses: the key leads from "locked" to "closed" and not
// straight to "opened", and from there each use switches between the two. The signal comes between
// the two saves of an opening. The first book is used on the snake, but its row also checks the
// skull, which becomes "pickable" in the same action.
std::vector<Row> rows() {
    std::vector<Row> r = {
        {"itemDoor", "look", "", "", {"write:look_lockeddoor"}, "locked"},
        {"itemDoor", "look", "", "closed", {"write:look_door"}, "closed"},
        {"itemDoor", "look", "", "opened", {"write:look_door"}, "opened"},
        {"itemDoor", "use", "", "", {"write:use_lockeddoor"}, "locked", false, hearRoom},
        {"itemDoor",
         "use",
         "",
         "closed",
         {"write:use_closeddoor", "save", "doorOpened", "save"},
         "opened",
         false,
         hearRoom},
        // Shut again, nothing is told: the copy in room_3 stays open.
        {"itemDoor", "use", "", "opened", {"write:use_openeddoor", "save", "save"}, "closed", false, hearRoom},
        {"itemDoor",
         "item",
         "toiletkey",
         "",
         {"write:use_key_with_door", "used:toiletkey", "save", "save"},
         "closed",
         false,
         hearRoom},
        {"itemDoor", "item", "knife", "", {"write:cant_do*"}, "locked"},
        {"itemDoor", "take", "", "", {"write:cant_take*"}, "locked"},
        {"itemDoor", "talk", "", "", {"write:cant_talk*"}, "locked"},
        {"itemMiscBooks", "look", "", "", {said(BOOKS_LOOK)}, "normal"},
        {"itemMiscBooks", "take", "", "", {"write:cant_take*"}, "normal"},
        {"itemMiscBooks", "use", "", "", {"write:cant_use*"}, "normal"},
        {"itemSkull", "look", "", "", {said(SKULL_LOOK)}, "normal"},
        {"itemSkull", "look", "", "pickable", {said(SKULL_LOOK_PICKABLE)}, "pickable"},
        {"itemSkull", "take", "", "", {said(SKULL_TAKE)}, "normal"},
        {"itemSkull", "take", "", "pickable", {said(SKULL_TAKE_PICKABLE), "pickup:skull", "save"}, "pickable", true},
        {"itemSkull", "use", "", "", {"write:cant_use*"}, "normal"},
        {"itemSkull", "talk", "", "", {"write:cant_talk*"}, "normal"},
        {"itemSnake", "look", "", "", {said(SNAKE_LOOK)}, "normal"},
        {"itemSnake", "look", "", "identified", {said(SNAKE_LOOK_IDENTIFIED)}, "identified"},
        {"itemSnake", "take", "", "", {said(SNAKE_REFUSE)}, "normal"},
        {"itemSnake",
         "take",
         "",
         "identified",
         {said(SNAKE_TAKE_IDENTIFIED), "pickup:snake", "save"},
         "identified",
         true},
        {"itemSnake", "use", "", "", {said(SNAKE_REFUSE)}, "normal"},
        {"itemSnake", "use", "", "identified", {said(SNAKE_USE_IDENTIFIED)}, "identified"},
        {"itemSnake", "talk", "", "", {said(SNAKE_TALK), "animals", "save"}, "normal", false, hearRoom, talkedTo},
        {"itemSnake",
         "talk",
         "",
         "identified",
         {said(SNAKE_TALK_IDENTIFIED), "animals", "save"},
         "identified",
         false,
         hearRoom,
         talkedTo},
        {"itemSnake",
         "item",
         "book1",
         "",
         {said(SNAKE_BOOK1), "save", "used:book1", "save", "save"},
         "identified",
         false,
         nullptr,
         identifiedUnseen},
        {"itemSnake", "item", "knife", "", {said(SNAKE_KNIFE)}, "normal", false, nullptr, skullUntouched},
        {"itemSnake", "item", "book2", "", {"write:cant_do*"}, "normal", false, nullptr, notTalkedTo},
        {"itemBook2", "look", "", "", {said(BOOK2_LOOK)}, "normal"},
        {"itemBook2", "take", "", "", {said(BOOK2_TAKE), "pickup:book2", "save"}, "normal", true},
        {"itemBook2", "use", "", "", {"write:cant_use*"}, "normal"},
    };
    // Every other key is the wrong one.
    for (const char* key : {"roomkey", "balconykey", "clockkey", "closetkey", "fallkey", "kitchenkey", "smallsafekey",
                            "springkey", "summerkey", "winterkey"})
        r.push_back({"itemDoor", "item", key, "", {"write:wrong_key"}, "locked"});
    // The loop has added ten rows. The toilet key is left out of it because its own row above
    // expects the door to unlock.
    return r;
}

}  // namespace

TEST(Bedroom4Test, EveryObjectAnswersEveryVerbInEveryState) { testsupport::runVerbTable(rows()); }

TEST(Bedroom4Test, TheFirstBookShowsTheSnakeHarmlessAndFreesTheSkullInEitherOrder) {
    // Each order gets its own view, because the first pass ends with both things taken.
    for (const char* first : {"itemSkull", "itemSnake"}) {
        SCOPED_TRACE(std::string(first) + " first");
        View v;
        Room_Bedroom4& r = v.view;
        // Before the book, both refuse to be taken. The action itself still succeeds, so the taken
        // flag has to be checked separately. The casts give the braced list one element type.
        for (RoomItemBase* refuses :
             {static_cast<RoomItemBase*>(r.itemSkull), static_cast<RoomItemBase*>(r.itemSnake)}) {
            ASSERT_TRUE(v.apply(refuses, "take"));
            EXPECT_FALSE(refuses->taken());
        }
        // One use of the book is enough for both things; the skull gets no action of its own
        // before it is taken.
        ASSERT_TRUE(v.apply(r.itemSnake, "item", "book1"));
        // Picks the other name of the pair, so "itemSkull" first gives "itemSnake" second and the
        // other way round.
        const std::string second = std::string(first) == "itemSkull" ? "itemSnake" : "itemSkull";
        ASSERT_TRUE(v.apply(first, "take"));
        ASSERT_TRUE(v.apply(second, "take"));
        EXPECT_TRUE(r.itemSkull->taken());
        EXPECT_TRUE(r.itemSnake->taken());
        EXPECT_FALSE(v.s.tappable(r.itemSkull->clip()));
        EXPECT_FALSE(v.s.tappable(r.itemSnake->clip()));
    }
}

TEST(Bedroom4Test, TalkingToTheSnakeCountsEveryTimeAndStaysCountedOnceItIsTaken) {
    View v;
    Room_Bedroom4& r = v.view;
    int checks = 0;
    std::vector<bool> talkedAtCheck;
    // Reads the flag at the moment the signal arrives. Setting it after the signal would give
    // false for the first talk; the second could not show this, since the flag is already true by
    // then.
    r.signalOnShouldCheckAnimalsTalkedTo.add([&] {
        ++checks;
        talkedAtCheck.push_back(r.itemSnake->talkedTo);
    });
    ASSERT_TRUE(v.apply(r.itemSnake, "talk"));
    // Identifying the snake in between makes the second talk go through its other status, with a
    // different reply but the same signal.
    ASSERT_TRUE(v.apply(r.itemSnake, "item", "book1"));
    ASSERT_TRUE(v.apply(r.itemSnake, "talk"));
    ASSERT_TRUE(v.apply(r.itemSnake, "take"));
    // Two talks make two checks. The book and the take must not raise the signal.
    EXPECT_EQ(checks, 2);
    EXPECT_EQ(talkedAtCheck, (std::vector<bool>{true, true})) << "set before the check reads it";
    EXPECT_TRUE(r.itemSnake->talkedTo) << "taken, it still counts";
}

TEST(Bedroom4Test, TheToiletKeyUnlocksTheBathroomAndOnlyOpeningsAreTold) {
    View v;
    Room_Bedroom4& r = v.view;
    int opened = 0;
    r.signalOnDoorOpened.add([&] { ++opened; });
    // A locked and a closed door both cover the arrow; it comes free only at "opened".
    EXPECT_FALSE(v.s.tappable(r.moverBathroom1->clip())) << "the locked door covers its arrow";
    ASSERT_TRUE(v.apply(r.itemDoor, "use"));
    EXPECT_EQ(r.itemDoor->status(), "locked");
    ASSERT_TRUE(v.apply(r.itemDoor, "item", "toiletkey"));
    EXPECT_EQ(r.itemDoor->clip()->currentLabel(), "closed");
    EXPECT_FALSE(v.s.tappable(r.moverBathroom1->clip()));
    // Starting from "closed", four uses open, shut, open and shut the door. That makes two
    // openings, so a signal sent on shutting too would give 4.
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(v.apply(r.itemDoor, "use"));
    EXPECT_EQ(opened, 2);
    // The fifth use leaves the door open, which the tap on the arrow needs.
    ASSERT_TRUE(v.apply(r.itemDoor, "use"));
    EXPECT_EQ(r.itemDoor->clip()->currentLabel(), "opened");
    // Clears the entries of the door use, because the tap is compared with the whole log.
    v.s.log.clear();
    ASSERT_TRUE(v.s.tap(r.moverBathroom1->clip()));
    EXPECT_EQ(v.s.log, (std::vector<std::string>{"swap:" + RoomsData::ROOMID_TOILET_1 + ":3"}));
}

TEST(Bedroom4Test, ANewGameLocksTheDoorAndMakesTheSnakeAStrangerAgain) {
    View v;
    Room_Bedroom4& r = v.view;
    // The key has to come before the use, and the book before the skull, or these steps would
    // leave nothing for the reset to undo.
    v.apply(r.itemDoor, "item", "toiletkey");
    v.apply(r.itemDoor, "use");
    v.apply(r.itemSnake, "talk");
    v.apply(r.itemSnake, "item", "book1");
    v.apply(r.itemSkull, "take");
    v.apply(r.itemBook2, "take");
    r.reset();
    // Five labels in the order of the room's items: door, books, skull, snake, second book.
    testsupport::expectOnTheirLabels(r, {"locked", "normal", "normal", "normal", "normal"});
    EXPECT_FALSE(r.itemSnake->talkedTo);
    // The skull and the second book were taken, so this shows that they are back on the wall.
    for (RoomItemBase* item : r._allItems) EXPECT_TRUE(item->visible()) << item->clip()->name();
    // A refusal here proves that the skull's status went back too. The label alone could not,
    // since identifying the snake leaves the skull's picture unchanged.
    ASSERT_TRUE(v.apply(r.itemSkull, "take"));
    EXPECT_EQ(v.s.log, (std::vector<std::string>{said(SKULL_TAKE)}));
}

// A live identification only records the two statuses; a restore shows their labels.
TEST(Bedroom4Test, ASavedWallComesBackStraightToEveryLabel) {
    struct Snapshot {
        const char* name;
        void (*play)(View&);
    };
    // The first record has the talked-to flag set and the snake still there; the second leaves the
    // flag unset and has things taken. Together they cover both values of the flag.
    const Snapshot snapshots[] = {
        {"snake identified and talked to, door unlocked",
         [](View& v) {
             v.apply(v.view.itemSnake, "talk");
             v.apply(v.view.itemSnake, "item", "book1");
             v.apply(v.view.itemDoor, "item", "toiletkey");
         }},
        {"skull and book taken, door open",
         [](View& v) {
             v.apply(v.view.itemSnake, "item", "book1");
             v.apply(v.view.itemSkull, "take");
             v.apply(v.view.itemBook2, "take");
             v.apply(v.view.itemDoor, "item", "toiletkey");
             v.apply(v.view.itemDoor, "use");
         }},
    };
    for (const Snapshot& snap : snapshots) {
        SCOPED_TRACE(snap.name);
        nlohmann::json record;
        std::vector<std::string> statuses;
        {
            View played;
            snap.play(played);
            record = played.view.getSaveData();
            statuses = testsupport::statusesOf(played.view);
        }
        EXPECT_EQ(record["id"], RoomsData::ROOMID_BEDROOM_4);
        // Items are stored under their position, counted from 0 and written as text, so "3" is the
        // snake. Changing the order of the items would change what existing keys refer to.
        EXPECT_TRUE(record["items"]["3"]["talkedTo"].is_boolean());
        for (const char* other : {"0", "1", "2", "4"}) EXPECT_FALSE(record["items"][other].contains("talkedTo"));
        View v;
        int opened = 0;
        // Attached before the restore so that it could hear one. The second record brings the door
        // back as "opened", and even that must not count as an opening.
        v.view.signalOnDoorOpened.add([&] { ++opened; });
        v.view.restoreSavedData(record);
        EXPECT_EQ(opened, 0);
        // The statuses come from the played view, but the labels are read from the restored one.
        // The played skull would fail this check, being "pickable" while still on its first
        // picture.
        testsupport::expectOnTheirLabels(v.view, statuses);
        EXPECT_EQ(v.view.getSaveData(), record);
    }
}

TEST(Bedroom4Test, EveryStatusARestoreCanGoToIsDeclaredAndDrawn) {
    // Every status the table gives these three items is listed, so that a record holding it can be
    // restored to a picture that exists.
    const std::vector<std::pair<const char*, std::vector<const char*>>> statuses = {
        {"itemDoor", {"locked", "closed", "opened"}},
        {"itemSkull", {"normal", "pickable"}},
        {"itemSnake", {"normal", "identified"}},
    };
    testsupport::expectEveryStatusRestoresToItsLabel<Room_Bedroom4>(statuses);
    testsupport::expectLabelsDeclaredAndDrawn<Room_Bedroom4>(statuses);
    // The skull holds on each of its two frames.
    View v;
    // One frame for each of the skull's two statuses.
    EXPECT_EQ(v.view.itemSkull->clip()->totalFrames(), 2);
}
