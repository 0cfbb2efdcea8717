#include "view/rooms/Room_Kitchen2.h"

#include "model/RoomsData.h"
#include "platform/ArtNeeds.h"
#include "view/items/PlainRoomItem.h"

Room_Kitchen2::Room_Kitchen2(platform::Clip* clip) : BaseRoom(clip, RoomsData::ROOMID_KITCHEN_2) {
    // The order of both lists is the saved game's.
    itemWasherDoor = pushItem<PlainRoomItem>("itemWasherDoor", ItemBase::TYPE_STANDARD, ItemBase::STATUS_LOCKED);
    itemWasherInstructions = pushItem<PlainRoomItem>("itemWasherInstructions");
    itemWasherDial = pushItem<PlainRoomItem>("itemWasherDial");
    itemWasher = pushItem<PlainRoomItem>("itemWasher");
    itemDirtyLaundry = pushItem<PlainRoomItem>("itemDirtyLaundry");
    itemPeg = pushItem<PlainRoomItem>("itemPeg");
    itemWasherContainer =
        pushItem<PlainRoomItem>("itemWasherContainer", ItemBase::TYPE_STANDARD, ItemBase::STATUS_EMPTY);
    itemLaundryBasket = pushItem<PlainRoomItem>("itemLaundryBasket");
    itemClothesLine = pushItem<PlainRoomItem>("itemClothesLine");
    itemSideCabinet = pushItem<PlainRoomItem>("itemSideCabinet", ItemBase::TYPE_STANDARD, ItemBase::STATUS_CLOSED);
    itemWasherSideCover = pushItem<PlainRoomItem>("itemWasherSideCover");
    sunbeam1 = pushItem<PlainRoomItem>("sunbeam1", ItemBase::TYPE_BACKGROUND, ItemBase::STATUS_NORMAL,
                                       PlainRoomItem::STARTS_HIDDEN);
    sunbeam2 = pushItem<PlainRoomItem>("sunbeam2", ItemBase::TYPE_BACKGROUND, ItemBase::STATUS_NORMAL,
                                       PlainRoomItem::STARTS_HIDDEN);
    moverKitchen1 = pushMover<MoverKitchen2Kit1>("moverKitchen1");
    moverKitchen3 = pushMover<MoverKitchen2Kit3>("moverKitchen3");
    platform::ArtNeeds::needLabels(*itemPeg->clip(), {ItemBase::STATUS_MIRROR});
    addAllListeners();
}

void Room_Kitchen2::reset() { resetBase(); }
