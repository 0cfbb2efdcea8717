#pragma once
// The bedroom wall with the closet and the fishbowl ("room_1"), with the copies of the
// trunk of room_2 and its padlock. The outro page shows a second one as its backdrop.
#include <string>

#include "platform/Signal.h"
#include "view/BaseRoom.h"
#include "view/items/Bedroom1Items.h"
#include "view/rooms/movers/BedroomAndBathroomMovers.h"

class Room_Bedroom1 : public BaseRoom {
public:
    inline static const std::string SYMBOL = "Room_Bedroom1";

    // clip: the view's clip, whose children are its objects and arrows.
    explicit Room_Bedroom1(platform::Clip* clip);

    // TODO(bedrooms and bathrooms wing): the piranha sends this.
    platform::Signal<> signalOnShouldCheckAnimalsTalkedTo;

    // Objects and arrows in the order of the saved game.
    RoomItemBase* itemClosetDoors = nullptr;
    RoomItemBase* itemRobe = nullptr;
    Item_Piranha* itemPiranha = nullptr;
    Item_Respirator* itemRespirator = nullptr;
    Item_ClosetKey* itemClosetKey = nullptr;
    RoomItemBase* itemExtinguisher = nullptr;
    RoomItemBase* itemCloset = nullptr;
    Item_PadlockDebris* itemSidePadlockDebris = nullptr;
    Item_PadlockSide* itemSidePadlock = nullptr;
    Item_SideChest* itemSideChest = nullptr;
    RoomItemBase* itemFishbowl = nullptr;
    MoverBedroom1Bed2* moverBedroom2 = nullptr;
    MoverBedroom1Bed4* moverBedroom4 = nullptr;
};
