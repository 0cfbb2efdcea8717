/*
 * Checks the seven slots of the final safe against a solution that depends on the language, and
 * opens the safe when all match. A press of the button counts the matches, shows the count on the
 * lights and at seven calls openSafe(), which swaps the real front for an animated copy of it. The
 * copy has to be told what the slots hold and which language the plates show: at opening, after a
 * restore and after a language change. languageNow is the shared state behind the plates and the
 * solution.
 */
#include "view/rooms/Room_Safe2.h"

#include <initializer_list>

#include "model/AchievementsData.h"
#include "model/RoomsData.h"
#include "view/rooms/BuildRoom.h"

Room_Safe2::Room_Safe2(platform::Clip* clip) : BaseRoom(clip, RoomsData::ROOMID_SAFE2) {
    // The order of both lists is the saved game's.
    itemSlot1 = pushItem<Item_Safe2Slot1>("itemSlot1");
    itemSlot2 = pushItem<Item_Safe2Slot2>("itemSlot2");
    itemSlot3 = pushItem<Item_Safe2Slot3>("itemSlot3");
    itemSlot4 = pushItem<Item_Safe2Slot4>("itemSlot4");
    itemSlot5 = pushItem<Item_Safe2Slot5>("itemSlot5");
    itemSlot6 = pushItem<Item_Safe2Slot6>("itemSlot6");
    itemSlot7 = pushItem<Item_Safe2Slot7>("itemSlot7");
    itemSlot1Hint = pushItem<Item_Safe2Slot1Hint>("itemSlot1Hint");
    itemSlot2Hint = pushItem<Item_Safe2Slot2Hint>("itemSlot2Hint");
    itemSlot3Hint = pushItem<Item_Safe2Slot3Hint>("itemSlot3Hint");
    itemSlot4Hint = pushItem<Item_Safe2Slot4Hint>("itemSlot4Hint");
    itemSlot5Hint = pushItem<Item_Safe2Slot5Hint>("itemSlot5Hint");
    itemSlot6Hint = pushItem<Item_Safe2Slot6Hint>("itemSlot6Hint");
    itemSlot7Hint = pushItem<Item_Safe2Slot7Hint>("itemSlot7Hint");
    itemBigButton = pushItem<Item_Safe2Button>("itemBigButton");
    itemCorrectLights = pushItem<Item_Safe2CorrectLights>("itemCorrectLights");
    itemSmallPrint = pushItem<Item_Safe2SmallPrint>("itemSmallPrint");
    itemSafe2Back = pushItem<Item_Safe2Back>("itemSafe2Back");
    itemSafe2TopBorder = pushItem<Item_Safe2TopBorder>("itemSafe2TopBorder");
    itemSafe2Animation = pushItem<Item_Safe2Animation>("itemSafe2Animation");
    itemSecretCompartment = pushItem<Item_ChestSecretCompartment>("itemSecretCompartment");
    itemCoin = pushItem<Item_Coin>("itemCoin");
    itemCrosswords = pushItem<Item_Crosswords>("itemCrosswords");
    moverBedroom2 = pushMover<MoverSafe2Bed2>("moverBedroom2");
    addAllListeners();

    itemBigButton->signalOnPressed.add(this, &Room_Safe2::onButtonPressed);
    itemCoin->signalOnTaken.add(this, &Room_Safe2::onCoinPickedUp);
}

// Returns a reference to a function-local static, so the caller may keep it. Both languages use
// the same seven statuses, but no slot wants the same one in both: slot 4 wants the poker chips in
// English and the cockroach in Spanish, so a full English set scores 0 in Spanish.
const std::array<std::string, 7>& Room_Safe2::solution(const std::string& languageId) {
    // The sins in the order of each language's initials: pride, anger, gluttony, greed,
    // lust, envy, sloth in English; sloth, pride, greed, anger, gluttony, lust, envy in Spanish.
    static const std::array<std::string, 7> english = {
        ItemBase::STATUS_MIRROR3,  ItemBase::STATUS_COCKROACH, ItemBase::STATUS_CHEESE, ItemBase::STATUS_POKERCHIPS,
        ItemBase::STATUS_DOLLNUDE, ItemBase::STATUS_SCALE,     ItemBase::STATUS_FEATHER};
    static const std::array<std::string, 7> spanish = {
        ItemBase::STATUS_FEATHER, ItemBase::STATUS_MIRROR3,  ItemBase::STATUS_POKERCHIPS, ItemBase::STATUS_COCKROACH,
        ItemBase::STATUS_CHEESE,  ItemBase::STATUS_DOLLNUDE, ItemBase::STATUS_SCALE};
    // Any other language matches no slot.
    static const std::array<std::string, 7> none = {};
    if (languageId == GameConfig::LANGUAGE_ID_ENGLISH) return english;
    if (languageId == GameConfig::LANGUAGE_ID_SPANISH) return spanish;
    return none;
}

// Index i is slot i + 1 here and in plates(), slotStatuses() and solution(); the arrays are paired
// by index, so their orders must agree.
std::array<Item_Safe2SlotBase*, 7> Room_Safe2::slots() const {
    return {itemSlot1, itemSlot2, itemSlot3, itemSlot4, itemSlot5, itemSlot6, itemSlot7};
}

std::array<Item_Safe2SlotHintBase*, 7> Room_Safe2::plates() const {
    return {itemSlot1Hint, itemSlot2Hint, itemSlot3Hint, itemSlot4Hint, itemSlot5Hint, itemSlot6Hint, itemSlot7Hint};
}

std::array<std::string, 7> Room_Safe2::slotStatuses() const {
    std::array<std::string, 7> statuses;
    for (std::size_t i = 0; i < 7; ++i) statuses[i] = slots()[i]->status();
    return statuses;
}

void Room_Safe2::reset() {
    // The reset comes first, or it could overwrite the label the plates get from languageNow,
    // which itself survives a reset.
    resetBase();
    for (Item_Safe2SlotHintBase* plate : plates()) plate->status(languageNow);
    clearLights();
}

void Room_Safe2::restoreSavedData(const nlohmann::json& newSavedData) {
    // The base restores first, because the check below reads the restored statuses of the
    // animation and the slots.
    BaseRoom::restoreSavedData(newSavedData);
    // The copies are kept by no record: set them again from what the slots hold.
    if (itemSafe2Animation->status() == ItemBase::STATUS_OPENED)
        itemSafe2Animation->setSubMovieStates(slotStatuses(), languageNow);
}

void Room_Safe2::onLanguageChanged(const std::string& newLanguage) {
    // Stored before use, since the plates and the copy below read it. The lights go out because
    // their count was made for the former language.
    languageNow = newLanguage;
    for (Item_Safe2SlotHintBase* plate : plates()) plate->status(languageNow);
    clearLights();
    // The language comes after every restore at start-up; an open safe's copied plates follow it.
    if (itemSafe2Animation->status() == ItemBase::STATUS_OPENED)
        itemSafe2Animation->setSubMovieStates(slotStatuses(), languageNow);
}

void Room_Safe2::clearLights() { itemCorrectLights->status(ItemBase::STATUS_LIGHTS_0); }

void Room_Safe2::onButtonPressed() {
    const std::array<std::string, 7>& wanted = solution(languageNow);
    int count = 0;
    // Skipping empty wanted entries keeps an unknown language at 0, even if a slot's status were
    // empty too. Three matches give the label "lights3".
    for (std::size_t i = 0; i < 7; ++i)
        if (!wanted[i].empty() && slots()[i]->status() == wanted[i]) ++count;
    itemCorrectLights->status("lights" + std::to_string(count));
    if (count == 7) openSafe();
}

void Room_Safe2::openSafe() {
    // reset() and onLanguageChanged() give all seven plates the same label, so the first one
    // speaks for all.
    itemSafe2Animation->setSubMovieStates(slotStatuses(), itemSlot1Hint->status());
    itemSafe2Animation->hidden(false);
    // Hidden, not emptied: restoreSavedData() and onLanguageChanged() still read the slots'
    // statuses once the safe is open.
    for (Item_Safe2SlotBase* slot : slots()) slot->hidden(true);
    for (Item_Safe2SlotHintBase* plate : plates()) plate->hidden(true);
    for (RoomItemBase* part : std::initializer_list<RoomItemBase*>{itemBigButton, itemCorrectLights, itemSmallPrint,
                                                                   itemSafe2Back, itemSafe2TopBorder})
        part->hidden(true);
    itemSafe2Animation->open();
    signalOnShouldUnlockAchievement.dispatch(AchievementsData::achievementSafeCracker);
}

void Room_Safe2::onCoinPickedUp() { signalOnCoinTaken.dispatch(); }

template Room_Safe2* buildRoom<Room_Safe2>(RoomSite&, const std::string&);
