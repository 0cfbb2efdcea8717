#include "view/items/Living4Items.h"

#include "platform/ArtNeeds.h"

// The plate's statuses; the window wall's copy follows them.
Item_Trophy::Item_Trophy(platform::Clip* clip) : PlainRoomItem(clip, TYPE_STANDARD, STATUS_RUSTY) {
    platform::ArtNeeds::needLabels(*clip, {STATUS_RUSTY, STATUS_SHINY, STATUS_NONE});
}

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
