#include "view/rooms/Room_Kitchen3.h"

#include "model/RoomsData.h"
#include "platform/ArtNeeds.h"
#include "view/items/PlainRoomItem.h"

Room_Kitchen3::Room_Kitchen3(platform::Clip* clip) : BaseRoom(clip, RoomsData::ROOMID_KITCHEN_3) {
    // The order of both lists is the saved game's.
    itemLightSwitch = pushItem<PlainRoomItem>("itemLightSwitch");
    itemCabinetDoor = pushItem<PlainRoomItem>("itemCabinetDoor", ItemBase::TYPE_STANDARD, ItemBase::STATUS_CLOSED);
    itemSilverPaint = pushItem<PlainRoomItem>("itemSilverPaint");
    itemDuctTape = pushItem<PlainRoomItem>("itemDuctTape");
    itemCabinet = pushItem<PlainRoomItem>("itemCabinet");
    itemSidePeg = pushItem<PlainRoomItem>("itemSidePeg");
    itemDoorBackground = pushItem<PlainRoomItem>("itemDoorBackground", ItemBase::TYPE_BACKGROUND);
    itemSideSink = pushItem<PlainRoomItem>("itemSideSink");
    itemSideCabinetDoor1 =
        pushItem<PlainRoomItem>("itemSideCabinetDoor1", ItemBase::TYPE_STANDARD, ItemBase::STATUS_CLOSED);
    itemSideCabinetDoor2 =
        pushItem<PlainRoomItem>("itemSideCabinetDoor2", ItemBase::TYPE_STANDARD, ItemBase::STATUS_CLOSED);
    itemSunbeam1 = pushItem<PlainRoomItem>("itemSunbeam1", ItemBase::TYPE_BACKGROUND, ItemBase::STATUS_NORMAL,
                                           PlainRoomItem::STARTS_HIDDEN);
    itemSunbeam2 = pushItem<PlainRoomItem>("itemSunbeam2", ItemBase::TYPE_BACKGROUND, ItemBase::STATUS_NORMAL,
                                           PlainRoomItem::STARTS_HIDDEN);
    moverKitchen1 = pushMover<MoverKitchen3Kit1>("moverKitchen1");
    moverKitchen2 = pushMover<MoverKitchen3Kit2>("moverKitchen2");
    moverLiving2 = pushMover<MoverKitchen3Liv2>("moverLiving2");
    platform::ArtNeeds::needLabels(*itemCabinetDoor->clip(), {ItemBase::STATUS_OPENED});
    addAllListeners();
}
