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

    // TODO(living room wing): the trophy goes back to its first place.
    void reset() override;

    // The kitchen door opened or closed.
    platform::Signal<> signalOnDoorOpened;
    platform::Signal<> signalOnDoorClosed;
    // TODO(living room wing): the speakers and the trophy send these.
    platform::Signal<> signalOnLeftSpeakerBroken;
    platform::Signal<const std::string&> signalOnTrophyPlateChangeState;
    platform::Signal<> signalOnTrophyPlateAppear;
    platform::Signal<> signalOnTrophyPlateDisappear;

    // Objects and arrows in the order of the saved game.
    Item_Trophy* itemTrophy = nullptr;
    RoomItemBase* itemBook1 = nullptr;
    RoomItemBase* itemSpeakerLeft = nullptr;
    RoomItemBase* itemSpeakerRight = nullptr;
    RoomItemBase* itemDoor = nullptr;
    RoomItemBase* itemStereo = nullptr;
    RoomItemBase* itemKitchenBackground = nullptr;
    RoomItemBase* itemMagnet = nullptr;
    RoomItemBase* sunbeam1A = nullptr;
    RoomItemBase* sunbeam1B = nullptr;
    RoomItemBase* sunbeam1C = nullptr;
    RoomItemBase* sunbeam2A = nullptr;
    RoomItemBase* sunbeam2B = nullptr;
    RoomItemBase* sunbeam2C = nullptr;
    MoverLiving4Liv1* moverLiving1 = nullptr;
    MoverLiving4Liv3* moverLiving3 = nullptr;
    MoverLiving4Tab* moverTable = nullptr;
    MoverLiving4Kit1* moverKitchen1 = nullptr;

private:
    void onDoorOpened();
    void onDoorClosed();
};
