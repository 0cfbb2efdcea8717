/*
 * Builds the bed wall and connects the two corners of the bedsheet. The first corner's status is
 * handed on to listeners outside the room, while the second corner works inside it, showing the
 * doll when lifted and covering it when lowered.
 */
#include "view/rooms/Room_Bedroom3.h"

#include "model/RoomsData.h"
#include "view/rooms/BuildRoom.h"

Room_Bedroom3::Room_Bedroom3(platform::Clip* clip) : BaseRoom(clip, RoomsData::ROOMID_BEDROOM_3) {
    // The order of both lists is the saved game's.
    itemDoor = pushItem<Item_Bedroom3DoorToLiving>("itemDoor");
    itemPillow = pushItem<Item_Pillow>("itemPillow");
    itemBedsheet = pushItem<Item_Bedsheet>("itemBedsheet");
    itemBedsheetCorner1 = pushItem<Item_BedsheetCorner1>("itemBedsheetCorner1");
    itemBedsheetCorner2 = pushItem<Item_BedsheetCorner2>("itemBedsheetCorner2");
    itemDoll = pushItem<Item_Doll>("itemDoll");
    itemSwitch = pushItem<Item_Bedroom3Switch>("itemSwitch");
    itemSideDoor = pushItem<Item_Bedroom3SideDoor>("itemSideDoor");
    itemPoster = pushItem<Item_Poster>("itemPoster");
    moverBedroom2 = pushMover<MoverBedroom3Bed2>("moverBedroom2");
    moverBedroom4 = pushMover<MoverBedroom3Bed4>("moverBedroom4");
    moverLiving4 = pushMover<MoverBedroom3Liv4>("moverLiving4");
    addAllListeners();

    // The corners report differently: the first sends its status as text through one signal, the
    // second has a separate signal for each direction.
    itemBedsheetCorner1->signalOnStatusChange.add(this, &Room_Bedroom3::onCorner1StatusChange);
    itemBedsheetCorner2->signalOnUp.add(this, &Room_Bedroom3::onCorner2Up);
    itemBedsheetCorner2->signalOnDown.add(this, &Room_Bedroom3::onCorner2Down);
}

// The text is passed on unchanged, so a listener can copy the status to its own view of the
// corner.
void Room_Bedroom3::onCorner1StatusChange(const std::string& newStatus) {
    signalOnCorner1ChangeStatus.dispatch(newStatus);
}

// A doll already taken stays taken whatever the corner does.
void Room_Bedroom3::onCorner2Up() { itemDoll->hidden(false); }

void Room_Bedroom3::onCorner2Down() { itemDoll->hidden(true); }

template Room_Bedroom3* buildRoom<Room_Bedroom3>(RoomSite&, const std::string&);
