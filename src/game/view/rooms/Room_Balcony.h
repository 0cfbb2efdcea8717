#pragma once
// The balcony ("balcony"): the birds, the pot holder, the violet, the plant and its pot,
// the satellite dish, the sun and the clouds.
#include <string>

#include "platform/Signal.h"
#include "view/BaseRoom.h"
#include "view/items/BalconyItems.h"
#include "view/rooms/movers/LivingRoomMovers.h"

class Room_Balcony : public BaseRoom {
public:
    inline static const std::string SYMBOL = "Room_Balcony";

    // clip: the view's clip, whose children are its objects and arrows.
    explicit Room_Balcony(platform::Clip* clip);

    // TODO(living room wing): the birds take their roles again.
    void reset() override;
    // The winter key has been dug out of the plant pot.
    bool checkStrangeKeysTaken() const;

    // TODO(living room wing): the dish, the birds, the pot holder, the violet and the plant pot send these.
    platform::Signal<> signalOnSatelliteDishMoved;
    platform::Signal<> signalOnSatelliteDishPainted;
    platform::Signal<> signalOnBirdPerched;
    platform::Signal<const std::string&> signalOnPlantPotHolderStatusChanged;
    platform::Signal<> signalOnVioletTaken;
    platform::Signal<> signalOnStrangeKeyPickedUp;
    platform::Signal<> signalOnShouldCheckAnimalsTalkedTo;

    // Objects and arrows in the order of the saved game.
    PlainBird* itemBird = nullptr;
    PlainBird* itemBirdPerch = nullptr;
    RoomItemBase* itemPotHolder = nullptr;
    RoomItemBase* itemViolet = nullptr;
    RoomItemBase* itemPlant = nullptr;
    RoomItemBase* itemPlantPot = nullptr;
    Item_SatelliteDish* itemSatelliteDish = nullptr;
    RoomItemBase* itemCloud1 = nullptr;
    RoomItemBase* itemCloud2 = nullptr;
    RoomItemBase* itemSun = nullptr;
    RoomItemBase* itemSunbeam = nullptr;
    MoverBalconyL1* moverLiving1 = nullptr;
};
