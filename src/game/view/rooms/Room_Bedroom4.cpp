#include "view/rooms/Room_Bedroom4.h"

#include "model/RoomsData.h"
#include "view/items/Bedroom4Items.h"
#include "view/items/PlainRoomItem.h"

Room_Bedroom4::Room_Bedroom4(platform::Clip* clip) : BaseRoom(clip, RoomsData::ROOMID_BEDROOM_4) {
    // The order of both lists is the saved game's.
    itemDoor = pushItem<PlainRoomItem>("itemDoor", ItemBase::TYPE_DOOR, ItemBase::STATUS_LOCKED);
    itemMiscBooks = pushItem<PlainRoomItem>("itemMiscBooks");
    itemSkull = pushItem<PlainRoomItem>("itemSkull");
    itemSnake = pushItem<Item_Snake>("itemSnake");
    itemBook2 = pushItem<PlainRoomItem>("itemBook2");
    moverBedroom1 = pushMover<MoverBedroom4Bed1>("moverBedroom1");
    moverBedroom3 = pushMover<MoverBedroom4Bed3>("moverBedroom3");
    moverBathroom1 = pushMover<MoverBedroom4Bat1>("moverBathroom1");
    addAllListeners();
    itemDoor->signalOnDoorOpened.add(this, &Room_Bedroom4::onDoorOpened);
}

void Room_Bedroom4::onDoorOpened() { signalOnDoorOpened.dispatch(); }
