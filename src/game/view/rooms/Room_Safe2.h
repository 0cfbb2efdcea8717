#pragma once
// The final safe inside the trunk ("safe2"): seven slots under their plates, the button,
// the lights, the small print, the false bottom, the coin and the crossword page. The
// button counts the slots holding what the current language's plates ask for; all seven
// open the safe.
#include <array>
#include <string>

#include "config/GameConfig.h"
#include "platform/Signal.h"
#include "view/BaseRoom.h"
#include "view/items/Safe2Items.h"
#include "view/rooms/movers/BedroomAndBathroomMovers.h"

class Room_Safe2 : public BaseRoom {
public:
    inline static const std::string SYMBOL = "Room_Safe2";

    // clip: the view's clip, whose children are its objects and arrows.
    explicit Room_Safe2(platform::Clip* clip);

    // What each slot must hold, from slot 1 to 7, by the plates of that language.
    static const std::array<std::string, 7>& solution(const std::string& languageId);

    // Every object back to its start, then the plates in the remembered language and the lights off.
    void reset() override;
    // An opened safe comes back with its copy of the front showing what the slots hold.
    void restoreSavedData(const nlohmann::json& newSavedData) override;
    // "english" or "spanish": remembered, shown by the plates, and the lights cleared.
    void onLanguageChanged(const std::string& newLanguage);
    void clearLights();
    void openSafe();

    // Set before any call, so the plates never get an empty label.
    std::string languageNow = GameConfig::LANGUAGE_ID_ENGLISH;
    platform::Signal<> signalOnCoinTaken;

    // Objects and arrows in the order of the saved game.
    Item_Safe2Slot1* itemSlot1 = nullptr;
    Item_Safe2Slot2* itemSlot2 = nullptr;
    Item_Safe2Slot3* itemSlot3 = nullptr;
    Item_Safe2Slot4* itemSlot4 = nullptr;
    Item_Safe2Slot5* itemSlot5 = nullptr;
    Item_Safe2Slot6* itemSlot6 = nullptr;
    Item_Safe2Slot7* itemSlot7 = nullptr;
    Item_Safe2Slot1Hint* itemSlot1Hint = nullptr;
    Item_Safe2Slot2Hint* itemSlot2Hint = nullptr;
    Item_Safe2Slot3Hint* itemSlot3Hint = nullptr;
    Item_Safe2Slot4Hint* itemSlot4Hint = nullptr;
    Item_Safe2Slot5Hint* itemSlot5Hint = nullptr;
    Item_Safe2Slot6Hint* itemSlot6Hint = nullptr;
    Item_Safe2Slot7Hint* itemSlot7Hint = nullptr;
    Item_Safe2Button* itemBigButton = nullptr;
    Item_Safe2CorrectLights* itemCorrectLights = nullptr;
    Item_Safe2SmallPrint* itemSmallPrint = nullptr;
    Item_Safe2Back* itemSafe2Back = nullptr;
    Item_Safe2TopBorder* itemSafe2TopBorder = nullptr;
    Item_Safe2Animation* itemSafe2Animation = nullptr;
    Item_ChestSecretCompartment* itemSecretCompartment = nullptr;
    Item_Coin* itemCoin = nullptr;
    Item_Crosswords* itemCrosswords = nullptr;
    MoverSafe2Bed2* moverBedroom2 = nullptr;

    // Slots 1 to 7, and their plates.
    std::array<Item_Safe2SlotBase*, 7> slots() const;
    std::array<Item_Safe2SlotHintBase*, 7> plates() const;

private:
    void onButtonPressed();
    void onCoinPickedUp();
    std::array<std::string, 7> slotStatuses() const;
};
