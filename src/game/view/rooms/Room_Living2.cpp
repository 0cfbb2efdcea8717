#include "view/rooms/Room_Living2.h"

#include <initializer_list>

#include "model/AchievementsData.h"
#include "model/RoomsData.h"
#include "view/rooms/BuildRoom.h"

Room_Living2::Room_Living2(platform::Clip* clip) : BaseRoom(clip, RoomsData::ROOMID_LIVING_2) {
    // The order of both lists is the saved game's.
    itemDoor = pushItem<Item_DoorLiving2Bed1>("itemDoor");
    itemMirrorCorner = pushItem<Item_Living2Mirror>("itemMirrorCorner");
    itemDrawerTop = pushItem<Item_Living2DrawerTop>("itemDrawerTop");
    itemDrawerBottom = pushItem<Item_Living2DrawerBottom>("itemDrawerBottom");
    itemClockKey = pushItem<Item_ClockKey>("itemClockKey");
    itemKitchenKey = pushItem<Item_KitchenKey>("itemKitchenKey");
    itemPainting = pushItem<Item_Living2Painting>("itemPainting");
    itemSafe = pushItem<Item_Living2Safe>("itemSafe");
    itemBedroomKey = pushItem<Item_BedroomKey>("itemBedroomKey");
    itemSideClock = pushItem<Item_Living2Clock>("itemSideClock");
    itemSideClockDoor = pushItem<Item_Living2ClockDoor>("itemSideClockDoor");
    itemSafeSlot1 = pushItem<Item_Violet>("itemSafeSlot1");
    itemSafeSlot3 = pushItem<ItemLiving2Safe_Slot3>("itemSafeSlot3");
    itemSafeSlot4 = pushItem<ItemLiving2Safe_Slot4>("itemSafeSlot4");
    itemSafeLock1 = pushItem<Item_Safe1SpringLock>("itemSafeLock1");
    itemSafeLock2 = pushItem<Item_Safe1SummerLock>("itemSafeLock2");
    itemSafeLock3 = pushItem<Item_Safe1FallLock>("itemSafeLock3");
    itemSafeLock4 = pushItem<Item_Safe1WinterLock>("itemSafeLock4");
    itemSafeCover1 = pushItem<ItemLiving2Safe_Cover1>("itemSafeCover1");
    itemSafeCover2 = pushItem<ItemLiving2Safe_Cover2>("itemSafeCover2");
    itemSafeCover3 = pushItem<ItemLiving2Safe_Cover3>("itemSafeCover3");
    itemSafeCover4 = pushItem<ItemLiving2Safe_Cover4>("itemSafeCover4");
    itemSafeSlotsBack = pushItem<ItemLiving2Safe_CoverBack>("itemSafeSlotsBack");
    sunBeam1 = pushItem<Item_SunBeamLiving2_1>("sunBeam1");
    sunBeam2 = pushItem<Item_SunBeamLiving2_2>("sunBeam2");
    moverLiving1 = pushMover<MoverLiving2L1>("moverLiving1");
    moverLiving3 = pushMover<MoverLiving2L3>("moverLiving3");
    moverTable = pushMover<MoverLiving2Tab>("moverTable");
    moverBedroom1 = pushMover<MoverLiving2Bed1>("moverBedroom1");
    moverSafe = pushMover<MoverLiving2Safe>("moverSafe");
    itemSafeSlot1->startsHidden();

    // The copies of the seasons safe only show what it holds: a season key
    // used on a lock copy would leave the bag while the safe's own lock stayed
    // empty, and the violet copy would give a second violet. The side clock
    // and its door keep their taps: they have the shared answers only.
    for (RoomItemBase* copy : std::initializer_list<RoomItemBase*>{itemSafeSlot1, itemSafeLock1, itemSafeLock2,
                                                                   itemSafeLock3, itemSafeLock4})
        copy->setTappable(false);

    // The copies' own signals stay unconnected: only the shared relays reach them.
    addAllListeners();
    itemDrawerTop->signalOnOpened.add(this, &Room_Living2::onTopDrawerOpened);
    itemDrawerTop->signalOnClosed.add(this, &Room_Living2::onTopDrawerClosed);
    itemDrawerBottom->signalOnOpened.add(this, &Room_Living2::onBottomDrawerOpened);
    itemDrawerBottom->signalOnClosed.add(this, &Room_Living2::onBottomDrawerClosed);
    itemPainting->signalOnHang.add(this, &Room_Living2::onPaintingHang);
    itemPainting->signalOnMovedAway.add(this, &Room_Living2::onPaintingMovedAway);
    itemPainting->signalOnMirrorPlaced.add(this, &Room_Living2::onMirrorPlaced);
    itemDoor->signalOnDoorOpened.add(this, &Room_Living2::onDoorOpened);
    itemDoor->signalOnDoorClosed.add(this, &Room_Living2::onDoorClosed);
}

void Room_Living2::reset() {
    resetBase();
    moverSafe->enable();
}

void Room_Living2::setSafeOpened() {
    for (RoomItemBase* item : std::initializer_list<RoomItemBase*>{
             itemSafeSlot1, itemSafeSlot3, itemSafeSlot4, itemSafeLock1, itemSafeLock2, itemSafeLock3, itemSafeLock4,
             itemSafeCover1, itemSafeCover2, itemSafeCover3, itemSafeCover4, itemSafeSlotsBack, itemSafe})
        item->hidden(true);
    itemSafe->setVisible(false);
    moverSafe->disable();
}

void Room_Living2::onSafeOpened() {
    setSafeOpened();
    signalOnShouldUnlockAchievement.dispatch(AchievementsData::achievementCatBurglar);
    signalOnShouldSaveGame.dispatch();
}

// Only the hidden flags: a key already taken stays away when its drawer opens again.
void Room_Living2::onTopDrawerOpened() { itemClockKey->hidden(false); }
void Room_Living2::onTopDrawerClosed() { itemClockKey->hidden(true); }
void Room_Living2::onBottomDrawerOpened() { itemKitchenKey->hidden(false); }
void Room_Living2::onBottomDrawerClosed() { itemKitchenKey->hidden(true); }

void Room_Living2::onDoorOpened() { signalOnDoorOpened.dispatch(); }

void Room_Living2::onDoorClosed() { signalOnDoorClosed.dispatch(); }

// Moving the painting leaves the mirror corner's status alone: a placed
// mirror comes back placed when the painting is hung again.
void Room_Living2::onPaintingMovedAway() {
    itemMirrorCorner->hidden(true);
    signalOnPaintingRemoved.dispatch();
}

void Room_Living2::onPaintingHang() {
    itemMirrorCorner->hidden(false);
    signalOnPaintingHang.dispatch();
}

void Room_Living2::onMirrorPlaced() {
    itemMirrorCorner->status(ItemBase::STATUS_PLACED);
    signalOnMirrorPlacedOnPainting.dispatch();
}

template Room_Living2* buildRoom<Room_Living2>(RoomSite&, const std::string&);
