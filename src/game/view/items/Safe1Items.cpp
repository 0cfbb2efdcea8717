/*
 * Runs the objects of the safe: doors that close with an animation, season locks that take one key
 * each, and slots that hold an item. A lock goes from empty to "key" here, but the turn itself is
 * only asked for by a signal and decided by the view. Slots swap items with the bag through
 * signals and report each change with signalOnStatusChanged. A door reports its closing at the
 * last frame of the run, not when close() is called, so whatever must wait for the picture should
 * listen to signalOnProperlyClosed.
 */
#include "view/items/Safe1Items.h"

#include "model/InventoryData.h"
#include "platform/ArtNeeds.h"

namespace {

// The lock asks this after testing for its own key, so a yes there means the key of another
// season.
bool isSeasonKey(const std::string& itemId) {
    return itemId == InventoryData::ITEMID_KEY_SPRING || itemId == InventoryData::ITEMID_KEY_SUMMER ||
           itemId == InventoryData::ITEMID_KEY_FALL || itemId == InventoryData::ITEMID_KEY_WINTER;
}

}  // namespace

// --- doors

// A door holds on frames 1 and 10; its closing run ends on its last frame.
Safe1DoorBase::Safe1DoorBase(platform::Clip* clip) : RoomItemBase(clip) {
    platform::ArtNeeds::needLabels(*clip, {STATUS_OPENED, LABEL_CLOSING, STATUS_CLOSED}, 10);
    // Open is the start state, which a reset brings back.
    startsAs(STATUS_OPENED);
}

Safe1DoorBase::~Safe1DoorBase() = default;

void Safe1DoorBase::onItemLooked() { say(Safe1Replies::DOOR_LOOK); }

void Safe1DoorBase::close() {
    clip()->gotoAndPlay(LABEL_CLOSING);
    // Saved as closed from now on, while the picture still runs.
    setStatus(STATUS_CLOSED, false);
    // Keyed: a second close before the end still reports the end once.
    std::weak_ptr<int> alive = _alive;
    // The listener sits on the clip and could be called after the door is gone. It holds only a
    // weak pointer to _alive, which no longer locks once the door is destroyed, so the call then
    // does nothing.
    clip()->signalOnEnterFrame.add(platform::ListenerKey::member(this, &Safe1DoorBase::onClosingFrame), [this, alive] {
        if (alive.lock()) onClosingFrame();
    });
}

// True from close() until the last frame is reached or a reset cuts the run short. The status
// can't tell this, as it already says closed during the run.
bool Safe1DoorBase::watchingClose() const {
    return clip()->signalOnEnterFrame.has(platform::ListenerKey::member(this, &Safe1DoorBase::onClosingFrame));
}

// The key must be built from the same object and method as in close(), or the listener would not
// be found.
void Safe1DoorBase::stopWatching() {
    clip()->signalOnEnterFrame.remove(platform::ListenerKey::member(this, &Safe1DoorBase::onClosingFrame));
}

// Called at every frame the clip enters while the door is watched. In a clip of 30 frames, frames
// up to 29 return at once and frame 30 reports the end.
void Safe1DoorBase::onClosingFrame() {
    if (clip()->currentFrame() != clip()->totalFrames()) return;
    // Removed before the signal goes out, so the end is reported once, and a listener that calls
    // close() again keeps its new watch.
    stopWatching();
    signalOnProperlyClosed.dispatch();
}

void Safe1DoorBase::reset() {
    // A run cut short by a new game must not report an end later on.
    stopWatching();
    RoomItemBase::reset();
}

// --- locks

Safe1LockBase::Safe1LockBase(platform::Clip* clip, const std::string& keyId, Reply lookKey, Reply fits)
    : RoomItemBase(clip), _keyId(keyId), _lookKey(lookKey), _fits(fits) {
    // The empty lock shows "normal" and needs no label; the other two statuses each have a
    // picture.
    platform::ArtNeeds::needLabels(*clip, {STATUS_KEY, STATUS_TWISTED});
}

void Safe1LockBase::onItemLooked() {
    // An inserted key and a twisted one share the same look, as the key is in the lock in both
    // cases.
    const Reply& text = status() == STATUS_NORMAL ? Safe1Replies::LOCK_LOOK_EMPTY : _lookKey;
    say(text);
}

void Safe1LockBase::onItemUsed() {
    if (status() == STATUS_KEY) {
        // The view tries the turn and answers.
        signalOnKeyTryToTurn.dispatch();
    } else if (status() == STATUS_TWISTED) {
        // A twisted key sends no signal, so it can't be tried again from here.
        say(Safe1Replies::LOCK_STUCK);
    } else {
        cantUse();
    }
}

// The winter key in the spring lock gets the wrong season reply, and something that is no season
// key gets the shared refusal. In both cases no signal is sent, so the item isn't used up.
void Safe1LockBase::onItemUsedOnItem(const std::string& itemUsedId) {
    if (itemUsedId == _keyId) {
        // Each key exists once, so the lock needs no look at its own status.
        const std::string keyId = _keyId;
        say(_fits);
        signalOnItemUsed.dispatch(keyId);
        status(STATUS_KEY);
        // Comes last, so a listener that checks the locks already finds this one with its key in.
        signalOnKeyInserted.dispatch();
    } else if (isSeasonKey(itemUsedId)) {
        say(Safe1Replies::LOCK_WRONG_SEASON);
    } else {
        cantDo();
    }
}

// The four locks differ only in their key and in two replies; all behaviour is in the base class.
Item_Safe1WinterLock::Item_Safe1WinterLock(platform::Clip* clip)
    : Safe1LockBase(clip, InventoryData::ITEMID_KEY_WINTER, Safe1Replies::WINTER_LOCK_LOOK_KEY,
                    Safe1Replies::WINTER_LOCK_FITS) {}
Item_Safe1SpringLock::Item_Safe1SpringLock(platform::Clip* clip)
    : Safe1LockBase(clip, InventoryData::ITEMID_KEY_SPRING, Safe1Replies::SPRING_LOCK_LOOK_KEY,
                    Safe1Replies::SPRING_LOCK_FITS) {}
Item_Safe1SummerLock::Item_Safe1SummerLock(platform::Clip* clip)
    : Safe1LockBase(clip, InventoryData::ITEMID_KEY_SUMMER, Safe1Replies::SUMMER_LOCK_LOOK_KEY,
                    Safe1Replies::SUMMER_LOCK_FITS) {}
Item_Safe1FallLock::Item_Safe1FallLock(platform::Clip* clip)
    : Safe1LockBase(clip, InventoryData::ITEMID_KEY_FALL, Safe1Replies::FALL_LOCK_LOOK_KEY,
                    Safe1Replies::FALL_LOCK_FITS) {}

// --- slots: reply, then the bag, then the status, then the slot's signal

void Safe1SlotBase::giveBack(const Reply& text, const std::string& itemId) {
    say(text);
    signalOnPickUpItem.dispatch(itemId);
    status(STATUS_NORMAL);
    // Sent after the status is back to normal, so a listener that reads the slot finds it empty.
    signalOnStatusChanged.dispatch();
}

// The item's id and the slot's status are separate values and must be passed as a matching pair,
// because giving the item back later goes by the status alone.
void Safe1SlotBase::takeIn(const Reply& text, const std::string& itemId, const std::string& newStatus) {
    say(text);
    signalOnItemUsed.dispatch(itemId);
    status(newStatus);
    signalOnStatusChanged.dispatch();
}

void Item_Safe1WinterSlot::onItemLooked() {
    say(status() == STATUS_ICICLE ? Safe1Replies::WINTER_SLOT_LOOK_ICICLE : Safe1Replies::SLOT_LOOK_EMPTY);
}

void Item_Safe1WinterSlot::onItemTaken() {
    // The status is the slot's only record of what it holds, so it decides both whether there is
    // something to take and which id goes to the bag.
    if (status() == STATUS_ICICLE)
        giveBack(Safe1Replies::WINTER_SLOT_TAKE_ICICLE, InventoryData::ITEMID_ICICLE);
    else
        cantTake();
}

void Item_Safe1WinterSlot::onItemUsedOnItem(const std::string& itemUsedId) {
    // Anything but the icicle is refused before any signal, so it stays with the player.
    if (itemUsedId == InventoryData::ITEMID_ICICLE)
        takeIn(Safe1Replies::WINTER_SLOT_PLACE_ICICLE, InventoryData::ITEMID_ICICLE, STATUS_ICICLE);
    else
        say(Safe1Replies::SLOT_DOES_NOT_BELONG);
}

void Item_Safe1SpringSlot::onItemLooked() {
    say(status() == STATUS_VIOLET ? Safe1Replies::SPRING_SLOT_LOOK_VIOLET : Safe1Replies::SLOT_LOOK_EMPTY);
}

void Item_Safe1SpringSlot::onItemTaken() {
    if (status() == STATUS_VIOLET)
        giveBack(Safe1Replies::SPRING_SLOT_TAKE_VIOLET, InventoryData::ITEMID_VIOLET);
    else
        cantTake();
}

void Item_Safe1SpringSlot::onItemUsedOnItem(const std::string& itemUsedId) {
    // The same rule as the winter slot, with the violet as the one item that fits.
    if (itemUsedId == InventoryData::ITEMID_VIOLET)
        takeIn(Safe1Replies::SPRING_SLOT_PLACE_VIOLET, InventoryData::ITEMID_VIOLET, STATUS_VIOLET);
    else
        say(Safe1Replies::SLOT_DOES_NOT_BELONG);
}

void Item_Safe1SummerSlot::onItemLooked() { say(Safe1Replies::SLOT_LOOK_EMPTY); }

// Refuses whatever is offered without looking at it, so no item can change this slot's status
// here.
void Item_Safe1SummerSlot::onItemUsedOnItem(const std::string&) { say(Safe1Replies::SLOT_DOES_NOT_BELONG); }

void Item_Safe1FallSlot::onItemLooked() {
    if (status() == STATUS_LEAF)
        say(Safe1Replies::FALL_SLOT_LOOK_LEAF);
    else if (status() == STATUS_DRYLEAF)
        say(Safe1Replies::FALL_SLOT_LOOK_DRYLEAF);
    else
        say(Safe1Replies::SLOT_LOOK_EMPTY);
}

// Fresh and dry leaves are different items in the bag. The status keeps them apart, so a dry leaf
// put in comes out dry.
void Item_Safe1FallSlot::onItemTaken() {
    if (status() == STATUS_LEAF)
        giveBack(Safe1Replies::FALL_SLOT_TAKE_LEAF, InventoryData::ITEMID_LEAF);
    else if (status() == STATUS_DRYLEAF)
        giveBack(Safe1Replies::FALL_SLOT_TAKE_DRYLEAF, InventoryData::ITEMID_LEAF_DRY);
    else
        cantTake();
}

// Either leaf is accepted, each with its own status. Whoever listens to signalOnStatusChanged must
// read that status to know which one is in.
void Item_Safe1FallSlot::onItemUsedOnItem(const std::string& itemUsedId) {
    if (itemUsedId == InventoryData::ITEMID_LEAF)
        takeIn(Safe1Replies::FALL_SLOT_PLACE_LEAF, InventoryData::ITEMID_LEAF, STATUS_LEAF);
    else if (itemUsedId == InventoryData::ITEMID_LEAF_DRY)
        takeIn(Safe1Replies::FALL_SLOT_PLACE_DRYLEAF, InventoryData::ITEMID_LEAF_DRY, STATUS_DRYLEAF);
    else
        say(Safe1Replies::SLOT_DOES_NOT_BELONG);
}

// --- sunlight

Item_Safe1Sunbeam::Item_Safe1Sunbeam(platform::Clip* clip) : RoomItemBase(clip, TYPE_BACKGROUND) { startsHidden(); }
