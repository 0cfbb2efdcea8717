/*
 * Answers looks, takes, uses and talk on the objects of a living-room view. An object keeps its
 * state in its status, replies through say() or a text key on signalOnShouldWrite, and reports
 * changes by signals rather than by calling its neighbours. The longest chain is the lens: once
 * pushed, it becomes pickable through onClockDoorOpened and falls back through onClockDoorClosed.
 * The balloons are popped with the loaded straw. The pet door runs a timer, which is halted when
 * the door is shut and when the game is reset or restored.
 */
#include "view/items/Living1Items.h"

#include <algorithm>
#include <array>

#include "model/InventoryData.h"
#include "platform/ArtNeeds.h"
#include "view/items/Living1Replies.h"

namespace {

// The keys that are not the clock's: they fit elsewhere.
bool isOtherKey(const std::string& itemId) {
    // Built once, on the first call, and kept. std::array has its count spelled out, so an
    // eleventh key won't compile until the 10 is raised.
    static const std::array<std::string, 10> keys = {
        InventoryData::ITEMID_KEY_ROOM,   InventoryData::ITEMID_KEY_BALCONY, InventoryData::ITEMID_KEY_CLOSET,
        InventoryData::ITEMID_KEY_FALL,   InventoryData::ITEMID_KEY_KITCHEN, InventoryData::ITEMID_KEY_SMALLSAFE,
        InventoryData::ITEMID_KEY_SPRING, InventoryData::ITEMID_KEY_SUMMER,  InventoryData::ITEMID_KEY_TOILET,
        InventoryData::ITEMID_KEY_WINTER};
    // The clock's own key is not in the list, so for it the answer is false; Item_ClockDoor tests
    // that key before it asks here.
    return std::find(keys.begin(), keys.end(), itemId) != keys.end();
}

// A balloon plays "pop" up to its fifth frame and rests at "popped".
void needPopLabels(const platform::Clip& balloon) {
    platform::ArtNeeds::needLabels(balloon, {"pop", ItemBase::STATUS_POPPED}, 5);
}

// The blue and the red balloon: popped by the loaded straw, which comes
// back plain, and the spine drops back into the bag.
void popGivingSpineBack(RoomItemBase& balloon, const std::string& replyKey) {
    balloon.signalOnShouldWrite.dispatch(replyKey);
    // The status says popped at once, while the animation has yet to play. The clip is sent to
    // "pop" after the status is set, so that the animation is the last order it gets.
    balloon.setStatus(ItemBase::STATUS_POPPED, false);
    balloon.clip()->gotoAndPlay("pop");
    balloon.signalOnChangeItemStatus.dispatch(InventoryData::ITEMID_LOADEDSTRAW, ItemBase::STATUS_UNLOADED, false);
    balloon.signalOnPickUpItem.dispatch(InventoryData::ITEMID_SPINE);
}

}  // namespace

// --- balloons

Item_BalloonBlue::Item_BalloonBlue(platform::Clip* clip) : RoomItemBase(clip) { needPopLabels(*clip); }
void Item_BalloonBlue::onItemLooked() { signalOnShouldWrite.dispatch("look_blueballoon"); }
// Bare hands and other items get the same refusal; the loaded straw is the one thing that works.
void Item_BalloonBlue::onItemTaken() { cantReach(); }
void Item_BalloonBlue::onItemUsed() { cantReach(); }
void Item_BalloonBlue::onItemUsedOnItem(const std::string& itemUsedId) {
    if (itemUsedId == InventoryData::ITEMID_LOADEDSTRAW)
        popGivingSpineBack(*this, "use_strawloaded_with_blueballoon4");
    else
        cantReach();
}

Item_BalloonRed::Item_BalloonRed(platform::Clip* clip) : RoomItemBase(clip) { needPopLabels(*clip); }
void Item_BalloonRed::onItemLooked() { signalOnShouldWrite.dispatch("look_redballoon"); }
void Item_BalloonRed::onItemTaken() { cantReach(); }
void Item_BalloonRed::onItemUsed() { cantReach(); }
void Item_BalloonRed::onItemUsedOnItem(const std::string& itemUsedId) {
    if (itemUsedId == InventoryData::ITEMID_LOADEDSTRAW)
        popGivingSpineBack(*this, "use_strawloaded_with_redballoon3");
    else
        cantReach();
}

Item_BalloonYellow::Item_BalloonYellow(platform::Clip* clip) : RoomItemBase(clip) { needPopLabels(*clip); }
void Item_BalloonYellow::onItemLooked() { signalOnShouldWrite.dispatch("look_yellowballoon"); }
void Item_BalloonYellow::onItemTaken() { cantReach(); }
void Item_BalloonYellow::onItemUsed() { cantReach(); }
void Item_BalloonYellow::onItemUsedOnItem(const std::string& itemUsedId) {
    // Does not share popGivingSpineBack, since no spine comes back from this balloon: nothing is
    // picked up, and the straw is selected instead.
    if (itemUsedId != InventoryData::ITEMID_LOADEDSTRAW) {
        cantReach();
        return;
    }
    signalOnShouldWrite.dispatch("use_strawloaded_with_yellowballoon");
    setStatus(STATUS_POPPED, false);
    clip()->gotoAndPlay("pop");
    // The spine stays inside: the straw comes back empty and stays in hand.
    signalOnChangeItemStatus.dispatch(InventoryData::ITEMID_STRAW, STATUS_UNLOADED, false);
    signalOnShouldSelectInventoryItem.dispatch(InventoryData::ITEMID_STRAW, false);
    signalOnPopped.dispatch();
}

// --- the cactus

Item_Cactus::Item_Cactus(platform::Clip* clip) : RoomItemBase(clip) {}
void Item_Cactus::onItemLooked() { signalOnShouldWrite.dispatch("look_cactus"); }
void Item_Cactus::onItemTalkedTo() { signalOnShouldWrite.dispatch("talkto_cactus"); }

Item_Spines::Item_Spines(platform::Clip* clip) : RoomItemBase(clip) {}
void Item_Spines::onItemLooked() { say(Living1Replies::SPINES_LOOK); }
// Just a reply: these spines stay on the cactus. A spine reaches the bag from Item_Spine or from a
// popped blue or red balloon.
void Item_Spines::onItemTaken() { say(Living1Replies::SPINES_TAKE); }
void Item_Spines::onItemUsed() { say(Living1Replies::OUCH); }

Item_CactusPot::Item_CactusPot(platform::Clip* clip) : RoomItemBase(clip) {}
void Item_CactusPot::onItemLooked() { say(Living1Replies::CACTUS_POT_LOOK); }

// --- the clock

Item_Clock::Item_Clock(platform::Clip* clip) : RoomItemBase(clip) {}
void Item_Clock::onItemLooked() { say(Living1Replies::CLOCK_LOOK); }

Item_ClockDoor::Item_ClockDoor(platform::Clip* clip) : RoomItemBase(clip) {
    platform::ArtNeeds::needLabels(*clip, {STATUS_LOCKED, STATUS_CLOSED, STATUS_OPENED});
    // Locked at the start, and no handler below goes back to it: after the clock's key, the door
    // moves between closed and opened.
    startsAs(STATUS_LOCKED);
}

void Item_ClockDoor::onItemLooked() { say(Living1Replies::CLOCK_DOOR_LOOK); }

void Item_ClockDoor::onItemUsed() {
    if (status() == STATUS_LOCKED) {
        say(Living1Replies::CLOCK_DOOR_LOCKED);
    } else if (status() == STATUS_OPENED) {
        say(Living1Replies::CLOCK_DOOR_CLOSE);
        status(STATUS_CLOSED);
        // Goes out before the save is asked for, so that what listeners change in answer, such as
        // the lens through onClockDoorClosed, can be part of it.
        signalOnClosed.dispatch();
        signalOnShouldSave.dispatch();
    } else {
        say(Living1Replies::CLOCK_DOOR_OPEN);
        status(STATUS_OPENED);
        signalOnOpened.dispatch();
        signalOnShouldSave.dispatch();
    }
}

void Item_ClockDoor::onItemUsedOnItem(const std::string& itemUsedId) {
    if (itemUsedId == InventoryData::ITEMID_KEY_CLOCK) {
        say(Living1Replies::CLOCK_DOOR_UNLOCK);
        signalOnItemUsed.dispatch(InventoryData::ITEMID_KEY_CLOCK);
        // The key unlocks but does not open: the door ends up closed and takes one more use to
        // open. signalOnClosed goes out here too, and for onClockDoorClosed that changes nothing
        // unless the lens is pickable.
        status(STATUS_CLOSED);
        signalOnClosed.dispatch();
        signalOnShouldSave.dispatch();
    } else if (isOtherKey(itemUsedId)) {
        // Another key gets its own refusal, while things that are not keys fall through to
        // cantDo().
        wrongKey();
    } else {
        cantDo();
    }
}

Item_ClockFront::Item_ClockFront(platform::Clip* clip) : RoomItemBase(clip) {}
void Item_ClockFront::onItemLooked() { signalOnShouldWrite.dispatch("look_clock"); }

// --- the hairpin

// The view lets the pin fall, up to the 25th frame.
Item_Hairpin::Item_Hairpin(platform::Clip* clip)
    : TakenOnceItem(clip, InventoryData::ITEMID_HAIRPIN, Living1Replies::HAIRPIN_LOOK, Living1Replies::HAIRPIN_TAKE) {
    platform::ArtNeeds::needLabels(*clip, {"falling", STATUS_FALLEN}, 25);
}

// --- the lens

Item_Lens::Item_Lens(platform::Clip* clip) : RoomItemBase(clip) {
    platform::ArtNeeds::needLabels(*clip, {STATUS_PUSHED, STATUS_PICKABLE, STATUS_GONE}, 4);
}

void Item_Lens::onItemLooked() {
    if (status() == STATUS_NORMAL)
        say(Living1Replies::LENS_LOOK);
    else
        say(Living1Replies::LENS_LOOK_PUSHED);
}

void Item_Lens::onItemUsed() {
    if (status() == STATUS_NORMAL) {
        // Set before signalOnPushed, because onClockDoorOpened ignores a lens that is not yet
        // pushed. A listener that calls it in answer to the signal thus gets a pickable lens.
        status(STATUS_PUSHED);
        say(Living1Replies::LENS_PUSH);
        signalOnPushed.dispatch();
    } else {
        say(Living1Replies::LENS_PUSH_AGAIN);
    }
}

// The answer depends on the steps before. For example, a push gives STATUS_PUSHED, opening the
// clock gives STATUS_PICKABLE, and a take then gives STATUS_GONE and the lens. If the clock is
// shut before the take, the lens is back at STATUS_PUSHED and the answer is LENS_TAKE_SHUT.
void Item_Lens::onItemTaken() {
    if (status() == STATUS_NORMAL) {
        say(Living1Replies::LENS_TAKE);
    } else if (status() == STATUS_PUSHED) {
        say(Living1Replies::LENS_TAKE_SHUT);
    } else if (status() == STATUS_PICKABLE) {
        taken(true);
        status(STATUS_GONE);
        say(Living1Replies::LENS_TAKE_OUT);
        signalOnPickUpItem.dispatch(InventoryData::ITEMID_LENS);
        signalOnTaken.dispatch();
    } else {
        cantTake();
    }
}

void Item_Lens::onClockDoorOpened() {
    // The check leaves an unpushed lens in its place and a taken one gone, however often the door
    // opens.
    if (status() == STATUS_PUSHED) status(STATUS_PICKABLE);
}

void Item_Lens::onClockDoorClosed() {
    if (status() == STATUS_PICKABLE) status(STATUS_PUSHED);
}

// --- the light switch

Item_LightSwitchLiving1::Item_LightSwitchLiving1(platform::Clip* clip) : RoomItemBase(clip) {}
void Item_LightSwitchLiving1::onItemLooked() { signalOnShouldWrite.dispatch("look_switch"); }
void Item_LightSwitchLiving1::onItemUsed() { signalOnShouldWrite.dispatch("use_switch"); }

// --- the main door

Item_MainDoor::Item_MainDoor(platform::Clip* clip) : RoomItemBase(clip) {}
void Item_MainDoor::onItemLooked() { signalOnShouldWrite.dispatch("look_maindoor"); }
void Item_MainDoor::onItemUsed() { signalOnShouldWrite.dispatch("look_lockeddoor"); }
// The item id has no name because it is not looked at: the answer is the same for any item, keys
// included.
void Item_MainDoor::onItemUsedOnItem(const std::string&) { signalOnShouldWrite.dispatch("use__with_maindoor"); }

Item_MainDoorHandle::Item_MainDoorHandle(platform::Clip* clip) : RoomItemBase(clip) {}
void Item_MainDoorHandle::onItemLooked() { signalOnShouldWrite.dispatch("look_maindoorhandle"); }

Item_MainDoorKeyhole::Item_MainDoorKeyhole(platform::Clip* clip) : RoomItemBase(clip) {}
void Item_MainDoorKeyhole::onItemLooked() { signalOnShouldWrite.dispatch("look_maindoorkeyhole"); }
void Item_MainDoorKeyhole::onItemUsedOnItem(const std::string&) {
    signalOnShouldWrite.dispatch("use__with_mainkeyhole");
}

// --- the pet door

Item_MainDoorLatch::Item_MainDoorLatch(platform::Clip* clip) : RoomItemBase(clip) {
    platform::ArtNeeds::needLabels(*clip, {STATUS_CLOSED, STATUS_OPENED});
    startsAs(STATUS_CLOSED);
    // Paired with the remove in the destructor, which must name the same object and method, so
    // that the timer keeps no listener that points to a destroyed door.
    closeTimer.signalOnComplete.add(this, &Item_MainDoorLatch::onCloseTimerComplete);
}

Item_MainDoorLatch::~Item_MainDoorLatch() {
    closeTimer.signalOnComplete.remove(this, &Item_MainDoorLatch::onCloseTimerComplete);
}

// A countdown of the game before must not reach into the new one.
void Item_MainDoorLatch::reset() {
    closeTimer.reset();
    RoomItemBase::reset();
}

// A saved open pet door stays open until it is used: no countdown comes back.
void Item_MainDoorLatch::restorItemSavedData(const nlohmann::json&) { closeTimer.reset(); }

void Item_MainDoorLatch::onItemLooked() {
    signalOnShouldWrite.dispatch(status() == STATUS_CLOSED ? "look_petdoorclosed" : "look_petdooropened");
}

void Item_MainDoorLatch::onItemUsed() {
    if (status() == STATUS_CLOSED) {
        signalOnShouldWrite.dispatch("use_petdoorclosed");
        status(STATUS_OPENED);
        // Reset before start, so that an opening gets the whole countdown even when the last one
        // was cut short by shutting the door.
        closeTimer.reset();
        closeTimer.start();
    } else {
        signalOnShouldWrite.dispatch("use_petdooropened");
        status(STATUS_CLOSED);
        // Stopped so that the countdown does not run out on a door that is already shut.
        closeTimer.stop();
    }
}

void Item_MainDoorLatch::onItemTalkedTo() {
    if (status() == STATUS_CLOSED)
        cantTalk();
    else
        signalOnShouldWrite.dispatch("talkto_petdoor");
}

// The door shuts by itself without a word, unlike a shut by the player, which gets a reply.
void Item_MainDoorLatch::onCloseTimerComplete() {
    closeTimer.stop();
    status(STATUS_CLOSED);
}

// --- the locksmith

// He hides up to his fifth frame.
Item_MainDoorLockSmith::Item_MainDoorLockSmith(platform::Clip* clip) : RoomItemBase(clip) {
    platform::ArtNeeds::needLabels(*clip, {"hide", STATUS_HIDDEN}, 5);
}
void Item_MainDoorLockSmith::onItemLooked() { signalOnShouldWrite.dispatch("look_locksmith"); }
void Item_MainDoorLockSmith::onItemUsed() { signalOnShouldWrite.dispatch("use_locksmith"); }
void Item_MainDoorLockSmith::onItemTaken() { signalOnShouldWrite.dispatch("take_locksmith"); }
void Item_MainDoorLockSmith::onItemTalkedTo() {
    signalOnShouldWrite.dispatch("talkto_locksmith");
    // He counts as hidden from this moment, though the clip is just starting. "hide" comes after
    // the status, so that the status change can't cut the animation off.
    status(STATUS_HIDDEN);
    clip()->gotoAndPlay("hide");
}

// --- the peephole

Item_MainDoorPeek::Item_MainDoorPeek(platform::Clip* clip)
    : HingedItem(clip, {"look_peepholeclosed", "use_peepholeclosed", "use_peepholeopened"}) {}

// HingedItem was given a single look text, the closed one, so the look is split by status here.
void Item_MainDoorPeek::onItemLooked() {
    signalOnShouldWrite.dispatch(status() == STATUS_CLOSED ? "look_peepholeclosed" : "look_peepholeopened");
}

void Item_MainDoorPeek::onItemTalkedTo() {
    if (status() == STATUS_CLOSED)
        cantTalk();
    else
        signalOnShouldWrite.dispatch("talkto_peephole");
}

// --- the loose spine

Item_Spine::Item_Spine(platform::Clip* clip)
    : TakenOnceItem(clip, InventoryData::ITEMID_SPINE, Living1Replies::SPINE_LOOK, Living1Replies::SPINE_TAKE) {}
// The same answer as for the spines on the cactus. A use does not pick this one up; taking it
// does, through TakenOnceItem.
void Item_Spine::onItemUsed() { say(Living1Replies::OUCH); }

// --- the sunbeam

Item_SunBeamLiving1::Item_SunBeamLiving1(platform::Clip* clip) : RoomItemBase(clip, TYPE_BACKGROUND) { startsHidden(); }
