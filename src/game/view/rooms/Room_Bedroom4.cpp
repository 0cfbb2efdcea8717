/*
 * Builds the snake wall, where identifying the snake is what frees the skull. The opening of the
 * bathroom door and talks to the snake change nothing in this room; they are passed on through
 * signals of its own.
 */
#include "view/rooms/Room_Bedroom4.h"

#include "model/RoomsData.h"
#include "view/rooms/BuildRoom.h"

Room_Bedroom4::Room_Bedroom4(platform::Clip* clip) : BaseRoom(clip, RoomsData::ROOMID_BEDROOM_4) {
    // The order of both lists is the saved game's.
    itemDoor = pushItem<Item_Living4DoorToBathroom>("itemDoor");
    itemMiscBooks = pushItem<Item_Bedroom4MiscBooks>("itemMiscBooks");
    itemSkull = pushItem<Item_Skull>("itemSkull");
    itemSnake = pushItem<Item_Snake>("itemSnake");
    itemBook2 = pushItem<Item_Book2>("itemBook2");
    moverBedroom1 = pushMover<MoverBedroom4Bed1>("moverBedroom1");
    moverBedroom3 = pushMover<MoverBedroom4Bed3>("moverBedroom3");
    moverBathroom1 = pushMover<MoverBedroom4Bat1>("moverBathroom1");
    addAllListeners();

    itemDoor->signalOnOpened.add(this, &Room_Bedroom4::onDoorOpened);
    itemSnake->signalOnIdentified.add(this, &Room_Bedroom4::onSnakeIdentified);
    itemSnake->signalOnShouldCheckAnimalsTalkedTo.add(this, &Room_Bedroom4::onSnakeTalkedTo);
}

// Only the opening is relayed; no handler here is connected to a closing of the door.
void Room_Bedroom4::onDoorOpened() { signalOnDoorOpened.dispatch(); }

// The skull looks the same; it is only free to take now.
void Room_Bedroom4::onSnakeIdentified() { itemSkull->setStatus(ItemBase::STATUS_PICKABLE, false); }

// Sent for the snake alone; the signal carries no argument to say which animal it was.
void Room_Bedroom4::onSnakeTalkedTo() { signalOnShouldCheckAnimalsTalkedTo.dispatch(); }

template Room_Bedroom4* buildRoom<Room_Bedroom4>(RoomSite&, const std::string&);
