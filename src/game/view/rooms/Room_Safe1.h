#pragma once
// The seasons safe ("safe"): a door, a slot and a lock for each season, and the sunlight
// on the summer slot. A key turns only with its season's offering in the slot (the sun, for
// summer), and its door then closes for good; four closed doors open the safe.
#include <string>

#include "platform/Signal.h"
#include "view/BaseRoom.h"
#include "view/items/Safe1Items.h"
#include "view/rooms/movers/LivingRoomMovers.h"

class Room_Safe1 : public BaseRoom {
public:
    inline static const std::string SYMBOL = "Room_Safe1";

    // clip: the view's clip, whose children are its objects and arrows.
    explicit Room_Safe1(platform::Clip* clip);

    // All four season doors are closed.
    bool isSafeOpened() const;

    // Four doors closed after a turn.
    platform::Signal<> signalOnSafeOpened;
    // A closing run ended with four doors closed.
    platform::Signal<> signalOnSafeOpenedForRealsies;
    // That season's key turned.
    platform::Signal<> signalOnWinterDoorClosed;
    platform::Signal<> signalOnSpringDoorClosed;
    platform::Signal<> signalOnSummerDoorClosed;
    platform::Signal<> signalOnFallDoorClosed;
    // That season's key went into its lock.
    platform::Signal<> signalOnWinterKeyPlaced;
    platform::Signal<> signalOnSpringKeyPlaced;
    platform::Signal<> signalOnSummerKeyPlaced;
    platform::Signal<> signalOnFallKeyPlaced;
    // Something went into that slot or out of it; the summer slot takes nothing.
    platform::Signal<> signalOnWinterSlotChanged;
    platform::Signal<> signalOnSpringSlotChanged;
    platform::Signal<> signalOnFallSlotChanged;

    // Objects and arrows in the order of the saved game.
    Item_Safe1WinterDoor* itemWinterDoor = nullptr;
    Item_Safe1SpringDoor* itemSpringDoor = nullptr;
    Item_Safe1SummerDoor* itemSummerDoor = nullptr;
    Item_Safe1FallDoor* itemFallDoor = nullptr;
    Item_Safe1WinterSlot* itemWinterSlot = nullptr;
    Item_Safe1SpringSlot* itemSpringSlot = nullptr;
    Item_Safe1SummerSlot* itemSummerSlot = nullptr;
    Item_Safe1FallSlot* itemFallSlot = nullptr;
    Item_Safe1WinterLock* itemWinterLock = nullptr;
    Item_Safe1SpringLock* itemSpringLock = nullptr;
    Item_Safe1SummerLock* itemSummerLock = nullptr;
    Item_Safe1FallLock* itemFallLock = nullptr;
    Item_Safe1Sunbeam* itemSunbeam = nullptr;
    MoverSafeL1* moverLiving2 = nullptr;

private:
    void onWinterKeyInserted();
    void onSpringKeyInserted();
    void onSummerKeyInserted();
    void onFallKeyInserted();
    void onWinterKeyTryToTurn();
    void onSpringKeyTryToTurn();
    void onSummerKeyTryToTurn();
    void onFallKeyTryToTurn();
    void onWinterSlotStatusChanged();
    void onSpringSlotStatusChanged();
    void onFallSlotStatusChanged();
    void checkAllDoorsClosed();

    // The turn of one season's key: with the offering in place the door closes
    // and the lock twists; either way the safe is checked afterwards.
    void tryToTurn(bool offeringInPlace, Safe1DoorBase* door, Safe1LockBase* lock, platform::Signal<>& doorClosed);
    void checkSafeOpened();
};
