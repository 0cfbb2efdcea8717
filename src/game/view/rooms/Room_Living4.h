#pragma once
// The trophy wall of the living room ("living_4"): the bowling trophy, the green book, the
// stereo with its speakers and the door to the kitchen, with the kitchen seen behind it.
#include <string>

#include "platform/Signal.h"
#include "view/BaseRoom.h"
#include "view/items/Living4Items.h"
#include "view/rooms/movers/LivingRoomMovers.h"

class Room_Living4 : public BaseRoom {
public:
    inline static const std::string SYMBOL = "Room_Living4";

    // clip: the view's clip, whose children are its objects and arrows.
    explicit Room_Living4(platform::Clip* clip);

    // New game: every object and arrow, then the trophy back at its first place.
    void reset() override;

    // The trophy's plate taken or put back, and its base moved.
    void onTrophyPlateRemoved();
    void onTrophyPlateMoved();

    // The kitchen door opened or closed.
    platform::Signal<> signalOnDoorOpened;
    platform::Signal<> signalOnDoorClosed;
    // The mallet broke the left speaker.
    platform::Signal<> signalOnLeftSpeakerBroken;
    // The trophy's status after its plate was taken or put back.
    platform::Signal<const std::string&> signalOnTrophyPlateChangeState;
    // The base now stands at place 1, where the window wall sees it, or at place 2.
    platform::Signal<> signalOnTrophyPlateAppear;
    platform::Signal<> signalOnTrophyPlateDisappear;

    // Objects and arrows in the order of the saved game.
    Item_Trophy* itemTrophy = nullptr;
    Item_Book1* itemBook1 = nullptr;
    Item_SpeakerLeft* itemSpeakerLeft = nullptr;
    Item_SpeakerRight* itemSpeakerRight = nullptr;
    Item_DoorLiving4* itemDoor = nullptr;
    Item_Stereo* itemStereo = nullptr;
    Item_Living4BackKitchen* itemKitchenBackground = nullptr;
    Item_Magnet* itemMagnet = nullptr;
    Item_Living4Sunbeam1A* sunbeam1A = nullptr;
    Item_Living4Sunbeam1B* sunbeam1B = nullptr;
    Item_Living4Sunbeam1C* sunbeam1C = nullptr;
    Item_Living4Sunbeam2A* sunbeam2A = nullptr;
    Item_Living4Sunbeam2B* sunbeam2B = nullptr;
    Item_Living4Sunbeam2C* sunbeam2C = nullptr;
    MoverLiving4Liv1* moverLiving1 = nullptr;
    MoverLiving4Liv3* moverLiving3 = nullptr;
    MoverLiving4Tab* moverTable = nullptr;
    MoverLiving4Kit1* moverKitchen1 = nullptr;

    // The stereo's knobs, outside the saved game: never wired, reset or saved.
    Item_StereoControls1* itemStereoControls1 = nullptr;
    Item_StereoControls2* itemStereoControls2 = nullptr;
    Item_StereoControls3* itemStereoControls3 = nullptr;

private:
    void onDoorOpened();
    void onDoorClosed();
    void onLeftSpeakerBroken();
    void onRightSpeakerBroken();
};
