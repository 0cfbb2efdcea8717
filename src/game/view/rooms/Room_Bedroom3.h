#pragma once
// The bedroom wall with the bed ("room_3"): the bed and its sheet, the switch, the poster,
// the door to the living room and the copy of the bathroom door of room_4.
#include <string>

#include "platform/Signal.h"
#include "view/BaseRoom.h"
#include "view/rooms/movers/BedroomAndBathroomMovers.h"

class Room_Bedroom3 : public BaseRoom {
public:
    inline static const std::string SYMBOL = "Room_Bedroom3";

    // clip: the view's clip, whose children are its objects and arrows.
    explicit Room_Bedroom3(platform::Clip* clip);

    // TODO(bedrooms and bathrooms wing): the first bedsheet corner sends this, with its new status.
    platform::Signal<const std::string&> signalOnCorner1ChangeStatus;

    // Objects and arrows in the order of the saved game.
    RoomItemBase* itemDoor = nullptr;
    RoomItemBase* itemPillow = nullptr;
    RoomItemBase* itemBedsheet = nullptr;
    RoomItemBase* itemBedsheetCorner1 = nullptr;
    RoomItemBase* itemBedsheetCorner2 = nullptr;
    RoomItemBase* itemDoll = nullptr;
    RoomItemBase* itemSwitch = nullptr;
    RoomItemBase* itemSideDoor = nullptr;
    RoomItemBase* itemPoster = nullptr;
    MoverBedroom3Bed2* moverBedroom2 = nullptr;
    MoverBedroom3Bed4* moverBedroom4 = nullptr;
    MoverBedroom3Liv4* moverLiving4 = nullptr;
};
