/*
 * Gives each carried key its item id and the line it answers with when looked at. A constructor
 * hands the base the clip, the id and a prefixed copy of that id; from then on the look verb is
 * the only one handled here, and it sends a fixed text id through signalOnShouldWrite. The keys
 * keep no state of their own and don't refer to one another, so looks may come in any order and
 * any number of times.
 */
#include "view/inventory/InventoryKeys.h"

#include "model/InventoryData.h"

// The same constant goes to the base twice, bare as the item id and behind DESCRIPTION_ID_PREFIX
// as the description id. Change both together, or the key would be described as another object.
// The other constructors here follow the same pattern.
InventoryItem_BalconyKey::InventoryItem_BalconyKey(platform::Clip* clip)
    : InventoryItemBase(clip, InventoryData::ITEMID_KEY_BALCONY,
                        DESCRIPTION_ID_PREFIX + InventoryData::ITEMID_KEY_BALCONY) {}

// The balcony, closet, kitchen, room and toilet keys all send this id, so a new text for
// look_item_key changes the answer of all five.
void InventoryItem_BalconyKey::onItemLooked() { signalOnShouldWrite.dispatch("look_item_key"); }

InventoryItem_ClockKey::InventoryItem_ClockKey(platform::Clip* clip)
    : InventoryItemBase(clip, InventoryData::ITEMID_KEY_CLOCK,
                        DESCRIPTION_ID_PREFIX + InventoryData::ITEMID_KEY_CLOCK) {}

void InventoryItem_ClockKey::onItemLooked() { signalOnShouldWrite.dispatch("look_item_clockkey"); }

InventoryItem_ClosetKey::InventoryItem_ClosetKey(platform::Clip* clip)
    : InventoryItemBase(clip, InventoryData::ITEMID_KEY_CLOSET,
                        DESCRIPTION_ID_PREFIX + InventoryData::ITEMID_KEY_CLOSET) {}

void InventoryItem_ClosetKey::onItemLooked() { signalOnShouldWrite.dispatch("look_item_key"); }

InventoryItem_FallKey::InventoryItem_FallKey(platform::Clip* clip)
    : InventoryItemBase(clip, InventoryData::ITEMID_KEY_FALL, DESCRIPTION_ID_PREFIX + InventoryData::ITEMID_KEY_FALL) {}

// The four season keys each send a different literal, and two swapped ones would still compile.
void InventoryItem_FallKey::onItemLooked() { signalOnShouldWrite.dispatch("look_item_fallkey"); }

InventoryItem_KitchenKey::InventoryItem_KitchenKey(platform::Clip* clip)
    : InventoryItemBase(clip, InventoryData::ITEMID_KEY_KITCHEN,
                        DESCRIPTION_ID_PREFIX + InventoryData::ITEMID_KEY_KITCHEN) {}

void InventoryItem_KitchenKey::onItemLooked() { signalOnShouldWrite.dispatch("look_item_key"); }

InventoryItem_RoomKey::InventoryItem_RoomKey(platform::Clip* clip)
    : InventoryItemBase(clip, InventoryData::ITEMID_KEY_ROOM, DESCRIPTION_ID_PREFIX + InventoryData::ITEMID_KEY_ROOM) {}

void InventoryItem_RoomKey::onItemLooked() { signalOnShouldWrite.dispatch("look_item_key"); }

InventoryItem_SmallSafeKey::InventoryItem_SmallSafeKey(platform::Clip* clip)
    : InventoryItemBase(clip, InventoryData::ITEMID_KEY_SMALLSAFE,
                        DESCRIPTION_ID_PREFIX + InventoryData::ITEMID_KEY_SMALLSAFE) {}

// A literal of its own, not built from ITEMID_KEY_SMALLSAFE, so renaming the item id leaves the
// text id as it is.
void InventoryItem_SmallSafeKey::onItemLooked() { signalOnShouldWrite.dispatch("look_item_smallsafekey"); }

InventoryItem_SpringKey::InventoryItem_SpringKey(platform::Clip* clip)
    : InventoryItemBase(clip, InventoryData::ITEMID_KEY_SPRING,
                        DESCRIPTION_ID_PREFIX + InventoryData::ITEMID_KEY_SPRING) {}

void InventoryItem_SpringKey::onItemLooked() { signalOnShouldWrite.dispatch("look_item_springkey"); }

InventoryItem_SummerKey::InventoryItem_SummerKey(platform::Clip* clip)
    : InventoryItemBase(clip, InventoryData::ITEMID_KEY_SUMMER,
                        DESCRIPTION_ID_PREFIX + InventoryData::ITEMID_KEY_SUMMER) {}

void InventoryItem_SummerKey::onItemLooked() { signalOnShouldWrite.dispatch("look_item_summerkey"); }

InventoryItem_ToiletKey::InventoryItem_ToiletKey(platform::Clip* clip)
    : InventoryItemBase(clip, InventoryData::ITEMID_KEY_TOILET,
                        DESCRIPTION_ID_PREFIX + InventoryData::ITEMID_KEY_TOILET) {}

void InventoryItem_ToiletKey::onItemLooked() { signalOnShouldWrite.dispatch("look_item_key"); }

InventoryItem_WinterKey::InventoryItem_WinterKey(platform::Clip* clip)
    : InventoryItemBase(clip, InventoryData::ITEMID_KEY_WINTER,
                        DESCRIPTION_ID_PREFIX + InventoryData::ITEMID_KEY_WINTER) {}

void InventoryItem_WinterKey::onItemLooked() { signalOnShouldWrite.dispatch("look_item_winterkey"); }
