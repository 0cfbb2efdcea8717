/*
 * Builds the inside of the washing machine's panel and decides when the machine counts as
 * repaired. Removing the screws sets the panel to closed, and opening it is reported outside. The
 * gears and the pipe can be repaired in either order, since each repair checks the status of the
 * other.
 */
#include "view/rooms/Room_BehindWashingMachine.h"

#include "model/AchievementsData.h"
#include "model/RoomsData.h"
#include "view/rooms/BuildRoom.h"

Room_BehindWashingMachine::Room_BehindWashingMachine(platform::Clip* clip) : BaseRoom(clip, RoomsData::ROOMID_WASHER) {
    // The order of both lists is the saved game's.
    itemScrews = pushItem<Item_WasherScrews>("itemScrews");
    itemCover = pushItem<Item_WasherCover>("itemCover");
    itemGears = pushItem<Item_WasherGears>("itemGears");
    itemPipe = pushItem<Item_WasherPipe>("itemPipe");
    moverKitchen2 = pushMover<MoverWasherKit2>("moverKitchen2");
    addAllListeners();

    itemScrews->signalOnUnscrewed.add(this, &Room_BehindWashingMachine::onUnscrewed);
    itemCover->signalOnPanelOpened.add(this, &Room_BehindWashingMachine::onPanelOpened);
    itemGears->signalOnFixed.add(this, &Room_BehindWashingMachine::onGearsFixed);
    itemPipe->signalOnFixed.add(this, &Room_BehindWashingMachine::onPipeFixed);
}

// Whatever the panel showed, it is unscrewed and shut.
void Room_BehindWashingMachine::onUnscrewed() { itemCover->status(ItemBase::STATUS_CLOSED); }

void Room_BehindWashingMachine::onPanelOpened() { signalOnPanelOpened.dispatch(); }

// With the gears done first, the pipe is not yet fixed and nothing happens; the later pipe repair
// then finds the gears fixed and completes the machine. No counter is kept, as the two statuses
// hold all that is needed.
void Room_BehindWashingMachine::onGearsFixed() {
    if (itemPipe->status() == ItemBase::STATUS_FIXED) machineFixed();
}

void Room_BehindWashingMachine::onPipeFixed() {
    if (itemGears->status() == ItemBase::STATUS_FIXED) machineFixed();
}

// Reached from either repair, so both orders have the same result.
void Room_BehindWashingMachine::machineFixed() {
    signalOnMachineFixed.dispatch();
    signalOnShouldUnlockAchievement.dispatch(AchievementsData::achievementEngineer);
}

template Room_BehindWashingMachine* buildRoom<Room_BehindWashingMachine>(RoomSite&, const std::string&);
