#include "view/rooms/Room_Kitchen3.h"

#include "model/RoomsData.h"
#include "view/rooms/BuildRoom.h"

Room_Kitchen3::Room_Kitchen3(platform::Clip* clip) : BaseRoom(clip, RoomsData::ROOMID_KITCHEN_3) {
    // The order of both lists is the saved game's.
    itemLightSwitch = pushItem<Item_Kitchen3LigthSwitch>("itemLightSwitch");
    itemCabinetDoor = pushItem<Item_Kitchen3CabinetDoor>("itemCabinetDoor");
    itemSilverPaint = pushItem<Item_SilverPaint>("itemSilverPaint");
    itemDuctTape = pushItem<Item_DuctTape>("itemDuctTape");
    itemCabinet = pushItem<Item_Kitchen3Cabinet>("itemCabinet");
    itemSidePeg = pushItem<Item_Peg>("itemSidePeg");
    itemDoorBackground = pushItem<Item_Kitchen3DoorBackground>("itemDoorBackground");
    itemSideSink = pushItem<Item_SideSink>("itemSideSink");
    itemSideCabinetDoor1 = pushItem<Item_SideKitchenCabinetDoor1>("itemSideCabinetDoor1");
    itemSideCabinetDoor2 = pushItem<Item_SideKitchenCabinetDoor2>("itemSideCabinetDoor2");
    itemSunbeam1 = pushItem<Item_Kitchen3Sunbeam1>("itemSunbeam1");
    itemSunbeam2 = pushItem<Item_Kitchen3Sunbeam2>("itemSunbeam2");
    moverKitchen1 = pushMover<MoverKitchen3Kit1>("moverKitchen1");
    moverKitchen2 = pushMover<MoverKitchen3Kit2>("moverKitchen2");
    moverLiving2 = pushMover<MoverKitchen3Liv2>("moverLiving2");
    addAllListeners();

    // The copy of kitchen_2's peg takes no taps: it would hand out a second
    // peg or mirror and leave the sunbeam as it was. Its own signals go nowhere.
    itemSidePeg->setTappable(false);

    itemCabinetDoor->signalOnCabinetOpened.add(this, &Room_Kitchen3::onCabinetOpened);
    itemCabinetDoor->signalOnCabinetClosed.add(this, &Room_Kitchen3::onCabinetClosed);
}

void Room_Kitchen3::onCabinetOpened() { signalOnCabinetOpened.dispatch(); }

void Room_Kitchen3::onCabinetClosed() { signalOnCabinetClosed.dispatch(); }

template Room_Kitchen3* buildRoom<Room_Kitchen3>(RoomSite&, const std::string&);
