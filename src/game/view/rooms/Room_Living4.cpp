#include "view/rooms/Room_Living4.h"

#include "model/RoomsData.h"
#include "view/items/Living4Items.h"
#include "view/items/PlainRoomItem.h"

Room_Living4::Room_Living4(platform::Clip* clip) : BaseRoom(clip, RoomsData::ROOMID_LIVING_4) {
    // The order of both lists is the saved game's.
    itemTrophy = pushItem<Item_Trophy>("itemTrophy");
    itemBook1 = pushItem<PlainRoomItem>("itemBook1");
    itemSpeakerLeft = pushItem<PlainRoomItem>("itemSpeakerLeft");
    itemSpeakerRight = pushItem<PlainRoomItem>("itemSpeakerRight");
    itemDoor = pushItem<PlainRoomItem>("itemDoor", ItemBase::TYPE_DOOR, ItemBase::STATUS_LOCKED);
    itemStereo = pushItem<PlainRoomItem>("itemStereo");
    itemKitchenBackground = pushItem<PlainRoomItem>("itemKitchenBackground", ItemBase::TYPE_BACKGROUND);
    itemMagnet = pushItem<PlainRoomItem>("itemMagnet", ItemBase::TYPE_STANDARD, ItemBase::STATUS_NORMAL,
                                         PlainRoomItem::STARTS_HIDDEN);
    sunbeam1A = pushItem<PlainRoomItem>("sunbeam1A", ItemBase::TYPE_BACKGROUND, ItemBase::STATUS_NORMAL,
                                        PlainRoomItem::STARTS_HIDDEN);
    sunbeam1B = pushItem<PlainRoomItem>("sunbeam1B", ItemBase::TYPE_BACKGROUND, ItemBase::STATUS_NORMAL,
                                        PlainRoomItem::STARTS_HIDDEN);
    sunbeam1C = pushItem<PlainRoomItem>("sunbeam1C", ItemBase::TYPE_BACKGROUND, ItemBase::STATUS_NORMAL,
                                        PlainRoomItem::STARTS_HIDDEN);
    sunbeam2A = pushItem<PlainRoomItem>("sunbeam2A", ItemBase::TYPE_BACKGROUND, ItemBase::STATUS_NORMAL,
                                        PlainRoomItem::STARTS_HIDDEN);
    sunbeam2B = pushItem<PlainRoomItem>("sunbeam2B", ItemBase::TYPE_BACKGROUND, ItemBase::STATUS_NORMAL,
                                        PlainRoomItem::STARTS_HIDDEN);
    sunbeam2C = pushItem<PlainRoomItem>("sunbeam2C", ItemBase::TYPE_BACKGROUND, ItemBase::STATUS_NORMAL,
                                        PlainRoomItem::STARTS_HIDDEN);
    moverLiving1 = pushMover<MoverLiving4Liv1>("moverLiving1");
    moverLiving3 = pushMover<MoverLiving4Liv3>("moverLiving3");
    moverTable = pushMover<MoverLiving4Tab>("moverTable");
    moverKitchen1 = pushMover<MoverLiving4Kit1>("moverKitchen1");
    addAllListeners();
    itemDoor->signalOnDoorOpened.add(this, &Room_Living4::onDoorOpened);
    itemDoor->signalOnDoorClosed.add(this, &Room_Living4::onDoorClosed);
}

void Room_Living4::reset() { resetBase(); }

void Room_Living4::onDoorOpened() { signalOnDoorOpened.dispatch(); }

void Room_Living4::onDoorClosed() { signalOnDoorClosed.dispatch(); }
