/*
 * Builds the card table and uncovers its hidden objects step by step. Taking the champagne shows
 * the bulge, cutting the bulge shows the summer key, and taking that key is passed on through the
 * room's own signal. Flipping the single card shows the balcony key, apart from that chain.
 */
#include "view/rooms/Room_Table.h"

#include "model/RoomsData.h"
#include "view/rooms/BuildRoom.h"

Room_Table::Room_Table(platform::Clip* clip) : BaseRoom(clip, RoomsData::ROOMID_TABLE) {
    // The order of both lists is the saved game's.
    itemChampagneBottle = pushItem<Item_ChampagneBottle>("itemChampagneBottle");
    itemDeckOfCards = pushItem<Item_DeckOfCards>("itemDeckOfCards");
    itemPokerChips = pushItem<Item_PokerChips>("itemPokerChips");
    itemSingleCard = pushItem<Item_SingleCard>("itemSingleCard");
    itemSummerKey = pushItem<Item_SummerKey>("itemSummerKey");
    itemTableBulge = pushItem<Item_TableBulge>("itemTableBulge");
    itemBalconyKey = pushItem<Item_BalconyKey>("itemBalconyKey");
    moverLiving1 = pushMover<MoverTableL1>("moverLiving1");
    moverLiving2 = pushMover<MoverTableL2>("moverLiving2");
    moverLiving4 = pushMover<MoverTableL4>("moverLiving4");
    moverUnderTable = pushMover<MoverTableUT>("moverUnderTable");
    addAllListeners();

    itemSingleCard->signalOnFlipped.add(this, &Room_Table::onCardFlipped);
    itemTableBulge->signalOnCut.add(this, &Room_Table::onTableClothCut);
    itemChampagneBottle->signalOnChampagneTaken.add(this, &Room_Table::onChampagneTaken);
    itemSummerKey->signalOnStrangeKeyPickedUp.add(this, &Room_Table::onStrangeKeyTaken);
}

// Asks the item itself and not a flag kept by the room, so the answer does not depend on the
// signal having been dispatched.
bool Room_Table::checkStrangeKeysTaken() const { return itemSummerKey->taken(); }

void Room_Table::onCardFlipped() { itemBalconyKey->hidden(false); }
void Room_Table::onTableClothCut() { itemSummerKey->hidden(false); }
void Room_Table::onChampagneTaken() { itemTableBulge->hidden(false); }
void Room_Table::onStrangeKeyTaken() { signalOnStrangeKeyPickedUp.dispatch(); }

template Room_Table* buildRoom<Room_Table>(RoomSite&, const std::string&);
