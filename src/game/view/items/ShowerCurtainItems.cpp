/*
 * Lets the shower rings be taken only while they are "pickable", then puts them in the bag and
 * announces it; onRingsTaken marks the close-up curtain as taken too.
 */
#include "view/items/ShowerCurtainItems.h"

#include "model/InventoryData.h"
#include "platform/ArtNeeds.h"
#include "view/items/ShowerCurtainReplies.h"

Item_ShowerRings::Item_ShowerRings(platform::Clip* clip) : RoomItemBase(clip) {
    platform::ArtNeeds::needLabels(*clip, {"pickable"});
}

void Item_ShowerRings::onItemLooked() { say(ShowerCurtainReplies::RINGS_LOOK); }

void Item_ShowerRings::onItemTaken() {
    if (status() != STATUS_PICKABLE) {
        cantTake();
        return;
    }
    // Marked before the signals, so listeners already find the rings gone.
    taken(true);
    say(ShowerCurtainReplies::RINGS_TAKE);
    signalOnPickUpItem.dispatch(InventoryData::ITEMID_RINGS);
    signalOnPickedUp.dispatch();
}

Item_ShowerCurtainCloseup::Item_ShowerCurtainCloseup(platform::Clip* clip) : RoomItemBase(clip, TYPE_BACKGROUND) {
    platform::ArtNeeds::needLabels(*clip, {"gone"});
}

void Item_ShowerCurtainCloseup::onRingsTaken() { taken(true); }
