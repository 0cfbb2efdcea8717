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

    // The doors that other views show, and the sink that kitchen_3 shows and the licking check reads.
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
    Item_Matchbox* itemMatchbox = nullptr;
    Item_CabinetDoor1* itemCabinetDoor1 = nullptr;
    Item_CabinetDoor2* itemCabinetDoor2 = nullptr;
    Item_Spoon* itemSpoon = nullptr;
    Item_Blender* itemBlender = nullptr;
    Item_FreezerDoor* itemFreezerDoor = nullptr;
    Item_Darkness* itemDarkness = nullptr;
    Item_Pipes* itemPipes = nullptr;
    Item_KitchenSink* itemSink = nullptr;
    Item_Plug* itemPlug = nullptr;
    Item_KitchenDrawer1* itemDrawer1 = nullptr;
    Item_KitchenDrawer2* itemDrawer2 = nullptr;
    Item_KitchenDrawer3* itemDrawer3 = nullptr;
    Item_Knife* itemKnife = nullptr;
    Item_OvenDoor* itemOvenDoor = nullptr;
    Item_FridgeDoor* itemFridgeDoor = nullptr;
    Item_KitchenTaps* itemTaps = nullptr;
    Item_KitchenFaucet* itemFaucet = nullptr;
    Item_Socket* itemSocket = nullptr;
    Item_Oven* itemOven = nullptr;
    Item_Fridge* itemFridge = nullptr;
    Item_Icicles* itemIcicles = nullptr;
    Item_Bread* itemBread = nullptr;
    Item_Coke* itemCoke = nullptr;
    Item_Cheese* itemCheese = nullptr;
    Item_FridgeDrawer* itemFridgeDrawer = nullptr;
    Item_Kitchen1Sunbeam* sunbeam = nullptr;
    MoverKitchen1Kit2* moverKitchen2 = nullptr;
    MoverKitchen1Kit3* moverKitchen3 = nullptr;
    MoverKitchen1Cupb* moverCupboard = nullptr;

private:
    void onDrawer1Opened();
    void onDrawer1Closed();
    void onDrawer2Opened();
    void onDrawer2Closed();
    void onBlenderUnplugged();
    void onBlenderPlugged();
    void onTrophyUsedWithMixture();
    void onCokeUsedWithVomit();
    void onSodaUsedWithMixture();
    void onCabinetDoor1Opened();
    void onCabinetDoor1Closed();
    void onCabinetDoor2Opened();
    void onCabinetDoor2Closed();
    void onFridgeOpened();
    void onFridgeClosed();
    void onVomitLicked();
};
