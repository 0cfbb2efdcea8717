#pragma once
// The shower curtain seen from above ("toilet_up"), with its rings.
#include <string>

#include "platform/Signal.h"
#include "view/BaseRoom.h"
#include "view/items/ShowerCurtainItems.h"
#include "view/rooms/movers/BedroomAndBathroomMovers.h"

class Room_ShowerCurtain : public BaseRoom {
public:
    inline static const std::string SYMBOL = "Room_ShowerCurtain";

    // clip: the view's clip, whose children are its objects and arrows.
    explicit Room_ShowerCurtain(platform::Clip* clip);

    // The rings were taken, and what was left of the curtain with them.
    platform::Signal<> signalOnRingsTaken;

    // Objects and arrows in the order of the saved game.
    Item_ShowerRings* itemRings = nullptr;
    Item_ShowerCurtainCloseup* itemCurtain = nullptr;
    MoverCurtainBat1* moverBathroom1 = nullptr;

private:
    void onRingsPickedUp();
};
