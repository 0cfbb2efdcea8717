#pragma once
// The objects of the bedroom wall with the closet and the fishbowl
// ("room_1"): so far those the game's end reads and the outro shows.
#include "view/RoomItemBase.h"

// The piranha: alive (a loop) until the air pump is blocked, then knocked out
// (another loop). Each loop runs from its label to the frame before the next.
class Item_Piranha : public RoomItemBase {
public:
    explicit Item_Piranha(platform::Clip* clip);
    ~Item_Piranha() override;
    void reset() override;
    void getItemSaveData() override;
    void restorItemSavedData(const nlohmann::json& newSavedData) override;

    bool talkedTo = false;

private:
    void onFrame();
};

// The air pump of the fishbowl: running (a loop), or pegged.
class Item_Respirator : public RoomItemBase {
public:
    explicit Item_Respirator(platform::Clip* clip);
    ~Item_Respirator() override;
    void reset() override;

private:
    void onFrame();
};

// The copy of room_2's padlock, stopped on its first frame.
class Item_PadlockSide : public RoomItemBase {
public:
    explicit Item_PadlockSide(platform::Clip* clip);
};

// The copy of the padlock's debris: hidden until the padlock shatters.
class Item_PadlockDebris : public RoomItemBase {
public:
    explicit Item_PadlockDebris(platform::Clip* clip);
    void reset() override;
};

// The copy of room_2's trunk, stopped on its first frame.
class Item_SideChest : public RoomItemBase {
public:
    explicit Item_SideChest(platform::Clip* clip);
    void reset() override;
};

class Item_ClosetKey : public RoomItemBase {
public:
    explicit Item_ClosetKey(platform::Clip* clip);
};
