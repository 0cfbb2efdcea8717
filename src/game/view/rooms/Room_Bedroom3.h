#pragma once
// The bedroom wall with the bed ("room_3"): the bed and its sheet, the switch, the poster,
// the door to the living room and the copy of the bathroom door of room_4.
#include <string>

#include "platform/Signal.h"
#include "view/BaseRoom.h"
#include "view/items/Bedroom3Items.h"
#include "view/rooms/movers/BedroomAndBathroomMovers.h"

class Room_Bedroom3 : public BaseRoom {
public:
    inline static const std::string SYMBOL = "Room_Bedroom3";

    // clip: the view's clip, whose children are its objects and arrows.
    explicit Room_Bedroom3(platform::Clip* clip);

    // The first bedsheet corner was lifted or lowered: its new status, "up" or "normal".
    platform::Signal<const std::string&> signalOnCorner1ChangeStatus;

    // Objects and arrows in the order of the saved game.
    Item_Bedroom3DoorToLiving* itemDoor = nullptr;
    Item_Pillow* itemPillow = nullptr;
    Item_Bedsheet* itemBedsheet = nullptr;
    Item_BedsheetCorner1* itemBedsheetCorner1 = nullptr;
    Item_BedsheetCorner2* itemBedsheetCorner2 = nullptr;
    Item_Doll* itemDoll = nullptr;
    Item_Bedroom3Switch* itemSwitch = nullptr;
    Item_Bedroom3SideDoor* itemSideDoor = nullptr;
    Item_Poster* itemPoster = nullptr;
    MoverBedroom3Bed2* moverBedroom2 = nullptr;
    MoverBedroom3Bed4* moverBedroom4 = nullptr;
    MoverBedroom3Liv4* moverLiving4 = nullptr;

private:
    void onCorner1StatusChange(const std::string& newStatus);
    void onCorner2Up();
    void onCorner2Down();
};
