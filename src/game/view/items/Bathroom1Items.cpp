#include "view/items/Bathroom1Items.h"

namespace {
bool flagIn(const nlohmann::json& record, const char* key) {
    auto it = record.find(key);
    return it != record.end() && it->is_boolean() && it->get<bool>();
}
}  // namespace

Item_Cockroach::Item_Cockroach(platform::Clip* clip) : PlainRoomItem(clip) {}

void Item_Cockroach::reset() {
    PlainRoomItem::reset();
    talkedTo = false;
}

void Item_Cockroach::getItemSaveData() { _saveData["talkedTo"] = talkedTo; }

void Item_Cockroach::restorItemSavedData(const nlohmann::json& newSavedData) {
    talkedTo = flagIn(newSavedData, "talkedTo");
}
