/*
 * Turns looks, takes and uses on the objects of the card table into signals: a text key goes out
 * through signalOnShouldWrite, and a take also sends an inventory id through signalOnPickUpItem.
 * No item here touches another. The taken champagne, the flipped card and the cut cloth each
 * announce themselves by a signal of their own, while the bulge and the two keys start hidden and
 * wait to be shown from outside.
 */
#include "view/items/TableItems.h"

#include "model/InventoryData.h"
#include "platform/ArtNeeds.h"

Item_ChampagneBottle::Item_ChampagneBottle(platform::Clip* clip) : RoomItemBase(clip) {}
void Item_ChampagneBottle::onItemLooked() { signalOnShouldWrite.dispatch("look_champagne"); }
void Item_ChampagneBottle::onItemTaken() {
    // Marked as taken before the signals go out, so a listener that asks already finds the bottle
    // gone.
    taken(true);
    signalOnShouldWrite.dispatch("take_champagne");
    signalOnPickUpItem.dispatch(InventoryData::ITEMID_CHAMPAGNE);
    signalOnChampagneTaken.dispatch();
}

Item_DeckOfCards::Item_DeckOfCards(platform::Clip* clip) : RoomItemBase(clip) {}
void Item_DeckOfCards::onItemLooked() { signalOnShouldWrite.dispatch("look_deckofcards"); }
void Item_DeckOfCards::onItemUsed() { signalOnShouldWrite.dispatch("use_deckofcards"); }

Item_PokerChips::Item_PokerChips(platform::Clip* clip) : RoomItemBase(clip) {}
void Item_PokerChips::onItemLooked() { signalOnShouldWrite.dispatch("look_pokerchips"); }
void Item_PokerChips::onItemTaken() {
    taken(true);
    signalOnShouldWrite.dispatch("take_pokerchips");
    signalOnPickUpItem.dispatch(InventoryData::ITEMID_POKER_CHIPS);
}

Item_SingleCard::Item_SingleCard(platform::Clip* clip) : RoomItemBase(clip) {
    // Only the flipped state needs a label, as the face-down card is plain frame 1.
    platform::ArtNeeds::needLabels(*clip, {STATUS_FLIPPED});
}
void Item_SingleCard::onItemLooked() {
    signalOnShouldWrite.dispatch(status() == STATUS_NORMAL ? "look_card" : "look_cardflipped");
}
void Item_SingleCard::onItemUsed() {
    // The first use flips the card and announces it; a later use finds another status and only
    // writes a reply, so signalOnFlipped is not sent again.
    if (status() == STATUS_NORMAL) {
        signalOnShouldWrite.dispatch("use_card");
        status(STATUS_FLIPPED);
        signalOnFlipped.dispatch();
    } else {
        signalOnShouldWrite.dispatch("use_cardflipped");
    }
}

Item_SummerKey::Item_SummerKey(platform::Clip* clip)
    : TakenOnceItem(clip, InventoryData::ITEMID_KEY_SUMMER, "look_season_key", "take_summerkey") {
    startsHidden();
}
void Item_SummerKey::onItemTaken() {
    // The base's take comes first, so the signal about the strange key follows a take already
    // handled.
    TakenOnceItem::onItemTaken();
    signalOnStrangeKeyPickedUp.dispatch();
}

Item_TableBulge::Item_TableBulge(platform::Clip* clip) : RoomItemBase(clip) {
    platform::ArtNeeds::needLabels(*clip, {STATUS_CLOSED, STATUS_OPENED});
    startsAs(STATUS_CLOSED);
    startsHidden();
}
void Item_TableBulge::onItemLooked() {
    signalOnShouldWrite.dispatch(status() == STATUS_CLOSED ? "look_tablecloth" : "look_tableclothopened");
}
void Item_TableBulge::onItemUsed() {
    if (status() == STATUS_CLOSED)
        signalOnShouldWrite.dispatch("use_tablecloth");
    else
        cantUse();
}
void Item_TableBulge::onItemUsedOnItem(const std::string& itemUsedId) {
    // Both conditions must hold: the knife on a cloth already open, or another item on a closed
    // one, ends in cantDo().
    if (status() == STATUS_CLOSED && itemUsedId == InventoryData::ITEMID_KNIFE) {
        // The knife stays in the bag.
        signalOnShouldWrite.dispatch("use_knife_with_tablecloth");
        // The order matters: the cloth is open before signalOnCut tells the listeners, and the
        // save is asked for last, after they have reacted.
        changeStatus(STATUS_OPENED);
        signalOnCut.dispatch();
        signalOnShouldSave.dispatch();
    } else {
        cantDo();
    }
}

Item_BalconyKey::Item_BalconyKey(platform::Clip* clip)
    : TakenOnceItem(clip, InventoryData::ITEMID_KEY_BALCONY, "look_keyundercard", "take_key") {
    startsHidden();
}
