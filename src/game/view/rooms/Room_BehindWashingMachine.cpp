#include "view/rooms/Room_BehindWashingMachine.h"

#include "model/RoomsData.h"
#include "view/items/PlainRoomItem.h"

Room_BehindWashingMachine::Room_BehindWashingMachine(platform::Clip* clip) : BaseRoom(clip, RoomsData::ROOMID_WASHER) {
    // The order of both lists is the saved game's.
    itemScrews = pushItem<PlainRoomItem>("itemScrews");
    itemCover = pushItem<PlainRoomItem>("itemCover", ItemBase::TYPE_STANDARD, ItemBase::STATUS_LOCKED);
    itemGears = pushItem<PlainRoomItem>("itemGears", ItemBase::TYPE_STANDARD, ItemBase::STATUS_BROKEN);
    itemPipe = pushItem<PlainRoomItem>("itemPipe", ItemBase::TYPE_STANDARD, ItemBase::STATUS_BROKEN);
    moverKitchen2 = pushMover<MoverWasherKit2>("moverKitchen2");
    addAllListeners();
}
