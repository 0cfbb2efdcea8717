#include "view/items/Bedroom4Items.h"

namespace {
bool flagIn(const nlohmann::json& record, const char* key) {
    auto it = record.find(key);
    return it != record.end() && it->is_boolean() && it->get<bool>();
}
}  // namespace

Item_Snake::Item_Snake(platform::Clip* clip) : PlainRoomItem(clip) {}

void Item_Snake::reset() {
    PlainRoomItem::reset();
    talkedTo = false;
}

void Item_Snake::getItemSaveData() { _saveData["talkedTo"] = talkedTo; }

void Item_Snake::restorItemSavedData(const nlohmann::json& newSavedData) {
    talkedTo = flagIn(newSavedData, "talkedTo");
}
