#include "view/rooms/Room_Safe1.h"

#include "model/RoomsData.h"
#include "view/items/PlainRoomItem.h"

Room_Safe1::Room_Safe1(platform::Clip* clip) : BaseRoom(clip, RoomsData::ROOMID_SAFE) {
    // The order of both lists is the saved game's.
    itemWinterDoor = pushItem<PlainRoomItem>("itemWinterDoor", ItemBase::TYPE_STANDARD, ItemBase::STATUS_OPENED);
    itemSpringDoor = pushItem<PlainRoomItem>("itemSpringDoor", ItemBase::TYPE_STANDARD, ItemBase::STATUS_OPENED);
    itemSummerDoor = pushItem<PlainRoomItem>("itemSummerDoor", ItemBase::TYPE_STANDARD, ItemBase::STATUS_OPENED);
    itemFallDoor = pushItem<PlainRoomItem>("itemFallDoor", ItemBase::TYPE_STANDARD, ItemBase::STATUS_OPENED);
    itemWinterSlot = pushItem<PlainRoomItem>("itemWinterSlot");
    itemSpringSlot = pushItem<PlainRoomItem>("itemSpringSlot");
    itemSummerSlot = pushItem<PlainRoomItem>("itemSummerSlot");
    itemFallSlot = pushItem<PlainRoomItem>("itemFallSlot");
    itemWinterLock = pushItem<PlainRoomItem>("itemWinterLock");
    itemSpringLock = pushItem<PlainRoomItem>("itemSpringLock");
    itemSummerLock = pushItem<PlainRoomItem>("itemSummerLock");
    itemFallLock = pushItem<PlainRoomItem>("itemFallLock");
    itemSunbeam = pushItem<PlainRoomItem>("itemSunbeam",
        ItemBase::TYPE_BACKGROUND, ItemBase::STATUS_NORMAL, PlainRoomItem::STARTS_HIDDEN);
    moverLiving2 = pushMover<MoverSafeL1>("moverLiving2");
    addAllListeners();
}

bool Room_Safe1::isSafeOpened() const {
    for (const RoomItemBase* door : {itemWinterDoor, itemSpringDoor, itemFallDoor, itemSummerDoor})
        if (door->status() != ItemBase::STATUS_CLOSED) return false;
    return true;
}
