/*
 * Builds the first kitchen wall, the largest set of objects among these rooms, and routes their
 * signals two ways. Some stay inside: drawers show or hide what lies in them, the plug sets the
 * blender's status, and the faucet's position decides whether the plate can be cleaned in the
 * sink. The rest, from the cabinets, the fridge and the sink, are sent on through the room's own
 * signals for other views to follow.
 */
#include "view/rooms/Room_Kitchen1.h"

#include "model/InventoryData.h"
#include "model/RoomsData.h"
#include "view/rooms/BuildRoom.h"

Room_Kitchen1::Room_Kitchen1(platform::Clip* clip) : BaseRoom(clip, RoomsData::ROOMID_KITCHEN_1) {
    // The order of both lists is the saved game's.
    itemMatchbox = pushItem<Item_Matchbox>("itemMatchbox");
    // Position matters in this list: an object inserted above the spoon would move the spoon from
    // fourth place to fifth, and shift each later one as well. Reordering for tidiness would
    // therefore break the match with saved games.
    itemCabinetDoor1 = pushItem<Item_CabinetDoor1>("itemCabinetDoor1");
    itemCabinetDoor2 = pushItem<Item_CabinetDoor2>("itemCabinetDoor2");
    itemSpoon = pushItem<Item_Spoon>("itemSpoon");
    itemBlender = pushItem<Item_Blender>("itemBlender");
    itemFreezerDoor = pushItem<Item_FreezerDoor>("itemFreezerDoor");
    itemDarkness = pushItem<Item_Darkness>("itemDarkness");
    itemPipes = pushItem<Item_Pipes>("itemPipes");
    itemSink = pushItem<Item_KitchenSink>("itemSink");
    itemPlug = pushItem<Item_Plug>("itemPlug");
    itemDrawer1 = pushItem<Item_KitchenDrawer1>("itemDrawer1");
    itemDrawer2 = pushItem<Item_KitchenDrawer2>("itemDrawer2");
    itemDrawer3 = pushItem<Item_KitchenDrawer3>("itemDrawer3");
    itemKnife = pushItem<Item_Knife>("itemKnife");
    itemOvenDoor = pushItem<Item_OvenDoor>("itemOvenDoor");
    itemFridgeDoor = pushItem<Item_FridgeDoor>("itemFridgeDoor");
    itemTaps = pushItem<Item_KitchenTaps>("itemTaps");
    itemFaucet = pushItem<Item_KitchenFaucet>("itemFaucet");
    itemSocket = pushItem<Item_Socket>("itemSocket");
    itemOven = pushItem<Item_Oven>("itemOven");
    itemFridge = pushItem<Item_Fridge>("itemFridge");
    itemIcicles = pushItem<Item_Icicles>("itemIcicles");
    itemBread = pushItem<Item_Bread>("itemBread");
    itemCoke = pushItem<Item_Coke>("itemCoke");
    itemCheese = pushItem<Item_Cheese>("itemCheese");
    itemFridgeDrawer = pushItem<Item_FridgeDrawer>("itemFridgeDrawer");
    sunbeam = pushItem<Item_Kitchen1Sunbeam>("sunbeam");
    moverKitchen2 = pushMover<MoverKitchen1Kit2>("moverKitchen2");
    moverKitchen3 = pushMover<MoverKitchen1Kit3>("moverKitchen3");
    moverCupboard = pushMover<MoverKitchen1Cupb>("moverCupboard");
    addAllListeners();

    // The spoon belongs to the first drawer and the knife to the second. The third drawer has no
    // handler here, as no other object depends on it.
    itemDrawer1->signalOnOpened.add(this, &Room_Kitchen1::onDrawer1Opened);
    itemDrawer1->signalOnClosed.add(this, &Room_Kitchen1::onDrawer1Closed);
    itemDrawer2->signalOnOpened.add(this, &Room_Kitchen1::onDrawer2Opened);
    itemDrawer2->signalOnClosed.add(this, &Room_Kitchen1::onDrawer2Closed);
    itemPlug->signalOnUnplugged.add(this, &Room_Kitchen1::onBlenderUnplugged);
    itemPlug->signalOnPlugged.add(this, &Room_Kitchen1::onBlenderPlugged);
    // The sink reports which item met which contents; the room then decides what follows.
    itemSink->signalOnTrophyUsedWithMixture.add(this, &Room_Kitchen1::onTrophyUsedWithMixture);
    itemSink->signalOnCokeUsedWithVomit.add(this, &Room_Kitchen1::onCokeUsedWithVomit);
    itemSink->signalOnSodaUsedWithMixture.add(this, &Room_Kitchen1::onSodaUsedWithMixture);
    itemCabinetDoor1->signalOnDoorOpened.add(this, &Room_Kitchen1::onCabinetDoor1Opened);
    itemCabinetDoor1->signalOnDoorClosed.add(this, &Room_Kitchen1::onCabinetDoor1Closed);
    itemCabinetDoor2->signalOnDoorOpened.add(this, &Room_Kitchen1::onCabinetDoor2Opened);
    itemCabinetDoor2->signalOnDoorClosed.add(this, &Room_Kitchen1::onCabinetDoor2Closed);
    itemFridgeDoor->signalOnDoorOpened.add(this, &Room_Kitchen1::onFridgeOpened);
    itemFridgeDoor->signalOnDoorClosed.add(this, &Room_Kitchen1::onFridgeClosed);
    itemSink->signalOnLicked.add(this, &Room_Kitchen1::onVomitLicked);
}

// A spoon or knife once taken stays out of sight: the taken flag wins.
void Room_Kitchen1::onDrawer1Opened() { itemSpoon->hidden(false); }
// Hiding on closing matters because the spoon is an object of its own, not a part of the drawer.
void Room_Kitchen1::onDrawer1Closed() { itemSpoon->hidden(true); }
void Room_Kitchen1::onDrawer2Opened() { itemKnife->hidden(false); }
void Room_Kitchen1::onDrawer2Closed() { itemKnife->hidden(true); }

// The plug and the blender are separate objects, so the blender's status has to be set on each
// change of the plug.
void Room_Kitchen1::onBlenderUnplugged() { itemBlender->status(ItemBase::STATUS_UNPLUGGED); }
void Room_Kitchen1::onBlenderPlugged() { itemBlender->status(ItemBase::STATUS_PLUGGED); }

// The plate is never used up: it comes out shiny, or stays rusty in the bag.
void Room_Kitchen1::onTrophyUsedWithMixture() {
    // The faucet must be up to leave room for the plate. In any other position only the refusal is
    // said and the plate keeps its status.
    if (itemFaucet->status() == ItemBase::STATUS_UP) {
        say(Kitchen1Replies::SINK_PLATE_SHINES);
        // The plate is an inventory item, not one of this room's objects, so its new status is
        // sent out by id instead of being set directly.
        signalOnItemChangeState.dispatch(InventoryData::ITEMID_PLATE, ItemBase::STATUS_SHINY, true);
    } else {
        say(Kitchen1Replies::SINK_PLATE_NO_FIT);
    }
}

// Coke and soda have separate signals, because they mark two different steps of the mixture: coke
// goes in with the vomit, soda with the mixture.
void Room_Kitchen1::onCokeUsedWithVomit() { signalOnSinkAddedCoke.dispatch(); }
void Room_Kitchen1::onSodaUsedWithMixture() { signalOnSinkAddedSoda.dispatch(); }

// The two cabinet doors and the fridge each have a pair of signals without arguments, so a
// listener learns the door and its new state from the signal it is connected to. A new door that
// other views show needs such a pair too.
void Room_Kitchen1::onCabinetDoor1Opened() { signalOnCabinet1DoorOpened.dispatch(); }
void Room_Kitchen1::onCabinetDoor1Closed() { signalOnCabinet1DoorClosed.dispatch(); }
void Room_Kitchen1::onCabinetDoor2Opened() { signalOnCabinet2DoorOpened.dispatch(); }
void Room_Kitchen1::onCabinetDoor2Closed() { signalOnCabinet2DoorClosed.dispatch(); }
void Room_Kitchen1::onFridgeOpened() { signalOnFridgeOpened.dispatch(); }
void Room_Kitchen1::onFridgeClosed() { signalOnFridgeClosed.dispatch(); }

// Says only that a lick took place; what has been licked so far is for the listener to work out.
void Room_Kitchen1::onVomitLicked() { signalOnCheckDisgustingThingsLicked.dispatch(); }

template Room_Kitchen1* buildRoom<Room_Kitchen1>(RoomSite&, const std::string&);
