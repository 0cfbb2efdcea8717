/*
 * Builds the space under the card table and passes on the licking of its gums. The three gums
 * share one handler, and its signal carries nothing, so a listener cannot tell from it which gum
 * was licked.
 */
#include "view/rooms/Room_UnderTable.h"

#include "model/RoomsData.h"
#include "view/rooms/BuildRoom.h"

Room_UnderTable::Room_UnderTable(platform::Clip* clip) : BaseRoom(clip, RoomsData::ROOMID_TABLE_UNDER) {
    // The order of both lists is the saved game's.
    itemGumBlue = pushItem<Item_GumBlue>("itemGumBlue");
    itemGumPink = pushItem<Item_GumPink>("itemGumPink");
    itemGumGreen = pushItem<Item_GumGreen>("itemGumGreen");
    itemStraw = pushItem<Item_Straw>("itemStraw");
    itemTableStaples = pushItem<Item_TableStaples>("itemTableStaples");
    moverTable = pushMover<MoverUnderTableT>("moverTable");
    addAllListeners();

    // The straw and the staples have no handler in this room.
    itemGumBlue->signalOnLicked.add(this, &Room_UnderTable::onGumLicked);
    itemGumPink->signalOnLicked.add(this, &Room_UnderTable::onGumLicked);
    itemGumGreen->signalOnLicked.add(this, &Room_UnderTable::onGumLicked);
}

void Room_UnderTable::onGumLicked() { signalOnCheckDisgustingThingsLicked.dispatch(); }

template Room_UnderTable* buildRoom<Room_UnderTable>(RoomSite&, const std::string&);
