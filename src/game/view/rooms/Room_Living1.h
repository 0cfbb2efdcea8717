#pragma once
// The entrance wall of the living room ("living_1"), the first view of a new game:
// the main door with the locksmith behind it, the longcase clock, the cactus and the balloons.
#include <string>

#include "platform/Signal.h"
#include "view/BaseRoom.h"
#include "view/items/Living1Items.h"
#include "view/rooms/movers/LivingRoomMovers.h"

class Room_Living1 : public BaseRoom {
public:
    inline static const std::string SYMBOL = "Room_Living1";

    // clip: the view's clip, whose children are its objects and arrows.
    explicit Room_Living1(platform::Clip* clip);

    // The cactus's spines are not in the list, so they get the panel here.
    void setActionsPanel(ActionsPanel* newActionsPanel) override;

    // The achievement for the three balloons, asked for when the yellow one
    // pops after the other two.
    void checkAllBalloonsPopped();

    // The clock door opened or closed, the clock's glass pushed or taken.
    platform::Signal<> signalOnClockDoorOpened;
    platform::Signal<> signalOnClockDoorClosed;
    platform::Signal<> signalOnClockLensPushed;
    platform::Signal<> signalOnClockLensTaken;

    // Objects and arrows in the order of the saved game.
    Item_BalloonBlue* itemBalloonBlue = nullptr;
    Item_BalloonRed* itemBalloonRed = nullptr;
    Item_BalloonYellow* itemBalloonYellow = nullptr;
    Item_Cactus* itemCactus = nullptr;
    Item_CactusPot* itemCactusPot = nullptr;
    Item_Clock* itemClock = nullptr;
    Item_ClockDoor* itemClockDoor = nullptr;
    Item_ClockFront* itemClockFront = nullptr;
    Item_Hairpin* itemHairpin = nullptr;
    Item_Lens* itemLens = nullptr;
    Item_LightSwitchLiving1* itemLightSwitch = nullptr;
    Item_MainDoor* itemMainDoor = nullptr;
    Item_MainDoorHandle* itemMainDoorHandle = nullptr;
    Item_MainDoorKeyhole* itemMainDoorKeyhole = nullptr;
    Item_MainDoorLatch* itemMainDoorLatch = nullptr;
    Item_MainDoorLockSmith* itemMainDoorLockSmith = nullptr;
    Item_MainDoorPeek* itemMainDoorPeek = nullptr;
    Item_Spine* itemSpine = nullptr;
    Item_SunBeamLiving1* itemSunBeam = nullptr;
    MoverLiving1L2* moverLiving2 = nullptr;
    MoverLiving1L4* moverLiving4 = nullptr;
    MoverLiving1Table* moverTable = nullptr;

    // Outside the saved game: never saved, never reset.
    Item_Spines* itemSpines = nullptr;

private:
    void onYellowBaloonPopped();
    void onLensPushed();
    void onLensTaken();
    void onClockDoorOpened();
    void onClockDoorClosed();
    void onSpinesShouldWrite(const std::string& key);
    void onSpinesShouldWriteOld(const std::string& englishText, const std::string& spanishText);
};
