#pragma once
// The final safe inside the trunk ("safe2"): seven slots under their plates, the button,
// the lights, the small print, the false bottom, the coin and the crossword page.
#include <string>

#include "platform/Signal.h"
#include "view/BaseRoom.h"
#include "view/rooms/movers/BedroomAndBathroomMovers.h"

class Room_Safe2 : public BaseRoom {
public:
    inline static const std::string SYMBOL = "Room_Safe2";

    // clip: the view's clip, whose children are its objects and arrows.
    explicit Room_Safe2(platform::Clip* clip);

    // TODO(bedrooms and bathrooms wing): the plates take the remembered language again and the
    // lights are cleared.
    void reset() override;
    // "english" or "spanish": remembered as the safe's language.
    // TODO(bedrooms and bathrooms wing): the plates show it and the lights are cleared.
    void onLanguageChanged(const std::string& newLanguage);

    std::string languageNow;
    // TODO(bedrooms and bathrooms wing): taking the coin sends this.
    platform::Signal<> signalOnCoinTaken;

    // Objects and arrows in the order of the saved game.
    RoomItemBase* itemSlot1 = nullptr;
    RoomItemBase* itemSlot2 = nullptr;
    RoomItemBase* itemSlot3 = nullptr;
    RoomItemBase* itemSlot4 = nullptr;
    RoomItemBase* itemSlot5 = nullptr;
    RoomItemBase* itemSlot6 = nullptr;
    RoomItemBase* itemSlot7 = nullptr;
    RoomItemBase* itemSlot1Hint = nullptr;
    RoomItemBase* itemSlot2Hint = nullptr;
    RoomItemBase* itemSlot3Hint = nullptr;
    RoomItemBase* itemSlot4Hint = nullptr;
    RoomItemBase* itemSlot5Hint = nullptr;
    RoomItemBase* itemSlot6Hint = nullptr;
    RoomItemBase* itemSlot7Hint = nullptr;
    RoomItemBase* itemBigButton = nullptr;
    RoomItemBase* itemCorrectLights = nullptr;
    RoomItemBase* itemSmallPrint = nullptr;
    RoomItemBase* itemSafe2Back = nullptr;
    RoomItemBase* itemSafe2TopBorder = nullptr;
    RoomItemBase* itemSafe2Animation = nullptr;
    RoomItemBase* itemSecretCompartment = nullptr;
    RoomItemBase* itemCoin = nullptr;
    RoomItemBase* itemCrosswords = nullptr;
    MoverSafe2Bed2* moverBedroom2 = nullptr;
};
