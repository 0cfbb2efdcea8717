/*
 * Gives the kitchen wall's objects their answers and runs its small puzzles. Doors, drawers and
 * items taken once mostly hand their texts to shared base classes, while the plug, blender, sink,
 * icicles and matchbox decide by their own status. An inventory item that is used up goes out
 * through signalOnItemUsed and one that is gained through signalOnPickUpItem. The items do not
 * call one another: the plug and the sink send signals about their steps, and the blender and the
 * matchbox wait for their status to be set from outside.
 */
#include "view/items/Kitchen1Items.h"

#include "model/AchievementsData.h"
#include "model/InventoryData.h"
#include "platform/ArtLibrary.h"

namespace R = Kitchen1Replies;

// --- fixed things

Item_Kitchen1Sunbeam::Item_Kitchen1Sunbeam(platform::Clip* clip) : RoomItemBase(clip, TYPE_BACKGROUND) {
    startsHidden();
}

// --- doors and drawers

Item_CabinetDoor1::Item_CabinetDoor1(platform::Clip* clip)
    : HingedDoorItem(clip, {R::CABINET_LOOK, R::CABINET_OPEN, R::CABINET_CLOSE}) {}

Item_CabinetDoor2::Item_CabinetDoor2(platform::Clip* clip)
    : HingedDoorItem(clip, {R::CABINET_LOOK, R::CABINET_OPEN, R::CABINET_CLOSE}) {}

Item_FridgeDoor::Item_FridgeDoor(platform::Clip* clip)
    : HingedDoorItem(clip, {R::FRIDGE_DOOR_LOOK, R::FRIDGE_DOOR_OPEN, R::FRIDGE_DOOR_CLOSE}) {}

Item_KitchenDrawer1::Item_KitchenDrawer1(platform::Clip* clip)
    : HingedDrawerItem(clip, {R::DRAWER_LOOK, R::DRAWER_OPEN, R::DRAWER_CLOSE}) {}

Item_KitchenDrawer2::Item_KitchenDrawer2(platform::Clip* clip)
    : HingedDrawerItem(clip, {R::DRAWER_LOOK, R::DRAWER_OPEN, R::DRAWER_CLOSE}) {}

Item_KitchenDrawer3::Item_KitchenDrawer3(platform::Clip* clip)
    : HingedDrawerItem(clip, {R::DRAWER_LOOK, R::DRAWER_OPEN, R::DRAWER_CLOSE}) {}

Item_OvenDoor::Item_OvenDoor(platform::Clip* clip)
    : HingedItem(clip, {R::OVEN_DOOR_LOOK, R::OVEN_DOOR_OPEN, R::OVEN_DOOR_CLOSE}) {}

// Takes text keys, where the other doors here take literal replies.
Item_FreezerDoor::Item_FreezerDoor(platform::Clip* clip)
    : HingedItem(clip, {"look_fridge", "use_freezerclosed", "use_freezeropened"}) {}

Item_KitchenFaucet::Item_KitchenFaucet(platform::Clip* clip) : RoomItemBase(clip) {
    platform::ArtNeeds::needLabels(*clip, {"down", "up"});
    startsAs(STATUS_DOWN);
}

void Item_KitchenFaucet::onItemLooked() { say(R::FAUCET_LOOK); }

void Item_KitchenFaucet::onItemUsed() {
    say(R::FAUCET_USE);
    // Flips between the two labels; any status but "up" goes to "up", so the first use from "down"
    // raises it. The spoken line is the same both ways.
    status(status() == STATUS_UP ? STATUS_DOWN : STATUS_UP);
}

// --- what the drawers and the fridge hold

Item_Spoon::Item_Spoon(platform::Clip* clip)
    : TakenOnceItem(clip, InventoryData::ITEMID_SPOON, R::SPOON_LOOK, R::SPOON_TAKE) {
    // Hidden at the start, as the knife is; nothing in this class shows it, so that is left to
    // whoever handles its drawer.
    startsHidden();
}

Item_Knife::Item_Knife(platform::Clip* clip)
    : TakenOnceItem(clip, InventoryData::ITEMID_KNIFE, R::KNIFE_LOOK, R::KNIFE_TAKE) {
    startsHidden();
}

// The last argument is the address of a line for talking to the item. The spoon and the knife pass
// none.
Item_Bread::Item_Bread(platform::Clip* clip)
    : TakenOnceItem(clip, InventoryData::ITEMID_FROZEN_BREAD, R::BREAD_LOOK, R::BREAD_TAKE, &R::BREAD_TALK) {}

Item_Coke::Item_Coke(platform::Clip* clip)
    : TakenOnceItem(clip, InventoryData::ITEMID_COKE, R::COKE_LOOK, R::COKE_TAKE, &R::COKE_TALK) {}

Item_Cheese::Item_Cheese(platform::Clip* clip) : RoomItemBase(clip) {}
void Item_Cheese::onItemLooked() { say(R::CHEESE_LOOK); }
void Item_Cheese::onItemTalkedTo() { say(R::CHEESE_TALK); }

// Does not call taken(true) as the matchbox does, and checks no status, so each take sends another
// pick-up.
void Item_Cheese::onItemTaken() {
    say(R::CHEESE_TAKE);
    signalOnPickUpItem.dispatch(InventoryData::ITEMID_CHEESE);
}

Item_Icicles::Item_Icicles(platform::Clip* clip) : RoomItemBase(clip) {
    platform::ArtNeeds::needLabels(*clip, {"taken"});
}

void Item_Icicles::onItemLooked() { say(R::ICICLES_LOOK); }
// Taking by hand only gives a line; the icicle is won by using the knife.
void Item_Icicles::onItemTaken() { say(R::ICICLES_TAKE); }
void Item_Icicles::onItemTalkedTo() { say(R::ICICLES_TALK); }

void Item_Icicles::onItemUsedOnItem(const std::string& itemUsedId) {
    if (itemUsedId != InventoryData::ITEMID_KNIFE) {
        cantDo();
    } else if (status() == STATUS_TAKEN) {
        // Keeps a second cut from giving a second icicle.
        say(R::ICICLES_HAVE_ONE);
    } else {
        // The knife cuts and stays in the bag.
        say(R::ICICLES_CUT);
        // "taken" is a status with its own label, not a call of taken(true), so the remaining
        // icicles can still answer.
        status(STATUS_TAKEN);
        signalOnPickUpItem.dispatch(InventoryData::ITEMID_ICICLE);
    }
}

// --- the blender and its plug

Item_Plug::Item_Plug(platform::Clip* clip) : RoomItemBase(clip) {
    platform::ArtNeeds::needLabels(*clip, {"unplugged", "adaptor", "plugged"});
    startsAs(STATUS_UNPLUGGED);
}

void Item_Plug::onItemLooked() {
    if (status() == STATUS_ADAPTOR)
        say(R::PLUG_LOOK_ADAPTOR);
    else if (status() == STATUS_PLUGGED)
        say(R::PLUG_LOOK_PLUGGED);
    else
        say(R::PLUG_LOOK_UNPLUGGED);
}

void Item_Plug::onItemTaken() {
    // The adaptor can be taken back only while it is fitted and not plugged in. From "plugged" the
    // player has to use the plug first, which returns it to "adaptor".
    if (status() != STATUS_ADAPTOR) {
        cantTake();
        return;
    }
    say(R::PLUG_TAKE_ADAPTOR);
    // Going back to "unplugged" undoes the fitting, so PLUG_NO_FIT answers the next use.
    status(STATUS_UNPLUGGED);
    signalOnPickUpItem.dispatch(InventoryData::ITEMID_ADAPTOR);
}

// Moves between "adaptor" and "plugged" and signals each change. A full round is "unplugged",
// adaptor used on it, "adaptor", use, "plugged", use, "adaptor", take, "unplugged".
void Item_Plug::onItemUsed() {
    if (status() == STATUS_ADAPTOR) {
        say(R::PLUG_IN);
        status(STATUS_PLUGGED);
        signalOnPlugged.dispatch();
    } else if (status() == STATUS_PLUGGED) {
        say(R::PLUG_OUT);
        status(STATUS_ADAPTOR);
        signalOnUnplugged.dispatch();
    } else {
        say(R::PLUG_NO_FIT);
    }
}

void Item_Plug::onItemUsedOnItem(const std::string& itemUsedId) {
    if (itemUsedId != InventoryData::ITEMID_ADAPTOR) {
        cantDo();
        return;
    }
    say(R::PLUG_ADAPTOR_FITTED);
    // The adaptor leaves the bag as it goes on the plug; onItemTaken gives it back.
    signalOnItemUsed.dispatch(InventoryData::ITEMID_ADAPTOR);
    status(STATUS_ADAPTOR);
}

// Starts unplugged, to match the plug. No method here changes the status, so it has to follow the
// plug's signals from outside.
Item_Blender::Item_Blender(platform::Clip* clip) : RoomItemBase(clip) {
    platform::ArtNeeds::needLabels(*clip, {"unplugged", "plugged"});
    startsAs(STATUS_UNPLUGGED);
}

void Item_Blender::onItemLooked() { say(R::BLENDER_LOOK); }
void Item_Blender::onItemTalkedTo() { say(R::BLENDER_TALK); }

void Item_Blender::onItemUsed() { say(status() == STATUS_UNPLUGGED ? R::BLENDER_USE_UNPLUGGED : R::BLENDER_USE_EMPTY); }

void Item_Blender::onItemUsedOnItem(const std::string& itemUsedId) {
    // Power is checked before the item, so without it even the right bread is neither used up nor
    // turned into crumbs.
    if (status() == STATUS_UNPLUGGED) {
        say(R::BLENDER_NOT_WORKING);
    } else if (itemUsedId == InventoryData::ITEMID_BREAD) {
        say(R::BLENDER_CRUMBS);
        // The bread is traded for the crumbs: one signal removes it, the next adds what it became.
        signalOnItemUsed.dispatch(InventoryData::ITEMID_BREAD);
        signalOnPickUpItem.dispatch(InventoryData::ITEMID_CRUMBS);
    } else if (itemUsedId == InventoryData::ITEMID_FROZEN_BREAD) {
        // Frozen bread has an id of its own and is kept, so the player can still thaw it.
        say(R::BLENDER_TOO_HARD);
    } else {
        say(R::BLENDER_REFUSE);
    }
}

// --- the sink

Item_KitchenSink::Item_KitchenSink(platform::Clip* clip) : RoomItemBase(clip) {
    // Only two labels are asked for: the status the sink begins with is the one the handlers treat
    // as vomit, through their last branches.
    platform::ArtNeeds::needLabels(*clip, {"coke", "soda"});
}

void Item_KitchenSink::onItemLooked() {
    if (status() == STATUS_COKE)
        say(R::SINK_LOOK_COKE);
    else if (status() == STATUS_SODA)
        say(R::SINK_LOOK_SODA);
    else
        say(R::SINK_LOOK_VOMIT);
}

void Item_KitchenSink::onItemTalkedTo() {
    if (status() == STATUS_COKE) {
        say(R::SINK_LICK_COKE);
    } else if (status() == STATUS_SODA) {
        say(R::SINK_LICK_SODA);
    } else {
        say(R::SINK_LICK_VOMIT);
        // Only licking the sink in its first status counts. The flag is set before the signals, so
        // a listener or a save triggered by them finds it true.
        wasLicked = true;
        signalOnLicked.dispatch();
        signalOnShouldSave.dispatch();
    }
}

// The mixture is made in a fixed order: coke first, then baking soda, then the plate. Each status
// accepts only its next ingredient, and the wrong order gives a hint or a refusal without using
// anything up. For example, soda in the untouched sink says SINK_SODA_TOO_EARLY and stays in the
// bag.
void Item_KitchenSink::onItemUsedOnItem(const std::string& itemUsedId) {
    const bool plate = itemUsedId == InventoryData::ITEMID_PLATE;
    const bool soda = itemUsedId == InventoryData::ITEMID_BAKING_SODA;
    if (status() == STATUS_COKE) {
        if (soda) {
            say(R::SINK_SODA_MIXED);
            signalOnItemUsed.dispatch(InventoryData::ITEMID_BAKING_SODA);
            // The status is already "soda" when the signal goes out, so a listener sees the
            // finished mixture.
            status(STATUS_SODA);
            signalOnSodaUsedWithMixture.dispatch();
        } else if (plate) {
            say(R::SINK_PLATE_HINT);
        } else {
            cantDo();
        }
    } else if (status() == STATUS_SODA) {
        if (plate) {
            // Asked for whether or not the plate fits: the view answers first.
            signalOnTrophyUsedWithMixture.dispatch();
            // Sent after the view has had its turn, and the plate is not reported as used here.
            signalOnShouldUnlockAchievement.dispatch(AchievementsData::achievementBusboy);
        } else {
            cantDo();
        }
    } else if (itemUsedId == InventoryData::ITEMID_COKE) {
        say(R::SINK_COKE_POURED);
        signalOnItemUsed.dispatch(InventoryData::ITEMID_COKE);
        status(STATUS_COKE);
        signalOnCokeUsedWithVomit.dispatch();
    } else if (plate) {
        // The plate is turned away with a hint until the mixture is ready.
        say(R::SINK_PLATE_DIRTY);
    } else if (soda) {
        say(R::SINK_SODA_TOO_EARLY);
    } else {
        cantDo();
    }
}

// --- the matchbox

Item_Matchbox::Item_Matchbox(platform::Clip* clip) : RoomItemBase(clip) {
    // "pickable" is never set in this class; the matchbox stays "dark" until something outside
    // changes it.
    platform::ArtNeeds::needLabels(*clip, {"dark", "pickable"});
    startsAs(STATUS_DARK);
}

void Item_Matchbox::onItemLooked() {
    if (status() == STATUS_DARK)
        say(R::MATCHBOX_LOOK_DARK);
    else
        signalOnShouldWrite.dispatch("look_matchbox");
}

void Item_Matchbox::onItemTaken() {
    // Returns before anything is marked, so a try in the dark leaves the matchbox in place to be
    // taken later.
    if (status() == STATUS_DARK) {
        say(R::MATCHBOX_TAKE_DARK);
        return;
    }
    // Marked as taken before the signals go out, so whoever handles the pick-up finds it already
    // gone from the room.
    taken(true);
    signalOnShouldWrite.dispatch("take_matchbox");
    signalOnPickUpItem.dispatch(InventoryData::ITEMID_MATCHBOX);
    signalOnShouldUnlockAchievement.dispatch(AchievementsData::achievementShedSomeLight);
}
