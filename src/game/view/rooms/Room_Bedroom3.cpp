#include "view/rooms/Room_Bedroom3.h"

#include "model/RoomsData.h"
#include "platform/ArtNeeds.h"
#include "view/items/PlainRoomItem.h"

Room_Bedroom3::Room_Bedroom3(platform::Clip* clip) : BaseRoom(clip, RoomsData::ROOMID_BEDROOM_3) {
    // The order of both lists is the saved game's.
    itemDoor = pushItem<PlainRoomItem>("itemDoor", ItemBase::TYPE_DOOR, ItemBase::STATUS_OPENED);
    itemPillow = pushItem<PlainRoomItem>("itemPillow");
    itemBedsheet = pushItem<PlainRoomItem>("itemBedsheet");
    itemBedsheetCorner1 = pushItem<PlainRoomItem>("itemBedsheetCorner1");
    itemBedsheetCorner2 = pushItem<PlainRoomItem>("itemBedsheetCorner2");
    itemDoll = pushItem<PlainRoomItem>("itemDoll", ItemBase::TYPE_STANDARD, ItemBase::STATUS_NORMAL,
                                       PlainRoomItem::STARTS_HIDDEN);
    itemSwitch = pushItem<PlainRoomItem>("itemSwitch");
    itemSideDoor = pushItem<PlainRoomItem>("itemSideDoor", ItemBase::TYPE_BACKGROUND);
    itemPoster = pushItem<PlainRoomItem>("itemPoster");
    moverBedroom2 = pushMover<MoverBedroom3Bed2>("moverBedroom2");
    moverBedroom4 = pushMover<MoverBedroom3Bed4>("moverBedroom4");
    moverLiving4 = pushMover<MoverBedroom3Liv4>("moverLiving4");
    platform::ArtNeeds::needLabels(*itemDoor->clip(), {ItemBase::STATUS_LOCKED});
    addAllListeners();
}
