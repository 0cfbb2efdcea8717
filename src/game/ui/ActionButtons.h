/*
 * Gives each plain action a type of its own by fixing the id handed to ActionButtonBase, which
 * does all the work of tapping, enabling and selecting. The clip must not be null, as the base
 * constructor throws on that.
 */
#pragma once
// The action buttons that do nothing beyond their id.
#include "model/ActionsData.h"
#include "ui/ActionButtonBase.h"

class ActionLookButton : public ActionButtonBase {
public:
    explicit ActionLookButton(platform::Clip* clip) : ActionButtonBase(clip, ActionsData::ACTION_LOOK) {}
};

class ActionTakeButton : public ActionButtonBase {
public:
    explicit ActionTakeButton(platform::Clip* clip) : ActionButtonBase(clip, ActionsData::ACTION_TAKE) {}
};

class ActionUseButton : public ActionButtonBase {
public:
    explicit ActionUseButton(platform::Clip* clip) : ActionButtonBase(clip, ActionsData::ACTION_USE) {}
};

class ActionTalkButton : public ActionButtonBase {
public:
    explicit ActionTalkButton(platform::Clip* clip) : ActionButtonBase(clip, ActionsData::ACTION_TALK) {}
};

// ActionsPanel::buttonOf has no case for this id, so the panel ties the button to a click handler
// of its own instead of the verb handler.
class ActionSettingsButton : public ActionButtonBase {
public:
    explicit ActionSettingsButton(platform::Clip* clip) : ActionButtonBase(clip, ActionsData::ACTION_SETTINGS) {}
};

// Not placed on the panel.
class ActionHelpButton : public ActionButtonBase {
public:
    explicit ActionHelpButton(platform::Clip* clip) : ActionButtonBase(clip, ActionsData::ACTION_HELP) {}
};
