#pragma once
// The eleven keys of the flat. A lock that is not a key's own answers it with
// the wrong-key line rather than a plain refusal.
#include <algorithm>
#include <array>
#include <string>

#include "model/InventoryData.h"

inline bool isKeyId(const std::string& itemId) {
    static const std::array<std::string, 11> keys = {
        InventoryData::ITEMID_KEY_ROOM,      InventoryData::ITEMID_KEY_BALCONY, InventoryData::ITEMID_KEY_CLOCK,
        InventoryData::ITEMID_KEY_CLOSET,    InventoryData::ITEMID_KEY_FALL,    InventoryData::ITEMID_KEY_KITCHEN,
        InventoryData::ITEMID_KEY_SMALLSAFE, InventoryData::ITEMID_KEY_SPRING,  InventoryData::ITEMID_KEY_SUMMER,
        InventoryData::ITEMID_KEY_TOILET,    InventoryData::ITEMID_KEY_WINTER};
    return std::find(keys.begin(), keys.end(), itemId) != keys.end();
}
