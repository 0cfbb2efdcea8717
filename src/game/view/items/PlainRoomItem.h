#pragma once
// A room object that gives the shared answers only, with a start state of
// its own that its reset returns to. It stands in for an object class until
// that class's own answers are written.
#include <string>

#include "view/RoomItemBase.h"

class PlainRoomItem : public RoomItemBase {
public:
    static constexpr bool STARTS_HIDDEN = true;

    // The start status is shown through the status setter; "normal" stays on frame 1.
    explicit PlainRoomItem(platform::Clip* clip, unsigned newItemType = TYPE_STANDARD,
                           const std::string& startStatus = STATUS_NORMAL, bool startHidden = false);
};
