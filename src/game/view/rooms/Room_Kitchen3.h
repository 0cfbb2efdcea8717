#pragma once
// The third kitchen wall ("kitchen_3"): the tall cabinet, the silver paint and the duct
// tape, and the copies of the living-room door, the sink, the cabinet doors and the peg.
#include <string>

#include "platform/Signal.h"
#include "view/BaseRoom.h"
#include "view/rooms/movers/KitchenMovers.h"

class Room_Kitchen3 : public BaseRoom {
public:
    inline static const std::string SYMBOL = "Room_Kitchen3";

    // clip: the view's clip, whose children are its objects and arrows.
    explicit Room_Kitchen3(platform::Clip* clip);

    // TODO(kitchen wing): the tall cabinet's door sends these.
    platform::Signal<> signalOnCabinetOpened;
    platform::Signal<> signalOnCabinetClosed;

    // Objects and arrows in the order of the saved game.
    RoomItemBase* itemLightSwitch = nullptr;
    RoomItemBase* itemCabinetDoor = nullptr;
    RoomItemBase* itemSilverPaint = nullptr;
    RoomItemBase* itemDuctTape = nullptr;
    RoomItemBase* itemCabinet = nullptr;
    RoomItemBase* itemSidePeg = nullptr;
    RoomItemBase* itemDoorBackground = nullptr;
    RoomItemBase* itemSideSink = nullptr;
    RoomItemBase* itemSideCabinetDoor1 = nullptr;
    RoomItemBase* itemSideCabinetDoor2 = nullptr;
    RoomItemBase* itemSunbeam1 = nullptr;
    RoomItemBase* itemSunbeam2 = nullptr;
    MoverKitchen3Kit1* moverKitchen1 = nullptr;
    MoverKitchen3Kit2* moverKitchen2 = nullptr;
    MoverKitchen3Liv2* moverLiving2 = nullptr;
};
