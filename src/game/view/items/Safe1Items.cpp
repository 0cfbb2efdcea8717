#include "view/items/Safe1Items.h"

#include "model/InventoryData.h"
#include "platform/ArtNeeds.h"

namespace {

bool isSeasonKey(const std::string& itemId) {
    return itemId == InventoryData::ITEMID_KEY_SPRING || itemId == InventoryData::ITEMID_KEY_SUMMER ||
           itemId == InventoryData::ITEMID_KEY_FALL || itemId == InventoryData::ITEMID_KEY_WINTER;
}

}  // namespace

// --- doors

// A door holds on frames 1 and 10; its closing run ends on its last frame.
Safe1DoorBase::Safe1DoorBase(platform::Clip* clip) : RoomItemBase(clip) {
    platform::ArtNeeds::needLabels(*clip, {STATUS_OPENED, LABEL_CLOSING, STATUS_CLOSED}, 10);
    status(STATUS_OPENED);
}

Safe1DoorBase::~Safe1DoorBase() = default;

void Safe1DoorBase::onItemLooked() { signalOnShouldWriteOld.dispatch(TEXT_LOOK.english, TEXT_LOOK.spanish); }

void Safe1DoorBase::close() {
    clip()->gotoAndPlay(LABEL_CLOSING);
    // Saved as closed from now on, while the picture still runs.
    setStatus(STATUS_CLOSED, false);
    // Keyed: a second close before the end still reports the end once.
    std::weak_ptr<int> alive = _alive;
    clip()->signalOnEnterFrame.add(platform::ListenerKey::member(this, &Safe1DoorBase::onClosingFrame), [this, alive] {
        if (alive.lock()) onClosingFrame();
    });
}

bool Safe1DoorBase::watchingClose() const {
    return clip()->signalOnEnterFrame.has(platform::ListenerKey::member(this, &Safe1DoorBase::onClosingFrame));
}

void Safe1DoorBase::stopWatching() {
    clip()->signalOnEnterFrame.remove(platform::ListenerKey::member(this, &Safe1DoorBase::onClosingFrame));
}

void Safe1DoorBase::onClosingFrame() {
    if (clip()->currentFrame() != clip()->totalFrames()) return;
    stopWatching();
    signalOnProperlyClosed.dispatch();
}

void Safe1DoorBase::reset() {
    // A run cut short by a new game must not report an end later on.
    stopWatching();
    resetBase();
    status(STATUS_OPENED);
}

// --- locks

Safe1LockBase::Safe1LockBase(platform::Clip* clip, const std::string& keyId, Safe1Reply lookKey, Safe1Reply fits)
    : RoomItemBase(clip), _keyId(keyId), _lookKey(lookKey), _fits(fits) {
    platform::ArtNeeds::needLabels(*clip, {STATUS_KEY, STATUS_TWISTED});
}

void Safe1LockBase::onItemLooked() {
    const Safe1Reply& text = status() == STATUS_NORMAL ? TEXT_LOOK_EMPTY : _lookKey;
    signalOnShouldWriteOld.dispatch(text.english, text.spanish);
}

void Safe1LockBase::onItemUsed() {
    if (status() == STATUS_KEY) {
        // The view tries the turn and answers.
        signalOnKeyTryToTurn.dispatch();
    } else if (status() == STATUS_TWISTED) {
        signalOnShouldWriteOld.dispatch(TEXT_STUCK.english, TEXT_STUCK.spanish);
    } else {
        cantUse();
    }
}

void Safe1LockBase::onItemUsedOnItem(const std::string& itemUsedId) {
    if (itemUsedId == _keyId) {
        // Each key exists once, so the lock needs no look at its own status.
        const std::string keyId = _keyId;
        signalOnShouldWriteOld.dispatch(_fits.english, _fits.spanish);
        signalOnItemUsed.dispatch(keyId);
        status(STATUS_KEY);
        signalOnKeyInserted.dispatch();
    } else if (isSeasonKey(itemUsedId)) {
        signalOnShouldWriteOld.dispatch(TEXT_WRONG_SEASON.english, TEXT_WRONG_SEASON.spanish);
    } else {
        cantDo();
    }
}

Item_Safe1WinterLock::Item_Safe1WinterLock(platform::Clip* clip)
    : Safe1LockBase(clip, InventoryData::ITEMID_KEY_WINTER, TEXT_LOOK_KEY, TEXT_FITS) {}
Item_Safe1SpringLock::Item_Safe1SpringLock(platform::Clip* clip)
    : Safe1LockBase(clip, InventoryData::ITEMID_KEY_SPRING, TEXT_LOOK_KEY, TEXT_FITS) {}
Item_Safe1SummerLock::Item_Safe1SummerLock(platform::Clip* clip)
    : Safe1LockBase(clip, InventoryData::ITEMID_KEY_SUMMER, TEXT_LOOK_KEY, TEXT_FITS) {}
Item_Safe1FallLock::Item_Safe1FallLock(platform::Clip* clip)
    : Safe1LockBase(clip, InventoryData::ITEMID_KEY_FALL, TEXT_LOOK_KEY, TEXT_FITS) {}

// --- slots: reply, then the bag, then the status, then the slot's signal

void Safe1SlotBase::reply(const Safe1Reply& text) { signalOnShouldWriteOld.dispatch(text.english, text.spanish); }

void Safe1SlotBase::giveBack(const Safe1Reply& text, const std::string& itemId) {
    reply(text);
    signalOnPickUpItem.dispatch(itemId);
    status(STATUS_NORMAL);
    signalOnStatusChanged.dispatch();
}

void Safe1SlotBase::takeIn(const Safe1Reply& text, const std::string& itemId, const std::string& newStatus) {
    reply(text);
    signalOnItemUsed.dispatch(itemId);
    status(newStatus);
    signalOnStatusChanged.dispatch();
}

void Item_Safe1WinterSlot::onItemLooked() { reply(status() == STATUS_ICICLE ? TEXT_LOOK_ICICLE : TEXT_LOOK_EMPTY); }

void Item_Safe1WinterSlot::onItemTaken() {
    if (status() == STATUS_ICICLE)
        giveBack(TEXT_TAKE_ICICLE, InventoryData::ITEMID_ICICLE);
    else
        cantTake();
}

void Item_Safe1WinterSlot::onItemUsedOnItem(const std::string& itemUsedId) {
    if (itemUsedId == InventoryData::ITEMID_ICICLE)
        takeIn(TEXT_PLACE_ICICLE, InventoryData::ITEMID_ICICLE, STATUS_ICICLE);
    else
        reply(TEXT_DOES_NOT_BELONG);
}

void Item_Safe1SpringSlot::onItemLooked() { reply(status() == STATUS_VIOLET ? TEXT_LOOK_VIOLET : TEXT_LOOK_EMPTY); }

void Item_Safe1SpringSlot::onItemTaken() {
    if (status() == STATUS_VIOLET)
        giveBack(TEXT_TAKE_VIOLET, InventoryData::ITEMID_VIOLET);
    else
        cantTake();
}

void Item_Safe1SpringSlot::onItemUsedOnItem(const std::string& itemUsedId) {
    if (itemUsedId == InventoryData::ITEMID_VIOLET)
        takeIn(TEXT_PLACE_VIOLET, InventoryData::ITEMID_VIOLET, STATUS_VIOLET);
    else
        reply(TEXT_DOES_NOT_BELONG);
}

void Item_Safe1SummerSlot::onItemLooked() { reply(TEXT_LOOK_EMPTY); }

void Item_Safe1SummerSlot::onItemUsedOnItem(const std::string&) { reply(TEXT_DOES_NOT_BELONG); }

void Item_Safe1FallSlot::onItemLooked() {
    if (status() == STATUS_LEAF)
        reply(TEXT_LOOK_LEAF);
    else if (status() == STATUS_DRYLEAF)
        reply(TEXT_LOOK_DRYLEAF);
    else
        reply(TEXT_LOOK_EMPTY);
}

void Item_Safe1FallSlot::onItemTaken() {
    if (status() == STATUS_LEAF)
        giveBack(TEXT_TAKE_LEAF, InventoryData::ITEMID_LEAF);
    else if (status() == STATUS_DRYLEAF)
        giveBack(TEXT_TAKE_DRYLEAF, InventoryData::ITEMID_LEAF_DRY);
    else
        cantTake();
}

void Item_Safe1FallSlot::onItemUsedOnItem(const std::string& itemUsedId) {
    if (itemUsedId == InventoryData::ITEMID_LEAF)
        takeIn(TEXT_PLACE_LEAF, InventoryData::ITEMID_LEAF, STATUS_LEAF);
    else if (itemUsedId == InventoryData::ITEMID_LEAF_DRY)
        takeIn(TEXT_PLACE_DRYLEAF, InventoryData::ITEMID_LEAF_DRY, STATUS_DRYLEAF);
    else
        reply(TEXT_DOES_NOT_BELONG);
}

// --- sunlight

Item_Safe1Sunbeam::Item_Safe1Sunbeam(platform::Clip* clip) : RoomItemBase(clip, TYPE_BACKGROUND) { hidden(true); }

void Item_Safe1Sunbeam::reset() {
    resetBase();
    hidden(true);
}
