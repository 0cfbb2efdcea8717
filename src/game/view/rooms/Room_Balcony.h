#pragma once
// The balcony ("balcony"): the birds, the pot holder, the violet, the plant and its pot,
// the satellite dish, the sun and the clouds.
#include <string>

#include <nlohmann/json.hpp>

#include "platform/Signal.h"
#include "view/BaseRoom.h"
#include "view/items/BalconyItems.h"
#include "view/rooms/movers/LivingRoomMovers.h"

class Room_Balcony : public BaseRoom {
public:
    inline static const std::string SYMBOL = "Room_Balcony";

    // clip: the view's clip, whose children are its objects and arrows.
    explicit Room_Balcony(platform::Clip* clip);

    // The birds take their roles again, then every object and the arrow reset.
    void reset() override;
    // A bird that has perched has eaten the crumbs, in a saved game too.
    void restoreSavedData(const nlohmann::json& newSavedData) override;
    // The winter key has been dug out of the plant pot.
    bool checkStrangeKeysTaken() const;

    platform::Signal<> signalOnSatelliteDishMoved;
    platform::Signal<> signalOnSatelliteDishPainted;
    platform::Signal<> signalOnBirdPerched;
    // The argument: what the pot holder holds now.
    platform::Signal<const std::string&> signalOnPlantPotHolderStatusChanged;
    platform::Signal<> signalOnVioletTaken;
    platform::Signal<> signalOnStrangeKeyPickedUp;
    platform::Signal<> signalOnShouldCheckAnimalsTalkedTo;

    // Objects and arrows in the order of the saved game.
    Item_Bird* itemBird = nullptr;
    Item_Bird* itemBirdPerch = nullptr;
    Item_PotHolder* itemPotHolder = nullptr;
    Item_Violet* itemViolet = nullptr;
    Item_BalconyPlant* itemPlant = nullptr;
    Item_BalconyPlantPot* itemPlantPot = nullptr;
    Item_SatelliteDish* itemSatelliteDish = nullptr;
    Item_Cloud1* itemCloud1 = nullptr;
    Item_Cloud2* itemCloud2 = nullptr;
    Item_Sun* itemSun = nullptr;
    Item_BalconySunbeam* itemSunbeam = nullptr;
    MoverBalconyL1* moverLiving1 = nullptr;

private:
    void giveBirdsTheirRoles();
    void onBreadcrumbsPlacedOnChina();
    void onSatelliteDishPainted();
    void onSatelliteDishMoved();
    void onShouldPerchBird();
    void onBirdLanded();
    void onPlantPotHolderStatusChanged();
    void onVioletTaken();
    void onStrangeKeyTaken();
    void onCheckAnimalsTalkedTo();
};
