#pragma once
// The bedroom wall with the closet and the fishbowl ("room_1"), with the copies of the
// trunk of room_2 and its padlock. The outro page shows a second one as its backdrop,
// which no panel, rooms manager or reset ever reaches: untouched, its objects answer no
// tap and its arrows lead nowhere.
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

    // After every talk to the piranha.
    platform::Signal<> signalOnShouldCheckAnimalsTalkedTo;

    // Objects and arrows in the order of the saved game.
    Item_ClosetDoors* itemClosetDoors = nullptr;
    Item_Robe* itemRobe = nullptr;
    Item_Piranha* itemPiranha = nullptr;
    Item_Respirator* itemRespirator = nullptr;
    Item_ClosetKey* itemClosetKey = nullptr;
    Item_Extinguisher* itemExtinguisher = nullptr;
    Item_Closet* itemCloset = nullptr;
    Item_PadlockDebris* itemSidePadlockDebris = nullptr;
    Item_PadlockSide* itemSidePadlock = nullptr;
    Item_SideChest* itemSideChest = nullptr;
    Item_Fishbowl* itemFishbowl = nullptr;
    MoverBedroom1Bed2* moverBedroom2 = nullptr;
    MoverBedroom1Bed4* moverBedroom4 = nullptr;

private:
    void onRobeMoved();
    void onRespiratorBlocked();
    void onRespiratorUnblocked();
    void onPiranhaTalkedTo();
};
