/*
 * Answers the player's actions on the wall with the toilet, whose objects form one puzzle: pressed
 * tiles report their numbers, the paper holder reports each pull, and the floor compartment is
 * opened from outside through open(). No class here knows the right tiles; they only send signals
 * and keep their own status. The chain with the magnet then takes the key out of the open
 * compartment.
 */
#include "view/items/Bathroom2Items.h"

#include "model/InventoryData.h"
#include "platform/ArtNeeds.h"
#include "view/items/Bathroom2Replies.h"

using namespace Bathroom2Replies;

// --- the door, the toilet and the bidet

Item_Bathroom2DoorToBedroom::Item_Bathroom2DoorToBedroom(platform::Clip* clip) : RoomItemBase(clip, TYPE_DOOR) {
    platform::ArtNeeds::needLabels(*clip, {"opened", "closed"});
    // The door begins open, so its starting status is set here and not left at the default.
    startsAs(STATUS_OPENED);
}

Item_ToiletCover::Item_ToiletCover(platform::Clip* clip)
    : HingedItem(clip, {SEAT_LOOK, SEAT_UP, SEAT_DOWN}, STATUS_OPENED) {}

Item_BidetTaps::Item_BidetTaps(platform::Clip* clip) : RoomItemBase(clip) {}
void Item_BidetTaps::onItemLooked() { say(BIDET_TAPS_LOOK); }
void Item_BidetTaps::onItemUsed() { say(BIDET_TAPS_USE); }

Item_Bidet::Item_Bidet(platform::Clip* clip) : RoomItemBase(clip) {}
void Item_Bidet::onItemLooked() { say(BIDET_LOOK); }
void Item_Bidet::onItemUsed() { say(BIDET_USE); }

void Item_Bidet::onItemTalkedTo() {
    say(BIDET_LICK);
    // Set before both signals, so a listener counting licked things includes this one and the save
    // holds it. Licking again repeats all of this, but the mark just stays true.
    wasLicked = true;
    signalOnLicked.dispatch();
    signalOnShouldSave.dispatch();
}

Item_ToiletBowl::Item_ToiletBowl(platform::Clip* clip) : RoomItemBase(clip) {}
void Item_ToiletBowl::onItemLooked() { say(BOWL_LOOK); }

void Item_ToiletBowl::onItemTalkedTo() {
    say(BOWL_LICK);
    wasLicked = true;
    signalOnLicked.dispatch();
    signalOnShouldSave.dispatch();
}

// --- the paper holder, the flush button, the air freshener

Item_ToiletPaperHolder::Item_ToiletPaperHolder(platform::Clip* clip) : RoomItemBase(clip) {
    platform::ArtNeeds::needLabels(*clip, {"pulled", "stuck"});
}

void Item_ToiletPaperHolder::onItemLooked() { say(HOLDER_LOOK); }

void Item_ToiletPaperHolder::onItemUsed() {
    // Tested before the movement, so a holder that is stuck never answers that it is still on its
    // way back.
    if (status() == STATUS_STUCK) {
        say(HOLDER_STUCK);
    } else if (clip()->isPlaying()) {
        // Still on its way back to rest on frame 1.
        say(HOLDER_WAIT);
    } else {
        // Started before the signal: if a listener sets the holder to stuck during the dispatch,
        // that picture comes last and the pull doesn't play over it.
        clip()->gotoAndPlay("pulled");
        signalOnPulled.dispatch();
    }
}

Item_ToiletFlushButton::Item_ToiletFlushButton(platform::Clip* clip) : RoomItemBase(clip) {}
void Item_ToiletFlushButton::onItemLooked() { say(FLUSH_LOOK); }
void Item_ToiletFlushButton::onItemUsed() { say(FLUSH_USE); }

Item_AirFreshener::Item_AirFreshener(platform::Clip* clip)
    : TakenOnceItem(clip, InventoryData::ITEMID_DEODORANT, FRESHENER_LOOK, FRESHENER_TAKE) {}

// --- the tiles

Item_BathroomTileBase::Item_BathroomTileBase(platform::Clip* clip, unsigned tileNumber)
    : RoomItemBase(clip), _tileNumber(tileNumber) {
    platform::ArtNeeds::needLabels(*clip, {"off", "on"});
    // Tiles start as off, one of the two labels asked for above.
    startsAs(STATUS_OFF);
}

void Item_BathroomTileBase::onItemLooked() { say(TILE_LOOK); }

void Item_BathroomTileBase::onItemUsed() {
    if (status() == STATUS_ON) {
        say(TILE_STUCK);
        return;
    }
    say(TILE_PRESS);
    // Changed before the signal, so a listener that looks at the tiles finds this one already in.
    // The status also makes a second press end at the stuck line without another signal.
    status(STATUS_ON);
    signalOnTilePressed.dispatch(_tileNumber);
}

// --- the floor compartment

Item_BathroomSecretPanel::Item_BathroomSecretPanel(platform::Clip* clip) : RoomItemBase(clip) {
    platform::ArtNeeds::needLabels(*clip, {"closed", "opening", "opened", "empty"}, 12);
    startsAs(STATUS_CLOSED);
}

void Item_BathroomSecretPanel::open() {
    // The false keeps the picture free for the opening run, while looking, taking and fishing
    // already treat the compartment as open.
    setStatus(STATUS_OPENED, false);
    clip()->gotoAndPlay("opening");
}

void Item_BathroomSecretPanel::onItemLooked() {
    if (status() == STATUS_OPENED)
        say(PANEL_LOOK_OPENED);
    else if (status() == STATUS_EMPTY)
        say(PANEL_LOOK_EMPTY);
    else
        say(PANEL_LOOK);
}

void Item_BathroomSecretPanel::onItemTaken() {
    if (status() == STATUS_OPENED)
        say(PANEL_TAKE_OPENED);
    else if (status() == STATUS_EMPTY)
        say(PANEL_TAKE_EMPTY);
    else
        cantTake();
}

// The chain stays in the bag, with or without its magnet.
void Item_BathroomSecretPanel::onItemUsedOnItem(const std::string& itemUsedId) {
    const bool magnet = itemUsedId == InventoryData::ITEMID_CHAIN_MAGNET;
    // Refuses everything but the two chains, and refuses those too while the compartment is shut.
    // Example: the plain chain on a closed panel gets cantDo(), on an open one it fishes up
    // nothing.
    if ((!magnet && itemUsedId != InventoryData::ITEMID_CHAIN) ||
        (status() != STATUS_OPENED && status() != STATUS_EMPTY)) {
        cantDo();
    } else if (status() == STATUS_EMPTY) {
        say(PANEL_NOTHING_ELSE);
    } else if (!magnet) {
        say(PANEL_FISH_NOTHING);
    } else {
        say(PANEL_FISH_KEY);
        signalOnPickUpItem.dispatch(InventoryData::ITEMID_KEY_SMALLSAFE);
        // Emptying it is what limits the key to one: the next try with either chain stops at the
        // branch for an empty compartment.
        status(STATUS_EMPTY);
    }
}
