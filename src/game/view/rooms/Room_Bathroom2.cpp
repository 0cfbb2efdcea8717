#include "view/rooms/Room_Bathroom2.h"

#include "model/RoomsData.h"
#include "platform/ArtNeeds.h"
#include "view/items/Bathroom2Items.h"
#include "view/items/PlainRoomItem.h"

Room_Bathroom2::Room_Bathroom2(platform::Clip* clip) : BaseRoom(clip, RoomsData::ROOMID_TOILET_2) {
    // The order of both lists is the saved game's.
    itemDoor = pushItem<PlainRoomItem>("itemDoor", ItemBase::TYPE_DOOR, ItemBase::STATUS_OPENED);
    itemToiletCover = pushItem<PlainRoomItem>("itemToiletCover", ItemBase::TYPE_STANDARD, ItemBase::STATUS_OPENED);
    itemBidetTaps = pushItem<PlainRoomItem>("itemBidetTaps");
    itemBidet = pushItem<Item_Bidet>("itemBidet");
    itemToiletBowl = pushItem<Item_ToiletBowl>("itemToiletBowl");
    itemToiletPaperHolder = pushItem<PlainRoomItem>("itemToiletPaperHolder");
    itemToiletFlushButton = pushItem<PlainRoomItem>("itemToiletFlushButton");
    itemAirFreshener = pushItem<PlainRoomItem>("itemAirFreshener");
    itemTile1 = pushItem<PlainRoomItem>("itemTile1", ItemBase::TYPE_STANDARD, ItemBase::STATUS_OFF);
    itemTile2 = pushItem<PlainRoomItem>("itemTile2", ItemBase::TYPE_STANDARD, ItemBase::STATUS_OFF);
    itemTile3 = pushItem<PlainRoomItem>("itemTile3", ItemBase::TYPE_STANDARD, ItemBase::STATUS_OFF);
    itemTile4 = pushItem<PlainRoomItem>("itemTile4", ItemBase::TYPE_STANDARD, ItemBase::STATUS_OFF);
    itemTile5 = pushItem<PlainRoomItem>("itemTile5", ItemBase::TYPE_STANDARD, ItemBase::STATUS_OFF);
    itemTile6 = pushItem<PlainRoomItem>("itemTile6", ItemBase::TYPE_STANDARD, ItemBase::STATUS_OFF);
    itemTile7 = pushItem<PlainRoomItem>("itemTile7", ItemBase::TYPE_STANDARD, ItemBase::STATUS_OFF);
    itemSecretPanel = pushItem<PlainRoomItem>("itemSecretPanel", ItemBase::TYPE_STANDARD, ItemBase::STATUS_CLOSED);
    moverBathroom1 = pushMover<MoverBathroom2Bat1>("moverBathroom1");
    moverBedroom2 = pushMover<MoverBathroom2Bed2>("moverBedroom2");
    platform::ArtNeeds::needLabels(*itemDoor->clip(), {ItemBase::STATUS_LOCKED});
    addAllListeners();
}

void Room_Bathroom2::setTiles(const std::string& tilesNumbers) { tilesSolution = tilesNumbers; }
