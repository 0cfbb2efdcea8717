#pragma once
// The kitchen cupboard ("cupboard"): three doors, the plates, the jars, the baking powder
// and the key on top.
#include <string>

#include "platform/Signal.h"
#include "view/BaseRoom.h"
#include "view/rooms/movers/KitchenMovers.h"

class Room_KitchenCabinet : public BaseRoom {
public:
    inline static const std::string SYMBOL = "Room_KitchenCabinet";

    // clip: the view's clip, whose children are its objects and arrows.
    explicit Room_KitchenCabinet(platform::Clip* clip);

    // Objects and arrows in the order of the saved game.
    RoomItemBase* itemDoor1 = nullptr;
    RoomItemBase* itemDoor2 = nullptr;
    RoomItemBase* itemDoor3 = nullptr;
    RoomItemBase* itemPlates = nullptr;
    RoomItemBase* itemMiscJars = nullptr;
    RoomItemBase* itemBakingSoda = nullptr;
    RoomItemBase* itemCabinet = nullptr;
    RoomItemBase* itemToiletKey = nullptr;
    MoverCabinetKitchen1* moverKitchen1 = nullptr;
};
