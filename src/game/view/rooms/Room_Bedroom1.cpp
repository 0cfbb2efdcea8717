#include "view/rooms/Room_Bedroom1.h"

#include "model/RoomsData.h"
#include "view/items/PlainRoomItem.h"

Room_Bedroom1::Room_Bedroom1(platform::Clip* clip) : BaseRoom(clip, RoomsData::ROOMID_BEDROOM_1) {
    // The order of both lists is the saved game's.
    itemClosetDoors = pushItem<PlainRoomItem>("itemClosetDoors", ItemBase::TYPE_STANDARD, ItemBase::STATUS_LOCKED);
    itemRobe = pushItem<PlainRoomItem>("itemRobe");
    itemPiranha = pushItem<Item_Piranha>("itemPiranha");
    itemRespirator = pushItem<Item_Respirator>("itemRespirator");
    itemClosetKey = pushItem<Item_ClosetKey>("itemClosetKey");
    itemExtinguisher = pushItem<PlainRoomItem>("itemExtinguisher");
    itemCloset = pushItem<PlainRoomItem>("itemCloset");
    itemSidePadlockDebris = pushItem<Item_PadlockDebris>("itemSidePadlockDebris");
    itemSidePadlock = pushItem<Item_PadlockSide>("itemSidePadlock");
    itemSideChest = pushItem<Item_SideChest>("itemSideChest");
    itemFishbowl = pushItem<PlainRoomItem>("itemFishbowl");
    moverBedroom2 = pushMover<MoverBedroom1Bed2>("moverBedroom2");
    moverBedroom4 = pushMover<MoverBedroom1Bed4>("moverBedroom4");
    addAllListeners();
}
