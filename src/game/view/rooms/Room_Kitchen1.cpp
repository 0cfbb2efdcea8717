#include "view/rooms/Room_Kitchen1.h"

#include "model/RoomsData.h"
#include "platform/ArtNeeds.h"
#include "view/items/Kitchen1Items.h"
#include "view/items/PlainRoomItem.h"

Room_Kitchen1::Room_Kitchen1(platform::Clip* clip) : BaseRoom(clip, RoomsData::ROOMID_KITCHEN_1) {
    // The order of both lists is the saved game's.
    itemMatchbox = pushItem<PlainRoomItem>("itemMatchbox", ItemBase::TYPE_STANDARD, ItemBase::STATUS_DARK);
    itemCabinetDoor1 = pushItem<PlainRoomItem>("itemCabinetDoor1", ItemBase::TYPE_STANDARD, ItemBase::STATUS_CLOSED);
    itemCabinetDoor2 = pushItem<PlainRoomItem>("itemCabinetDoor2", ItemBase::TYPE_STANDARD, ItemBase::STATUS_CLOSED);
    itemSpoon = pushItem<PlainRoomItem>("itemSpoon", ItemBase::TYPE_STANDARD, ItemBase::STATUS_NORMAL,
                                        PlainRoomItem::STARTS_HIDDEN);
    itemBlender = pushItem<PlainRoomItem>("itemBlender", ItemBase::TYPE_STANDARD, ItemBase::STATUS_UNPLUGGED);
    itemFreezerDoor = pushItem<PlainRoomItem>("itemFreezerDoor", ItemBase::TYPE_STANDARD, ItemBase::STATUS_CLOSED);
    itemDarkness = pushItem<PlainRoomItem>("itemDarkness");
    itemPipes = pushItem<PlainRoomItem>("itemPipes");
    itemSink = pushItem<Item_KitchenSink>("itemSink");
    itemPlug = pushItem<PlainRoomItem>("itemPlug", ItemBase::TYPE_STANDARD, ItemBase::STATUS_UNPLUGGED);
    itemDrawer1 = pushItem<PlainRoomItem>("itemDrawer1", ItemBase::TYPE_STANDARD, ItemBase::STATUS_CLOSED);
    itemDrawer2 = pushItem<PlainRoomItem>("itemDrawer2", ItemBase::TYPE_STANDARD, ItemBase::STATUS_CLOSED);
    itemDrawer3 = pushItem<PlainRoomItem>("itemDrawer3", ItemBase::TYPE_STANDARD, ItemBase::STATUS_CLOSED);
    itemKnife = pushItem<PlainRoomItem>("itemKnife", ItemBase::TYPE_STANDARD, ItemBase::STATUS_NORMAL,
                                        PlainRoomItem::STARTS_HIDDEN);
    itemOvenDoor = pushItem<PlainRoomItem>("itemOvenDoor", ItemBase::TYPE_STANDARD, ItemBase::STATUS_CLOSED);
    itemFridgeDoor = pushItem<PlainRoomItem>("itemFridgeDoor", ItemBase::TYPE_STANDARD, ItemBase::STATUS_CLOSED);
    itemTaps = pushItem<PlainRoomItem>("itemTaps");
    itemFaucet = pushItem<PlainRoomItem>("itemFaucet", ItemBase::TYPE_STANDARD, ItemBase::STATUS_DOWN);
    itemSocket = pushItem<PlainRoomItem>("itemSocket");
    itemOven = pushItem<PlainRoomItem>("itemOven");
    itemFridge = pushItem<PlainRoomItem>("itemFridge");
    itemIcicles = pushItem<PlainRoomItem>("itemIcicles");
    itemBread = pushItem<PlainRoomItem>("itemBread");
    itemCoke = pushItem<PlainRoomItem>("itemCoke");
    itemCheese = pushItem<PlainRoomItem>("itemCheese");
    itemFridgeDrawer = pushItem<PlainRoomItem>("itemFridgeDrawer");
    sunbeam = pushItem<PlainRoomItem>("sunbeam", ItemBase::TYPE_BACKGROUND, ItemBase::STATUS_NORMAL,
                                      PlainRoomItem::STARTS_HIDDEN);
    moverKitchen2 = pushMover<MoverKitchen1Kit2>("moverKitchen2");
    moverKitchen3 = pushMover<MoverKitchen1Kit3>("moverKitchen3");
    moverCupboard = pushMover<MoverKitchen1Cupb>("moverCupboard");
    platform::ArtNeeds::needLabels(*itemCabinetDoor1->clip(), {ItemBase::STATUS_OPENED});
    addAllListeners();
}
