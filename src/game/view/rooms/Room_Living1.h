#pragma once
// The entrance wall of the living room ("living_1"), the first view of a new game:
// the main door with the locksmith behind it, the longcase clock, the cactus and the balloons.
#include <string>

#include "platform/Signal.h"
#include "view/BaseRoom.h"
#include "view/rooms/movers/LivingRoomMovers.h"

class Room_Living1 : public BaseRoom {
public:
    inline static const std::string SYMBOL = "Room_Living1";

    // clip: the view's clip, whose children are its objects and arrows.
    explicit Room_Living1(platform::Clip* clip);

    // The clock door opened or closed, the clock's glass pushed or taken.
    // TODO(living room wing): the clock door's and the lens's own signals send these.
    platform::Signal<> signalOnClockDoorOpened;
    platform::Signal<> signalOnClockDoorClosed;
    platform::Signal<> signalOnClockLensPushed;
    platform::Signal<> signalOnClockLensTaken;

    // Objects and arrows in the order of the saved game.
    RoomItemBase* itemBalloonBlue = nullptr;
    RoomItemBase* itemBalloonRed = nullptr;
    RoomItemBase* itemBalloonYellow = nullptr;
    RoomItemBase* itemCactus = nullptr;
    RoomItemBase* itemCactusPot = nullptr;
    RoomItemBase* itemClock = nullptr;
    RoomItemBase* itemClockDoor = nullptr;
    RoomItemBase* itemClockFront = nullptr;
    RoomItemBase* itemHairpin = nullptr;
    RoomItemBase* itemLens = nullptr;
    RoomItemBase* itemLightSwitch = nullptr;
    RoomItemBase* itemMainDoor = nullptr;
    RoomItemBase* itemMainDoorHandle = nullptr;
    RoomItemBase* itemMainDoorKeyhole = nullptr;
    RoomItemBase* itemMainDoorLatch = nullptr;
    RoomItemBase* itemMainDoorLockSmith = nullptr;
    RoomItemBase* itemMainDoorPeek = nullptr;
    RoomItemBase* itemSpine = nullptr;
    RoomItemBase* itemSunBeam = nullptr;
    MoverLiving1L2* moverLiving2 = nullptr;
    MoverLiving1L4* moverLiving4 = nullptr;
    MoverLiving1Table* moverTable = nullptr;
};
