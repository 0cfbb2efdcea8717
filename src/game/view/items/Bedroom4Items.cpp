#include "view/items/Bedroom4Items.h"

#include <algorithm>
#include <array>

#include "model/InventoryData.h"
#include "platform/ArtNeeds.h"
#include "view/items/Bedroom4Replies.h"

using namespace Bedroom4Replies;

namespace {

// The keys that are not the toilet key: they fit elsewhere.
bool isOtherKey(const std::string& itemId) {
    static const std::array<std::string, 10> keys = {
        InventoryData::ITEMID_KEY_ROOM,      InventoryData::ITEMID_KEY_BALCONY, InventoryData::ITEMID_KEY_CLOCK,
        InventoryData::ITEMID_KEY_CLOSET,    InventoryData::ITEMID_KEY_FALL,    InventoryData::ITEMID_KEY_KITCHEN,
        InventoryData::ITEMID_KEY_SMALLSAFE, InventoryData::ITEMID_KEY_SPRING,  InventoryData::ITEMID_KEY_SUMMER,
        InventoryData::ITEMID_KEY_WINTER};
    return std::find(keys.begin(), keys.end(), itemId) != keys.end();
}

}  // namespace

// --- the bathroom door

Item_Living4DoorToBathroom::Item_Living4DoorToBathroom(platform::Clip* clip) : RoomItemBase(clip, TYPE_DOOR) {
    platform::ArtNeeds::needLabels(*clip, {"locked", "closed", "opened"});
    startsAs(STATUS_LOCKED);
}

// Only an opening is told: the copy in room_3 stays open once opened.
void Item_Living4DoorToBathroom::onItemUsed() {
    if (status() == STATUS_LOCKED) {
        signalOnShouldWrite.dispatch("use_lockeddoor");
    } else if (status() == STATUS_OPENED) {
        signalOnShouldWrite.dispatch("use_openeddoor");
        status(STATUS_CLOSED);
        signalOnShouldSave.dispatch();
    } else {
        signalOnShouldWrite.dispatch("use_closeddoor");
        status(STATUS_OPENED);
        signalOnOpened.dispatch();
        signalOnShouldSave.dispatch();
    }
}

void Item_Living4DoorToBathroom::onItemUsedOnItem(const std::string& itemUsedId) {
    if (itemUsedId == InventoryData::ITEMID_KEY_TOILET) {
        signalOnShouldWrite.dispatch("use_key_with_door");
        signalOnItemUsed.dispatch(InventoryData::ITEMID_KEY_TOILET);
        status(STATUS_CLOSED);
    } else if (isOtherKey(itemUsedId)) {
        wrongKey();
    } else {
        cantDo();
    }
}

// --- the books and the skull

Item_Bedroom4MiscBooks::Item_Bedroom4MiscBooks(platform::Clip* clip) : RoomItemBase(clip) {}
void Item_Bedroom4MiscBooks::onItemLooked() { say(BOOKS_LOOK); }

// "pickable" is only recorded in play, but a restore goes to its label.
Item_Skull::Item_Skull(platform::Clip* clip) : RoomItemBase(clip) {
    platform::ArtNeeds::needLabels(*clip, {"pickable"}, 2);
}

void Item_Skull::onItemLooked() { say(status() == STATUS_PICKABLE ? SKULL_LOOK_PICKABLE : SKULL_LOOK); }

void Item_Skull::onItemTaken() {
    if (status() != STATUS_PICKABLE) {
        say(SKULL_TAKE);
        return;
    }
    say(SKULL_TAKE_PICKABLE);
    taken(true);
    signalOnPickUpItem.dispatch(InventoryData::ITEMID_SKULL);
}

// --- the snake

// "identified" is only recorded in play, but a restore goes to its label.
Item_Snake::Item_Snake(platform::Clip* clip) : RoomItemBase(clip) {
    platform::ArtNeeds::needLabels(*clip, {"identified"});
}

void Item_Snake::onItemLooked() { say(status() == STATUS_IDENTIFIED ? SNAKE_LOOK_IDENTIFIED : SNAKE_LOOK); }

void Item_Snake::onItemTaken() {
    if (status() != STATUS_IDENTIFIED) {
        say(SNAKE_REFUSE);
        return;
    }
    say(SNAKE_TAKE_IDENTIFIED);
    taken(true);
    signalOnPickUpItem.dispatch(InventoryData::ITEMID_SNAKE);
}

void Item_Snake::onItemUsed() { say(status() == STATUS_IDENTIFIED ? SNAKE_USE_IDENTIFIED : SNAKE_REFUSE); }

void Item_Snake::onItemTalkedTo() {
    say(status() == STATUS_IDENTIFIED ? SNAKE_TALK_IDENTIFIED : SNAKE_TALK);
    talkedTo = true;
    signalOnShouldCheckAnimalsTalkedTo.dispatch();
    signalOnShouldSave.dispatch();
}

void Item_Snake::onItemUsedOnItem(const std::string& itemUsedId) {
    if (itemUsedId == InventoryData::ITEMID_BOOK1) {
        say(SNAKE_BOOK1);
        // The snake looks the same, now known for what it is.
        setStatus(STATUS_IDENTIFIED, false);
        signalOnItemUsed.dispatch(InventoryData::ITEMID_BOOK1);
        signalOnIdentified.dispatch();
    } else if (itemUsedId == InventoryData::ITEMID_KNIFE) {
        say(SNAKE_KNIFE);
    } else {
        cantDo();
    }
}

// --- the book of fairy tales

Item_Book2::Item_Book2(platform::Clip* clip)
    : TakenOnceItem(clip, InventoryData::ITEMID_BOOK2, BOOK2_LOOK, BOOK2_TAKE) {}
