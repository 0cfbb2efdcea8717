#pragma once
// The laundry corner of the kitchen ("kitchen_2"): the washing machine, the laundry, the
// clothes line with its peg, and the copy of the tall cabinet of kitchen_3.
#include <string>

#include "platform/Signal.h"
#include "view/BaseRoom.h"
#include "view/rooms/movers/KitchenMovers.h"

class Room_Kitchen2 : public BaseRoom {
public:
    inline static const std::string SYMBOL = "Room_Kitchen2";

    // clip: the view's clip, whose children are its objects and arrows.
    explicit Room_Kitchen2(platform::Clip* clip);

    // TODO(kitchen wing): the washer's instructions are unread again.
    void reset() override;

    // TODO(kitchen wing): the peg and the clothes line send these.
    platform::Signal<> signalOnMirrorHanged;
    platform::Signal<> signalOnMirrorUnhanged;
    platform::Signal<> signalOnPegHanged;
    platform::Signal<> signalOnPegUnhanged;

    // Objects and arrows in the order of the saved game.
    RoomItemBase* itemWasherDoor = nullptr;
    RoomItemBase* itemWasherInstructions = nullptr;
    RoomItemBase* itemWasherDial = nullptr;
    RoomItemBase* itemWasher = nullptr;
    RoomItemBase* itemDirtyLaundry = nullptr;
    RoomItemBase* itemPeg = nullptr;
    RoomItemBase* itemWasherContainer = nullptr;
    RoomItemBase* itemLaundryBasket = nullptr;
    RoomItemBase* itemClothesLine = nullptr;
    RoomItemBase* itemSideCabinet = nullptr;
    RoomItemBase* itemWasherSideCover = nullptr;
    RoomItemBase* sunbeam1 = nullptr;
    RoomItemBase* sunbeam2 = nullptr;
    MoverKitchen2Kit1* moverKitchen1 = nullptr;
    MoverKitchen2Kit3* moverKitchen3 = nullptr;
};
