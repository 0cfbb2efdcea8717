#pragma once
// The bathroom wall with the mirror cabinet ("toilet_1"): the cockroach, the mirror and its
// pieces, the basin and the shower curtain.
#include <string>

#include <nlohmann/json.hpp>

#include "platform/Signal.h"
#include "view/BaseRoom.h"
#include "view/items/Bathroom1Items.h"
#include "view/rooms/movers/BedroomAndBathroomMovers.h"

class Room_Bathroom1 : public BaseRoom {
public:
    inline static const std::string SYMBOL = "Room_Bathroom1";

    // clip: the view's clip, whose children are its objects and arrows.
    explicit Room_Bathroom1(platform::Clip* clip);

    // A game saved while the cockroach burned, before the curtain caught
    // fire, lights the curtain as the burning would have: the flamethrower
    // is spent, and nothing else could.
    void restoreSavedData(const nlohmann::json& newSavedData) override;

    // The curtain has just burnt out.
    platform::Signal<> signalOnCurtainBurntOut;
    // The cockroach was talked to.
    platform::Signal<> signalOnShouldCheckAnimalsTalkedTo;

    // Objects and arrows in the order of the saved game.
    Item_Cockroach* itemCockroach = nullptr;
    Item_ShowerCurtain* itemShowerCurtain = nullptr;
    Item_ToiletTaps* itemTaps = nullptr;
    Item_ToiletFaucet* itemFaucet = nullptr;
    Item_ToiletMirror* itemMirror = nullptr;
    Item_MirrorPiece1* itemMirrorPiece1 = nullptr;
    Item_MirrorPiece2* itemMirrorPiece2 = nullptr;
    Item_MirrorPiece3* itemMirrorPiece3 = nullptr;
    Item_MirrorPieces* itemMirrorPieces = nullptr;
    Item_ToiletLavatory* itemLavatory = nullptr;
    Item_FirstAidKit* itemFirstAidKit = nullptr;
    Item_ShowerCurtainCloud* itemShowerCloud = nullptr;
    MoverBathroom1Bat2* moverBathroom2 = nullptr;
    MoverBathroom1Curt* moverCurtain = nullptr;

private:
    void onMalletUsedOnCockroach();
    void onSetCurtainOnFire();
    void onCockroachTalkedTo();
    void onFirePutOut();
    void onCurtainBurnt();
    void onMirrorOpened();
    void onMirrorClosed();
};
