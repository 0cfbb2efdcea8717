#pragma once
// The window wall of the living room ("living_3"): the balcony door, the blinds and their
// strap, the four season paintings, the lemon tree, the balcony seen through the window and
// the copies of the trophy wall's trophy and left speaker.
#include <string>

#include "platform/Signal.h"
#include "view/BaseRoom.h"
#include "view/items/Living3Items.h"
#include "view/items/Living4Items.h"
#include "view/rooms/movers/LivingRoomMovers.h"

class Room_Living3 : public BaseRoom {
public:
    inline static const std::string SYMBOL = "Room_Living3";

    // clip: the view's clip, whose children are its objects and arrows.
    explicit Room_Living3(platform::Clip* clip);

    // The spring key and the lemons' fall key have both been taken.
    bool checkStrangeKeysTaken() const;
    // The balcony seen through the window follows the balcony: the bird once it has
    // perched, the violet until it is taken, whatever lies in the pot holder.
    void onBirdPerched();
    void onVioletTaken();
    void onPlantPotStatusChanged(const std::string& newStatus);

    // The strap has raised or lowered the blinds (their status is already the new one).
    platform::Signal<> signalOnBlindsOpen;
    platform::Signal<> signalOnBlindsClose;
    // The spring key or the fall key was taken.
    platform::Signal<> signalOnStrangeKeyPickedUp;

    // Objects and arrows in the order of the saved game.
    Item_DoorBalcony* balconyDoor = nullptr;
    Item_BlindsStrap* blindsStrap = nullptr;
    Item_BalconyBlinds* balconyBlinds = nullptr;
    Item_SpringKey* springKey = nullptr;
    Item_Lemons* lemons = nullptr;
    Item_LemonTree* tree = nullptr;
    Item_PaintingSummer* paintingSummer = nullptr;
    Item_PaintingFall* paintingFall = nullptr;
    Item_PaintingWinter* paintingWinter = nullptr;
    Item_PaintingSpring* paintingSpring = nullptr;
    Item_BalconyView* balconyView = nullptr;
    Item_Trophy* itemSideTrophy = nullptr;
    Item_Living3Speaker* itemSideSpeaker = nullptr;
    Item_SunBeamLiving3_1* sunBeam1 = nullptr;
    MoverLiving3L2* moverLiving2 = nullptr;
    MoverLiving3L4* moverLiving4 = nullptr;
    MoverLiving3Tab* moverTable = nullptr;
    MoverLiving3Balc* moverBalcony = nullptr;

private:
    void onStrapCut();
    void onSpringPictureMoved(unsigned movedCount);
    void onBlindsOpened();
    void onBlindsClosed();
    void onSkullStuck();
    void onStrangeKeyTaken();
    void onBalconyDoorOpened();
};
