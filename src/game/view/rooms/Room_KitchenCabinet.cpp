/*
 * Builds the cupboard from eight items and one arrow and connects the shared listeners, with no
 * handlers of its own.
 */
#include "view/rooms/Room_KitchenCabinet.h"

#include "model/RoomsData.h"
#include "view/rooms/BuildRoom.h"

Room_KitchenCabinet::Room_KitchenCabinet(platform::Clip* clip) : BaseRoom(clip, RoomsData::ROOMID_CUPBOARD) {
    // The order of both lists is the saved game's.
    itemDoor1 = pushItem<Item_KitchenCabinetDoor1>("itemDoor1");
    itemDoor2 = pushItem<Item_KitchenCabinetDoor2>("itemDoor2");
    itemDoor3 = pushItem<Item_KitchenCabinetDoor3>("itemDoor3");
    itemPlates = pushItem<Item_Plates>("itemPlates");
    itemMiscJars = pushItem<Item_MiscJars>("itemMiscJars");
    itemBakingSoda = pushItem<Item_BakingSoda>("itemBakingSoda");
    itemCabinet = pushItem<Item_KitchenCabinetBack>("itemCabinet");
    itemToiletKey = pushItem<Item_ToiletKey>("itemToiletKey");
    moverKitchen1 = pushMover<MoverCabinetKitchen1>("moverKitchen1");
    addAllListeners();
}

// Emits buildRoom() for this class in this translation unit, so code that sees only the template's
// declaration can still link to it.
template Room_KitchenCabinet* buildRoom<Room_KitchenCabinet>(RoomSite&, const std::string&);
