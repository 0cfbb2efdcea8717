/*
 * Gives the things on the bedroom wall with the bed their answers to the player's verbs. Some
 * handlers dispatch a text key through signalOnShouldWrite, others say a literal Reply. The two
 * sheet corners also keep a status and signal each change, so that others can react to it. Several
 * constructors name the labels their clip must have.
 */
#include "view/items/Bedroom3Items.h"

#include "model/InventoryData.h"
#include "platform/ArtNeeds.h"
#include "view/items/Bedroom3Replies.h"

using namespace Bedroom3Replies;

// --- the door to the living room

Item_Bedroom3DoorToLiving::Item_Bedroom3DoorToLiving(platform::Clip* clip) : RoomItemBase(clip, TYPE_DOOR) {
    platform::ArtNeeds::needLabels(*clip, {"opened", "closed"});
    startsAs(STATUS_OPENED);
}

// --- the bed

Item_Pillow::Item_Pillow(platform::Clip* clip) : RoomItemBase(clip) {}
void Item_Pillow::onItemLooked() { signalOnShouldWrite.dispatch("look_pillow"); }
void Item_Pillow::onItemUsed() { signalOnShouldWrite.dispatch("use_pillow"); }

Item_Bedsheet::Item_Bedsheet(platform::Clip* clip) : RoomItemBase(clip) {}
void Item_Bedsheet::onItemLooked() { signalOnShouldWrite.dispatch("look_sheets"); }

Item_BedsheetCorner1::Item_BedsheetCorner1(platform::Clip* clip) : RoomItemBase(clip) {
    platform::ArtNeeds::needLabels(*clip, {"up"});
}

void Item_BedsheetCorner1::onItemLooked() { signalOnShouldWrite.dispatch("look_sheets"); }

// The text of the answer before stays in the box.
void Item_BedsheetCorner1::onItemUsed() {
    // Any status but "up" counts as lowered, so the first use lifts the corner and the next one
    // lowers it. The status is set first because the dispatch below reads it back: a listener gets
    // "up" after the first use.
    status(status() == STATUS_UP ? STATUS_NORMAL : STATUS_UP);
    signalOnStatusChange.dispatch(status());
}

Item_BedsheetCorner2::Item_BedsheetCorner2(platform::Clip* clip) : RoomItemBase(clip) {
    platform::ArtNeeds::needLabels(*clip, {"up"});
}

void Item_BedsheetCorner2::onItemLooked() { signalOnShouldWrite.dispatch("look_sheets"); }

void Item_BedsheetCorner2::onItemUsed() {
    // Each direction has its own signal, and the status is already changed when it goes out, so a
    // listener that asks for it sees the new one.
    if (status() == STATUS_UP) {
        status(STATUS_NORMAL);
        signalOnDown.dispatch();
    } else {
        status(STATUS_UP);
        signalOnUp.dispatch();
    }
}

// The base class gets the inventory id and the text keys for looking and taking, so no handlers
// are needed here.
Item_Doll::Item_Doll(platform::Clip* clip) : TakenOnceItem(clip, InventoryData::ITEMID_DOLL, "look_doll", "take_doll") {
    startsHidden();
}

// --- the switch, the bathroom door seen from here, the poster

Item_Bedroom3Switch::Item_Bedroom3Switch(platform::Clip* clip) : RoomItemBase(clip) {}
void Item_Bedroom3Switch::onItemLooked() { say(SWITCH_LOOK); }
void Item_Bedroom3Switch::onItemUsed() { say(SWITCH_USE); }

Item_Bedroom3SideDoor::Item_Bedroom3SideDoor(platform::Clip* clip) : RoomItemBase(clip, TYPE_BACKGROUND) {
    platform::ArtNeeds::needLabels(*clip, {"opened"});
}

Item_Poster::Item_Poster(platform::Clip* clip) : RoomItemBase(clip) {}
void Item_Poster::onItemLooked() { say(POSTER_LOOK); }
void Item_Poster::onItemTaken() { say(POSTER_TAKE); }
void Item_Poster::onItemUsed() { say(POSTER_USE); }
void Item_Poster::onItemTalkedTo() { say(POSTER_TALK); }
// The id is left unnamed because the answer is the same for whatever item is used.
void Item_Poster::onItemUsedOnItem(const std::string&) { say(POSTER_USE); }
