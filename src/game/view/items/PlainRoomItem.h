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
                           const std::string& startStatus = STATUS_NORMAL, bool startsHidden = false);

    // For the few objects that a new game sets to another status than the one they are built with.
    void setResetStatus(const std::string& status);

    void reset() override;

    const std::string& startStatus() const { return _startStatus; }
    bool startsHidden() const { return _startsHidden; }

private:
    void applyStart(const std::string& status);
    // "normal" is frame 1; any other status is a label of the clip.
    void needStatusLabel(const std::string& status) const;

    const std::string _startStatus;
    std::string _resetStatus;
    const bool _startsHidden;
};
