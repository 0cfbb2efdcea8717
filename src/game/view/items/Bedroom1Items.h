#pragma once
// The objects of the bedroom wall with the closet and the fishbowl ("room_1"):
// the closet with its doors, the robe and the extinguisher behind it, the
// piranha in its bowl, the air-pump tube and the closet key in the bowl, and
// the copies of room_2's trunk and padlock.
#include <string>

#include "platform/Signal.h"
#include "view/RoomItemBase.h"
#include "view/RoomItemKit.h"
#include "view/items/Bedroom2Items.h"

// Locked until the closet key; then opens and closes with each use.
class Item_ClosetDoors : public RoomItemBase {
public:
    explicit Item_ClosetDoors(platform::Clip* clip);
    void onItemLooked() override;
    void onItemUsed() override;
    void onItemUsedOnItem(const std::string& itemUsedId) override;
};

// Moved aside once, uncovering the extinguisher.
class Item_Robe : public RoomItemBase {
public:
    explicit Item_Robe(platform::Clip* clip);
    void onItemLooked() override;
    void onItemTaken() override;
    void onItemUsed() override;

    platform::Signal<> signalOnRobeMoved;
};

// The piranha swims its loop ("alive") until the tube is pegged. Its death and
// its revival wait for the end of the stretch it is playing: the watch of its
// frames plays the next stretch at frame 83 (end of the swim) and at frame 111
// (end of the dead float), from the status it finds then.
class Item_Piranha : public RoomItemBase {
public:
    static constexpr int FRAME_END_OF_SWIM = 83;
    static constexpr int FRAME_END_OF_FLOAT = 111;
    inline static const std::string LABEL_DIE = "die";
    inline static const std::string LABEL_RESURRECT = "resurrect";

    explicit Item_Piranha(platform::Clip* clip);
    ~Item_Piranha() override;
    void onItemLooked() override;
    void onItemTaken() override;
    void onItemUsed() override;
    void onItemTalkedTo() override;
    void onItemUsedOnItem(const std::string& itemUsedId) override;

    // Record "deadpiranha" / "alive" and ask for a save; the picture follows at the next turn.
    void kill();
    void awake();

    Saved<bool> talkedTo{savedFields(), "talkedTo", false};
    platform::Signal<> signalOnShouldCheckAnimalsTalkedTo;

private:
    void onFrame();
};

// The air-pump tube of the bowl: bubbling ("animationLoop") or "pegged".
class Item_Respirator : public RoomItemBase {
public:
    // The bubbles loop back here; the clip stops at the other frame.
    static constexpr int FRAME_LOOP_BACK = 61;
    static constexpr int FRAME_STOP = 63;

    explicit Item_Respirator(platform::Clip* clip);
    ~Item_Respirator() override;
    void onItemLooked() override;
    void onItemTaken() override;
    void onItemUsedOnItem(const std::string& itemUsedId) override;

    platform::Signal<> signalOnBlocked;
    platform::Signal<> signalOnUnblocked;

private:
    void onFrame();
};

// At the bottom of the bowl; "pickable" while the piranha is knocked out.
class Item_ClosetKey : public TakenOnceItem {
public:
    explicit Item_ClosetKey(platform::Clip* clip);
    void onItemTaken() override;
};

// Behind the robe; "pickable" once the robe is moved.
class Item_Extinguisher : public TakenOnceItem {
public:
    explicit Item_Extinguisher(platform::Clip* clip);
    void onItemLooked() override;
    void onItemTaken() override;
};

class Item_Closet : public RoomItemBase {
public:
    explicit Item_Closet(platform::Clip* clip);
    void onItemLooked() override;
};

class Item_Fishbowl : public RoomItemBase {
public:
    explicit Item_Fishbowl(platform::Clip* clip);
    void onItemLooked() override;
    void onItemUsedOnItem(const std::string& itemUsedId) override;
};

// The copy of room_2's padlock: the shared answers only.
class Item_PadlockSide : public RoomItemBase {
public:
    explicit Item_PadlockSide(platform::Clip* clip);
};

// The copy of room_2's trunk: "normal" when built, "closed" after a new game.
class Item_SideChest : public RoomItemBase {
public:
    explicit Item_SideChest(platform::Clip* clip);
};
