/*
 * Runs the seasons safe, where a key turns only while its season's offering is in place. A lock's
 * signal reaches the room's handler, which tests the offering and hands the door, the lock and the
 * outgoing signal to tryToTurn(). A successful turn closes the door, and the safe counts as open
 * when all four doors are closed. That test is made at two moments, right after a turn and again
 * when a door reports that it has properly closed, each with its own signal.
 */
#include "view/rooms/Room_Safe1.h"

#include <initializer_list>

#include "model/RoomsData.h"
#include "view/rooms/BuildRoom.h"

Room_Safe1::Room_Safe1(platform::Clip* clip) : BaseRoom(clip, RoomsData::ROOMID_SAFE) {
    // The order of both lists is the saved game's: winter, spring, summer, fall.
    itemWinterDoor = pushItem<Item_Safe1WinterDoor>("itemWinterDoor");
    itemSpringDoor = pushItem<Item_Safe1SpringDoor>("itemSpringDoor");
    itemSummerDoor = pushItem<Item_Safe1SummerDoor>("itemSummerDoor");
    itemFallDoor = pushItem<Item_Safe1FallDoor>("itemFallDoor");
    itemWinterSlot = pushItem<Item_Safe1WinterSlot>("itemWinterSlot");
    itemSpringSlot = pushItem<Item_Safe1SpringSlot>("itemSpringSlot");
    itemSummerSlot = pushItem<Item_Safe1SummerSlot>("itemSummerSlot");
    itemFallSlot = pushItem<Item_Safe1FallSlot>("itemFallSlot");
    itemWinterLock = pushItem<Item_Safe1WinterLock>("itemWinterLock");
    itemSpringLock = pushItem<Item_Safe1SpringLock>("itemSpringLock");
    itemSummerLock = pushItem<Item_Safe1SummerLock>("itemSummerLock");
    itemFallLock = pushItem<Item_Safe1FallLock>("itemFallLock");
    itemSunbeam = pushItem<Item_Safe1Sunbeam>("itemSunbeam");
    moverLiving2 = pushMover<MoverSafeL1>("moverLiving2");
    addAllListeners();

    itemWinterLock->signalOnKeyInserted.add(this, &Room_Safe1::onWinterKeyInserted);
    itemSpringLock->signalOnKeyInserted.add(this, &Room_Safe1::onSpringKeyInserted);
    itemSummerLock->signalOnKeyInserted.add(this, &Room_Safe1::onSummerKeyInserted);
    itemFallLock->signalOnKeyInserted.add(this, &Room_Safe1::onFallKeyInserted);
    itemWinterLock->signalOnKeyTryToTurn.add(this, &Room_Safe1::onWinterKeyTryToTurn);
    itemSpringLock->signalOnKeyTryToTurn.add(this, &Room_Safe1::onSpringKeyTryToTurn);
    itemSummerLock->signalOnKeyTryToTurn.add(this, &Room_Safe1::onSummerKeyTryToTurn);
    itemFallLock->signalOnKeyTryToTurn.add(this, &Room_Safe1::onFallKeyTryToTurn);
    // Three slots are watched: the summer slot takes nothing, and the sunbeam stands in for its
    // offering.
    itemWinterSlot->signalOnStatusChanged.add(this, &Room_Safe1::onWinterSlotStatusChanged);
    itemSpringSlot->signalOnStatusChanged.add(this, &Room_Safe1::onSpringSlotStatusChanged);
    itemFallSlot->signalOnStatusChanged.add(this, &Room_Safe1::onFallSlotStatusChanged);
    // The list is typed by the shared base class, since pointers to four different door classes
    // give the braces no common type to deduce.
    for (Safe1DoorBase* door :
         std::initializer_list<Safe1DoorBase*>{itemWinterDoor, itemSpringDoor, itemSummerDoor, itemFallDoor})
        door->signalOnProperlyClosed.add(this, &Room_Safe1::checkAllDoorsClosed);
}

// One door with a status other than STATUS_CLOSED is enough for false, so three closed doors still
// leave the safe shut.
bool Room_Safe1::isSafeOpened() const {
    for (const RoomItemBase* door :
         std::initializer_list<const RoomItemBase*>{itemWinterDoor, itemSpringDoor, itemFallDoor, itemSummerDoor})
        if (door->status() != ItemBase::STATUS_CLOSED) return false;
    return true;
}

void Room_Safe1::onWinterKeyInserted() { signalOnWinterKeyPlaced.dispatch(); }
void Room_Safe1::onSpringKeyInserted() { signalOnSpringKeyPlaced.dispatch(); }
void Room_Safe1::onSummerKeyInserted() { signalOnSummerKeyPlaced.dispatch(); }
void Room_Safe1::onFallKeyInserted() { signalOnFallKeyPlaced.dispatch(); }

void Room_Safe1::onWinterKeyTryToTurn() {
    tryToTurn(itemWinterSlot->status() == ItemBase::STATUS_ICICLE, itemWinterDoor, itemWinterLock,
              signalOnWinterDoorClosed);
}

void Room_Safe1::onSpringKeyTryToTurn() {
    tryToTurn(itemSpringSlot->status() == ItemBase::STATUS_VIOLET, itemSpringDoor, itemSpringLock,
              signalOnSpringDoorClosed);
}

// Asks nothing of itemSummerSlot: a visible sunbeam is the whole condition.
void Room_Safe1::onSummerKeyTryToTurn() {
    // Summer asks for the sunbeam on its slot.
    tryToTurn(!itemSunbeam->hidden(), itemSummerDoor, itemSummerLock, signalOnSummerDoorClosed);
}

void Room_Safe1::onFallKeyTryToTurn() {
    // Wants the dry leaf: a slot holding the plain leaf, which has a label of its own, fails the
    // test.
    tryToTurn(itemFallSlot->status() == ItemBase::STATUS_DRYLEAF, itemFallDoor, itemFallLock, signalOnFallDoorClosed);
}

void Room_Safe1::onWinterSlotStatusChanged() { signalOnWinterSlotChanged.dispatch(); }
void Room_Safe1::onSpringSlotStatusChanged() { signalOnSpringSlotChanged.dispatch(); }
void Room_Safe1::onFallSlotStatusChanged() { signalOnFallSlotChanged.dispatch(); }

void Room_Safe1::tryToTurn(bool offeringInPlace, Safe1DoorBase* door, Safe1LockBase* lock,
                           platform::Signal<>& doorClosed) {
    if (offeringInPlace) {
        say(Safe1Replies::VIEW_KEY_TURNS);
        // The door and the lock are changed before the signal goes out, so listeners find the lock
        // already twisted.
        door->close();
        lock->status(ItemBase::STATUS_TWISTED);
        doorClosed.dispatch();
    } else {
        // The key stays in, to be tried again once the offering is there.
        say(Safe1Replies::VIEW_KEY_WONT_TURN);
    }
    checkSafeOpened();
}

void Room_Safe1::checkSafeOpened() {
    if (isSafeOpened()) signalOnSafeOpened.dispatch();
}

// Any door's signal leads here, and the other three must be closed too: if fall is still open when
// summer reports, nothing is dispatched.
void Room_Safe1::checkAllDoorsClosed() {
    if (isSafeOpened()) signalOnSafeOpenedForRealsies.dispatch();
}

template Room_Safe1* buildRoom<Room_Safe1>(RoomSite&, const std::string&);
