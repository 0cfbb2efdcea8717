#pragma once
// The inside of the washing machine's side panel ("washer_pannel"): the screws, the panel,
// the gears and the pipe.
#include <string>

#include "platform/Signal.h"
#include "view/BaseRoom.h"
#include "view/items/BehindWashingMachineItems.h"
#include "view/rooms/movers/KitchenMovers.h"

class Room_BehindWashingMachine : public BaseRoom {
public:
    inline static const std::string SYMBOL = "Room_BehindWashingMachine";

    // clip: the view's clip, whose children are its objects and arrows.
    explicit Room_BehindWashingMachine(platform::Clip* clip);

    // Both repairs done, whichever came second (the engineer's achievement
    // follows); the panel opened, again each time it is used.
    platform::Signal<> signalOnMachineFixed;
    platform::Signal<> signalOnPanelOpened;

    // Objects and arrows in the order of the saved game.
    Item_WasherScrews* itemScrews = nullptr;
    Item_WasherCover* itemCover = nullptr;
    Item_WasherGears* itemGears = nullptr;
    Item_WasherPipe* itemPipe = nullptr;
    MoverWasherKit2* moverKitchen2 = nullptr;

private:
    void onUnscrewed();
    void onPanelOpened();
    void onGearsFixed();
    void onPipeFixed();
    void machineFixed();
};
