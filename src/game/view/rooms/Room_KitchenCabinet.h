#pragma once
// The kitchen cupboard ("cupboard"): three doors, the plates, the jars, the baking soda
// and the key on top. Nothing outside it reads or sets its objects.
#include <string>

#include "view/BaseRoom.h"
#include "view/items/KitchenCabinetItems.h"
#include "view/rooms/movers/KitchenMovers.h"

class Room_KitchenCabinet : public BaseRoom {
public:
    inline static const std::string SYMBOL = "Room_KitchenCabinet";

    // clip: the view's clip, whose children are its objects and arrows.
    explicit Room_KitchenCabinet(platform::Clip* clip);

    // Objects and arrows in the order of the saved game.
    Item_KitchenCabinetDoor1* itemDoor1 = nullptr;
    Item_KitchenCabinetDoor2* itemDoor2 = nullptr;
    Item_KitchenCabinetDoor3* itemDoor3 = nullptr;
    Item_Plates* itemPlates = nullptr;
    Item_MiscJars* itemMiscJars = nullptr;
    Item_BakingSoda* itemBakingSoda = nullptr;
    Item_KitchenCabinetBack* itemCabinet = nullptr;
    Item_ToiletKey* itemToiletKey = nullptr;
    MoverCabinetKitchen1* moverKitchen1 = nullptr;
};
