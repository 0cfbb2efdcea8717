#pragma once
// The bedroom wall with the snake ("room_4"): the door to the bathroom, the books, the
// skull and the snake.
#include <string>

#include "platform/Signal.h"
#include "view/BaseRoom.h"
#include "view/items/Bedroom4Items.h"
#include "view/rooms/movers/BedroomAndBathroomMovers.h"

class Room_Bedroom4 : public BaseRoom {
public:
    inline static const std::string SYMBOL = "Room_Bedroom4";

    // clip: the view's clip, whose children are its objects and arrows.
    explicit Room_Bedroom4(platform::Clip* clip);

    // The door to the bathroom went from closed to open.
    platform::Signal<> signalOnDoorOpened;
    // The snake was talked to.
    platform::Signal<> signalOnShouldCheckAnimalsTalkedTo;

    // Objects and arrows in the order of the saved game.
    Item_Living4DoorToBathroom* itemDoor = nullptr;
    Item_Bedroom4MiscBooks* itemMiscBooks = nullptr;
    Item_Skull* itemSkull = nullptr;
    Item_Snake* itemSnake = nullptr;
    Item_Book2* itemBook2 = nullptr;
    MoverBedroom4Bed1* moverBedroom1 = nullptr;
    MoverBedroom4Bed3* moverBedroom3 = nullptr;
    MoverBedroom4Bat1* moverBathroom1 = nullptr;

private:
    void onDoorOpened();
    void onSnakeIdentified();
    void onSnakeTalkedTo();
};
