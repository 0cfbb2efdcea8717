#pragma once
// The seasons safe ("safe"): a door, a slot and a lock for each season, and the sunlight
// on the summer slot.
#include <string>

#include "platform/Signal.h"
#include "view/BaseRoom.h"
#include "view/rooms/movers/LivingRoomMovers.h"

class Room_Safe1 : public BaseRoom {
public:
    inline static const std::string SYMBOL = "Room_Safe1";

    // clip: the view's clip, whose children are its objects and arrows.
    explicit Room_Safe1(platform::Clip* clip);

    // All four season doors are closed.
    bool isSafeOpened() const;

    // TODO(living room wing): the doors, locks and slots send these.
    platform::Signal<> signalOnSafeOpened;
    platform::Signal<> signalOnSafeOpenedForRealsies;
    platform::Signal<> signalOnWinterDoorClosed;
    platform::Signal<> signalOnSpringDoorClosed;
    platform::Signal<> signalOnSummerDoorClosed;
    platform::Signal<> signalOnFallDoorClosed;
    platform::Signal<> signalOnWinterKeyPlaced;
    platform::Signal<> signalOnSpringKeyPlaced;
    platform::Signal<> signalOnSummerKeyPlaced;
    platform::Signal<> signalOnFallKeyPlaced;
    platform::Signal<> signalOnWinterSlotChanged;
    platform::Signal<> signalOnSpringSlotChanged;
    platform::Signal<> signalOnFallSlotChanged;

    // Objects and arrows in the order of the saved game.
    RoomItemBase* itemWinterDoor = nullptr;
    RoomItemBase* itemSpringDoor = nullptr;
    RoomItemBase* itemSummerDoor = nullptr;
    RoomItemBase* itemFallDoor = nullptr;
    RoomItemBase* itemWinterSlot = nullptr;
    RoomItemBase* itemSpringSlot = nullptr;
    RoomItemBase* itemSummerSlot = nullptr;
    RoomItemBase* itemFallSlot = nullptr;
    RoomItemBase* itemWinterLock = nullptr;
    RoomItemBase* itemSpringLock = nullptr;
    RoomItemBase* itemSummerLock = nullptr;
    RoomItemBase* itemFallLock = nullptr;
    RoomItemBase* itemSunbeam = nullptr;
    MoverSafeL1* moverLiving2 = nullptr;
};
