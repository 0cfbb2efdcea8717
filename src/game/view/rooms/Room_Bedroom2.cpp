#include "view/rooms/Room_Bedroom2.h"

#include "model/RoomsData.h"
#include "platform/ArtNeeds.h"
#include "view/items/PlainRoomItem.h"

Room_Bedroom2::Room_Bedroom2(platform::Clip* clip) : BaseRoom(clip, RoomsData::ROOMID_BEDROOM_2) {
    // The order of both lists is the saved game's.
    itemPadlock = pushItem<PlainRoomItem>("itemPadlock");
    itemBedsideLamp = pushItem<PlainRoomItem>("itemBedsideLamp");
    itemDrawer = pushItem<PlainRoomItem>("itemDrawer", ItemBase::TYPE_STANDARD, ItemBase::STATUS_CLOSED);
    itemLampCable = pushItem<PlainRoomItem>("itemLampCable", ItemBase::TYPE_STANDARD, ItemBase::STATUS_HIDDEN);
    itemLampAdaptor = pushItem<PlainRoomItem>("itemLampAdaptor", ItemBase::TYPE_STANDARD, ItemBase::STATUS_NORMAL,
                                              PlainRoomItem::STARTS_HIDDEN);
    itemPadlockDebris = pushItem<PlainRoomItem>("itemPadlockDebris", ItemBase::TYPE_BACKGROUND, ItemBase::STATUS_NORMAL,
                                                PlainRoomItem::STARTS_HIDDEN);
    itemChest = pushItem<PlainRoomItem>("itemChest", ItemBase::TYPE_STANDARD, ItemBase::STATUS_LOCKED);
    itemBedsideTable = pushItem<PlainRoomItem>("itemBedsideTable");
    itemSideBed = pushItem<PlainRoomItem>("itemSideBed", ItemBase::TYPE_BACKGROUND);
    moverBedroom1 = pushMover<MoverBedroom2Bed1>("moverBedroom1");
    moverBedroom2 = pushMover<MoverBedroom2Bed3>("moverBedroom2");
    platform::ArtNeeds::needLabels(*itemChest->clip(), {ItemBase::STATUS_OPENED});
    addAllListeners();
}
