#pragma once
// The bathroom wall with the mirror cabinet ("toilet_1"): the cockroach, the mirror and its
// pieces, the basin and the shower curtain.
#include <string>

#include "platform/Signal.h"
#include "view/BaseRoom.h"
#include "view/items/Bathroom1Items.h"
#include "view/rooms/movers/BedroomAndBathroomMovers.h"

class Room_Bathroom1 : public BaseRoom {
public:
    inline static const std::string SYMBOL = "Room_Bathroom1";

    // clip: the view's clip, whose children are its objects and arrows.
    explicit Room_Bathroom1(platform::Clip* clip);

    // TODO(bedrooms and bathrooms wing): the smoke cloud and the cockroach send these.
    platform::Signal<> signalOnCurtainBurntOut;
    platform::Signal<> signalOnShouldCheckAnimalsTalkedTo;

    // Objects and arrows in the order of the saved game.
    Item_Cockroach* itemCockroach = nullptr;
    RoomItemBase* itemShowerCurtain = nullptr;
    RoomItemBase* itemTaps = nullptr;
    RoomItemBase* itemFaucet = nullptr;
    RoomItemBase* itemMirror = nullptr;
    RoomItemBase* itemMirrorPiece1 = nullptr;
    RoomItemBase* itemMirrorPiece2 = nullptr;
    RoomItemBase* itemMirrorPiece3 = nullptr;
    RoomItemBase* itemMirrorPieces = nullptr;
    RoomItemBase* itemLavatory = nullptr;
    RoomItemBase* itemFirstAidKit = nullptr;
    RoomItemBase* itemShowerCloud = nullptr;
    MoverBathroom1Bat2* moverBathroom2 = nullptr;
    MoverBathroom1Curt* moverCurtain = nullptr;
};
