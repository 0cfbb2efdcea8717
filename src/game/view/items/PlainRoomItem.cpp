#include "view/items/PlainRoomItem.h"

PlainRoomItem::PlainRoomItem(platform::Clip* clip, unsigned newItemType, const std::string& startStatus,
                             bool startsHidden)
    : RoomItemBase(clip, newItemType),
      _startStatus(startStatus),
      _resetStatus(startStatus),
      _startsHidden(startsHidden) {
    applyStart(_startStatus);
}

void PlainRoomItem::reset() {
    resetBase();
    applyStart(_resetStatus);
}

void PlainRoomItem::applyStart(const std::string& status) {
    if (status != STATUS_NORMAL) this->status(status);
    if (_startsHidden) hidden(true);
}
