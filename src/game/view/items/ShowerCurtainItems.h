#pragma once
// The objects of the shower curtain seen from above ("toilet_up"): the brass
// rings, free to take once the curtain has burnt, and the curtain itself.
#include "platform/Signal.h"
#include "view/RoomItemBase.h"

// Held by the curtain until it burns out ("pickable").
class Item_ShowerRings : public RoomItemBase {
public:
    explicit Item_ShowerRings(platform::Clip* clip);
    void onItemLooked() override;
    void onItemTaken() override;

    platform::Signal<> signalOnPickedUp;
};

// Scenery that follows the curtain of toilet_1: "gone" once burnt out, and
// gone from view with the rings.
class Item_ShowerCurtainCloseup : public RoomItemBase {
public:
    explicit Item_ShowerCurtainCloseup(platform::Clip* clip);
    void onRingsTaken();
};
