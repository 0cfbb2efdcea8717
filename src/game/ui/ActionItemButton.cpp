#include "ui/ActionItemButton.h"

#include "model/ActionsData.h"

ActionItemButton::ActionItemButton(platform::Clip* clip)
    : ActionButtonBase(clip, ActionsData::ACTION_ITEM), _items(clip->child("items")) {
    _items->gotoAndStop(1);
}

void ActionItemButton::setItem(const std::string& itemId) { _items->gotoAndStop(itemId); }

void ActionItemButton::clearItem() { _items->gotoAndStop(1); }
