#include "view/items/Living4Items.h"

Item_Trophy::Item_Trophy(platform::Clip* clip) : PlainRoomItem(clip, TYPE_STANDARD, STATUS_RUSTY) {}

void Item_Trophy::reset() {
    PlainRoomItem::reset();
    position = 1;
}

void Item_Trophy::getItemSaveData() { _saveData["position"] = position; }

void Item_Trophy::restorItemSavedData(const nlohmann::json& newSavedData) {
    // Only the two places exist; anything else is the first.
    auto it = newSavedData.find("position");
    position = it != newSavedData.end() && it->is_number() && it->get<double>() == 2 ? 2 : 1;
}
