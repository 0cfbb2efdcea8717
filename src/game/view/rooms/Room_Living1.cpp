/*
 * Builds the entrance wall and ties its balloons, hairpin, clock door and lens together. Item
 * signals arrive at private handlers, which change a neighbouring item where needed and then, for
 * the clock, send a matching signal of the room. The cactus's spines are owned apart from the item
 * list, so their panel and their text signals are wired by hand.
 */
#include "view/rooms/Room_Living1.h"

#include "model/AchievementsData.h"
#include "model/RoomsData.h"
#include "view/rooms/BuildRoom.h"

Room_Living1::Room_Living1(platform::Clip* clip) : BaseRoom(clip, RoomsData::ROOMID_LIVING_1) {
    // The order of both lists is the saved game's.
    itemBalloonBlue = pushItem<Item_BalloonBlue>("itemBalloonBlue");
    itemBalloonRed = pushItem<Item_BalloonRed>("itemBalloonRed");
    itemBalloonYellow = pushItem<Item_BalloonYellow>("itemBalloonYellow");
    itemCactus = pushItem<Item_Cactus>("itemCactus");
    itemCactusPot = pushItem<Item_CactusPot>("itemCactusPot");
    itemClock = pushItem<Item_Clock>("itemClock");
    itemClockDoor = pushItem<Item_ClockDoor>("itemClockDoor");
    itemClockFront = pushItem<Item_ClockFront>("itemClockFront");
    itemHairpin = pushItem<Item_Hairpin>("itemHairpin");
    itemLens = pushItem<Item_Lens>("itemLens");
    itemLightSwitch = pushItem<Item_LightSwitchLiving1>("itemLightSwitch");
    itemMainDoor = pushItem<Item_MainDoor>("itemMainDoor");
    itemMainDoorHandle = pushItem<Item_MainDoorHandle>("itemMainDoorHandle");
    itemMainDoorKeyhole = pushItem<Item_MainDoorKeyhole>("itemMainDoorKeyhole");
    itemMainDoorLatch = pushItem<Item_MainDoorLatch>("itemMainDoorLatch");
    itemMainDoorLockSmith = pushItem<Item_MainDoorLockSmith>("itemMainDoorLockSmith");
    itemMainDoorPeek = pushItem<Item_MainDoorPeek>("itemMainDoorPeek");
    itemSpine = pushItem<Item_Spine>("itemSpine");
    itemSunBeam = pushItem<Item_SunBeamLiving1>("itemSunBeam");
    moverLiving2 = pushMover<MoverLiving1L2>("moverLiving2");
    moverLiving4 = pushMover<MoverLiving1L4>("moverLiving4");
    moverTable = pushMover<MoverLiving1Table>("moverTable");
    addAllListeners();

    itemBalloonYellow->signalOnPopped.add(this, &Room_Living1::onYellowBaloonPopped);
    itemLens->signalOnPushed.add(this, &Room_Living1::onLensPushed);
    itemLens->signalOnTaken.add(this, &Room_Living1::onLensTaken);
    itemClockDoor->signalOnOpened.add(this, &Room_Living1::onClockDoorOpened);
    itemClockDoor->signalOnClosed.add(this, &Room_Living1::onClockDoorClosed);

    // The spines only speak; the view passes their lines on itself.
    itemSpines = own<Item_Spines>("itemSpines");
    // addAllListeners() has already run and the spines are not in its list, so these two
    // connections do the relaying for them.
    itemSpines->signalOnShouldWrite.add(this, &Room_Living1::onSpinesShouldWrite);
    itemSpines->signalOnShouldWriteOld.add(this, &Room_Living1::onSpinesShouldWriteOld);
}

void Room_Living1::setActionsPanel(ActionsPanel* newActionsPanel) {
    BaseRoom::setActionsPanel(newActionsPanel);
    // The constructor has set itemSpines by the time a finished room gets its panel, hence no null
    // check.
    itemSpines->setActionsPanel(newActionsPanel);
}

void Room_Living1::checkAllBalloonsPopped() {
    // Red and blue are tested by status; the yellow one is not, since the call comes from its own
    // pop. With red popped and blue whole, nothing is sent.
    if (itemBalloonRed->status() == ItemBase::STATUS_POPPED && itemBalloonBlue->status() == ItemBase::STATUS_POPPED)
        signalOnShouldUnlockAchievement.dispatch(AchievementsData::achievementPopGoesTheWorld);
}

void Room_Living1::onYellowBaloonPopped() {
    checkAllBalloonsPopped();
    itemHairpin->setStatus(ItemBase::STATUS_FALLEN, false);
    // Played after the status is set, so the clip is left running the fall.
    itemHairpin->clip()->gotoAndPlay("falling");
}

void Room_Living1::onLensPushed() {
    // A push frees the lens only if the clock door is open at that moment. With the door closed
    // its status stays as it was, yet the room's signal still goes out.
    if (itemClockDoor->status() == ItemBase::STATUS_OPENED) itemLens->status(ItemBase::STATUS_PICKABLE);
    signalOnClockLensPushed.dispatch();
}

void Room_Living1::onLensTaken() { signalOnClockLensTaken.dispatch(); }

void Room_Living1::onClockDoorOpened() {
    // The lens hears of the door first, so listeners to the room's signal find it already told;
    // closing keeps the same order.
    itemLens->onClockDoorOpened();
    signalOnClockDoorOpened.dispatch();
}

void Room_Living1::onClockDoorClosed() {
    itemLens->onClockDoorClosed();
    signalOnClockDoorClosed.dispatch();
}

void Room_Living1::onSpinesShouldWrite(const std::string& key) { signalOnShouldWrite.dispatch(key); }

void Room_Living1::onSpinesShouldWriteOld(const std::string& englishText, const std::string& spanishText) {
    signalOnShouldWriteOld.dispatch(englishText, spanishText);
}

template Room_Living1* buildRoom<Room_Living1>(RoomSite&, const std::string&);
