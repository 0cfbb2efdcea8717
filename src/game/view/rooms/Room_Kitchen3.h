#pragma once
// The third kitchen wall ("kitchen_3"): the tall cabinet, the silver paint and the duct
// tape, and the copies of the living-room door, the sink, the cabinet doors and the peg.
#include <string>

#include "platform/Signal.h"
#include "view/BaseRoom.h"
#include "view/items/Kitchen2Items.h"
#include "view/items/Kitchen3Items.h"
#include "view/rooms/movers/KitchenMovers.h"

class Room_Kitchen3 : public BaseRoom {
public:
    inline static const std::string SYMBOL = "Room_Kitchen3";

    // clip: the view's clip, whose children are its objects and arrows.
    explicit Room_Kitchen3(platform::Clip* clip);

    // The tall cabinet's door opened or closed.
    platform::Signal<> signalOnCabinetOpened;
    platform::Signal<> signalOnCabinetClosed;

    // Objects and arrows in the order of the saved game.
    Item_Kitchen3LigthSwitch* itemLightSwitch = nullptr;
    Item_Kitchen3CabinetDoor* itemCabinetDoor = nullptr;
    Item_SilverPaint* itemSilverPaint = nullptr;
    Item_DuctTape* itemDuctTape = nullptr;
    Item_Kitchen3Cabinet* itemCabinet = nullptr;
    Item_Peg* itemSidePeg = nullptr;
    Item_Kitchen3DoorBackground* itemDoorBackground = nullptr;
    Item_SideSink* itemSideSink = nullptr;
    Item_SideKitchenCabinetDoor1* itemSideCabinetDoor1 = nullptr;
    Item_SideKitchenCabinetDoor2* itemSideCabinetDoor2 = nullptr;
    Item_Kitchen3Sunbeam1* itemSunbeam1 = nullptr;
    Item_Kitchen3Sunbeam2* itemSunbeam2 = nullptr;
    MoverKitchen3Kit1* moverKitchen1 = nullptr;
    MoverKitchen3Kit2* moverKitchen2 = nullptr;
    MoverKitchen3Liv2* moverLiving2 = nullptr;

private:
    void onCabinetOpened();
    void onCabinetClosed();
};
