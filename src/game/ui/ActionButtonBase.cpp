/*
 * Turns taps on a clip into dispatches of one action id. Construction ends in enable(), so a new
 * button listens at once; enable and disable then add and remove a single listener, found again by
 * a key made from this object and onTapped.
 */
#include "ui/ActionButtonBase.h"

#include <stdexcept>

ActionButtonBase::ActionButtonBase(platform::Clip* clip, const std::string& actionId)
    : _clip(clip), _actionId(actionId) {
    if (!_clip) throw std::invalid_argument("the action button '" + actionId + "' was built without its clip");
    _clip->gotoAndStop(1);
    enable();
}

ActionButtonBase::~ActionButtonBase() = default;

void ActionButtonBase::enable() {
    _clip->setAlpha(1);
    _clip->setVisible(true);
    // The listener holds only a weak pointer to _alive, which dies with the button, so a later tap
    // finds lock() empty and leaves the destroyed object alone.
    std::weak_ptr<int> alive = _alive;
    // Adding the same key twice does nothing, so enabling twice is harmless.
    _clip->signalOnTap.add(platform::ListenerKey::member(this, &ActionButtonBase::onTapped),
                           [this, alive](platform::Clip* tap) {
                               if (alive.lock()) onTapped(tap);
                           });
    _enabled = true;
}

void ActionButtonBase::disable() {
    _clip->signalOnTap.remove(platform::ListenerKey::member(this, &ActionButtonBase::onTapped));
    _enabled = false;
}

void ActionButtonBase::select() { _clip->gotoAndStop("selected"); }
void ActionButtonBase::unselect() { _clip->gotoAndStop("unselected"); }

void ActionButtonBase::onTapped(platform::Clip*) { signalOnClicked.dispatch(_actionId, true); }
