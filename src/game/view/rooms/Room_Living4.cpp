/*
 * Builds the trophy wall of the living room and passes on what happens to its objects. The
 * constructor creates the objects and arrows, then subscribes the room's handlers to the door, the
 * speakers and the trophy. Most handlers just dispatch one of the room's own signals, so a
 * listener needs the room and not its items. The right speaker's breaking stays inside the room,
 * where it uncovers the magnet.
 */
#include "view/rooms/Room_Living4.h"

#include "model/RoomsData.h"
#include "view/rooms/BuildRoom.h"

Room_Living4::Room_Living4(platform::Clip* clip) : BaseRoom(clip, RoomsData::ROOMID_LIVING_4) {
    // The order of both lists is the saved game's.
    itemTrophy = pushItem<Item_Trophy>("itemTrophy");
    itemBook1 = pushItem<Item_Book1>("itemBook1");
    itemSpeakerLeft = pushItem<Item_SpeakerLeft>("itemSpeakerLeft");
    itemSpeakerRight = pushItem<Item_SpeakerRight>("itemSpeakerRight");
    itemDoor = pushItem<Item_DoorLiving4>("itemDoor");
    itemStereo = pushItem<Item_Stereo>("itemStereo");
    itemKitchenBackground = pushItem<Item_Living4BackKitchen>("itemKitchenBackground");
    itemMagnet = pushItem<Item_Magnet>("itemMagnet");
    sunbeam1A = pushItem<Item_Living4Sunbeam1A>("sunbeam1A");
    sunbeam1B = pushItem<Item_Living4Sunbeam1B>("sunbeam1B");
    sunbeam1C = pushItem<Item_Living4Sunbeam1C>("sunbeam1C");
    sunbeam2A = pushItem<Item_Living4Sunbeam2A>("sunbeam2A");
    sunbeam2B = pushItem<Item_Living4Sunbeam2B>("sunbeam2B");
    sunbeam2C = pushItem<Item_Living4Sunbeam2C>("sunbeam2C");
    moverLiving1 = pushMover<MoverLiving4Liv1>("moverLiving1");
    moverLiving3 = pushMover<MoverLiving4Liv3>("moverLiving3");
    moverTable = pushMover<MoverLiving4Tab>("moverTable");
    moverKitchen1 = pushMover<MoverLiving4Kit1>("moverKitchen1");
    addAllListeners();
    itemDoor->signalOnDoorOpened.add(this, &Room_Living4::onDoorOpened);
    itemDoor->signalOnDoorClosed.add(this, &Room_Living4::onDoorClosed);
    itemSpeakerRight->signalOnBroken.add(this, &Room_Living4::onRightSpeakerBroken);
    itemSpeakerLeft->signalOnBroken.add(this, &Room_Living4::onLeftSpeakerBroken);
    // Placed or taken, the plate's new state goes out the same way.
    itemTrophy->signalOnPlatePlaced.add(this, &Room_Living4::onTrophyPlateRemoved);
    itemTrophy->signalOnPlateRemoved.add(this, &Room_Living4::onTrophyPlateRemoved);
    itemTrophy->signalOnMoved.add(this, &Room_Living4::onTrophyPlateMoved);

    // Made with own() and not pushItem(), so the knobs take no place in the saved lists.
    itemStereoControls1 = own<Item_StereoControls1>("itemStereoControls1");
    itemStereoControls2 = own<Item_StereoControls2>("itemStereoControls2");
    itemStereoControls3 = own<Item_StereoControls3>("itemStereoControls3");
}

void Room_Living4::reset() {
    resetBase();
    // Follows resetBase(), so the trophy's first place is the last thing set.
    itemTrophy->setOnPosition();
}

// Reads the status while dispatching, so one handler serves both plate signals: the listener gets
// whatever status the trophy has by then.
void Room_Living4::onTrophyPlateRemoved() { signalOnTrophyPlateChangeState.dispatch(itemTrophy->status()); }

void Room_Living4::onTrophyPlateMoved() {
    // Any position but 1 counts as out of the window wall's sight: 2 dispatches
    // signalOnTrophyPlateDisappear.
    if (itemTrophy->position == 1)
        signalOnTrophyPlateAppear.dispatch();
    else
        signalOnTrophyPlateDisappear.dispatch();
}

void Room_Living4::onDoorOpened() { signalOnDoorOpened.dispatch(); }

void Room_Living4::onDoorClosed() { signalOnDoorClosed.dispatch(); }

void Room_Living4::onLeftSpeakerBroken() { signalOnLeftSpeakerBroken.dispatch(); }

void Room_Living4::onRightSpeakerBroken() { itemMagnet->hidden(false); }

// Explicit instantiation: the code of buildRoom for this room is emitted here, so other files can
// link to it.
template Room_Living4* buildRoom<Room_Living4>(RoomSite&, const std::string&);
