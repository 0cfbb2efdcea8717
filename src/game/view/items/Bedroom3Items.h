#pragma once
// The objects of the bedroom wall with the bed ("room_3"): the door to the
// living room, the bed with its pillow, sheet and two corners that lift (the
// doll lies under the second), the light switch, the poster and the copy of
// room_4's bathroom door.
#include <string>

#include "platform/Signal.h"
#include "view/RoomItemBase.h"
#include "view/RoomItemKit.h"

// Starts open; the shared door answers open and shut it, and nobody listens.
class Item_Bedroom3DoorToLiving : public RoomItemBase {
public:
    explicit Item_Bedroom3DoorToLiving(platform::Clip* clip);
};

class Item_Pillow : public RoomItemBase {
public:
    explicit Item_Pillow(platform::Clip* clip);
    void onItemLooked() override;
    void onItemUsed() override;
};

class Item_Bedsheet : public RoomItemBase {
public:
    explicit Item_Bedsheet(platform::Clip* clip);
    void onItemLooked() override;
};

// Lifted and lowered without a word; room_2's side view of the bed follows it.
class Item_BedsheetCorner1 : public RoomItemBase {
public:
    explicit Item_BedsheetCorner1(platform::Clip* clip);
    void onItemLooked() override;
    void onItemUsed() override;

    // The corner's new status, "up" or "normal".
    platform::Signal<const std::string&> signalOnStatusChange;
};

// Lifted, it uncovers the doll; lowered, it covers it again.
class Item_BedsheetCorner2 : public RoomItemBase {
public:
    explicit Item_BedsheetCorner2(platform::Clip* clip);
    void onItemLooked() override;
    void onItemUsed() override;

    platform::Signal<> signalOnUp;
    platform::Signal<> signalOnDown;
};

// Hidden under the second corner until it is lifted.
class Item_Doll : public TakenOnceItem {
public:
    explicit Item_Doll(platform::Clip* clip);
};

class Item_Bedroom3Switch : public RoomItemBase {
public:
    explicit Item_Bedroom3Switch(platform::Clip* clip);
    void onItemLooked() override;
    void onItemUsed() override;
};

// room_4's bathroom door seen from here; the game page opens it.
class Item_Bedroom3SideDoor : public RoomItemBase {
public:
    explicit Item_Bedroom3SideDoor(platform::Clip* clip);
};

// Another game's poster: every verb but look advertises it.
class Item_Poster : public RoomItemBase {
public:
    explicit Item_Poster(platform::Clip* clip);
    void onItemLooked() override;
    void onItemTaken() override;
    void onItemUsed() override;
    void onItemTalkedTo() override;
    void onItemUsedOnItem(const std::string& itemUsedId) override;
};
