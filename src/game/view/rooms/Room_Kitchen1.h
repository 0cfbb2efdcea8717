#pragma once
// The first kitchen wall ("kitchen_1"): the cabinets, the drawers, the sink, the blender,
// the oven, the fridge with its freezer and the matchbox in the dark corner.
#include <string>

#include "platform/Signal.h"
#include "view/BaseRoom.h"
#include "view/items/Kitchen1Items.h"
#include "view/rooms/movers/KitchenMovers.h"

class Room_Kitchen1 : public BaseRoom {
public:
    inline static const std::string SYMBOL = "Room_Kitchen1";

    // clip: the view's clip, whose children are its objects and arrows.
    explicit Room_Kitchen1(platform::Clip* clip);

    // TODO(kitchen wing): the cabinet doors, the fridge door and the sink send these.
    platform::Signal<> signalOnCabinet1DoorOpened;
    platform::Signal<> signalOnCabinet1DoorClosed;
    platform::Signal<> signalOnCabinet2DoorOpened;
    platform::Signal<> signalOnCabinet2DoorClosed;
    platform::Signal<> signalOnFridgeOpened;
    platform::Signal<> signalOnFridgeClosed;
    platform::Signal<> signalOnSinkAddedCoke;
    platform::Signal<> signalOnSinkAddedSoda;
    platform::Signal<> signalOnCheckDisgustingThingsLicked;

    // Objects and arrows in the order of the saved game.
    RoomItemBase* itemMatchbox = nullptr;
    RoomItemBase* itemCabinetDoor1 = nullptr;
    RoomItemBase* itemCabinetDoor2 = nullptr;
    RoomItemBase* itemSpoon = nullptr;
    RoomItemBase* itemBlender = nullptr;
    RoomItemBase* itemFreezerDoor = nullptr;
    RoomItemBase* itemDarkness = nullptr;
    RoomItemBase* itemPipes = nullptr;
    Item_KitchenSink* itemSink = nullptr;
    RoomItemBase* itemPlug = nullptr;
    RoomItemBase* itemDrawer1 = nullptr;
    RoomItemBase* itemDrawer2 = nullptr;
    RoomItemBase* itemDrawer3 = nullptr;
    RoomItemBase* itemKnife = nullptr;
    RoomItemBase* itemOvenDoor = nullptr;
    RoomItemBase* itemFridgeDoor = nullptr;
    RoomItemBase* itemTaps = nullptr;
    RoomItemBase* itemFaucet = nullptr;
    RoomItemBase* itemSocket = nullptr;
    RoomItemBase* itemOven = nullptr;
    RoomItemBase* itemFridge = nullptr;
    RoomItemBase* itemIcicles = nullptr;
    RoomItemBase* itemBread = nullptr;
    RoomItemBase* itemCoke = nullptr;
    RoomItemBase* itemCheese = nullptr;
    RoomItemBase* itemFridgeDrawer = nullptr;
    RoomItemBase* sunbeam = nullptr;
    MoverKitchen1Kit2* moverKitchen2 = nullptr;
    MoverKitchen1Kit3* moverKitchen3 = nullptr;
    MoverKitchen1Cupb* moverCupboard = nullptr;
};
