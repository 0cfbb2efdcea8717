#include "view/rooms/Room_ShowerCurtain.h"

#include "model/RoomsData.h"
#include "view/items/PlainRoomItem.h"

Room_ShowerCurtain::Room_ShowerCurtain(platform::Clip* clip) : BaseRoom(clip, RoomsData::ROOMID_TOILET_UP) {
    // The order of both lists is the saved game's.
    itemRings = pushItem<PlainRoomItem>("itemRings");
    itemCurtain = pushItem<PlainRoomItem>("itemCurtain", ItemBase::TYPE_BACKGROUND);
    moverBathroom1 = pushMover<MoverCurtainBat1>("moverBathroom1");
    addAllListeners();
}
