#include "view/rooms/Room_Bathroom1.h"

#include "model/RoomsData.h"
#include "view/items/Bathroom1Items.h"
#include "view/items/PlainRoomItem.h"

Room_Bathroom1::Room_Bathroom1(platform::Clip* clip) : BaseRoom(clip, RoomsData::ROOMID_TOILET_1) {
    // The order of both lists is the saved game's.
    itemCockroach = pushItem<Item_Cockroach>("itemCockroach");
    itemShowerCurtain = pushItem<PlainRoomItem>("itemShowerCurtain");
    itemTaps = pushItem<PlainRoomItem>("itemTaps");
    itemFaucet = pushItem<PlainRoomItem>("itemFaucet", ItemBase::TYPE_BACKGROUND);
    itemMirror = pushItem<PlainRoomItem>("itemMirror");
    itemMirrorPiece1 = pushItem<PlainRoomItem>("itemMirrorPiece1");
    itemMirrorPiece2 = pushItem<PlainRoomItem>("itemMirrorPiece2");
    itemMirrorPiece3 = pushItem<PlainRoomItem>("itemMirrorPiece3");
    itemMirrorPieces = pushItem<PlainRoomItem>("itemMirrorPieces");
    itemLavatory = pushItem<PlainRoomItem>("itemLavatory", ItemBase::TYPE_BACKGROUND);
    itemFirstAidKit = pushItem<PlainRoomItem>("itemFirstAidKit", ItemBase::TYPE_STANDARD, ItemBase::STATUS_CLOSED);
    itemShowerCloud = pushItem<PlainRoomItem>("itemShowerCloud", ItemBase::TYPE_BACKGROUND);
    moverBathroom2 = pushMover<MoverBathroom1Bat2>("moverBathroom2");
    moverCurtain = pushMover<MoverBathroom1Curt>("moverCurtain");
    addAllListeners();
}
