/*
 * Builds the close-up of the shower curtain and, when the rings are picked up, updates the curtain
 * and tells the room's listeners.
 */
#include "view/rooms/Room_ShowerCurtain.h"

#include "model/RoomsData.h"
#include "view/rooms/BuildRoom.h"

Room_ShowerCurtain::Room_ShowerCurtain(platform::Clip* clip) : BaseRoom(clip, RoomsData::ROOMID_TOILET_UP) {
    // The order of both lists is the saved game's.
    itemRings = pushItem<Item_ShowerRings>("itemRings");
    itemCurtain = pushItem<Item_ShowerCurtainCloseup>("itemCurtain");
    moverBathroom1 = pushMover<MoverCurtainBat1>("moverBathroom1");
    addAllListeners();

    itemRings->signalOnPickedUp.add(this, &Room_ShowerCurtain::onRingsPickedUp);
}

void Room_ShowerCurtain::onRingsPickedUp() {
    // The curtain is told before the signal goes out, so it has reacted by the time listeners run.
    itemCurtain->onRingsTaken();
    signalOnRingsTaken.dispatch();
}

template Room_ShowerCurtain* buildRoom<Room_ShowerCurtain>(RoomSite&, const std::string&);
