#include "view/rooms/Room_Table.h"

#include "model/RoomsData.h"
#include "view/items/PlainRoomItem.h"

Room_Table::Room_Table(platform::Clip* clip) : BaseRoom(clip, RoomsData::ROOMID_TABLE) {
    // The order of both lists is the saved game's.
    itemChampagneBottle = pushItem<PlainRoomItem>("itemChampagneBottle");
    itemDeckOfCards = pushItem<PlainRoomItem>("itemDeckOfCards");
    itemPokerChips = pushItem<PlainRoomItem>("itemPokerChips");
    itemSingleCard = pushItem<PlainRoomItem>("itemSingleCard");
    itemSummerKey = pushItem<PlainRoomItem>("itemSummerKey",
        ItemBase::TYPE_STANDARD, ItemBase::STATUS_NORMAL, PlainRoomItem::STARTS_HIDDEN);
    itemTableBulge = pushItem<PlainRoomItem>("itemTableBulge",
        ItemBase::TYPE_STANDARD, ItemBase::STATUS_CLOSED, PlainRoomItem::STARTS_HIDDEN);
    itemBalconyKey = pushItem<PlainRoomItem>("itemBalconyKey",
        ItemBase::TYPE_STANDARD, ItemBase::STATUS_NORMAL, PlainRoomItem::STARTS_HIDDEN);
    moverLiving1 = pushMover<MoverTableL1>("moverLiving1");
    moverLiving2 = pushMover<MoverTableL2>("moverLiving2");
    moverLiving4 = pushMover<MoverTableL4>("moverLiving4");
    moverUnderTable = pushMover<MoverTableUT>("moverUnderTable");
    addAllListeners();
}

bool Room_Table::checkStrangeKeysTaken() const { return itemSummerKey->taken(); }
