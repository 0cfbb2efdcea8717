#include "view/rooms/Room_UnderTable.h"

#include "model/RoomsData.h"
#include "view/items/PlainRoomItem.h"

Room_UnderTable::Room_UnderTable(platform::Clip* clip) : BaseRoom(clip, RoomsData::ROOMID_TABLE_UNDER) {
    // The order of both lists is the saved game's.
    itemGumBlue = pushItem<PlainRoomItem>("itemGumBlue");
    itemGumPink = pushItem<PlainRoomItem>("itemGumPink");
    itemGumGreen = pushItem<PlainRoomItem>("itemGumGreen");
    itemStraw = pushItem<PlainRoomItem>("itemStraw");
    itemTableStaples = pushItem<PlainRoomItem>("itemTableStaples");
    moverTable = pushMover<MoverUnderTableT>("moverTable");
    addAllListeners();
}
