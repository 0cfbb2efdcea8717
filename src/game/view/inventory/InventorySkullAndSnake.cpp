/*
 * Answers looks, uses and talk on the skull and the snake by dispatching text keys, and lets their
 * saved state choose what comes next: a line number for the skull, a status for the snake.
 */
#include "view/inventory/InventorySkullAndSnake.h"

#include <string>

#include "model/AchievementsData.h"
#include "model/InventoryData.h"

InventoryItem_Skull::InventoryItem_Skull(platform::Clip* clip)
    : InventoryItemBase(clip, InventoryData::ITEMID_SKULL, DESCRIPTION_ID_PREFIX + InventoryData::ITEMID_SKULL) {}

void InventoryItem_Skull::onItemLooked() { signalOnShouldWrite.dispatch("look_item_skull"); }

void InventoryItem_Skull::onItemTalkedTo() {
    signalOnShouldWrite.dispatch("talkto_item_skull" + std::to_string(textCounter));
    if (textCounter == LINES - 1) signalOnShouldUnlockAchievement.dispatch(AchievementsData::achievementBardling);
    textCounter = (textCounter + 1) % LINES;
    signalOnShouldSave.dispatch();
}

InventoryItem_Snake::InventoryItem_Snake(platform::Clip* clip)
    : InventoryItemBase(clip, InventoryData::ITEMID_SNAKE, DESCRIPTION_ID_PREFIX + InventoryData::ITEMID_SNAKE) {}

void InventoryItem_Snake::onItemLooked() { signalOnShouldWrite.dispatch("look_item_snake"); }

void InventoryItem_Snake::onItemUsed() {
    if (scaleGiven()) {
        signalOnShouldWrite.dispatch("use_item_snake_0");
        return;
    }
    signalOnShouldWrite.dispatch("use_item_snake");
    signalOnPickUpItem.dispatch(InventoryData::ITEMID_SCALE);
    // The gift is kept in the status, so it is saved and given once only; the
    // picture stays.
    setStatus(STATUS_EMPTY, false);
}

void InventoryItem_Snake::onItemTalkedTo() {
    signalOnShouldWrite.dispatch("talkto_item_snake");
    // Set before the signal goes out, so a listener that reads the flag finds this talk counted.
    talkedTo = true;
    signalOnShouldCheckAnimalsTalkedTo.dispatch();
}
