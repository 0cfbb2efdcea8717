/*
 * Tracks the open overlay as an optional position in a list of plain pointers. Overlays are only
 * ever appended, so a stored position keeps naming the same one. Nothing here deletes them; they
 * must stay alive while the manager can still reach them.
 */
#include "control/OverlaysManager.h"

#include <stdexcept>

#include "view/overlays/BaseOverlay.h"

OverlaysManager::~OverlaysManager() = default;

void OverlaysManager::addOverlay(BaseOverlay* newOverlay) {
    newOverlay->signalOnShouldClose.add(this, &OverlaysManager::onShouldCloseOverlay);
    _allOverlays.push_back(newOverlay);
}

std::size_t OverlaysManager::indexOf(const std::string& overlayId) const {
    for (std::size_t i = 0; i < _allOverlays.size(); ++i)
        if (_allOverlays[i]->id() == overlayId) return i;
    throw std::runtime_error(ERROR_OVERLAY_NOT_REGISTERED);
}

void OverlaysManager::onShouldOpenOverlay(const std::string& newOverlayId) {
    // Reopening the current overlay calls disappear and then appear on the same object.
    if (_currentOverlayIndex) _allOverlays[*_currentOverlayIndex]->disappear();
    _currentOverlayIndex = indexOf(newOverlayId);
    _allOverlays[*_currentOverlayIndex]->appear();
}

void OverlaysManager::onShouldCloseOverlay() {
    if (!_currentOverlayIndex) return;
    _allOverlays[*_currentOverlayIndex]->disappear();
    _currentOverlayIndex.reset();
}

bool OverlaysManager::isCurrentOverlayThis(const std::string& overlayToCheckId) const {
    // Looked up first, so an unknown id throws even when nothing is open.
    std::size_t index = indexOf(overlayToCheckId);
    return _currentOverlayIndex && *_currentOverlayIndex == index;
}

BaseOverlay* OverlaysManager::currentOverlay() const {
    return _currentOverlayIndex ? _allOverlays[*_currentOverlayIndex] : nullptr;
}
