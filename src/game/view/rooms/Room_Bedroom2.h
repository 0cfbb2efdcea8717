#pragma once
// The bedroom wall with the trunk ("room_2"): the padlocked trunk, the bedside table with
// its drawer and lamp, and the copy of the bed of room_3.
#include <string>

#include "platform/Signal.h"
#include "view/BaseRoom.h"
#include "view/rooms/movers/BedroomAndBathroomMovers.h"

class Room_Bedroom2 : public BaseRoom {
public:
    inline static const std::string SYMBOL = "Room_Bedroom2";

    // clip: the view's clip, whose children are its objects and arrows.
    explicit Room_Bedroom2(platform::Clip* clip);

    // TODO(bedrooms and bathrooms wing): the padlock and the trunk send these.
    platform::Signal<> signalOnPadlockFrozen;
    platform::Signal<> signalOnPadlockShattered;
    platform::Signal<> signalOnChestOpened;

    // Objects and arrows in the order of the saved game.
    RoomItemBase* itemPadlock = nullptr;
    RoomItemBase* itemBedsideLamp = nullptr;
    RoomItemBase* itemDrawer = nullptr;
    RoomItemBase* itemLampCable = nullptr;
    RoomItemBase* itemLampAdaptor = nullptr;
    RoomItemBase* itemPadlockDebris = nullptr;
    RoomItemBase* itemChest = nullptr;
    RoomItemBase* itemBedsideTable = nullptr;
    RoomItemBase* itemSideBed = nullptr;
    MoverBedroom2Bed1* moverBedroom1 = nullptr;
    MoverBedroom2Bed3* moverBedroom2 = nullptr;
};
