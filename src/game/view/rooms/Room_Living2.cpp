#include "view/rooms/Room_Living2.h"

#include "model/AchievementsData.h"
#include "model/RoomsData.h"
#include "platform/ArtNeeds.h"
#include "view/items/Living2Items.h"
#include "view/items/PlainRoomItem.h"
#include "view/items/Safe1Items.h"

Room_Living2::Room_Living2(platform::Clip* clip) : BaseRoom(clip, RoomsData::ROOMID_LIVING_2) {
    // The order of both lists is the saved game's.
    itemDoor = pushItem<PlainRoomItem>("itemDoor", ItemBase::TYPE_DOOR, ItemBase::STATUS_LOCKED);
    itemMirrorCorner = pushItem<Item_Living2Mirror>("itemMirrorCorner");
    itemDrawerTop = pushItem<PlainRoomItem>("itemDrawerTop", ItemBase::TYPE_DOOR, ItemBase::STATUS_CLOSED);
    itemDrawerBottom = pushItem<PlainRoomItem>("itemDrawerBottom", ItemBase::TYPE_DOOR, ItemBase::STATUS_LOCKED);
    itemClockKey = pushItem<PlainRoomItem>("itemClockKey", ItemBase::TYPE_STANDARD, ItemBase::STATUS_NORMAL,
                                           PlainRoomItem::STARTS_HIDDEN);
    itemKitchenKey = pushItem<PlainRoomItem>("itemKitchenKey", ItemBase::TYPE_STANDARD, ItemBase::STATUS_NORMAL,
                                             PlainRoomItem::STARTS_HIDDEN);
    itemPainting = pushItem<Item_Living2Painting>("itemPainting");
    itemSafe = pushItem<PlainRoomItem>("itemSafe");
    itemBedroomKey = pushItem<PlainRoomItem>("itemBedroomKey");
    itemSideClock = pushItem<PlainRoomItem>("itemSideClock");
    itemSideClockDoor = pushItem<PlainRoomItem>("itemSideClockDoor", ItemBase::TYPE_STANDARD, ItemBase::STATUS_LOCKED);
    itemSafeSlot1 = pushItem<PlainRoomItem>("itemSafeSlot1", ItemBase::TYPE_STANDARD, ItemBase::STATUS_NORMAL,
                                            PlainRoomItem::STARTS_HIDDEN);
    itemSafeSlot3 = pushItem<PlainRoomItem>("itemSafeSlot3", ItemBase::TYPE_BACKGROUND, ItemBase::STATUS_NORMAL,
                                            PlainRoomItem::STARTS_HIDDEN);
    itemSafeSlot4 = pushItem<PlainRoomItem>("itemSafeSlot4", ItemBase::TYPE_BACKGROUND, ItemBase::STATUS_NORMAL,
                                            PlainRoomItem::STARTS_HIDDEN);
    itemSafeLock1 = pushItem<Item_Safe1SpringLock>("itemSafeLock1");
    itemSafeLock2 = pushItem<Item_Safe1SummerLock>("itemSafeLock2");
    itemSafeLock3 = pushItem<Item_Safe1FallLock>("itemSafeLock3");
    itemSafeLock4 = pushItem<Item_Safe1WinterLock>("itemSafeLock4");
    itemSafeCover1 = pushItem<PlainRoomItem>("itemSafeCover1", ItemBase::TYPE_BACKGROUND, ItemBase::STATUS_NORMAL,
                                             PlainRoomItem::STARTS_HIDDEN);
    itemSafeCover2 = pushItem<PlainRoomItem>("itemSafeCover2", ItemBase::TYPE_BACKGROUND, ItemBase::STATUS_NORMAL,
                                             PlainRoomItem::STARTS_HIDDEN);
    itemSafeCover3 = pushItem<PlainRoomItem>("itemSafeCover3", ItemBase::TYPE_BACKGROUND, ItemBase::STATUS_NORMAL,
                                             PlainRoomItem::STARTS_HIDDEN);
    itemSafeCover4 = pushItem<PlainRoomItem>("itemSafeCover4", ItemBase::TYPE_BACKGROUND, ItemBase::STATUS_NORMAL,
                                             PlainRoomItem::STARTS_HIDDEN);
    itemSafeSlotsBack = pushItem<PlainRoomItem>("itemSafeSlotsBack", ItemBase::TYPE_BACKGROUND);
    sunBeam1 = pushItem<PlainRoomItem>("sunBeam1", ItemBase::TYPE_BACKGROUND, ItemBase::STATUS_NORMAL,
                                       PlainRoomItem::STARTS_HIDDEN);
    sunBeam2 = pushItem<PlainRoomItem>("sunBeam2", ItemBase::TYPE_BACKGROUND, ItemBase::STATUS_NORMAL,
                                       PlainRoomItem::STARTS_HIDDEN);
    moverLiving1 = pushMover<MoverLiving2L1>("moverLiving1");
    moverLiving3 = pushMover<MoverLiving2L3>("moverLiving3");
    moverTable = pushMover<MoverLiving2Tab>("moverTable");
    moverBedroom1 = pushMover<MoverLiving2Bed1>("moverBedroom1");
    moverSafe = pushMover<MoverLiving2Safe>("moverSafe");
    platform::ArtNeeds::needLabels(*itemDrawerTop->clip(), {ItemBase::STATUS_LOCKED});
    addAllListeners();
    itemSafeSlot1->hidden(true);
    itemDoor->signalOnDoorOpened.add(this, &Room_Living2::onDoorOpened);
    itemDoor->signalOnDoorClosed.add(this, &Room_Living2::onDoorClosed);
    itemPainting->signalOnMovedAway.add(this, &Room_Living2::onPaintingMovedAway);
    itemPainting->signalOnHang.add(this, &Room_Living2::onPaintingHang);
    itemPainting->signalOnMirrorPlaced.add(this, &Room_Living2::onMirrorPlaced);
}

void Room_Living2::reset() {
    resetBase();
    itemSafeSlot1->hidden(true);
    moverSafe->enable();
}

void Room_Living2::setSafeOpened() {
    for (RoomItemBase* item :
         {itemSafeSlot1, itemSafeSlot3, itemSafeSlot4, itemSafeLock1, itemSafeLock2, itemSafeLock3, itemSafeLock4,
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
