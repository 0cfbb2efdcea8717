#include "view/rooms/Room_Balcony.h"

#include "model/RoomsData.h"
#include "view/items/BalconyItems.h"
#include "view/items/PlainRoomItem.h"

Room_Balcony::Room_Balcony(platform::Clip* clip) : BaseRoom(clip, RoomsData::ROOMID_BALCONY) {
    // The order of both lists is the saved game's.
    itemBird = pushItem<PlainBird>("itemBird", ItemBase::STATUS_FLYING, false);
    auto* birdPerch = pushItem<PlainBird>("itemBirdPerch", ItemBase::STATUS_FLYING, PlainRoomItem::STARTS_HIDDEN);
    birdPerch->setResetStatus(ItemBase::STATUS_NORMAL);
    itemBirdPerch = birdPerch;
    itemPotHolder = pushItem<PlainRoomItem>("itemPotHolder");
    itemViolet = pushItem<PlainRoomItem>("itemViolet");
    itemPlant = pushItem<PlainRoomItem>("itemPlant");
    itemPlantPot = pushItem<PlainRoomItem>("itemPlantPot");
    itemSatelliteDish = pushItem<Item_SatelliteDish>("itemSatelliteDish");
    itemCloud1 = pushItem<PlainRoomItem>("itemCloud1", ItemBase::TYPE_BACKGROUND);
    itemCloud2 = pushItem<PlainRoomItem>("itemCloud2", ItemBase::TYPE_BACKGROUND);
    itemSun = pushItem<PlainRoomItem>("itemSun");
    itemSunbeam = pushItem<PlainRoomItem>("itemSunbeam", ItemBase::TYPE_BACKGROUND, ItemBase::STATUS_NORMAL,
                                          PlainRoomItem::STARTS_HIDDEN);
    moverLiving1 = pushMover<MoverBalconyL1>("moverLiving1");
    addAllListeners();
}

void Room_Balcony::reset() { resetBase(); }

bool Room_Balcony::checkStrangeKeysTaken() const { return itemPlantPot->status() == ItemBase::STATUS_DUG3; }
