/*
 * Builds the window wall and links its items: the strap drives the blinds, the spring painting
 * moves the spring key, and blinds jammed by the skull jam the strap in turn. Blinds and key
 * events are also sent on as signals of the room. In the other direction, public methods take news
 * of the balcony and hand it to the small balcony view.
 */
#include "view/rooms/Room_Living3.h"

#include "model/AchievementsData.h"
#include "model/RoomsData.h"
#include "view/rooms/BuildRoom.h"

Room_Living3::Room_Living3(platform::Clip* clip) : BaseRoom(clip, RoomsData::ROOMID_LIVING_3) {
    // The order of both lists is the saved game's.
    balconyDoor = pushItem<Item_DoorBalcony>("balconyDoor");
    blindsStrap = pushItem<Item_BlindsStrap>("blindsStrap");
    balconyBlinds = pushItem<Item_BalconyBlinds>("balconyBlinds");
    springKey = pushItem<Item_SpringKey>("springKey");
    lemons = pushItem<Item_Lemons>("lemons");
    tree = pushItem<Item_LemonTree>("tree");
    paintingSummer = pushItem<Item_PaintingSummer>("paintingSummer");
    paintingFall = pushItem<Item_PaintingFall>("paintingFall");
    paintingWinter = pushItem<Item_PaintingWinter>("paintingWinter");
    paintingSpring = pushItem<Item_PaintingSpring>("paintingSpring");
    balconyView = pushItem<Item_BalconyView>("balconyView");
    itemSideTrophy = pushItem<Item_Trophy>("itemSideTrophy");
    itemSideSpeaker = pushItem<Item_Living3Speaker>("itemSideSpeaker");
    sunBeam1 = pushItem<Item_SunBeamLiving3_1>("sunBeam1");
    moverLiving2 = pushMover<MoverLiving3L2>("moverLiving2");
    moverLiving4 = pushMover<MoverLiving3L4>("moverLiving4");
    moverTable = pushMover<MoverLiving3Tab>("moverTable");
    moverBalcony = pushMover<MoverLiving3Balc>("moverBalcony");
    addAllListeners();

    blindsStrap->signalOnCut.add(this, &Room_Living3::onStrapCut);
    paintingSpring->signalOnMoved.add(this, &Room_Living3::onSpringPictureMoved);
    blindsStrap->signalOnOpen.add(this, &Room_Living3::onBlindsOpened);
    blindsStrap->signalOnClose.add(this, &Room_Living3::onBlindsClosed);
    balconyBlinds->signalOnSkullStuck.add(this, &Room_Living3::onSkullStuck);
    springKey->signalOnStrangeKeyPickedUp.add(this, &Room_Living3::onStrangeKeyTaken);
    lemons->signalOnStrangeKeyPickedUp.add(this, &Room_Living3::onStrangeKeyTaken);
    balconyDoor->signalOnBalconyDoorOpened.add(this, &Room_Living3::onBalconyDoorOpened);

    // A copy of the trophy wall's trophy: a tap on it would change the copy alone.
    itemSideTrophy->setTappable(false);
    // The trophy wall's trophy seen from here stays where this wall sees it.
    itemSideTrophy->setAsFixedPosition();
}

// The two keys are recorded differently: the spring key by its taken flag, the fall key by the
// lemons' status. With the spring key taken and the lemons in any other status the result is
// false.
bool Room_Living3::checkStrangeKeysTaken() const {
    return springKey->taken() && lemons->status() == ItemBase::STATUS_TAKEN;
}

void Room_Living3::onBirdPerched() { balconyView->onBirdPerched(); }

void Room_Living3::onVioletTaken() { balconyView->onVioletTaken(); }

void Room_Living3::onPlantPotStatusChanged(const std::string& newStatus) {
    balconyView->onPlantHolderStatusChanged(newStatus);
}

// Cutting the strap jams the blinds; onSkullStuck() is the opposite path, from the blinds to the
// strap.
void Room_Living3::onStrapCut() { balconyBlinds->changeStatus(ItemBase::STATUS_STUCK); }

// The total count is passed, not a step, so a count of 2 asks for position 2 wherever the key was
// before.
void Room_Living3::onSpringPictureMoved(unsigned movedCount) { springKey->moveToPosition(movedCount); }

void Room_Living3::onBlindsOpened() {
    balconyBlinds->status(ItemBase::STATUS_OPENED);
    signalOnBlindsOpen.dispatch();
}

void Room_Living3::onBlindsClosed() {
    balconyBlinds->status(ItemBase::STATUS_CLOSED);
    signalOnBlindsClose.dispatch();
}

void Room_Living3::onSkullStuck() { blindsStrap->status(ItemBase::STATUS_STUCK); }

// Both keys end here and the signal does not say which was taken; checkStrangeKeysTaken() tells
// whether both are gone.
void Room_Living3::onStrangeKeyTaken() { signalOnStrangeKeyPickedUp.dispatch(); }

void Room_Living3::onBalconyDoorOpened() {
    // Sent at each opening the door signals, as the room does not remember earlier ones.
    signalOnShouldUnlockAchievement.dispatch(AchievementsData::achievementInNeedOfFreshAir);
}

template Room_Living3* buildRoom<Room_Living3>(RoomSite&, const std::string&);
