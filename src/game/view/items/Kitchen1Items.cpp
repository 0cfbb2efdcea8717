#include "view/items/Kitchen1Items.h"

namespace {
bool flagIn(const nlohmann::json& record, const char* key) {
    auto it = record.find(key);
    return it != record.end() && it->is_boolean() && it->get<bool>();
}
}  // namespace

Item_KitchenSink::Item_KitchenSink(platform::Clip* clip) : PlainRoomItem(clip) {}

void Item_KitchenSink::reset() {
    PlainRoomItem::reset();
    wasLicked = false;
}

void Item_KitchenSink::getItemSaveData() { _saveData["wasLicked"] = wasLicked; }

void Item_KitchenSink::restorItemSavedData(const nlohmann::json& newSavedData) {
    wasLicked = flagIn(newSavedData, "wasLicked");
}
