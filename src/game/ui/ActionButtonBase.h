#pragma once
// The base of the actions panel's buttons: a clip of the art that carries an
// action id and hands it on with each tap. The art has the states
// "selected" and "unselected" where the panel uses them.
#include <memory>
#include <string>

#include "platform/Clip.h"
#include "platform/Signal.h"

class ActionButtonBase {
public:
    // Shows frame 1 and listens for taps.
    ActionButtonBase(platform::Clip* clip, const std::string& actionId);
    virtual ~ActionButtonBase();
    ActionButtonBase(const ActionButtonBase&) = delete;
    ActionButtonBase& operator=(const ActionButtonBase&) = delete;

    // Opaque, visible, hand cursor, taps heard.
    void enable();
    // Taps no longer heard; the look stays.
    void disable();
    bool enabled() const { return _enabled; }

    void select();
    void unselect();

    const std::string& actionId() const { return _actionId; }
    platform::Clip* clip() const { return _clip; }

    // Arguments: the action id and true (the panel writes the verb's line).
    platform::Signal<const std::string&, bool> signalOnClicked;

private:
    void onTapped(platform::Clip* tap);

    platform::Clip* const _clip;
    const std::string _actionId;
    bool _enabled = false;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};
