#include "ui/ActionBagButton.h"

#include "model/ActionsData.h"

ActionBagButton::ActionBagButton(platform::Clip* clip) : ActionButtonBase(clip, ActionsData::ACTION_BAG) {}

void ActionBagButton::open() { clip()->gotoAndStop("opened"); }

void ActionBagButton::close() { clip()->gotoAndStop("closed"); }
