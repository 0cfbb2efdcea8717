/*
 * Drives the room views through the calls the game page makes and listens to the signals they send
 * back. One part follows the safe in the second living room, opened silently by setSafeOpened(),
 * opened on screen by onSafeOpened(), and put back by a reset of the room manager. Another taps
 * doors through their locked, closed and opened states. The last changes the status of room
 * objects directly and reads back the answers the rooms work out from them.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "model/AchievementsData.h"
#include "model/ActionsData.h"
#include "support/RoomsStage.h"
#include "view/rooms/Room_Balcony.h"
#include "view/rooms/Room_Bedroom4.h"
#include "view/rooms/Room_Living2.h"
#include "view/rooms/Room_Living3.h"
#include "view/rooms/Room_Living4.h"
#include "view/rooms/Room_Safe1.h"
#include "view/rooms/Room_Table.h"

using namespace platform;

// What the game page calls on the views and hears from them, as far as the
// views answer it before their own objects are written.
class ViewServicesTest : public ::testing::Test {
protected:
    // Selects the use action, as the panel would report it. The door test calls this before its
    // taps, since those are meant to use the door.
    void use() { s.panel->onActionChanged(ActionsData::ACTION_USE, false); }

    testsupport::RoomsStage s;
    Room_Living2& living2 = *s.rooms.roomLiving2;
};

TEST_F(ViewServicesTest, TheOpenedSeasonsSafeLeavesTheSafeWallBareAndItsArrowGone) {
    std::vector<std::string> heard;
    living2.signalOnShouldSaveGame.add([&] { heard.push_back("save"); });
    living2.signalOnShouldUnlockAchievement.add([&](const std::string& id) { heard.push_back(id); });
    // Two of the pieces are shown first, so the loop below sees them hidden by the call itself and
    // not merely left as they were.
    living2.itemSafeCover2->hidden(false);
    living2.itemSafeSlot4->hidden(false);

    living2.setSafeOpened();
    EXPECT_TRUE(heard.empty()) << "no save and no achievement of its own";
    // Both the hidden flag and the visibility of the clip are checked, since an object could carry
    // the flag and still be drawn.
    for (RoomItemBase* gone : std::initializer_list<RoomItemBase*>{
             living2.itemSafeSlot1, living2.itemSafeSlot3, living2.itemSafeSlot4, living2.itemSafeLock1,
             living2.itemSafeLock2, living2.itemSafeLock3, living2.itemSafeLock4, living2.itemSafeCover1,
             living2.itemSafeCover2, living2.itemSafeCover3, living2.itemSafeCover4, living2.itemSafeSlotsBack,
             living2.itemSafe}) {
        EXPECT_TRUE(gone->hidden()) << gone->clip()->name();
        EXPECT_FALSE(gone->visible()) << gone->clip()->name();
    }
    // The arrow is not a room object in the list above, so its active state and its clip are
    // checked on their own.
    EXPECT_FALSE(living2.moverSafe->isActive());
    EXPECT_FALSE(living2.moverSafe->clip()->visible());

    // With the painting out of the way the room key lies free, and no arrow leads into the safe.
    s.show("living_2");
    // The tap checks need the room on stage and the painting moved aside, because the key lies
    // behind it.
    living2.itemPainting->status("moved");
    EXPECT_TRUE(s.tappable(living2.itemBedroomKey->clip()));
    EXPECT_FALSE(s.tappable(living2.moverSafe->clip()));
}

TEST_F(ViewServicesTest, TheSafeOpeningOnScreenAsksForItsAchievementThenASave) {
    std::vector<std::string> heard;
    living2.signalOnShouldSaveGame.add([&] { heard.push_back("save"); });
    living2.signalOnShouldUnlockAchievement.add([&](const std::string& id) { heard.push_back(id); });
    living2.onSafeOpened();
    // The order counts: the achievement is asked for before the save. The silent path in the test
    // above sends neither signal.
    EXPECT_EQ(heard, (std::vector<std::string>{AchievementsData::achievementCatBurglar, "save"}));
    EXPECT_FALSE(living2.moverSafe->isActive());
}

TEST_F(ViewServicesTest, ANewGameBringsTheSafeWallAndItsArrowBack) {
    // Slot 1 is brought into view before the safe opens, so the reset has to return it to its
    // hidden start, not to the last state it was shown in.
    living2.itemSafeSlot1->hidden(false);
    living2.setSafeOpened();
    s.manager.reset();
    for (RoomItemBase* back : std::initializer_list<RoomItemBase*>{living2.itemSafe, living2.itemSafeSlotsBack,
                                                                   living2.itemSafeLock1, living2.itemSafeLock4})
        EXPECT_TRUE(back->visible()) << back->clip()->name();
    // These pieces belong to the safe wall but start a new game out of sight, so a reset that
    // simply showed everything would fail here.
    for (RoomItemBase* hidden :
         std::initializer_list<RoomItemBase*>{living2.itemSafeSlot1, living2.itemSafeSlot3, living2.itemSafeCover1})
        EXPECT_FALSE(hidden->visible()) << hidden->clip()->name();
    EXPECT_TRUE(living2.moverSafe->isActive());
    EXPECT_TRUE(living2.moverSafe->clip()->visible());
}

TEST_F(ViewServicesTest, DoorsTellTheirViewsWhenTheyOpenAndClose) {
    // One row for each door under test, with the name its view is shown by and the signals it is
    // expected to send.
    struct Door {
        const char* view;
        RoomItemBase* door;
        platform::Signal<>* opened;
        platform::Signal<>* closed;  // none for the bathroom door
    };
    const Door doors[] = {
        {"living_2", living2.itemDoor, &living2.signalOnDoorOpened, &living2.signalOnDoorClosed},
        {"living_4", s.rooms.roomLiving4->itemDoor, &s.rooms.roomLiving4->signalOnDoorOpened,
         &s.rooms.roomLiving4->signalOnDoorClosed},
        {"room_4", s.rooms.roomBedroom4->itemDoor, &s.rooms.roomBedroom4->signalOnDoorOpened, nullptr},
    };
    // The action is chosen once and holds for all the doors in the loop.
    use();
    for (const Door& d : doors) {
        SCOPED_TRACE(d.view);
        std::vector<std::string> heard;
        d.opened->add([&] { heard.push_back("opened"); });
        if (d.closed) d.closed->add([&] { heard.push_back("closed"); });
        s.show(d.view);
        // The assertion says that the tap reached the door; that a locked door ignores it is
        // checked by the empty list.
        ASSERT_TRUE(s.tap(d.door->clip()));
        EXPECT_TRUE(heard.empty()) << "locked: nothing happens";
        // Setting the status unlocks the door without a signal. If it sent one, the living room
        // doors would report closed, opened, closed instead of the two entries expected below.
        d.door->status("closed");
        ASSERT_TRUE(s.tap(d.door->clip()));
        EXPECT_EQ(d.door->status(), "opened");
        ASSERT_TRUE(s.tap(d.door->clip()));
        EXPECT_EQ(d.door->status(), "closed");
        // The bathroom door closes like the others, as its status shows, but has no signal for it,
        // so its list ends at "opened".
        const std::vector<std::string> expected =
            d.closed ? std::vector<std::string>{"opened", "closed"} : std::vector<std::string>{"opened"};
        EXPECT_EQ(heard, expected);
    }
}

TEST_F(ViewServicesTest, TheStrangeKeysAndTheSeasonDoorsAreReadFromTheirObjects) {
    Room_Living3& living3 = *s.rooms.roomLiving3;
    EXPECT_FALSE(living3.checkStrangeKeysTaken());
    // This room answers yes only when the spring key is taken and the lemons have the status
    // "taken"; either one alone is not enough, as the steps below show.
    living3.springKey->taken(true);
    EXPECT_FALSE(living3.checkStrangeKeysTaken()) << "the fall key is still among the lemons";
    living3.lemons->setStatus("taken", false);
    EXPECT_TRUE(living3.checkStrangeKeysTaken());
    living3.springKey->taken(false);
    EXPECT_FALSE(living3.checkStrangeKeysTaken());

    EXPECT_FALSE(s.rooms.roomTable->checkStrangeKeysTaken());
    s.rooms.roomTable->itemSummerKey->taken(true);
    EXPECT_TRUE(s.rooms.roomTable->checkStrangeKeysTaken());

    EXPECT_FALSE(s.rooms.roomBalcony->checkStrangeKeysTaken());
    // Digging counts by its last stage: at "dug2" the answer is still no, and "dug3" turns it to
    // yes.
    s.rooms.roomBalcony->itemPlantPot->setStatus("dug2", false);
    EXPECT_FALSE(s.rooms.roomBalcony->checkStrangeKeysTaken());
    s.rooms.roomBalcony->itemPlantPot->setStatus("dug3", false);
    EXPECT_TRUE(s.rooms.roomBalcony->checkStrangeKeysTaken());

    Room_Safe1& safe = *s.rooms.roomSafe1;
    RoomItemBase* doors[] = {safe.itemWinterDoor, safe.itemSpringDoor, safe.itemSummerDoor, safe.itemFallDoor};
    for (RoomItemBase* door : doors) {
        // Checked before each door is set, so the safe is seen as not opened with none, one, two
        // and three doors closed, and as opened only with the fourth.
        EXPECT_FALSE(safe.isSafeOpened());
        door->setStatus("closed", false);
    }
    EXPECT_TRUE(safe.isSafeOpened());
    // A door still on its way to closed does not count, so a single one in "closing" turns the
    // answer back to no.
    safe.itemSummerDoor->setStatus("closing", false);
    EXPECT_FALSE(safe.isSafeOpened());
}
