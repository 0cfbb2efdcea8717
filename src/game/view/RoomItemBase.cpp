/*
 * Turns a room object's taken and hidden flags into what is shown, and brings the object back to
 * its start state. Both flag setters end in the same visibility rule, so an object that was taken
 * stays out of sight even when hidden is cleared. A restore sets both flags before the subclass
 * hook runs, so a subclass reading its own keys already sees them.
 */
#include "view/RoomItemBase.h"

namespace {
bool flagOf(const nlohmann::json& record, const char* key) {
    // Only a real JSON boolean counts: a missing key, 1 or "true" gives false rather than an
    // exception.
    if (!record.is_object()) return false;
    auto it = record.find(key);
    return it != record.end() && it->is_boolean() && it->get<bool>();
}
}  // namespace

// The art's visibility stands until a flag is written.
RoomItemBase::RoomItemBase(platform::Clip* clip, unsigned newItemType, const std::string& newId)
    : ItemBase(clip, newItemType, newId) {
    _status = STATUS_NORMAL;
}

void RoomItemBase::resetBase() {
    // Needed here because the fields below are written directly, not through the setters that note
    // the change.
    noteChange();
    _status = STATUS_NORMAL;
    _hidden = false;
    _taken = false;
    savedFields().reset();
    setVisible(true);
    clip()->gotoAndStop(1);
}

void RoomItemBase::reset() {
    resetBase();
    // "normal" is resetBase's own, set without a save request.
    if (_startStatus != STATUS_NORMAL) status(_startStatus);
    if (_startsHidden) hidden(true);
}

void RoomItemBase::startsAs(const std::string& startStatus) {
    _startStatus = startStatus;
    status(startStatus);
}

void RoomItemBase::resetsAs(const std::string& resetStatus) { _startStatus = resetStatus; }

void RoomItemBase::startsHidden() {
    _startsHidden = true;
    hidden(true);
}

void RoomItemBase::taken(bool value) {
    _taken = value;
    noteChange();
    applyVisibility();
}

void RoomItemBase::hidden(bool value) {
    _hidden = value;
    noteChange();
    applyVisibility();
}

void RoomItemBase::applyVisibility() { setVisible(!_taken && !_hidden); }

void RoomItemBase::getItemSaveData() {}

void RoomItemBase::getExtraSaveData() {
    _saveData["taken"] = _taken;
    _saveData["hidden"] = _hidden;
    getItemSaveData();
}

void RoomItemBase::restorItemSavedData(const nlohmann::json&) {}

void RoomItemBase::restoreExtraSavedData(const nlohmann::json& newSavedData) {
    taken(flagOf(newSavedData, "taken"));
    hidden(flagOf(newSavedData, "hidden"));
    restorItemSavedData(newSavedData);
}
