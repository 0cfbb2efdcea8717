/*
 * Builds the room's items and arrows, then connects item signals to handlers that set the status
 * of other items. Reading the instructions sets the dial to off, turning it on closes the door,
 * and a bottle in the drum lets a cycle start, which ends when the container signals it. That
 * progress is held in the items' statuses, as the class adds no state of its own. Peg and mirror
 * events leave as signals of the room.
 */
#include "view/rooms/Room_Kitchen2.h"

#include "model/RoomsData.h"
#include "view/items/Kitchen2Replies.h"
#include "view/rooms/BuildRoom.h"

Room_Kitchen2::Room_Kitchen2(platform::Clip* clip) : BaseRoom(clip, RoomsData::ROOMID_KITCHEN_2) {
    // The order of both lists is the saved game's.
    itemWasherDoor = pushItem<Item_WasherDoor>("itemWasherDoor");
    itemWasherInstructions = pushItem<Item_WasherInstructions>("itemWasherInstructions");
    itemWasherDial = pushItem<Item_WasherDial>("itemWasherDial");
    itemWasher = pushItem<Item_Washer>("itemWasher");
    itemDirtyLaundry = pushItem<Item_DirtyLaundry>("itemDirtyLaundry");
    itemPeg = pushItem<Item_Peg>("itemPeg");
    itemWasherContainer = pushItem<Item_WasherContainer>("itemWasherContainer");
    itemLaundryBasket = pushItem<Item_LaundryBasket>("itemLaundryBasket");
    itemClothesLine = pushItem<Item_ClothesLine>("itemClothesLine");
    itemSideCabinet = pushItem<Item_SideCabinet>("itemSideCabinet");
    itemWasherSideCover = pushItem<Item_WasherSideCover>("itemWasherSideCover");
    sunbeam1 = pushItem<Item_Kitchen2Sunbeam1>("sunbeam1");
    sunbeam2 = pushItem<Item_Kitchen2Sunbeam2>("sunbeam2");
    moverKitchen1 = pushMover<MoverKitchen2Kit1>("moverKitchen1");
    moverKitchen3 = pushMover<MoverKitchen2Kit3>("moverKitchen3");
    addAllListeners();

    // The item pointers are null until their pushItem() call above, so connections have to come
    // after it.
    itemWasherInstructions->signalOnRead.add(this, &Room_Kitchen2::onInstructionsRead);
    itemWasherDial->signalOnTurnedOn.add(this, &Room_Kitchen2::onTurnedOn);
    itemWasherDial->signalOnCycleStarted.add(this, &Room_Kitchen2::onCycleStarted);
    itemWasherContainer->signalOnChampagnePlaced.add(this, &Room_Kitchen2::onChampagnePlaced);
    itemWasherContainer->signalOnChampagneTaken.add(this, &Room_Kitchen2::onChampagneTaken);
    itemWasherContainer->signalOnCycleFinished.add(this, &Room_Kitchen2::onCycleFinished);
    itemWasherSideCover->signalOnShouldSwapRoom.add(this, &Room_Kitchen2::onSideCoverShouldSwapRoom);
    itemClothesLine->signalOnPegHang.add(this, &Room_Kitchen2::onPegHang);
    itemPeg->signalOnMirrorHanged.add(this, &Room_Kitchen2::onMirrorHanged);
    itemPeg->signalOnMirrorUnhanged.add(this, &Room_Kitchen2::onMirrorUnhanged);
    itemPeg->signalOnPegUnhanged.add(this, &Room_Kitchen2::onPegUnhanged);
}

void Room_Kitchen2::onInstructionsRead() {
    itemWasherDial->status(ItemBase::STATUS_OFF);
    itemWasherSideCover->status(ItemBase::STATUS_CLOSED);
}

void Room_Kitchen2::onTurnedOn() { itemWasherDoor->status(ItemBase::STATUS_CLOSED); }

void Room_Kitchen2::onCycleStarted() {
    // The door is tested before the drum: with the door open and the bottle inside, only the door
    // line is spoken and no status changes.
    if (itemWasherDoor->status() == ItemBase::STATUS_OPENED) {
        say(Kitchen2Replies::CYCLE_DOOR_OPEN);
    } else if (itemWasherContainer->status() == ItemBase::STATUS_CHAMPAGNE) {
        say(Kitchen2Replies::CYCLE_STARTS);
        itemWasherDial->status(ItemBase::STATUS_STARTED);
        itemWasherDoor->status(ItemBase::STATUS_WASHING);
        // Started last, so that whenever the container reports the end, onCycleFinished()
        // overwrites STARTED and WASHING and not the other way round.
        itemWasherContainer->startWashingCycle();
    } else {
        say(Kitchen2Replies::CYCLE_DRUM_EMPTY);
    }
}

// Before the drum shows the shaken bottle.
void Room_Kitchen2::onCycleFinished() {
    itemWasherDial->status(ItemBase::STATUS_STOPPED);
    itemWasherDoor->status(ItemBase::STATUS_CLOSED);
}

// The dial's status mirrors the drum: READY while the bottle is in, back to ON when it is taken
// out.
void Room_Kitchen2::onChampagnePlaced() { itemWasherDial->status(ItemBase::STATUS_READY); }

void Room_Kitchen2::onChampagneTaken() { itemWasherDial->status(ItemBase::STATUS_ON); }

void Room_Kitchen2::onSideCoverShouldSwapRoom(const std::string& roomId, unsigned direction) {
    signalOnShouldSwapRoom.dispatch(roomId, direction);
}

// The peg is made visible and no longer taken before the signal goes out, so listeners find it
// already back on the line.
void Room_Kitchen2::onPegHang() {
    itemPeg->status(ItemBase::STATUS_NORMAL);
    itemPeg->taken(false);
    itemPeg->hidden(false);
    signalOnPegHanged.dispatch();
}

void Room_Kitchen2::onMirrorHanged() { signalOnMirrorHanged.dispatch(); }

void Room_Kitchen2::onMirrorUnhanged() { signalOnMirrorUnhanged.dispatch(); }

void Room_Kitchen2::onPegUnhanged() { signalOnPegUnhanged.dispatch(); }

template Room_Kitchen2* buildRoom<Room_Kitchen2>(RoomSite&, const std::string&);
