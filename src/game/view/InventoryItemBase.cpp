/*
 * Tracks whether a carried object is held or spent, shows or hides its clip to match, and adds
 * both flags and the description id to the record ItemBase builds. On restore ItemBase applies the
 * status first, which may switch the ids, and then calls in here for the flags and the description
 * check.
 */
#include "view/InventoryItemBase.h"

#include <stdexcept>

InventoryItemBase::InventoryItemBase(platform::Clip* clip, const std::string& newId,
                                     const std::string& newDescriptionId)
    : ItemBase(clip, TYPE_INVENTORY, newId), _descriptionId(newDescriptionId) {
    _status = STATUS_NORMAL;
    _got = false;
    _used = false;
    setVisible(false);
}

void InventoryItemBase::resetBase() {
    noteChange();
    _got = false;
    setVisible(false);
    _used = false;
    clip()->gotoAndStop(1);
    _status = STATUS_NORMAL;
    savedFields().reset();
}

void InventoryItemBase::reset() { resetBase(); }

void InventoryItemBase::got(bool value) {
    _got = value;
    if (value) _used = false;
    noteChange();
    setVisible(value);
}

void InventoryItemBase::used(bool value) {
    _used = value;
    noteChange();
    if (value) setVisible(false);
}

void InventoryItemBase::getItemSaveData() {}
void InventoryItemBase::restoreItemSavedData(const nlohmann::json&) {}

void InventoryItemBase::getExtraSaveData() {
    _saveData["got"] = _got;
    _saveData["used"] = _used;
    _saveData["descriptionId"] = _descriptionId;
    getItemSaveData();
}

void InventoryItemBase::restoreExtraSavedData(const nlohmann::json& newSavedData) {
    noteChange();
    if (newSavedData.is_object()) {
        // Applied before "used" because got(true) clears that flag and shows the clip. A record
        // with both true therefore ends with both flags set and the object hidden.
        auto g = newSavedData.find("got");
        if (g != newSavedData.end() && g->is_boolean()) got(g->get<bool>());
        auto u = newSavedData.find("used");
        if (u != newSavedData.end() && u->is_boolean()) used(u->get<bool>());
        // The description follows from the id, as the id from the status.
        auto d = newSavedData.find("descriptionId");
        if (d != newSavedData.end() && d->is_string() && *d != _descriptionId)
            throw std::runtime_error("the description \"" + d->get<std::string>() + "\" is not its own (\"" +
                                     _descriptionId + "\")");
    }
    restoreItemSavedData(newSavedData);
}

void InventoryItemBase::restoreStatus(const std::string& value) {
    // The id a status gives, as the game came to it: from the first one.
    bearId(_baseId);
    // Goes through the virtual changeStatus(), so a class that switches ids with its state does so
    // before restoreSavedData() compares the record's id.
    changeStatus(value);
}

void InventoryItemBase::resetDamaged(const nlohmann::json& record) {
    reset();
    // Only its state starts anew: an object in the bag stays there.
    auto flag = [&record](const char* key) {
        auto it = record.is_object() ? record.find(key) : record.end();
        return record.is_object() && it != record.end() && it->is_boolean() && it->get<bool>();
    };
    // reset() has cleared both flags, so one that is missing or not a boolean stays false.
    if (flag("got")) got(true);
    if (flag("used")) used(true);
}

void InventoryItemBase::bearId(const std::string& newId) {
    const std::string id = newId;
    _id = id;
    // The id "bread", for example, gives "inventory_item_bread".
    _descriptionId = DESCRIPTION_ID_PREFIX + id;
    noteChange();
}

void InventoryItemBase::resetState(const std::string& initialStatus) {
    // resetBase() overwrites _status, so the copy keeps the start value even if the argument
    // refers to it.
    const std::string start = initialStatus;
    resetBase();
    // Written past setStatus(), so no save is requested and the clip stays on frame 1.
    _status = start;
    noteChange();
    bearId(_baseId);
}

bool InventoryItemBase::differsFromRecorded() const {
    return ItemBase::differsFromRecorded() || _descriptionId != _recordedDescriptionId;
}

void InventoryItemBase::noteRecorded() {
    ItemBase::noteRecorded();
    _recordedDescriptionId = _descriptionId;
}
