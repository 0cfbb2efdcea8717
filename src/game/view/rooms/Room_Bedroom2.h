#pragma once
// The bedroom wall with the trunk ("room_2"): the padlocked trunk, the bedside table with
// its drawer and lamp, and the copy of the bed of room_3. Looking into the opened trunk
// goes down to the final safe.
#include <string>

#include "platform/Signal.h"
#include "view/BaseRoom.h"
#include "view/items/Bedroom2Items.h"
#include "view/rooms/movers/BedroomAndBathroomMovers.h"

class Room_Bedroom2 : public BaseRoom {
public:
    inline static const std::string SYMBOL = "Room_Bedroom2";

    // clip: the view's clip, whose children are its objects and arrows.
    explicit Room_Bedroom2(platform::Clip* clip);

    platform::Signal<> signalOnPadlockFrozen;
    // The debris already shows and the trunk is already unlocked.
    platform::Signal<> signalOnPadlockShattered;
    platform::Signal<> signalOnChestOpened;

    // Objects and arrows in the order of the saved game.
    Item_Padlock* itemPadlock = nullptr;
    Item_BedsideLamp* itemBedsideLamp = nullptr;
    Item_BedsideTableDrawer* itemDrawer = nullptr;
    Item_BedsideLampCable* itemLampCable = nullptr;
    Item_LampAdaptor* itemLampAdaptor = nullptr;
    Item_PadlockDebris* itemPadlockDebris = nullptr;
    Item_Chest* itemChest = nullptr;
    Item_BedsideTable* itemBedsideTable = nullptr;
    Item_SideBed* itemSideBed = nullptr;
    MoverBedroom2Bed1* moverBedroom1 = nullptr;
    // Leads to room_3, whatever its name says.
    MoverBedroom2Bed3* moverBedroom2 = nullptr;

private:
    void onPadlockFrozen();
    void onPadlockShattered();
    void onChestOpened();
    void onShouldGoToSafe2();
    void onLampUnplugged();
    void onLampPlugged();
    void onAdaptorTaken();
};
