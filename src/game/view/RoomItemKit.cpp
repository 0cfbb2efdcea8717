/*
 * Answers look, use, take and talk with the lines each object was built with, falling back on the
 * shared refusals where a line is optional. Hinged objects also swap their status and then call
 * moved(), where doors and drawers send their signals.
 */
#include "view/RoomItemKit.h"

#include "platform/ArtNeeds.h"

// Only the addresses of the replies are kept, so they must outlive the object; a temporary Reply
// would dangle.
FixedItem::FixedItem(platform::Clip* clip, const Reply& look, const Reply* use)
    : RoomItemBase(clip), _look(look), _use(use) {}

void FixedItem::onItemLooked() { say(_look); }

void FixedItem::onItemUsed() {
    if (_use)
        say(*_use);
    else
        cantUse();
}

HingedItem::HingedItem(platform::Clip* clip, Lines lines, const std::string& startStatus)
    : RoomItemBase(clip), _lines(lines) {
    platform::ArtNeeds::needLabels(*clip, {"closed", "opened"});
    startsAs(startStatus);
}

void HingedItem::onItemLooked() { _lines.look.tell(*this); }

void HingedItem::onItemUsed() {
    // Read once, before the status changes, because the line, the new status and moved() all
    // depend on it. "closed" gives the open line, "opened" and moved(true); any other status shuts
    // it.
    const bool opening = status() == STATUS_CLOSED;
    (opening ? _lines.open : _lines.close).tell(*this);
    status(opening ? STATUS_OPENED : STATUS_CLOSED);
    moved(opening);
}

void HingedItem::moved(bool) {}

void HingedDoorItem::moved(bool nowOpen) {
    if (nowOpen)
        signalOnDoorOpened.dispatch();
    else
        signalOnDoorClosed.dispatch();
    signalOnShouldSave.dispatch();
}

void HingedDrawerItem::moved(bool nowOpen) {
    if (nowOpen)
        signalOnOpened.dispatch();
    else
        signalOnClosed.dispatch();
    signalOnShouldSave.dispatch();
}

void Line::tell(ItemBase& by) const {
    if (_reply)
        by.say(*_reply);
    else
        by.signalOnShouldWrite.dispatch(_key);
}

TakenOnceItem::TakenOnceItem(platform::Clip* clip, const std::string& itemId, Line look, Line take, const Reply* talk)
    : RoomItemBase(clip), _itemId(itemId), _look(look), _take(take), _talk(talk) {}

void TakenOnceItem::onItemLooked() { _look.tell(*this); }

void TakenOnceItem::onItemTaken() {
    taken(true);
    _take.tell(*this);
    signalOnPickUpItem.dispatch(_itemId);
}

void TakenOnceItem::onItemTalkedTo() {
    if (_talk)
        say(*_talk);
    else
        cantTalk();
}
