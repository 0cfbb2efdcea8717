#include "view/items/Living3Items.h"

#include "platform/ArtNeeds.h"

Item_BalconyView::Item_BalconyView(platform::Clip* clip)
    : RoomItemBase(clip),
      _bird(std::make_unique<Item_Bird>(clip->child("itemBirdPerched"))),
      _plantHolder(std::make_unique<PlainRoomItem>(clip->child("itemPlantHolder"))),
      _violet(std::make_unique<PlainRoomItem>(clip->child("itemViolet"))) {
    itemBirdPerched = _bird.get();
    itemPlantHolder = _plantHolder.get();
    itemViolet = _violet.get();
    platform::ArtNeeds::needLabels(*_bird->clip(), {STATUS_PERCHED});
    // Whatever the balcony's pot holder comes to hold.
    platform::ArtNeeds::needLabels(*_plantHolder->clip(), {STATUS_CHINA, STATUS_FROZENBREAD, STATUS_BREAD,
                                                           STATUS_CRUMBS, STATUS_LEAF, STATUS_DRYLEAF});
    // The copy never flies across the window: it only ever appears perched.
    _bird->flyStatic();
    hideBird();
}

Item_BalconyView::~Item_BalconyView() = default;

void Item_BalconyView::hideBird() {
    _bird->status(STATUS_PERCHED);
    _bird->hidden(true);
}

void Item_BalconyView::onBirdPerched() {
    birdPerched = true;
    _bird->status(STATUS_PERCHED);
    _bird->hidden(false);
    // Still, in the perched pose, wherever the copy was.
    _bird->flyStatic();
    _bird->clip()->setX(BIRD_PERCHED_X);
    _bird->clip()->setY(BIRD_PERCHED_Y);
}

void Item_BalconyView::onVioletTaken() {
    _violet->hidden(true);
    violetTaken = true;
}

void Item_BalconyView::onPlantHolderStatusChanged(const std::string& newStatus) {
    // newStatus may be the balcony's own status string, which changes later.
    const std::string value = newStatus;
    _plantHolder->status(value);
    plantHolderStatus = value;
}

void Item_BalconyView::reset() {
    resetBase();
    birdPerched = false;
    violetTaken = false;
    plantHolderStatus = STATUS_NORMAL;
    _plantHolder->reset();
    hideBird();
    _violet->reset();
}

void Item_BalconyView::getItemSaveData() {
    _saveData["birdPerched"] = birdPerched;
    _saveData["violetTaken"] = violetTaken;
    _saveData["plantHolderStatus"] = plantHolderStatus;
}

namespace {
bool flagIn(const nlohmann::json& record, const char* key) {
    if (!record.is_object()) return false;
    auto it = record.find(key);
    return it != record.end() && it->is_boolean() && it->get<bool>();
}
}  // namespace

void Item_BalconyView::restoreExtraSavedData(const nlohmann::json& newSavedData) {
    std::string holder = STATUS_NORMAL;
    if (newSavedData.is_object()) {
        auto it = newSavedData.find("plantHolderStatus");
        if (it != newSavedData.end() && it->is_string()) holder = it->get<std::string>();
    }
    onPlantHolderStatusChanged(holder);
    if (flagIn(newSavedData, "birdPerched")) {
        onBirdPerched();
    } else {
        birdPerched = false;
        hideBird();
    }
    violetTaken = flagIn(newSavedData, "violetTaken");
    _violet->hidden(violetTaken);
}
