#include "view/rooms/Room_KitchenCabinet.h"

#include "model/RoomsData.h"
#include "view/items/PlainRoomItem.h"

Room_KitchenCabinet::Room_KitchenCabinet(platform::Clip* clip) : BaseRoom(clip, RoomsData::ROOMID_CUPBOARD) {
    // The order of both lists is the saved game's.
    itemDoor1 = pushItem<PlainRoomItem>("itemDoor1", ItemBase::TYPE_STANDARD, ItemBase::STATUS_CLOSED);
    itemDoor2 = pushItem<PlainRoomItem>("itemDoor2", ItemBase::TYPE_STANDARD, ItemBase::STATUS_CLOSED);
    itemDoor3 = pushItem<PlainRoomItem>("itemDoor3", ItemBase::TYPE_STANDARD, ItemBase::STATUS_CLOSED);
    itemPlates = pushItem<PlainRoomItem>("itemPlates");
    itemMiscJars = pushItem<PlainRoomItem>("itemMiscJars");
    itemBakingSoda = pushItem<PlainRoomItem>("itemBakingSoda");
    itemCabinet = pushItem<PlainRoomItem>("itemCabinet");
    itemToiletKey = pushItem<PlainRoomItem>("itemToiletKey");
    moverKitchen1 = pushMover<MoverCabinetKitchen1>("moverKitchen1");
    addAllListeners();
}
