#pragma once
// The objects of the safe wall ("living_2") that the rest of the flat relies
// on: the painting over the wall safe, which moves aside and holds the
// mirror piece, and the mirror corner in its frame.
#include <string>

#include "platform/Signal.h"
#include "view/RoomItemBase.h"

// "normal" hangs on the wall over the safe; "moved" lies on the floor.
class Item_Living2Painting : public RoomItemBase {
public:
    explicit Item_Living2Painting(platform::Clip* clip);
    void onItemLooked() override;
    void onItemUsed() override;
    void onItemUsedOnItem(const std::string& itemUsedId) override;

    platform::Signal<> signalOnHang;
    platform::Signal<> signalOnMovedAway;
    platform::Signal<> signalOnMirrorPlaced;
};

// Only the view changes it: "placed" once the mirror piece is in the frame.
class Item_Living2Mirror : public RoomItemBase {
public:
    explicit Item_Living2Mirror(platform::Clip* clip);
    void onItemLooked() override;
    void onItemTaken() override;
};
