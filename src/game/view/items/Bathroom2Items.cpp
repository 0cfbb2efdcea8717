#include "view/items/Bathroom2Items.h"

namespace {
bool flagIn(const nlohmann::json& record, const char* key) {
    auto it = record.find(key);
    return it != record.end() && it->is_boolean() && it->get<bool>();
}
}  // namespace

Item_ToiletBowl::Item_ToiletBowl(platform::Clip* clip) : PlainRoomItem(clip) {}

void Item_ToiletBowl::reset() {
    PlainRoomItem::reset();
    wasLicked = false;
}

void Item_ToiletBowl::getItemSaveData() { _saveData["wasLicked"] = wasLicked; }

void Item_ToiletBowl::restorItemSavedData(const nlohmann::json& newSavedData) {
    wasLicked = flagIn(newSavedData, "wasLicked");
}

Item_Bidet::Item_Bidet(platform::Clip* clip) : PlainRoomItem(clip) {}

void Item_Bidet::reset() {
    PlainRoomItem::reset();
    wasLicked = false;
}

void Item_Bidet::getItemSaveData() { _saveData["wasLicked"] = wasLicked; }

void Item_Bidet::restorItemSavedData(const nlohmann::json& newSavedData) {
    wasLicked = flagIn(newSavedData, "wasLicked");
}
