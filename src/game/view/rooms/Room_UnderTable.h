#pragma once
// The space under the card table ("table_under"): three gums, the straw and the staples.
#include <string>

#include "platform/Signal.h"
#include "view/BaseRoom.h"
#include "view/rooms/movers/LivingRoomMovers.h"

class Room_UnderTable : public BaseRoom {
public:
    inline static const std::string SYMBOL = "Room_UnderTable";

    // clip: the view's clip, whose children are its objects and arrows.
    explicit Room_UnderTable(platform::Clip* clip);

    // TODO(living room wing): licking a gum sends this.
    platform::Signal<> signalOnCheckDisgustingThingsLicked;

    // Objects and arrows in the order of the saved game.
    RoomItemBase* itemGumBlue = nullptr;
    RoomItemBase* itemGumPink = nullptr;
    RoomItemBase* itemGumGreen = nullptr;
    RoomItemBase* itemStraw = nullptr;
    RoomItemBase* itemTableStaples = nullptr;
    MoverUnderTableT* moverTable = nullptr;
};
