/*
 * Answers the player's actions on the cupboard's contents, in many cases with one fixed reply.
 * Three things can be gained: a plate, the baking soda through TakenOnceItem, and the key, which
 * needs the shaken champagne. Replies come from KitchenCabinetReplies, except that the baking soda
 * uses text keys.
 */
#include "view/items/KitchenCabinetItems.h"

#include "model/AchievementsData.h"
#include "model/InventoryData.h"
#include "platform/ArtLibrary.h"

namespace R = KitchenCabinetReplies;

// --- inside

Item_Plates::Item_Plates(platform::Clip* clip) : RoomItemBase(clip) {
    platform::ArtNeeds::needLabels(*clip, {"taken"});
}

void Item_Plates::onItemLooked() { say(R::PLATES_LOOK); }

void Item_Plates::onItemTaken() {
    // The plates go by status and are not marked with taken(true), because the stack stays in view
    // after one plate leaves it. A second take stops here and adds nothing to the bag.
    if (status() == STATUS_TAKEN) {
        say(R::PLATES_TAKEN_ALREADY);
        return;
    }
    status(STATUS_TAKEN);
    say(R::PLATES_TAKE);
    signalOnPickUpItem.dispatch(InventoryData::ITEMID_CHINA);
}

Item_MiscJars::Item_MiscJars(platform::Clip* clip) : RoomItemBase(clip) {}
void Item_MiscJars::onItemLooked() { say(R::JARS_LOOK); }
void Item_MiscJars::onItemTaken() { say(R::JARS_TAKE); }
void Item_MiscJars::onItemTalkedTo() { say(R::JARS_TALK); }

Item_BakingSoda::Item_BakingSoda(platform::Clip* clip)
    : TakenOnceItem(clip, InventoryData::ITEMID_BAKING_SODA, "look_bakingpowder", "take_bakingpowder") {}
void Item_BakingSoda::onItemTalkedTo() { signalOnShouldWrite.dispatch("talkto_bakingpowder"); }

Item_KitchenCabinetBack::Item_KitchenCabinetBack(platform::Clip* clip) : RoomItemBase(clip) {}
void Item_KitchenCabinetBack::onItemLooked() { say(R::CUPBOARD_LOOK); }

// --- the key on top

Item_ToiletKey::Item_ToiletKey(platform::Clip* clip) : RoomItemBase(clip) {}
void Item_ToiletKey::onItemLooked() { say(R::KEY_LOOK); }
void Item_ToiletKey::onItemTaken() { say(R::KEY_OUT_OF_REACH); }
void Item_ToiletKey::onItemUsed() { say(R::KEY_OUT_OF_REACH); }

void Item_ToiletKey::onItemUsedOnItem(const std::string& itemUsedId) {
    if (itemUsedId == InventoryData::ITEMID_CHAMPAGNE_SHOOK) {
        taken(true);
        say(R::KEY_KNOCKED_DOWN);
        // The bottle leaves the bag before the key becomes the one in hand.
        signalOnItemUsed.dispatch(InventoryData::ITEMID_CHAMPAGNE_SHOOK);
        signalOnPickUpItem.dispatch(InventoryData::ITEMID_KEY_TOILET);
        signalOnShouldUnlockAchievement.dispatch(AchievementsData::achievementCelebrationTime);
    } else if (itemUsedId == InventoryData::ITEMID_CHAMPAGNE) {
        // The right bottle in the wrong state gets a hint, and no signal goes out, so the
        // champagne is not used up.
        say(R::KEY_SHAKE_FIRST);
    } else {
        cantReach();
    }
}
