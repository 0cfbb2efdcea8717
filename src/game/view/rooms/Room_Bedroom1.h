#pragma once
// The bedroom wall with the closet and the fishbowl ("room_1"). So far it
// holds the objects the game's end reads and the outro's backdrop shows.
#include "view/BaseRoom.h"
#include "view/items/Bedroom1Items.h"

class Room_Bedroom1 : public BaseRoom {
public:
    inline static const std::string SYMBOL = "Room_Bedroom1";

    explicit Room_Bedroom1(platform::Clip* clip);

    Item_Piranha* itemPiranha;
    Item_Respirator* itemRespirator;
    Item_ClosetKey* itemClosetKey;
    Item_PadlockDebris* itemSidePadlockDebris;
    Item_PadlockSide* itemSidePadlock;
    Item_SideChest* itemSideChest;
    BaseRoomMover* moverBedroom2;
    BaseRoomMover* moverBedroom4;
};
