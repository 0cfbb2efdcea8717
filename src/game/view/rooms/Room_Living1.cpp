#include "view/rooms/Room_Living1.h"

#include "model/RoomsData.h"
#include "view/items/PlainRoomItem.h"

Room_Living1::Room_Living1(platform::Clip* clip) : BaseRoom(clip, RoomsData::ROOMID_LIVING_1) {
    // The order of both lists is the saved game's.
    itemBalloonBlue = pushItem<PlainRoomItem>("itemBalloonBlue");
    itemBalloonRed = pushItem<PlainRoomItem>("itemBalloonRed");
    itemBalloonYellow = pushItem<PlainRoomItem>("itemBalloonYellow");
    itemCactus = pushItem<PlainRoomItem>("itemCactus");
    itemCactusPot = pushItem<PlainRoomItem>("itemCactusPot");
    itemClock = pushItem<PlainRoomItem>("itemClock");
    itemClockDoor = pushItem<PlainRoomItem>("itemClockDoor", ItemBase::TYPE_STANDARD, ItemBase::STATUS_LOCKED);
    itemClockFront = pushItem<PlainRoomItem>("itemClockFront");
    itemHairpin = pushItem<PlainRoomItem>("itemHairpin");
    itemLens = pushItem<PlainRoomItem>("itemLens");
    itemLightSwitch = pushItem<PlainRoomItem>("itemLightSwitch");
    itemMainDoor = pushItem<PlainRoomItem>("itemMainDoor");
    itemMainDoorHandle = pushItem<PlainRoomItem>("itemMainDoorHandle");
    itemMainDoorKeyhole = pushItem<PlainRoomItem>("itemMainDoorKeyhole");
    itemMainDoorLatch = pushItem<PlainRoomItem>("itemMainDoorLatch", ItemBase::TYPE_STANDARD, ItemBase::STATUS_CLOSED);
    itemMainDoorLockSmith = pushItem<PlainRoomItem>("itemMainDoorLockSmith");
    itemMainDoorPeek = pushItem<PlainRoomItem>("itemMainDoorPeek", ItemBase::TYPE_STANDARD, ItemBase::STATUS_CLOSED);
    itemSpine = pushItem<PlainRoomItem>("itemSpine");
    itemSunBeam = pushItem<PlainRoomItem>("itemSunBeam",
        ItemBase::TYPE_BACKGROUND, ItemBase::STATUS_NORMAL, PlainRoomItem::STARTS_HIDDEN);
    moverLiving2 = pushMover<MoverLiving1L2>("moverLiving2");
    moverLiving4 = pushMover<MoverLiving1L4>("moverLiving4");
    moverTable = pushMover<MoverLiving1Table>("moverTable");
    addAllListeners();
}
