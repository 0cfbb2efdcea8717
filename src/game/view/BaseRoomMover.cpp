/*
 * Turns a tap on the arrow's clip into a request for another view, and saves and restores the
 * arrow's state. The active flag alone decides whether a tap is passed on, while visibility is
 * changed by disable and enable and left alone by reset and restore.
 */
#include "view/BaseRoomMover.h"

#include <stdexcept>

#include "platform/ArtNeeds.h"

BaseRoomMover::BaseRoomMover(platform::Clip* clip, const std::string& newDestinationRoom, unsigned newSwapDirection)
    : _destinationRoom(newDestinationRoom), _swapDirection(newSwapDirection), _clip(clip) {
    if (!_clip) throw std::invalid_argument("an arrow to '" + newDestinationRoom + "' was built without its clip");
    platform::ArtNeeds::leadsTo(*_clip, newDestinationRoom);
    std::weak_ptr<int> alive = _alive;
    _clip->signalOnTap.add(platform::ListenerKey::member(this, &BaseRoomMover::onTapped),
                           [this, alive](platform::Clip* target) {
                               if (alive.lock()) onTapped(target);
                           });
}

BaseRoomMover::~BaseRoomMover() = default;

void BaseRoomMover::resetBase() { _isActive = true; }

void BaseRoomMover::reset() { resetBase(); }

void BaseRoomMover::onTapped(platform::Clip*) {
    if (_isActive) signalOnShouldSwapRoom.dispatch(_destinationRoom, _swapDirection);
}

void BaseRoomMover::disable() {
    _isActive = false;
    _clip->setVisible(false);
}

void BaseRoomMover::enable() {
    _isActive = true;
    _clip->setVisible(true);
}

void BaseRoomMover::getExtraSaveData() {}

void BaseRoomMover::restoreExtraSavedData(const nlohmann::json&) {}

const nlohmann::json& BaseRoomMover::getSaveData() {
    _saveData["isActive"] = _isActive;
    _saveData["currFrame"] = _clip->currentFrame();
    // Runs after the two base fields are set, so an override can add to _saveData or replace them.
    // The record is returned by reference and changes with the next call.
    getExtraSaveData();
    return _saveData;
}

void BaseRoomMover::restoreSavedData(const nlohmann::json& newSavedData) {
    // A missing field, or one of another type, leaves the present value as it is.
    if (auto it = newSavedData.find("isActive"); it != newSavedData.end() && it->is_boolean())
        _isActive = it->get<bool>();
    if (auto it = newSavedData.find("currFrame"); it != newSavedData.end() && it->is_number_integer())
        _clip->gotoAndStop(it->get<int>());
    restoreExtraSavedData(newSavedData);
}
