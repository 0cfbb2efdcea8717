/*
 * Makes the objects of the laundry corner answer looks, takes, uses and items used on them. A
 * handler typically picks its reply by the item's status, says it, sets the next status and
 * reports the event through signals. The items do not call one another: what one of them changes
 * in another, or in the inventory, goes through whoever listens. The washing machine is the
 * longest chain, from the instructions over the dial and the door to the drum, whose cycle ends
 * when its clip reaches the last frame.
 */
#include "view/items/Kitchen2Items.h"

#include "model/DirectionsData.h"
#include "model/InventoryData.h"
#include "model/RoomsData.h"
#include "platform/ArtLibrary.h"
#include "view/items/Kitchen2Replies.h"

using namespace Kitchen2Replies;

// --- the washing machine

Item_Washer::Item_Washer(platform::Clip* clip) : RoomItemBase(clip) {}
void Item_Washer::onItemLooked() { say(WASHER_LOOK); }

Item_WasherInstructions::Item_WasherInstructions(platform::Clip* clip) : RoomItemBase(clip) {}

void Item_WasherInstructions::onItemLooked() {
    // Without this early return every further look would send signalOnRead again.
    if (alreadyRead) {
        say(INSTRUCTIONS_READ_AGAIN);
        return;
    }
    say(INSTRUCTIONS_FIRST_READ);
    // Set before the signal goes out, so a listener that checks the flag already finds the
    // instructions read.
    alreadyRead = true;
    signalOnRead.dispatch();
}

// There is no startsAs here, so the dial begins with the base class's status. Until the
// instructions are read that is none of the six below, and both handlers end in their UNKNOWN
// replies.
Item_WasherDial::Item_WasherDial(platform::Clip* clip) : RoomItemBase(clip) {
    platform::ArtNeeds::needLabels(*clip, {"off", "fixed", "on", "ready", "started", "stopped"});
}

void Item_WasherDial::onItemLooked() {
    const std::string& s = status();
    // A repaired dial still reads as off: "fixed" means that it can be switched on, not that it
    // is.
    if (s == STATUS_OFF || s == STATUS_FIXED)
        say(DIAL_LOOK_OFF);
    else if (s == STATUS_ON || s == STATUS_READY || s == STATUS_STOPPED)
        say(DIAL_LOOK_ON);
    else if (s == STATUS_STARTED)
        say(DIAL_LOOK_STARTED);
    else
        say(DIAL_LOOK_UNKNOWN);
}

void Item_WasherDial::onItemUsed() {
    const std::string& s = status();
    if (s == STATUS_OFF) {
        say(DIAL_USE_OFF);
    } else if (s == STATUS_FIXED) {
        say(DIAL_USE_FIXED);
        // The only status change the dial makes itself. "off", "fixed", "ready", "started" and
        // "stopped" have to be set from outside.
        status(STATUS_ON);
        signalOnTurnedOn.dispatch();
    } else if (s == STATUS_ON) {
        say(DIAL_USE_ON);
    } else if (s == STATUS_READY) {
        // The view answers: it knows the door and the drum.
        signalOnCycleStarted.dispatch();
    } else if (s == STATUS_STARTED) {
        say(DIAL_USE_STARTED);
    } else if (s == STATUS_STOPPED) {
        say(DIAL_USE_STOPPED);
    } else {
        say(DIAL_USE_UNKNOWN);
    }
}

Item_WasherDoor::Item_WasherDoor(platform::Clip* clip) : RoomItemBase(clip) {
    platform::ArtNeeds::needLabels(*clip, {"locked", "closed", "opened", "washing"});
    // Nothing in this class leaves "locked"; the door waits for someone else to set it "closed"
    // after the dial's signalOnTurnedOn.
    startsAs(STATUS_LOCKED);
}

// The door sends a key instead of a Reply, because the right answer depends on more than the door
// knows, such as what is in the drum.
void Item_WasherDoor::onItemLooked() { signalOnShouldWrite.dispatch("look_washerdoor"); }

void Item_WasherDoor::onItemUsed() {
    const std::string& s = status();
    if (s == STATUS_LOCKED) {
        say(DOOR_LOCKED);
    } else if (s == STATUS_CLOSED) {
        // Sent before the status changes, so a listener still finds the door as the key names it:
        // closed here, opened in the next branch.
        signalOnShouldWrite.dispatch("use_washerdoorclosed");
        status(STATUS_OPENED);
    } else if (s == STATUS_OPENED) {
        signalOnShouldWrite.dispatch("use_washerdooropened");
        status(STATUS_CLOSED);
    } else if (s == STATUS_WASHING) {
        // The status stays as it is, so the door cannot be opened during a cycle.
        signalOnShouldWrite.dispatch("use_washerdoorwashing");
    }
}

Item_WasherContainer::Item_WasherContainer(platform::Clip* clip) : RoomItemBase(clip) {
    // The cycle plays on from its label to the clip's last frame, which bears no label.
    platform::ArtNeeds::needLabels(*clip, {"empty", "champagne", "washingcycle", "champagneshook"}, 5);
    startsAs(STATUS_EMPTY);
    clip->signalOnEnterFrame.add(this, &Item_WasherContainer::onFrame);
}

Item_WasherContainer::~Item_WasherContainer() {
    // Must match the add in the constructor, or the clip would go on calling a destroyed item. The
    // clip therefore has to outlive the item.
    clip()->signalOnEnterFrame.remove(this, &Item_WasherContainer::onFrame);
}

void Item_WasherContainer::onFrame() {
    // Runs on every frame and waits for the last one. In a clip of 40 frames, for example, nothing
    // happens up to frame 39, and frame 40 ends the cycle.
    if (clip()->currentFrame() != clip()->totalFrames()) return;
    signalOnCycleFinished.dispatch();
    // Comes after the signal, so listeners still see "washingcycle", and a status they set on the
    // drum is overwritten here. Leaving the last frame also keeps the next frame from ending the
    // cycle again.
    status(STATUS_CHAMPAGNESHOOK);
}

// Does not check what is in the drum. The cycle always ends in "champagneshook", so the caller
// must start it only with the champagne inside.
void Item_WasherContainer::startWashingCycle() { status(STATUS_WASHINGCYCLE); }

void Item_WasherContainer::onItemLooked() {
    const std::string& s = status();
    if (s == STATUS_CHAMPAGNE)
        say(DRUM_LOOK_CHAMPAGNE);
    else if (s == STATUS_CHAMPAGNESHOOK)
        say(DRUM_LOOK_SHOOK);
    else if (s == STATUS_WASHINGCYCLE)
        say(DRUM_LOOK_SPINNING);
    else
        say(DRUM_LOOK_EMPTY);
}

void Item_WasherContainer::onItemTaken() {
    if (status() == STATUS_CHAMPAGNE) {
        say(DRUM_TAKE_CHAMPAGNE);
        signalOnPickUpItem.dispatch(InventoryData::ITEMID_CHAMPAGNE);
        signalOnChampagneTaken.dispatch();
        status(STATUS_EMPTY);
    } else if (status() == STATUS_CHAMPAGNESHOOK) {
        say(DRUM_TAKE_SHOOK);
        // The shaken bottle has an inventory id of its own: the plain champagne is first marked as
        // shaken, then the other id is picked up.
        signalOnChangeItemStatus.dispatch(InventoryData::ITEMID_CHAMPAGNE, STATUS_SHOOK, false);
        signalOnPickUpItem.dispatch(InventoryData::ITEMID_CHAMPAGNE_SHOOK);
        status(STATUS_EMPTY);
    } else {
        // Reached with an empty drum and also during the cycle, so the bottle cannot be pulled out
        // while it spins.
        cantTake();
    }
}

void Item_WasherContainer::onItemUsedOnItem(const std::string& itemUsedId) {
    if (itemUsedId == InventoryData::ITEMID_CHAMPAGNE_OPENED) {
        say(DRUM_OPEN_BOTTLE);
    } else if (itemUsedId == InventoryData::ITEMID_CHAMPAGNE) {
        say(DRUM_PUT_CHAMPAGNE);
        // Reports the bottle as used, since it now lies in the drum. The two refused bottles send
        // no such signal and stay with the player.
        signalOnItemUsed.dispatch(InventoryData::ITEMID_CHAMPAGNE);
        signalOnChampagnePlaced.dispatch();
        status(STATUS_CHAMPAGNE);
    } else if (itemUsedId == InventoryData::ITEMID_CHAMPAGNE_SHOOK) {
        say(DRUM_SHAKEN_ALREADY);
    } else {
        cantDo();
    }
}

Item_WasherSideCover::Item_WasherSideCover(platform::Clip* clip) : RoomItemBase(clip) {
    platform::ArtNeeds::needLabels(*clip, {"closed", "opened", "fixed"});
}

void Item_WasherSideCover::onItemLooked() { lookCloser(); }
void Item_WasherSideCover::onItemUsed() { lookCloser(); }

void Item_WasherSideCover::lookCloser() {
    const std::string& s = status();
    // "opened" leads to the panel just as "closed" does, so the player can leave a half-done
    // repair and come back. Only "fixed" ends the visits.
    if (s == STATUS_CLOSED || s == STATUS_OPENED) {
        say(SIDE_COVER_CLOSER);
        signalOnShouldSwapRoom.dispatch(RoomsData::ROOMID_WASHER, DirectionsData::DIRECTION_UP);
    } else if (s == STATUS_FIXED) {
        say(SIDE_COVER_FIXED);
    } else {
        say(SIDE_COVER_NOTHING_YET);
    }
}

// --- the laundry corner

Item_DirtyLaundry::Item_DirtyLaundry(platform::Clip* clip) : RoomItemBase(clip) {
    platform::ArtNeeds::needLabels(*clip, {"notsmelly", "empty"});
}

// Only "normal" smells. "notsmelly" and "empty" share the fresh reply, so a look does not reveal
// whether the mallet is still there.
void Item_DirtyLaundry::onItemLooked() { say(status() == STATUS_NORMAL ? LAUNDRY_LOOK_SMELLY : LAUNDRY_LOOK_FRESH); }

void Item_DirtyLaundry::onItemTaken() { say(status() == STATUS_NORMAL ? LAUNDRY_TAKE_SMELLY : LAUNDRY_TAKE_FRESH); }

void Item_DirtyLaundry::onItemUsed() {
    if (status() == STATUS_NOTSMELLY) {
        say(LAUNDRY_FIND_MALLET);
        signalOnPickUpItem.dispatch(InventoryData::ITEMID_MALLET);
        // Makes the mallet a single find: "normal" becomes "notsmelly" with the spray, the next
        // use gives the mallet and sets "empty", and later uses find nothing more.
        status(STATUS_EMPTY);
    } else if (status() == STATUS_EMPTY) {
        say(LAUNDRY_NOTHING_MORE);
    } else {
        say(LAUNDRY_USE_SMELLY);
    }
}

void Item_DirtyLaundry::onItemUsedOnItem(const std::string& itemUsedId) {
    if (itemUsedId != InventoryData::ITEMID_DEODORANT) {
        cantDo();
    } else if (status() == STATUS_NORMAL) {
        // The spray is not used up: it has more to do in the bathroom.
        say(LAUNDRY_SPRAY);
        status(STATUS_NOTSMELLY);
    } else {
        say(LAUNDRY_FRESH_ALREADY);
    }
}

Item_LaundryBasket::Item_LaundryBasket(platform::Clip* clip) : RoomItemBase(clip) {}
void Item_LaundryBasket::onItemLooked() { say(BASKET_LOOK); }

Item_ClothesLine::Item_ClothesLine(platform::Clip* clip) : RoomItemBase(clip) {}
void Item_ClothesLine::onItemLooked() { say(LINE_LOOK); }
void Item_ClothesLine::onItemTaken() { say(LINE_TAKE); }

void Item_ClothesLine::onItemUsedOnItem(const std::string& itemUsedId) {
    if (itemUsedId != InventoryData::ITEMID_PEG) {
        cantReach();
        return;
    }
    say(LINE_PEG_BACK);
    signalOnItemUsed.dispatch(InventoryData::ITEMID_PEG);
    // The line does not touch the peg, which marked itself as taken when it left; a listener has
    // to put it back.
    signalOnPegHang.dispatch();
}

Item_Peg::Item_Peg(platform::Clip* clip) : RoomItemBase(clip) { platform::ArtNeeds::needLabels(*clip, {"mirror"}); }

void Item_Peg::onItemLooked() { say(status() == STATUS_MIRROR ? PEG_LOOK_MIRROR : PEG_LOOK); }

// With the mirror on, it takes two turns to clear the line: the first gives the mirror, the second
// the peg.
void Item_Peg::onItemTaken() {
    if (status() == STATUS_MIRROR) {
        // The mirror comes off; the peg stays on the line.
        say(PEG_TAKE_MIRROR);
        status(STATUS_NORMAL);
        signalOnPickUpItem.dispatch(InventoryData::ITEMID_MIRROR2);
        signalOnMirrorUnhanged.dispatch();
        // Without this return the same tap would go on to take the peg as well.
        return;
    }
    say(PEG_TAKE);
    taken(true);
    signalOnPickUpItem.dispatch(InventoryData::ITEMID_PEG);
    signalOnPegUnhanged.dispatch();
}

void Item_Peg::onItemUsedOnItem(const std::string& itemUsedId) {
    if (itemUsedId != InventoryData::ITEMID_MIRROR2) {
        cantDo();
        return;
    }
    say(PEG_HANG_MIRROR);
    // Set before the signals, so that whoever copies the peg or redraws the sunbeam on
    // signalOnMirrorHanged already reads "mirror".
    status(STATUS_MIRROR);
    signalOnItemUsed.dispatch(InventoryData::ITEMID_MIRROR2);
    signalOnMirrorHanged.dispatch();
}

// --- what kitchen_3 and the sunbeam show here

Item_SideCabinet::Item_SideCabinet(platform::Clip* clip) : RoomItemBase(clip) {
    platform::ArtNeeds::needLabels(*clip, {"closed", "opened"});
    // The cabinet has no handlers of its own and only shows a status set from outside; "closed"
    // holds until then.
    startsAs(STATUS_CLOSED);
}

Item_Kitchen2Sunbeam1::Item_Kitchen2Sunbeam1(platform::Clip* clip) : RoomItemBase(clip, TYPE_BACKGROUND) {
    platform::ArtNeeds::needLabels(*clip, {"long", "short"});
    // Both sunbeam segments begin hidden and do not show themselves. This one also needs its
    // "long" or "short" label chosen from outside, by whether the mirror catches the beam.
    startsHidden();
}

Item_Kitchen2Sunbeam2::Item_Kitchen2Sunbeam2(platform::Clip* clip) : RoomItemBase(clip, TYPE_BACKGROUND) {
    startsHidden();
}
