#pragma once
// The card table ("table"): the champagne, the cards, the poker chips and the cloth with
// what lies under it.
#include <string>

#include "platform/Signal.h"
#include "view/BaseRoom.h"
#include "view/rooms/movers/LivingRoomMovers.h"

class Room_Table : public BaseRoom {
public:
    inline static const std::string SYMBOL = "Room_Table";

    // clip: the view's clip, whose children are its objects and arrows.
    explicit Room_Table(platform::Clip* clip);

    // The summer key has been taken.
    bool checkStrangeKeysTaken() const;

    // TODO(living room wing): the summer key sends this.
    platform::Signal<> signalOnStrangeKeyPickedUp;

    // Objects and arrows in the order of the saved game.
    RoomItemBase* itemChampagneBottle = nullptr;
    RoomItemBase* itemDeckOfCards = nullptr;
    RoomItemBase* itemPokerChips = nullptr;
    RoomItemBase* itemSingleCard = nullptr;
    RoomItemBase* itemSummerKey = nullptr;
    RoomItemBase* itemTableBulge = nullptr;
    RoomItemBase* itemBalconyKey = nullptr;
    MoverTableL1* moverLiving1 = nullptr;
    MoverTableL2* moverLiving2 = nullptr;
    MoverTableL4* moverLiving4 = nullptr;
    MoverTableUT* moverUnderTable = nullptr;
};
