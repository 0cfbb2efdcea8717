/*
 * Answers the player's actions on the trophy wall by choosing a reply from the object's status,
 * then changing that status and telling the outside through signals. Objects here don't call one
 * another: the bag hears of items through signalOnPickUpItem and signalOnItemUsed, and other
 * listeners through signals such as signalOnMoved or signalOnBroken. Where an action changes an
 * object, the change comes before the object's own signal, so a listener that reads the object
 * back finds the new state.
 */
#include "view/items/Living4Items.h"

#include "model/InventoryData.h"
#include "platform/ArtNeeds.h"
#include "view/items/KeyIds.h"
#include "view/items/Living4Replies.h"

using platform::ArtNeeds;

// --- the trophy

Item_Trophy::Item_Trophy(platform::Clip* clip) : RoomItemBase(clip) {
    // The bare base is a picture of its own, so "none" needs a frame label just as the two plates
    // do.
    ArtNeeds::needLabels(*clip, {"rusty", "shiny", "none"});
    // The art stands the base at its first place: nothing moves it yet.
    startsAs(STATUS_RUSTY);
}

// The saved position is a mere number and moves nothing by itself, so the clip is placed again
// here. The json is ignored: position must already hold its restored value when this runs.
void Item_Trophy::restorItemSavedData(const nlohmann::json&) { setOnPosition(); }

// The fixed place wins over position. With position 2 the wall's own trophy goes to x 256.75, y
// 56.45, while the copy stays at 517.2, 136.75.
void Item_Trophy::setOnPosition() {
    const Place& at = _isFixedPosition ? PLACE_FIXED : position == 2 ? PLACE_2 : PLACE_1;
    clip()->setPosition(at.x, at.y);
}

// Nothing in this class clears the flag again, so a trophy made into the copy remains one.
void Item_Trophy::setAsFixedPosition() {
    _isFixedPosition = true;
    setOnPosition();
}

void Item_Trophy::onItemLooked() {
    say(status() == STATUS_NONE ? Living4Replies::TROPHY_LOOK_BASE : Living4Replies::TROPHY_LOOK);
}

void Item_Trophy::onItemTaken() {
    if (status() == STATUS_NONE) {
        say(Living4Replies::TROPHY_TAKE_BASE);
        return;
    }
    // The bag finds the one plate by either id and keeps its form.
    const std::string plate =
        status() == STATUS_SHINY ? InventoryData::ITEMID_PLATE_SHINY : InventoryData::ITEMID_PLATE;
    say(Living4Replies::TROPHY_TAKE_PLATE);
    signalOnPickUpItem.dispatch(plate);
    // The plate's id had to be picked before this line, because "none" no longer tells a rusty
    // plate from a shiny one.
    status(STATUS_NONE);
    signalOnPlateRemoved.dispatch();
}

// Flips between the two places: from 1 to 2, and from 2 back to 1. The clip is moved before
// signalOnMoved, so listeners see both the new number and the new place.
void Item_Trophy::onItemUsed() {
    position = position == 1 ? 2u : 1u;
    setOnPosition();
    say(Living4Replies::TROPHY_MOVE);
    signalOnMoved.dispatch();
}

void Item_Trophy::onItemUsedOnItem(const std::string& itemUsedId) {
    // The plate exists once, so the base needs no look at what it holds.
    if (itemUsedId == InventoryData::ITEMID_PLATE || itemUsedId == InventoryData::ITEMID_PLATE_SHINY) {
        say(Living4Replies::TROPHY_PLACE_PLATE);
        signalOnItemUsed.dispatch(InventoryData::ITEMID_PLATE);
        status(itemUsedId == InventoryData::ITEMID_PLATE ? STATUS_RUSTY : STATUS_SHINY);
        signalOnPlatePlaced.dispatch();
    } else {
        cantDo();
    }
}

// --- the book

Item_Book1::Item_Book1(platform::Clip* clip)
    : TakenOnceItem(clip, InventoryData::ITEMID_BOOK1, Living4Replies::BOOK_LOOK, Living4Replies::BOOK_TAKE) {}

// --- the speakers

SpeakerBase::SpeakerBase(platform::Clip* clip, const Reply& look, const Reply& lookBroken)
    : RoomItemBase(clip), _look(look), _lookBroken(lookBroken) {
    // Only the broken picture needs a label; "normal" is the clip's first frame.
    ArtNeeds::needLabels(*clip, {"broken"});
}

void SpeakerBase::onItemLooked() { say(status() == STATUS_NORMAL ? _look : _lookBroken); }

// No signalOnItemUsed goes out for the mallet, which is why it isn't used up and can smash the
// other speaker too. A second blow gets a reply alone, without another signalOnBroken.
void SpeakerBase::onItemUsedOnItem(const std::string& itemUsedId) {
    if (itemUsedId != InventoryData::ITEMID_MALLET) {
        cantDo();
    } else if (status() == STATUS_NORMAL) {
        say(Living4Replies::SPEAKER_SMASH);
        status(STATUS_BROKEN);
        signalOnBroken.dispatch();
    } else {
        say(Living4Replies::SPEAKER_ALREADY_BROKEN);
    }
}

Item_SpeakerLeft::Item_SpeakerLeft(platform::Clip* clip)
    : SpeakerBase(clip, Living4Replies::SPEAKER_LEFT_LOOK, Living4Replies::SPEAKER_LEFT_BROKEN_LOOK) {}

Item_SpeakerRight::Item_SpeakerRight(platform::Clip* clip)
    : SpeakerBase(clip, Living4Replies::SPEAKER_RIGHT_LOOK, Living4Replies::SPEAKER_RIGHT_BROKEN_LOOK) {}

// --- the kitchen door and the kitchen behind it

Item_DoorLiving4::Item_DoorLiving4(platform::Clip* clip) : RoomItemBase(clip, TYPE_DOOR) {
    ArtNeeds::needLabels(*clip, {"locked", "closed", "opened"});
    startsAs(STATUS_LOCKED);
}

void Item_DoorLiving4::onItemUsedOnItem(const std::string& itemUsedId) {
    if (itemUsedId == InventoryData::ITEMID_KEY_KITCHEN) {
        // The text for this step is asked for by its key through a signal, where the other objects
        // here call say().
        signalOnShouldWrite.dispatch("use_key_with_door2");
        signalOnItemUsed.dispatch(InventoryData::ITEMID_KEY_KITCHEN);
        // The key unlocks the door but doesn't open it: from "locked" it goes to "closed", and
        // opening is a separate action.
        status(STATUS_CLOSED);
    } else if (isKeyId(itemUsedId)) {
        // Tested after the kitchen key's own branch, so this answer is left for the other keys.
        wrongKey();
    } else {
        cantDo();
    }
}

Item_Living4BackKitchen::Item_Living4BackKitchen(platform::Clip* clip) : RoomItemBase(clip, TYPE_BACKGROUND) {
    ArtNeeds::needLabels(*clip, {"opened", "closed"});
}

// --- the stereo and the magnet

Item_Stereo::Item_Stereo(platform::Clip* clip) : RoomItemBase(clip) {}
void Item_Stereo::onItemLooked() { say(Living4Replies::STEREO_LOOK); }
void Item_Stereo::onItemUsed() { say(Living4Replies::STEREO_USE); }

Item_Magnet::Item_Magnet(platform::Clip* clip)
    : TakenOnceItem(clip, InventoryData::ITEMID_MAGNET, Living4Replies::MAGNET_LOOK, Living4Replies::MAGNET_TAKE) {
    // Hidden is the start state, so a reset puts the magnet out of sight again.
    startsHidden();
}

// --- the sunbeam

Living4SunbeamBase::Living4SunbeamBase(platform::Clip* clip) : RoomItemBase(clip, TYPE_BACKGROUND) { startsHidden(); }

// A segment that can end in two places needs a label for each length; those with a single picture
// have none to ask for.
Item_Living4Sunbeam1A::Item_Living4Sunbeam1A(platform::Clip* clip) : Living4SunbeamBase(clip) {
    ArtNeeds::needLabels(*clip, {"short", "long"});
}

Item_Living4Sunbeam1C::Item_Living4Sunbeam1C(platform::Clip* clip) : Living4SunbeamBase(clip) {
    ArtNeeds::needLabels(*clip, {"short", "long"});
}

// Here "short" ends at the kitchen door and "long" goes on through it, so the length follows the
// door and not the trophy's base.
Item_Living4Sunbeam2C::Item_Living4Sunbeam2C(platform::Clip* clip) : Living4SunbeamBase(clip) {
    ArtNeeds::needLabels(*clip, {"short", "long"});
}
