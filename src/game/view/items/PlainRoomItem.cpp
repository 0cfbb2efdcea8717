#include "view/items/PlainRoomItem.h"

#include "platform/ArtNeeds.h"

PlainRoomItem::PlainRoomItem(platform::Clip* clip, unsigned newItemType, const std::string& startStatus,
                             bool startHidden)
    : RoomItemBase(clip, newItemType) {
    // "normal" is frame 1; any other status is a label of the clip.
    if (startStatus != STATUS_NORMAL) {
        platform::ArtNeeds::needLabels(*clip, {startStatus});
        startsAs(startStatus);
    }
    if (startHidden) startsHidden();
}
