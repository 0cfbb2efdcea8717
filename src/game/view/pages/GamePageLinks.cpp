// The game page's links between views: the views never call each other, so
// every copy that one view shows of another view's object is set here, from
// the signals of the view that owns the object. Each handler makes its
// changes in the order given, whatever state the copies are in.
#include <initializer_list>
#include <string>
#include <vector>

#include "model/RoomsData.h"
#include "platform/ArtNeeds.h"
#include "view/pages/GamePage.h"
#include "view/rooms/Room_Balcony.h"
#include "view/rooms/Room_Bathroom1.h"
#include "view/rooms/Room_Bathroom2.h"
#include "view/rooms/Room_Bedroom1.h"
#include "view/rooms/Room_Bedroom2.h"
#include "view/rooms/Room_Bedroom3.h"
#include "view/rooms/Room_Bedroom4.h"
#include "view/rooms/Room_BehindWashingMachine.h"
#include "view/rooms/Room_Kitchen1.h"
#include "view/rooms/Room_Kitchen2.h"
#include "view/rooms/Room_Kitchen3.h"
#include "view/rooms/Room_Living1.h"
#include "view/rooms/Room_Living2.h"
#include "view/rooms/Room_Living3.h"
#include "view/rooms/Room_Living4.h"
#include "view/rooms/Room_Safe1.h"
#include "view/rooms/Room_ShowerCurtain.h"
#include "view/rooms/Room_Table.h"
#include "view/rooms/Room_UnderTable.h"

namespace {

// The labels the handlers below go to on the copies.
void needCopyLabels(const GameRooms& r) {
    using platform::ArtNeeds;
    using I = ItemBase;
    // These copies follow something that both opens and closes, so their art needs both labels.
    const std::vector<std::string> openedClosed = {I::STATUS_OPENED, I::STATUS_CLOSED};
    // The element type is spelled out so that pointers to different classes derived from
    // RoomItemBase can stand in one list.
    for (const RoomItemBase* copy : std::initializer_list<const RoomItemBase*>{
             r.roomLiving2->itemSideClockDoor, r.roomLiving4->itemKitchenBackground, r.roomKitchen3->itemDoorBackground,
             r.roomKitchen3->itemSideCabinetDoor1, r.roomKitchen3->itemSideCabinetDoor2,
             r.roomKitchen2->itemSideCabinet})
        ArtNeeds::needLabels(*copy->clip(), openedClosed);
    // The cabinet handlers send this clip to the labels directly with gotoAndStop, not through a
    // status.
    ArtNeeds::needLabels(*r.roomKitchen3->moverKitchen1->clip(), openedClosed);
    ArtNeeds::needLabels(*r.roomLiving2->itemSideClock->clip(), {I::STATUS_PUSHED, I::STATUS_GONE});
    ArtNeeds::needLabels(*r.roomLiving2->itemSafeSlot4->clip(), {I::STATUS_DRY});
    ArtNeeds::needLabels(*r.roomLiving3->itemSideSpeaker->clip(), {I::STATUS_BROKEN});
    ArtNeeds::needLabels(*r.roomKitchen3->itemSideSink->clip(), {I::STATUS_COKE, I::STATUS_SODA});
    ArtNeeds::needLabels(*r.roomKitchen3->itemSidePeg->clip(), {I::STATUS_MIRROR});
    // The cover is changed by two handlers, the opened panel and the fixed machine, while the dial
    // changes with the fix alone.
    ArtNeeds::needLabels(*r.roomKitchen2->itemWasherSideCover->clip(), {I::STATUS_OPENED, I::STATUS_FIXED});
    ArtNeeds::needLabels(*r.roomKitchen2->itemWasherDial->clip(), {I::STATUS_FIXED});
    // The bed copy takes the status of the bedsheet's corner.
    ArtNeeds::needLabels(*r.roomBedroom2->itemSideBed->clip(), {I::STATUS_UP});
    ArtNeeds::needLabels(*r.roomBedroom3->itemSideDoor->clip(), {I::STATUS_OPENED});
    ArtNeeds::needLabels(*r.roomShowerCurtain->itemCurtain->clip(), {I::STATUS_GONE});
    ArtNeeds::needLabels(*r.roomShowerCurtain->itemRings->clip(), {I::STATUS_PICKABLE});
}

}  // namespace

void GamePage::connectLinks() {
    // The needs are declared before the first connection. The views must already be built, since
    // both the needs and the connections go through their pointers.
    needCopyLabels(*this);
    // The clock of the entrance wall, seen from the safe wall.
    roomLiving1->signalOnClockDoorOpened.add(this, &GamePage::onClockDoorOpened);
    roomLiving1->signalOnClockDoorClosed.add(this, &GamePage::onClockDoorClosed);
    roomLiving1->signalOnClockLensPushed.add(this, &GamePage::onClockLensPushed);
    roomLiving1->signalOnClockLensTaken.add(this, &GamePage::onClockLensTaken);

    // The living room's doors, speaker, trophy and painting.
    roomLiving2->signalOnDoorOpened.add(this, &GamePage::onLiving2DoorOpened);
    roomLiving2->signalOnDoorClosed.add(this, &GamePage::onLiving2DoorClosed);
    // These signals go straight to updateSunBeams because no copy in another view has to change
    // first.
    roomLiving2->signalOnMirrorPlacedOnPainting.add(this, &GamePage::updateSunBeams);
    roomLiving2->signalOnPaintingHang.add(this, &GamePage::updateSunBeams);
    roomLiving2->signalOnPaintingRemoved.add(this, &GamePage::updateSunBeams);
    roomLiving3->signalOnBlindsOpen.add(this, &GamePage::updateSunBeams);
    roomLiving3->signalOnBlindsClose.add(this, &GamePage::updateSunBeams);
    // The set of strange keys is spread over this view, the table and the balcony. The last key
    // may be taken in any of them, so all three signal the same check.
    roomLiving3->signalOnStrangeKeyPickedUp.add(this, &GamePage::checkAllStrangeKeysTaken);
    roomLiving4->signalOnLeftSpeakerBroken.add(this, &GamePage::onLeftSpeakerBroken);
    roomLiving4->signalOnTrophyPlateChangeState.add(this, &GamePage::onLiving4PlateChangeState);
    roomLiving4->signalOnTrophyPlateAppear.add(this, &GamePage::onLiving4PlateAppear);
    roomLiving4->signalOnTrophyPlateDisappear.add(this, &GamePage::onLiving4PlateDisappear);
    roomLiving4->signalOnDoorOpened.add(this, &GamePage::onLiving4DoorOpened);
    roomLiving4->signalOnDoorClosed.add(this, &GamePage::onLiving4DoorClosed);
    roomTable->signalOnStrangeKeyPickedUp.add(this, &GamePage::checkAllStrangeKeysTaken);
    // The licked things lie in this view, the first kitchen view and the second bathroom view.
    // Each of the three signals the check, so the order in which they are licked does not matter.
    roomUnderTable->signalOnCheckDisgustingThingsLicked.add(this, &GamePage::checkDisgustingThingsLicked);

    // The seasons safe, seen from the safe wall.
    roomSafe1->signalOnSafeOpened.add(this, &GamePage::onSafe1Opened);
    // Separate from signalOnSafeOpened: that one changes the safe wall, this one may move the
    // player there.
    roomSafe1->signalOnSafeOpenedForRealsies.add(this, &GamePage::onSafe1OpenedForRealsies);
    roomSafe1->signalOnSpringDoorClosed.add(this, &GamePage::onSafe1SpringDoorClosed);
    roomSafe1->signalOnSummerDoorClosed.add(this, &GamePage::onSafe1SummerDoorClosed);
    roomSafe1->signalOnFallDoorClosed.add(this, &GamePage::onSafe1FallDoorClosed);
    roomSafe1->signalOnWinterDoorClosed.add(this, &GamePage::onSafe1WinterDoorClosed);
    roomSafe1->signalOnSpringKeyPlaced.add(this, &GamePage::onSafe1SpringKeyPlaced);
    roomSafe1->signalOnSummerKeyPlaced.add(this, &GamePage::onSafe1SummerKeyPlaced);
    roomSafe1->signalOnFallKeyPlaced.add(this, &GamePage::onSafe1FallKeyPlaced);
    roomSafe1->signalOnWinterKeyPlaced.add(this, &GamePage::onSafe1WinterKeyPlaced);
    // The slot signals carry no value; their handlers read the slot in roomSafe1. The view must
    // therefore set the slot's status before it raises the signal.
    roomSafe1->signalOnSpringSlotChanged.add(this, &GamePage::onSafe1SpringSlotChanged);
    roomSafe1->signalOnWinterSlotChanged.add(this, &GamePage::onSafe1WinterSlotChanged);
    roomSafe1->signalOnFallSlotChanged.add(this, &GamePage::onSafe1FallSlotChanged);

    // The balcony, seen through the window.
    roomBalcony->signalOnSatelliteDishMoved.add(this, &GamePage::updateSunBeams);
    // Paint and position of the dish both bear on the beam, so either change has it worked out
    // again.
    roomBalcony->signalOnSatelliteDishPainted.add(this, &GamePage::updateSunBeams);
    roomBalcony->signalOnBirdPerched.add(this, &GamePage::onBirdPerched);
    roomBalcony->signalOnVioletTaken.add(this, &GamePage::onVioletTaken);
    roomBalcony->signalOnPlantPotHolderStatusChanged.add(this, &GamePage::onPlantPotHolderStatusChanged);
    roomBalcony->signalOnStrangeKeyPickedUp.add(this, &GamePage::checkAllStrangeKeysTaken);
    // The animals are spread over the balcony, two bedrooms, a bathroom and the bag. Each place
    // signals the same check, whichever animal is talked to last.
    roomBalcony->signalOnShouldCheckAnimalsTalkedTo.add(this, &GamePage::onCheckAnimalsTalkedTo);

    // The kitchen and the laundry corner.
    roomKitchen1->signalOnCabinet1DoorOpened.add(this, &GamePage::onKitchen1Cabinet1Opened);
    roomKitchen1->signalOnCabinet1DoorClosed.add(this, &GamePage::onKitchen1Cabinet1Closed);
    roomKitchen1->signalOnCabinet2DoorOpened.add(this, &GamePage::onKitchen1Cabinet2Opened);
    roomKitchen1->signalOnCabinet2DoorClosed.add(this, &GamePage::onKitchen1Cabinet2Closed);
    roomKitchen1->signalOnFridgeOpened.add(this, &GamePage::onFridgeOpened);
    roomKitchen1->signalOnFridgeClosed.add(this, &GamePage::onFridgeClosed);
    roomKitchen1->signalOnSinkAddedCoke.add(this, &GamePage::onSinkAddedCoke);
    roomKitchen1->signalOnSinkAddedSoda.add(this, &GamePage::onSinkAddedSoda);
    roomKitchen1->signalOnCheckDisgustingThingsLicked.add(this, &GamePage::checkDisgustingThingsLicked);
    roomKitchen2->signalOnMirrorHanged.add(this, &GamePage::onKitchen2MirrorHanged);
    roomKitchen2->signalOnMirrorUnhanged.add(this, &GamePage::onKitchen2MirrorUnhanged);
    roomKitchen2->signalOnPegHanged.add(this, &GamePage::onKitchen2PegHanged);
    roomKitchen2->signalOnPegUnhanged.add(this, &GamePage::onKitchen2PegUnhanged);
    roomKitchen3->signalOnCabinetOpened.add(this, &GamePage::onKitchen3CabinetOpened);
    roomKitchen3->signalOnCabinetClosed.add(this, &GamePage::onKitchen3CabinetClosed);
    roomBehindWashingMachine->signalOnMachineFixed.add(this, &GamePage::onWashingMachineFixed);
    roomBehindWashingMachine->signalOnPanelOpened.add(this, &GamePage::onWashingMachinePanelOpened);

    // The bedrooms and the bathrooms.
    roomBedroom1->signalOnShouldCheckAnimalsTalkedTo.add(this, &GamePage::onCheckAnimalsTalkedTo);
    roomBedroom2->signalOnPadlockFrozen.add(this, &GamePage::onPadlockFrozen);
    roomBedroom2->signalOnPadlockShattered.add(this, &GamePage::onPadlockShattered);
    roomBedroom2->signalOnChestOpened.add(this, &GamePage::onChestOpened);
    roomBedroom3->signalOnCorner1ChangeStatus.add(this, &GamePage::onBedCorner1StatusChanged);
    // There is a signal for opening and none for closing here, so the door's copy is only ever
    // sent to the opened state by these links.
    roomBedroom4->signalOnDoorOpened.add(this, &GamePage::onBedroom4DoorOpened);
    roomBedroom4->signalOnShouldCheckAnimalsTalkedTo.add(this, &GamePage::onCheckAnimalsTalkedTo);
    roomBathroom1->signalOnCurtainBurntOut.add(this, &GamePage::onCurtainBurntOut);
    roomBathroom1->signalOnShouldCheckAnimalsTalkedTo.add(this, &GamePage::onCheckAnimalsTalkedTo);
    roomBathroom2->signalOnCheckDisgustingThingsLicked.add(this, &GamePage::checkDisgustingThingsLicked);
    roomShowerCurtain->signalOnRingsTaken.add(this, &GamePage::onCurtainRingsTaken);

    // The snake in the bag counts as the snake of its bedroom.
    inventory->signalOnShouldCheckAnimalsTalkedTo.add(this, &GamePage::onCheckAnimalsTalkedTo);
}

// --- the clock

void GamePage::onClockDoorOpened() { roomLiving2->itemSideClockDoor->status(ItemBase::STATUS_OPENED); }

void GamePage::onClockDoorClosed() { roomLiving2->itemSideClockDoor->status(ItemBase::STATUS_CLOSED); }

void GamePage::onClockLensPushed() { roomLiving2->itemSideClock->status(ItemBase::STATUS_PUSHED); }

// The taken lens is shown by a status of the clock's copy; the hidden flag is left alone, so the
// clock itself stays in the picture.
void GamePage::onClockLensTaken() { roomLiving2->itemSideClock->status(ItemBase::STATUS_GONE); }

// --- the living room

void GamePage::onLiving2DoorOpened() { roomKitchen3->itemDoorBackground->status(ItemBase::STATUS_OPENED); }

void GamePage::onLiving2DoorClosed() { roomKitchen3->itemDoorBackground->status(ItemBase::STATUS_CLOSED); }

void GamePage::onLeftSpeakerBroken() { roomLiving3->itemSideSpeaker->status(ItemBase::STATUS_BROKEN); }

void GamePage::onLiving4PlateChangeState(const std::string& newStatus) {
    // The copy takes the plate's status unchanged, so its art has to know the same states as the
    // plate. The beam comes second and finds the change complete.
    roomLiving3->itemSideTrophy->status(newStatus);
    updateSunBeams();
}

void GamePage::onLiving4PlateAppear() {
    // The base at place 1 stands where the window wall sees it.
    roomLiving3->itemSideTrophy->hidden(false);
    updateSunBeams();
}

void GamePage::onLiving4PlateDisappear() {
    // Only the hidden flag changes. The status stays, so the copy comes back in its last state
    // unless onLiving4PlateChangeState has set another meanwhile.
    roomLiving3->itemSideTrophy->hidden(true);
    updateSunBeams();
}

// No copy of this door is set here; opening and closing it matter to the beam alone.
void GamePage::onLiving4DoorOpened() { updateSunBeams(); }

void GamePage::onLiving4DoorClosed() { updateSunBeams(); }

// --- the seasons safe; on the safe wall spring is 1, summer 2, fall 3, winter 4

void GamePage::onSafe1Opened() { roomLiving2->onSafeOpened(); }

// Changes no copy on the safe wall, unlike onSafe1Opened. Its whole effect is the swap to
// ROOMID_LIVING_2, so it does nothing while another view is shown.
void GamePage::onSafe1OpenedForRealsies() {
    // The view moves only for a player still looking at the safe.
    if (roomsManager.isCurrentRoomThis(RoomsData::ROOMID_SAFE))
        roomsManager.onShouldSwapRoom(RoomsData::ROOMID_LIVING_2, RoomsManager::DIRECTION_UP);
}

// A closed season door changes two things on the safe wall: its cover appears and its lock shows
// the twisted state. The other three doors follow the same pattern with their own numbers.
void GamePage::onSafe1SpringDoorClosed() {
    roomLiving2->itemSafeCover1->hidden(false);
    roomLiving2->itemSafeLock1->status(ItemBase::STATUS_TWISTED);
}

void GamePage::onSafe1SummerDoorClosed() {
    roomLiving2->itemSafeCover2->hidden(false);
    roomLiving2->itemSafeLock2->status(ItemBase::STATUS_TWISTED);
}

void GamePage::onSafe1FallDoorClosed() {
    roomLiving2->itemSafeCover3->hidden(false);
    roomLiving2->itemSafeLock3->status(ItemBase::STATUS_TWISTED);
}

void GamePage::onSafe1WinterDoorClosed() {
    roomLiving2->itemSafeCover4->hidden(false);
    roomLiving2->itemSafeLock4->status(ItemBase::STATUS_TWISTED);
}

// The key handlers and the door handlers write to the same lock copy, so it shows whichever signal
// came last: the key when it is placed, the twisted state once the door is closed.
void GamePage::onSafe1SpringKeyPlaced() { roomLiving2->itemSafeLock1->status(ItemBase::STATUS_KEY); }

void GamePage::onSafe1SummerKeyPlaced() { roomLiving2->itemSafeLock2->status(ItemBase::STATUS_KEY); }

void GamePage::onSafe1FallKeyPlaced() { roomLiving2->itemSafeLock3->status(ItemBase::STATUS_KEY); }

void GamePage::onSafe1WinterKeyPlaced() { roomLiving2->itemSafeLock4->status(ItemBase::STATUS_KEY); }

void GamePage::onSafe1SpringSlotChanged() {
    // The copy is shown for the violet and hidden for any other content. With the violet in the
    // slot the comparison is false, so hidden(false) shows it; when the slot changes to something
    // else, the same line hides it again.
    roomLiving2->itemSafeSlot1->hidden(roomSafe1->itemSpringSlot->status() != ItemBase::STATUS_VIOLET);
}

void GamePage::onSafe1WinterSlotChanged() {
    // Winter's slot copy carries the number 3 and fall's the number 4, while the covers and locks
    // use 4 for winter and 3 for fall. Keep the two numberings apart when adding a slot.
    roomLiving2->itemSafeSlot3->hidden(roomSafe1->itemWinterSlot->status() != ItemBase::STATUS_ICICLE);
}

// The fall slot has two contents to show, a fresh leaf and a dry one, so the copy needs a status
// as well as the hidden flag.
void GamePage::onSafe1FallSlotChanged() {
    const std::string& slot = roomSafe1->itemFallSlot->status();
    RoomItemBase* copy = roomLiving2->itemSafeSlot4;
    if (slot == ItemBase::STATUS_LEAF) {
        // Set even for the fresh leaf, because the copy may still be dry from an earlier leaf. The
        // status comes before the copy is shown, so it does not appear in its old state.
        copy->status(ItemBase::STATUS_NORMAL);
        copy->hidden(false);
    } else if (slot == ItemBase::STATUS_DRYLEAF) {
        copy->status(ItemBase::STATUS_DRY);
        copy->hidden(false);
    } else {
        // The old status can stay on the hidden copy, since both branches above set it again
        // before showing it.
        copy->hidden(true);
    }
}

// --- the balcony seen through the window

void GamePage::onBirdPerched() { roomLiving3->onBirdPerched(); }

// The window view changes its own pieces for the bird, the violet and the plant pot; the page just
// passes the event on.
void GamePage::onVioletTaken() { roomLiving3->onVioletTaken(); }

void GamePage::onPlantPotHolderStatusChanged(const std::string& newStatus) {
    roomLiving3->onPlantPotStatusChanged(newStatus);
}

// --- the kitchen

void GamePage::onKitchen1Cabinet1Opened() {
    // One cabinet door moves two things in the third kitchen view, the mover's clip and the side
    // door. Both must be set here and in the closing handler, or the picture would be half open.
    roomKitchen3->moverKitchen1->clip()->gotoAndStop(ItemBase::STATUS_OPENED);
    roomKitchen3->itemSideCabinetDoor1->status(ItemBase::STATUS_OPENED);
    updateSunBeams();
}

void GamePage::onKitchen1Cabinet1Closed() {
    roomKitchen3->moverKitchen1->clip()->gotoAndStop(ItemBase::STATUS_CLOSED);
    roomKitchen3->itemSideCabinetDoor1->status(ItemBase::STATUS_CLOSED);
    updateSunBeams();
}

// The second cabinet does not run updateSunBeams, unlike the first: only its copy changes.
void GamePage::onKitchen1Cabinet2Opened() { roomKitchen3->itemSideCabinetDoor2->status(ItemBase::STATUS_OPENED); }

void GamePage::onKitchen1Cabinet2Closed() { roomKitchen3->itemSideCabinetDoor2->status(ItemBase::STATUS_CLOSED); }

void GamePage::onFridgeOpened() { roomLiving4->itemKitchenBackground->status(ItemBase::STATUS_OPENED); }

void GamePage::onFridgeClosed() { roomLiving4->itemKitchenBackground->status(ItemBase::STATUS_CLOSED); }

// Coke and soda write to the same copy, so the sink seen from the side shows the one added last.
void GamePage::onSinkAddedCoke() { roomKitchen3->itemSideSink->status(ItemBase::STATUS_COKE); }

void GamePage::onSinkAddedSoda() { roomKitchen3->itemSideSink->status(ItemBase::STATUS_SODA); }

void GamePage::onKitchen2MirrorHanged() {
    roomKitchen3->itemSidePeg->status(ItemBase::STATUS_MIRROR);
    updateSunBeams();
}

void GamePage::onKitchen2MirrorUnhanged() {
    // Back to the bare peg, not hidden: taking the mirror off leaves the peg on the wall.
    roomKitchen3->itemSidePeg->status(ItemBase::STATUS_NORMAL);
    updateSunBeams();
}

void GamePage::onKitchen2PegHanged() {
    // The status is put back to normal before the peg is shown, so a copy that last held the
    // mirror does not return with it.
    roomKitchen3->itemSidePeg->status(ItemBase::STATUS_NORMAL);
    roomKitchen3->itemSidePeg->hidden(false);
}

// Hides the copy and keeps its status; onKitchen2PegHanged resets that status when the peg comes
// back.
void GamePage::onKitchen2PegUnhanged() { roomKitchen3->itemSidePeg->hidden(true); }

void GamePage::onKitchen3CabinetOpened() {
    // The copy is set before the beam is worked out, the order used by the other handlers here
    // that do both.
    roomKitchen2->itemSideCabinet->status(ItemBase::STATUS_OPENED);
    updateSunBeams();
}

void GamePage::onKitchen3CabinetClosed() {
    roomKitchen2->itemSideCabinet->status(ItemBase::STATUS_CLOSED);
    updateSunBeams();
}

void GamePage::onWashingMachineFixed() {
    // Replaces the opened state that the panel handler may have set on the same cover.
    roomKitchen2->itemWasherSideCover->status(ItemBase::STATUS_FIXED);
    roomKitchen2->itemWasherDial->status(ItemBase::STATUS_FIXED);
}

void GamePage::onWashingMachinePanelOpened() { roomKitchen2->itemWasherSideCover->status(ItemBase::STATUS_OPENED); }

// --- the bedrooms and the bathrooms

void GamePage::onPadlockFrozen() { roomBedroom1->itemSidePadlock->status(ItemBase::STATUS_FROZEN); }

void GamePage::onPadlockShattered() {
    // The debris is an object of its own beside the padlock, so it has to be revealed separately
    // from the padlock's change to shattered.
    roomBedroom1->itemSidePadlockDebris->hidden(false);
    roomBedroom1->itemSidePadlock->status(ItemBase::STATUS_SHATTERED);
}

void GamePage::onChestOpened() {
    roomBedroom1->itemSideChest->status(ItemBase::STATUS_OPENED);
    // Not the hidden flag: no record keeps this, and the restore sets it again.
    roomBedroom1->itemSidePadlock->setVisible(false);
}

// The corner's status is passed on as it comes. A new state of the corner therefore also needs a
// label on the bed's copy, declared in needCopyLabels.
void GamePage::onBedCorner1StatusChanged(const std::string& newStatus) { roomBedroom2->itemSideBed->status(newStatus); }

void GamePage::onBedroom4DoorOpened() { roomBedroom3->itemSideDoor->status(ItemBase::STATUS_OPENED); }

void GamePage::onCurtainBurntOut() {
    // The burnt curtain and its rings change together: the curtain goes and the rings left behind
    // become pickable. Without the second line the curtain would be gone and the rings still out
    // of reach.
    roomShowerCurtain->itemCurtain->status(ItemBase::STATUS_GONE);
    roomShowerCurtain->itemRings->status(ItemBase::STATUS_PICKABLE);
}

// Closes the round trip between the two views. The bathroom reports the burnt curtain, the curtain
// view gives up its rings, and the bathroom's curtain is then marked as taken.
void GamePage::onCurtainRingsTaken() { roomBathroom1->itemShowerCurtain->taken(true); }
