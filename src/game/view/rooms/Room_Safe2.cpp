#include "view/rooms/Room_Safe2.h"

#include "model/RoomsData.h"
#include "view/items/PlainRoomItem.h"

Room_Safe2::Room_Safe2(platform::Clip* clip) : BaseRoom(clip, RoomsData::ROOMID_SAFE2) {
    // The order of both lists is the saved game's.
    itemSlot1 = pushItem<PlainRoomItem>("itemSlot1", ItemBase::TYPE_STANDARD, ItemBase::STATUS_EMPTY);
    itemSlot2 = pushItem<PlainRoomItem>("itemSlot2", ItemBase::TYPE_STANDARD, ItemBase::STATUS_EMPTY);
    itemSlot3 = pushItem<PlainRoomItem>("itemSlot3", ItemBase::TYPE_STANDARD, ItemBase::STATUS_EMPTY);
    itemSlot4 = pushItem<PlainRoomItem>("itemSlot4", ItemBase::TYPE_STANDARD, ItemBase::STATUS_EMPTY);
    itemSlot5 = pushItem<PlainRoomItem>("itemSlot5", ItemBase::TYPE_STANDARD, ItemBase::STATUS_EMPTY);
    itemSlot6 = pushItem<PlainRoomItem>("itemSlot6", ItemBase::TYPE_STANDARD, ItemBase::STATUS_EMPTY);
    itemSlot7 = pushItem<PlainRoomItem>("itemSlot7", ItemBase::TYPE_STANDARD, ItemBase::STATUS_EMPTY);
    itemSlot1Hint = pushItem<PlainRoomItem>("itemSlot1Hint", ItemBase::TYPE_STANDARD, ItemBase::STATUS_ENGLISH);
    itemSlot2Hint = pushItem<PlainRoomItem>("itemSlot2Hint", ItemBase::TYPE_STANDARD, ItemBase::STATUS_ENGLISH);
    itemSlot3Hint = pushItem<PlainRoomItem>("itemSlot3Hint", ItemBase::TYPE_STANDARD, ItemBase::STATUS_ENGLISH);
    itemSlot4Hint = pushItem<PlainRoomItem>("itemSlot4Hint", ItemBase::TYPE_STANDARD, ItemBase::STATUS_ENGLISH);
    itemSlot5Hint = pushItem<PlainRoomItem>("itemSlot5Hint", ItemBase::TYPE_STANDARD, ItemBase::STATUS_ENGLISH);
    itemSlot6Hint = pushItem<PlainRoomItem>("itemSlot6Hint", ItemBase::TYPE_STANDARD, ItemBase::STATUS_ENGLISH);
    itemSlot7Hint = pushItem<PlainRoomItem>("itemSlot7Hint", ItemBase::TYPE_STANDARD, ItemBase::STATUS_ENGLISH);
    itemBigButton = pushItem<PlainRoomItem>("itemBigButton");
    itemCorrectLights =
        pushItem<PlainRoomItem>("itemCorrectLights", ItemBase::TYPE_STANDARD, ItemBase::STATUS_LIGHTS_0);
    itemSmallPrint = pushItem<PlainRoomItem>("itemSmallPrint");
    itemSafe2Back = pushItem<PlainRoomItem>("itemSafe2Back", ItemBase::TYPE_BACKGROUND);
    itemSafe2TopBorder = pushItem<PlainRoomItem>("itemSafe2TopBorder", ItemBase::TYPE_BACKGROUND);
    itemSafe2Animation = pushItem<PlainRoomItem>("itemSafe2Animation", ItemBase::TYPE_BACKGROUND,
                                                 ItemBase::STATUS_CLOSED, PlainRoomItem::STARTS_HIDDEN);
    itemSecretCompartment =
        pushItem<PlainRoomItem>("itemSecretCompartment", ItemBase::TYPE_STANDARD, ItemBase::STATUS_CLOSED);
    itemCoin = pushItem<PlainRoomItem>("itemCoin");
    itemCrosswords = pushItem<PlainRoomItem>("itemCrosswords");
    moverBedroom2 = pushMover<MoverSafe2Bed2>("moverBedroom2");
    addAllListeners();
}

void Room_Safe2::reset() { resetBase(); }

void Room_Safe2::onLanguageChanged(const std::string& newLanguage) { languageNow = newLanguage; }
