#include "view/items/PlainRoomItem.h"

#include "platform/ArtNeeds.h"

PlainRoomItem::PlainRoomItem(platform::Clip* clip, unsigned newItemType, const std::string& startStatus,
                             bool startsHidden)
    : RoomItemBase(clip, newItemType),
      _startStatus(startStatus),
      _resetStatus(startStatus),
      _startsHidden(startsHidden) {
    needStatusLabel(startStatus);
    applyStart(_startStatus);
}

void PlainRoomItem::setResetStatus(const std::string& status) {
    needStatusLabel(status);
    _resetStatus = status;
}

void PlainRoomItem::needStatusLabel(const std::string& status) const {
    if (status != STATUS_NORMAL) platform::ArtNeeds::needLabels(*clip(), {status});
}

void PlainRoomItem::reset() {
    resetBase();
    applyStart(_resetStatus);
}

void PlainRoomItem::applyStart(const std::string& status) {
    if (status != STATUS_NORMAL) this->status(status);
    if (_startsHidden) hidden(true);
}
