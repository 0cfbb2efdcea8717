/*
 * Turns the player's actions on these objects into replies and, where something changes, into
 * signals for whoever listens. Most replies are constants sent through say(), while the cabinet
 * sends a text key. The copies and the sunbeams have no handlers: their constructors name the art
 * labels they need and set how they start, and their later changes come from outside.
 */
#include "view/items/Kitchen3Items.h"

#include "model/InventoryData.h"
#include "platform/ArtLibrary.h"
#include "view/items/Kitchen3Replies.h"

using namespace Kitchen3Replies;

Item_Kitchen3LigthSwitch::Item_Kitchen3LigthSwitch(platform::Clip* clip) : RoomItemBase(clip) {}
void Item_Kitchen3LigthSwitch::onItemLooked() { say(SWITCH_LOOK); }
void Item_Kitchen3LigthSwitch::onItemUsed() { say(SWITCH_USE); }

Item_Kitchen3CabinetDoor::Item_Kitchen3CabinetDoor(platform::Clip* clip)
    : HingedItem(clip, {CABINET_DOOR_LOOK, CABINET_OPEN, CABINET_CLOSE}) {}

// Takes the door's new state from HingedItem and passes it on as one of two signals, so that the
// door need not know about the sunbeam.
void Item_Kitchen3CabinetDoor::moved(bool nowOpen) {
    if (nowOpen)
        signalOnCabinetOpened.dispatch();
    else
        signalOnCabinetClosed.dispatch();
}

Item_Kitchen3Cabinet::Item_Kitchen3Cabinet(platform::Clip* clip) : RoomItemBase(clip) {}
void Item_Kitchen3Cabinet::onItemLooked() { signalOnShouldWrite.dispatch("look_tallcabinet"); }

Item_SilverPaint::Item_SilverPaint(platform::Clip* clip) : RoomItemBase(clip) {}
void Item_SilverPaint::onItemLooked() { say(PAINT_LOOK); }

void Item_SilverPaint::onItemTaken() {
    say(PAINT_TAKE);
    // Marked as taken before the pick-up is announced, so a listener that looks back at the can
    // finds it gone.
    taken(true);
    signalOnPickUpItem.dispatch(InventoryData::ITEMID_SILVER_PAINT);
}

Item_DuctTape::Item_DuctTape(platform::Clip* clip) : RoomItemBase(clip) {}
void Item_DuctTape::onItemLooked() { say(TAPE_LOOK); }

void Item_DuctTape::onItemTaken() {
    say(TAPE_TAKE);
    taken(true);
    signalOnPickUpItem.dispatch(InventoryData::ITEMID_TAPE);
}

Item_Kitchen3DoorBackground::Item_Kitchen3DoorBackground(platform::Clip* clip) : RoomItemBase(clip, TYPE_BACKGROUND) {
    // The clip is dereferenced here, so it must not be null.
    platform::ArtNeeds::needLabels(*clip, {"opened", "closed"});
}

// The copies take no taps: a tap would change the copy alone.
Item_SideSink::Item_SideSink(platform::Clip* clip) : RoomItemBase(clip) {
    platform::ArtNeeds::needLabels(*clip, {"coke", "soda"});
    setTappable(false);
}

Item_SideKitchenCabinetDoor1::Item_SideKitchenCabinetDoor1(platform::Clip* clip) : RoomItemBase(clip) {
    platform::ArtNeeds::needLabels(*clip, {"closed", "opened"});
    setTappable(false);
    startsAs(STATUS_CLOSED);
}

Item_SideKitchenCabinetDoor2::Item_SideKitchenCabinetDoor2(platform::Clip* clip) : RoomItemBase(clip) {
    platform::ArtNeeds::needLabels(*clip, {"closed", "opened"});
    setTappable(false);
    startsAs(STATUS_CLOSED);
}

Item_Kitchen3Sunbeam1::Item_Kitchen3Sunbeam1(platform::Clip* clip) : RoomItemBase(clip, TYPE_BACKGROUND) {
    platform::ArtNeeds::needLabels(*clip, {"short", "longer", "long"});
    startsHidden();
}

Item_Kitchen3Sunbeam2::Item_Kitchen3Sunbeam2(platform::Clip* clip) : RoomItemBase(clip, TYPE_BACKGROUND) {
    // Two lengths against the three above: this segment has a single obstacle, cabinet door 1.
    platform::ArtNeeds::needLabels(*clip, {"short", "long"});
    startsHidden();
}
