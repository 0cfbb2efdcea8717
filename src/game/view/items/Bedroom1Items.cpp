/*
 * Answers the player's looks, takes, uses and talk on the closet wall, choosing each line and each
 * change from the object's current status. The objects do not call one another: they announce
 * changes through signals, and a status such as the "pickable" of the key or the extinguisher has
 * to be set from outside. The piranha and the tube also watch their clip's frames, adding the
 * listener in the constructor and removing it in the destructor. In the piranha the status can run
 * ahead of the picture, which catches up at fixed frames.
 */
#include "view/items/Bedroom1Items.h"

#include <algorithm>
#include <array>

#include "model/InventoryData.h"
#include "platform/ArtNeeds.h"
#include "view/items/Bedroom1Replies.h"

using namespace Bedroom1Replies;

namespace {

// The keys of other locks: each is the wrong key for the closet.
bool isOtherKey(const std::string& itemId) {
    // Built on the first call and kept, so the ids are not copied before then. The size is fixed
    // at 10: an eleventh key needs the number raised too, or the array does not compile. The
    // closet's own key is left out because onItemUsedOnItem tests for it first.
    static const std::array<std::string, 10> keys = {
        InventoryData::ITEMID_KEY_ROOM,   InventoryData::ITEMID_KEY_BALCONY, InventoryData::ITEMID_KEY_CLOCK,
        InventoryData::ITEMID_KEY_FALL,   InventoryData::ITEMID_KEY_KITCHEN, InventoryData::ITEMID_KEY_SMALLSAFE,
        InventoryData::ITEMID_KEY_SPRING, InventoryData::ITEMID_KEY_SUMMER,  InventoryData::ITEMID_KEY_TOILET,
        InventoryData::ITEMID_KEY_WINTER};
    return std::find(keys.begin(), keys.end(), itemId) != keys.end();
}

}  // namespace

// --- the closet

Item_ClosetDoors::Item_ClosetDoors(platform::Clip* clip) : RoomItemBase(clip) {
    platform::ArtNeeds::needLabels(*clip, {"locked", "closed", "opened"});
    startsAs(STATUS_LOCKED);
}

// Closed and opened doors share one line.
void Item_ClosetDoors::onItemLooked() { say(status() == STATUS_LOCKED ? CLOSET_DOORS_LOOK_LOCKED : CLOSET_DOORS_LOOK); }

// The last branch is the closed state. Traced from the start: locked, use is refused; the key
// makes it closed; the next use opens it and the one after closes it.
void Item_ClosetDoors::onItemUsed() {
    if (status() == STATUS_LOCKED) {
        say(CLOSET_DOORS_LOCKED);
    } else if (status() == STATUS_OPENED) {
        say(CLOSET_DOORS_CLOSE);
        status(STATUS_CLOSED);
    } else {
        say(CLOSET_DOORS_OPEN);
        status(STATUS_OPENED);
    }
}

void Item_ClosetDoors::onItemUsedOnItem(const std::string& itemUsedId) {
    if (itemUsedId == InventoryData::ITEMID_KEY_CLOSET) {
        say(CLOSET_DOORS_UNLOCK);
        signalOnItemUsed.dispatch(InventoryData::ITEMID_KEY_CLOSET);
        // Unlocking does not open: the doors stay shut until they are used by hand.
        status(STATUS_CLOSED);
    } else if (isOtherKey(itemUsedId)) {
        wrongKey();
    } else {
        cantDo();
    }
}

Item_Robe::Item_Robe(platform::Clip* clip) : RoomItemBase(clip) { platform::ArtNeeds::needLabels(*clip, {"moved"}); }

void Item_Robe::onItemLooked() { say(ROBE_LOOK); }
void Item_Robe::onItemTaken() { say(ROBE_TAKE); }

// One way only: no method here puts the robe back, so the signal is sent on the first move and
// later uses stop at the early return.
void Item_Robe::onItemUsed() {
    if (status() != STATUS_NORMAL) {
        say(ROBE_ALREADY_MOVED);
        return;
    }
    say(ROBE_MOVE);
    // Set before the dispatch, so that a listener reading the robe's status finds it moved.
    status(STATUS_MOVED);
    signalOnRobeMoved.dispatch();
}

Item_Extinguisher::Item_Extinguisher(platform::Clip* clip)
    : TakenOnceItem(clip, InventoryData::ITEMID_EXTINGUISHER, EXTINGUISHER_LOOK, EXTINGUISHER_TAKE) {
    platform::ArtNeeds::needLabels(*clip, {"pickable"});
}

void Item_Extinguisher::onItemLooked() {
    say(status() == STATUS_NORMAL ? EXTINGUISHER_LOOK_BEHIND_ROBE : EXTINGUISHER_LOOK);
}

// "normal" means still covered by the robe. In other statuses the base class handles the taking,
// with the id and lines given to it in the constructor.
void Item_Extinguisher::onItemTaken() {
    if (status() == STATUS_NORMAL) {
        say(EXTINGUISHER_TAKE_BLOCKED);
        return;
    }
    TakenOnceItem::onItemTaken();
}

Item_Closet::Item_Closet(platform::Clip* clip) : RoomItemBase(clip) {}
void Item_Closet::onItemLooked() { say(CLOSET_LOOK); }

// --- the fishbowl

Item_Piranha::Item_Piranha(platform::Clip* clip) : RoomItemBase(clip) {
    // FRAME_END_OF_FLOAT is the last frame onFrame waits for; a clip that never got there would
    // leave the piranha without its revival.
    platform::ArtNeeds::needLabels(*clip, {"alive", "die", "deadpiranha", "resurrect"}, FRAME_END_OF_FLOAT);
    startsAs(STATUS_ALIVE);
    // For as long as it lives: also while its view is hidden and on the outro's backdrop.
    clip->signalOnEnterFrame.add(this, &Item_Piranha::onFrame);
}

// Takes the listener off before the item is gone, or the clip would go on calling a destroyed
// object. The clip must therefore still exist at this point.
Item_Piranha::~Item_Piranha() { clip()->signalOnEnterFrame.remove(this, &Item_Piranha::onFrame); }

// Neither of these two plays anything; onFrame picks the new status up at its next turning frame.
void Item_Piranha::kill() { setStatus(STATUS_DEADPIRANHA, false); }
void Item_Piranha::awake() { setStatus(STATUS_ALIVE, false); }

// Example: kill() at frame 40 lets the swim run on to 83, where "die" is played. At 111 the float
// repeats while the status is still dead; after awake(), the next arrival at 111 plays
// "resurrect". A kill() undone before frame 83 leaves no trace in the picture.
void Item_Piranha::onFrame() {
    const bool dead = status() == STATUS_DEADPIRANHA;
    if (clip()->currentFrame() == FRAME_END_OF_SWIM)
        clip()->gotoAndPlay(dead ? LABEL_DIE : STATUS_ALIVE);
    else if (clip()->currentFrame() == FRAME_END_OF_FLOAT)
        clip()->gotoAndPlay(dead ? STATUS_DEADPIRANHA : LABEL_RESURRECT);
}

// Goes by the status and not the picture, so right after kill() the line already speaks of a
// stunned fish while the swim is finishing.
void Item_Piranha::onItemLooked() { say(status() == STATUS_ALIVE ? PIRANHA_LOOK_ALIVE : PIRANHA_LOOK_STUNNED); }
void Item_Piranha::onItemTaken() { say(PIRANHA_TAKE); }
void Item_Piranha::onItemUsed() { say(PIRANHA_USE); }

void Item_Piranha::onItemTalkedTo() {
    say(PIRANHA_TALK);
    // Set before the two signals, so that both the check and the save find the new value.
    talkedTo = true;
    signalOnShouldCheckAnimalsTalkedTo.dispatch();
    signalOnShouldSave.dispatch();
}

// There is no fallback to cantDo() or wrongKey() here: whatever is not the extinguisher, keys
// included, counts as bad food.
void Item_Piranha::onItemUsedOnItem(const std::string& itemUsedId) {
    say(itemUsedId == InventoryData::ITEMID_EXTINGUISHER ? PIRANHA_CRUELTY : PIRANHA_NOT_FOOD);
}

Item_Respirator::Item_Respirator(platform::Clip* clip) : RoomItemBase(clip) {
    platform::ArtNeeds::needLabels(*clip, {"animationLoop", "pegged"}, FRAME_STOP);
    startsAs(STATUS_ANIMATIONLOOP);
    clip->signalOnEnterFrame.add(this, &Item_Respirator::onFrame);
}

Item_Respirator::~Item_Respirator() { clip()->signalOnEnterFrame.remove(this, &Item_Respirator::onFrame); }

// Frame 61 sends the playhead back, so the running bubbles do not get as far as the stop at 63.
void Item_Respirator::onFrame() {
    if (clip()->currentFrame() == FRAME_LOOP_BACK)
        clip()->gotoAndPlay(STATUS_ANIMATIONLOOP);
    else if (clip()->currentFrame() == FRAME_STOP)
        clip()->stop();
}

void Item_Respirator::onItemLooked() { say(status() == STATUS_ANIMATIONLOOP ? TUBE_LOOK : TUBE_LOOK_PEGGED); }

// The tube itself cannot be taken, only the peg on it, so the first branch refuses while there is
// no peg.
void Item_Respirator::onItemTaken() {
    if (status() == STATUS_ANIMATIONLOOP) {
        cantTake();
        return;
    }
    say(TUBE_TAKE_PEG);
    signalOnPickUpItem.dispatch(InventoryData::ITEMID_PEG);
    status(STATUS_ANIMATIONLOOP);
    signalOnUnblocked.dispatch();
}

// The reverse of onItemTaken: the peg is reported as used instead of picked up, and the status
// changes before signalOnBlocked goes out.
void Item_Respirator::onItemUsedOnItem(const std::string& itemUsedId) {
    if (itemUsedId != InventoryData::ITEMID_PEG) {
        cantDo();
        return;
    }
    say(TUBE_PEG);
    signalOnItemUsed.dispatch(InventoryData::ITEMID_PEG);
    status(STATUS_PEGGED);
    signalOnBlocked.dispatch();
}

Item_ClosetKey::Item_ClosetKey(platform::Clip* clip)
    : TakenOnceItem(clip, InventoryData::ITEMID_KEY_CLOSET, CLOSET_KEY_LOOK, CLOSET_KEY_TAKE) {
    platform::ArtNeeds::needLabels(*clip, {"pickable"});
}

// "normal" stands for a piranha on guard. The key does not ask the piranha itself; it relies on
// its own status having been changed.
void Item_ClosetKey::onItemTaken() {
    if (status() == STATUS_NORMAL) {
        say(CLOSET_KEY_TAKE_REFUSED);
        return;
    }
    TakenOnceItem::onItemTaken();
}

Item_Fishbowl::Item_Fishbowl(platform::Clip* clip) : RoomItemBase(clip) {}

void Item_Fishbowl::onItemLooked() { say(FISHBOWL_LOOK); }

void Item_Fishbowl::onItemUsedOnItem(const std::string& itemUsedId) {
    if (itemUsedId == InventoryData::ITEMID_CHEESE)
        say(FISHBOWL_CHEESE);
    else if (itemUsedId == InventoryData::ITEMID_CHAMPAGNE)
        say(FISHBOWL_CHAMPAGNE);
    else
        cantDo();
}

// --- the copies of room_2's trunk

Item_PadlockSide::Item_PadlockSide(platform::Clip* clip) : RoomItemBase(clip) {
    platform::ArtNeeds::needLabels(*clip, {"frozen", "shattered"});
}

Item_SideChest::Item_SideChest(platform::Clip* clip) : RoomItemBase(clip, TYPE_BACKGROUND) {
    platform::ArtNeeds::needLabels(*clip, {"closed", "opened"});
    // Built "normal", it is "closed" from the first new game on.
    resetsAs(STATUS_CLOSED);
}
