#pragma once
// The laundry corner of the kitchen ("kitchen_2"): the washing machine, the laundry, the
// clothes line with its peg, and the copy of the tall cabinet of kitchen_3.
#include <string>

#include "platform/Signal.h"
#include "view/BaseRoom.h"
#include "view/items/Kitchen2Items.h"
#include "view/rooms/movers/KitchenMovers.h"

class Room_Kitchen2 : public BaseRoom {
public:
    inline static const std::string SYMBOL = "Room_Kitchen2";

    // clip: the view's clip, whose children are its objects and arrows.
    explicit Room_Kitchen2(platform::Clip* clip);

    // The mirror hung on the peg or taken off it, the peg put back on the line
    // or taken from it: the copy in kitchen_3 and the sunbeam follow.
    platform::Signal<> signalOnMirrorHanged;
    platform::Signal<> signalOnMirrorUnhanged;
    platform::Signal<> signalOnPegHanged;
    platform::Signal<> signalOnPegUnhanged;

    // Objects and arrows in the order of the saved game.
    Item_WasherDoor* itemWasherDoor = nullptr;
    Item_WasherInstructions* itemWasherInstructions = nullptr;
    Item_WasherDial* itemWasherDial = nullptr;
    Item_Washer* itemWasher = nullptr;
    Item_DirtyLaundry* itemDirtyLaundry = nullptr;
    Item_Peg* itemPeg = nullptr;
    Item_WasherContainer* itemWasherContainer = nullptr;
    Item_LaundryBasket* itemLaundryBasket = nullptr;
    Item_ClothesLine* itemClothesLine = nullptr;
    Item_SideCabinet* itemSideCabinet = nullptr;
    Item_WasherSideCover* itemWasherSideCover = nullptr;
    Item_Kitchen2Sunbeam1* sunbeam1 = nullptr;
    Item_Kitchen2Sunbeam2* sunbeam2 = nullptr;
    MoverKitchen2Kit1* moverKitchen1 = nullptr;
    MoverKitchen2Kit3* moverKitchen3 = nullptr;

private:
    void onInstructionsRead();
    void onTurnedOn();
    void onCycleStarted();
    void onCycleFinished();
    void onChampagnePlaced();
    void onChampagneTaken();
    void onSideCoverShouldSwapRoom(const std::string& roomId, unsigned direction);
    void onPegHang();
    void onMirrorHanged();
    void onMirrorUnhanged();
    void onPegUnhanged();
};
