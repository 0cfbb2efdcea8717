/*
 * Builds the trunk wall, keeps its linked objects in step and reports the trunk's progress to the
 * outside. The padlock's shattering unlocks the trunk, and a look into the trunk becomes a request
 * to swap rooms. The lamp's cable and its adaptor signal to each other through the room: the plug
 * decides whether the adaptor shows, and taking the adaptor changes the cable.
 */
#include "view/rooms/Room_Bedroom2.h"

#include "model/DirectionsData.h"
#include "model/RoomsData.h"
#include "view/rooms/BuildRoom.h"

Room_Bedroom2::Room_Bedroom2(platform::Clip* clip) : BaseRoom(clip, RoomsData::ROOMID_BEDROOM_2) {
    // The order of both lists is the saved game's.
    itemPadlock = pushItem<Item_Padlock>("itemPadlock");
    itemBedsideLamp = pushItem<Item_BedsideLamp>("itemBedsideLamp");
    itemDrawer = pushItem<Item_BedsideTableDrawer>("itemDrawer");
    itemLampCable = pushItem<Item_BedsideLampCable>("itemLampCable");
    itemLampAdaptor = pushItem<Item_LampAdaptor>("itemLampAdaptor");
    itemPadlockDebris = pushItem<Item_PadlockDebris>("itemPadlockDebris");
    itemChest = pushItem<Item_Chest>("itemChest");
    itemBedsideTable = pushItem<Item_BedsideTable>("itemBedsideTable");
    itemSideBed = pushItem<Item_SideBed>("itemSideBed");
    moverBedroom1 = pushMover<MoverBedroom2Bed1>("moverBedroom1");
    moverBedroom2 = pushMover<MoverBedroom2Bed3>("moverBedroom2");
    addAllListeners();

    itemPadlock->signalOnPadlockFrozen.add(this, &Room_Bedroom2::onPadlockFrozen);
    itemPadlock->signalOnPadlockShattered.add(this, &Room_Bedroom2::onPadlockShattered);
    itemChest->signalOnDoorOpened.add(this, &Room_Bedroom2::onChestOpened);
    itemChest->signalOnShouldGoToSafe2.add(this, &Room_Bedroom2::onShouldGoToSafe2);
    itemLampCable->signalOnUnplugged.add(this, &Room_Bedroom2::onLampUnplugged);
    itemLampCable->signalOnPlugged.add(this, &Room_Bedroom2::onLampPlugged);
    itemLampAdaptor->signalOnAdaptorTaken.add(this, &Room_Bedroom2::onAdaptorTaken);
}

void Room_Bedroom2::onPadlockFrozen() { signalOnPadlockFrozen.dispatch(); }

// The room's own objects change before the signal goes out, so a listener that reads them finds
// the final state. Closed here means free of the padlock but not yet opened.
void Room_Bedroom2::onPadlockShattered() {
    itemPadlockDebris->hidden(false);
    itemChest->status(ItemBase::STATUS_CLOSED);
    signalOnPadlockShattered.dispatch();
}

void Room_Bedroom2::onChestOpened() { signalOnChestOpened.dispatch(); }

// The room does not swap itself; it only sends the target and the direction.
void Room_Bedroom2::onShouldGoToSafe2() {
    signalOnShouldSwapRoom.dispatch(RoomsData::ROOMID_SAFE2, DirectionsData::DIRECTION_DOWN);
}

// The adaptor is in view only while the cable is out of the wall; onLampPlugged hides it again.
void Room_Bedroom2::onLampUnplugged() { itemLampAdaptor->hidden(false); }

void Room_Bedroom2::onLampPlugged() { itemLampAdaptor->hidden(true); }

// The cable gets a status of its own for this, so that it can be told apart from one that is
// merely unplugged.
void Room_Bedroom2::onAdaptorTaken() { itemLampCable->status(ItemBase::STATUS_NOADAPTOR); }

template Room_Bedroom2* buildRoom<Room_Bedroom2>(RoomSite&, const std::string&);
