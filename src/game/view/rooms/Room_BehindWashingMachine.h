#pragma once
// The inside of the washing machine's side panel ("washer_pannel"): the screws, the panel,
// the gears and the pipe.
#include <string>

#include "platform/Signal.h"
#include "view/BaseRoom.h"
#include "view/rooms/movers/KitchenMovers.h"

class Room_BehindWashingMachine : public BaseRoom {
public:
    inline static const std::string SYMBOL = "Room_BehindWashingMachine";

    // clip: the view's clip, whose children are its objects and arrows.
    explicit Room_BehindWashingMachine(platform::Clip* clip);

    // TODO(kitchen wing): the gears, the pipe and the panel send these.
    platform::Signal<> signalOnMachineFixed;
    platform::Signal<> signalOnPanelOpened;

    // Objects and arrows in the order of the saved game.
    RoomItemBase* itemScrews = nullptr;
    RoomItemBase* itemCover = nullptr;
    RoomItemBase* itemGears = nullptr;
    RoomItemBase* itemPipe = nullptr;
    MoverWasherKit2* moverKitchen2 = nullptr;
};
