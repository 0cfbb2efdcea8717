/*
 * Fixes the bag button's action id and shows the bag's state by moving the clip to a labelled
 * frame.
 */
#include "ui/ActionBagButton.h"

#include "model/ActionsData.h"
#include "platform/ArtNeeds.h"

ActionBagButton::ActionBagButton(platform::Clip* clip) : ActionButtonBase(clip, ActionsData::ACTION_BAG) {
    platform::ArtNeeds::needLabels(*clip, {"opened", "closed"}, 2);
}

void ActionBagButton::open() { clip()->gotoAndStop("opened"); }

void ActionBagButton::close() { clip()->gotoAndStop("closed"); }
