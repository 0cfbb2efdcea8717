#pragma once
// The objects of the first kitchen wall ("kitchen_1"): the cabinets, the
// drawers with the spoon and the knife, the sink and its mixture, the blender
// and its plug, the oven, the fridge and the freezer with what they hold, and
// the matchbox in the dark corner that the sunbeam lights.
#include <string>

#include "platform/Signal.h"
#include "view/RoomItemBase.h"
#include "view/items/Kitchen1Replies.h"

// Something a look tells about and nothing more; its use may have a line of its own.
class Kitchen1FixedBase : public RoomItemBase {
public:
    void onItemLooked() override;
    void onItemUsed() override;

protected:
    // use: nullptr keeps the shared refusal.
    Kitchen1FixedBase(platform::Clip* clip, const Reply& look, const Reply* use = nullptr);

private:
    const Reply& _look;
    const Reply* const _use;
};

class Item_Darkness : public Kitchen1FixedBase {
public:
    explicit Item_Darkness(platform::Clip* clip) : Kitchen1FixedBase(clip, Kitchen1Replies::DARKNESS_LOOK) {}
};

class Item_Pipes : public Kitchen1FixedBase {
public:
    explicit Item_Pipes(platform::Clip* clip) : Kitchen1FixedBase(clip, Kitchen1Replies::PIPES_LOOK) {}
};

class Item_Socket : public Kitchen1FixedBase {
public:
    explicit Item_Socket(platform::Clip* clip) : Kitchen1FixedBase(clip, Kitchen1Replies::SOCKET_LOOK) {}
};

class Item_KitchenTaps : public Kitchen1FixedBase {
public:
    explicit Item_KitchenTaps(platform::Clip* clip)
        : Kitchen1FixedBase(clip, Kitchen1Replies::TAPS_LOOK, &Kitchen1Replies::TAPS_USE) {}
};

class Item_Oven : public Kitchen1FixedBase {
public:
    explicit Item_Oven(platform::Clip* clip)
        : Kitchen1FixedBase(clip, Kitchen1Replies::OVEN_LOOK, &Kitchen1Replies::OVEN_USE) {}
};

class Item_Fridge : public Kitchen1FixedBase {
public:
    explicit Item_Fridge(platform::Clip* clip) : Kitchen1FixedBase(clip, Kitchen1Replies::FRIDGE_LOOK) {}
};

class Item_FridgeDrawer : public Kitchen1FixedBase {
public:
    explicit Item_FridgeDrawer(platform::Clip* clip)
        : Kitchen1FixedBase(clip, Kitchen1Replies::FRIDGE_DRAWER_LOOK, &Kitchen1Replies::FRIDGE_DRAWER_USE) {}
};

// The light at the end of the sunbeam's path; the game page shows and hides it.
class Item_Kitchen1Sunbeam : public RoomItemBase {
public:
    explicit Item_Kitchen1Sunbeam(platform::Clip* clip);
};

// A door or drawer that starts "closed" and opens and shuts with each use.
class Kitchen1HingedBase : public RoomItemBase {
public:
    void onItemLooked() override;
    void onItemUsed() override;

protected:
    struct Lines {
        const Reply& look;
        const Reply& open;
        const Reply& close;
    };
    Kitchen1HingedBase(platform::Clip* clip, Lines lines);
    // After the change: whom the door tells, if anyone.
    virtual void moved(bool nowOpen);

private:
    const Lines _lines;
};

// The cabinet doors and the fridge door tell their view with the door signals
// every object has, then ask for one more save.
class Kitchen1DoorBase : public Kitchen1HingedBase {
protected:
    using Kitchen1HingedBase::Kitchen1HingedBase;
    void moved(bool nowOpen) override;
};

class Item_CabinetDoor1 : public Kitchen1DoorBase {
public:
    explicit Item_CabinetDoor1(platform::Clip* clip);
};

class Item_CabinetDoor2 : public Kitchen1DoorBase {
public:
    explicit Item_CabinetDoor2(platform::Clip* clip);
};

class Item_FridgeDoor : public Kitchen1DoorBase {
public:
    explicit Item_FridgeDoor(platform::Clip* clip);
};

// The drawers tell their view with signals of their own, then ask for one more save.
class Kitchen1DrawerBase : public Kitchen1HingedBase {
public:
    platform::Signal<> signalOnOpened;
    platform::Signal<> signalOnClosed;

protected:
    explicit Kitchen1DrawerBase(platform::Clip* clip);
    void moved(bool nowOpen) override;
};

// The spoon's drawer.
class Item_KitchenDrawer1 : public Kitchen1DrawerBase {
public:
    explicit Item_KitchenDrawer1(platform::Clip* clip) : Kitchen1DrawerBase(clip) {}
};

// The knife's drawer.
class Item_KitchenDrawer2 : public Kitchen1DrawerBase {
public:
    explicit Item_KitchenDrawer2(platform::Clip* clip) : Kitchen1DrawerBase(clip) {}
};

// An empty drawer.
class Item_KitchenDrawer3 : public Kitchen1DrawerBase {
public:
    explicit Item_KitchenDrawer3(platform::Clip* clip) : Kitchen1DrawerBase(clip) {}
};

// The oven's door tells no one.
class Item_OvenDoor : public Kitchen1HingedBase {
public:
    explicit Item_OvenDoor(platform::Clip* clip);
};

// The freezer's door speaks from the catalogue and tells no one.
class Item_FreezerDoor : public RoomItemBase {
public:
    explicit Item_FreezerDoor(platform::Clip* clip);
    void onItemLooked() override;
    void onItemUsed() override;
};

// Swung "up", it leaves room in the sink for the trophy's plate.
class Item_KitchenFaucet : public RoomItemBase {
public:
    explicit Item_KitchenFaucet(platform::Clip* clip);
    void onItemLooked() override;
    void onItemUsed() override;
};

// Something taken once: it leaves the view for the bag.
class Kitchen1TakenOnceBase : public RoomItemBase {
public:
    void onItemLooked() override;
    void onItemTaken() override;
    void onItemTalkedTo() override;

protected:
    // talk: nullptr keeps the shared refusal.
    Kitchen1TakenOnceBase(platform::Clip* clip, const std::string& itemId, const Reply& look, const Reply& take,
                          const Reply* talk = nullptr);

private:
    const std::string _itemId;
    const Reply& _look;
    const Reply& _take;
    const Reply* const _talk;
};

// In drawer 1, seen while it is open.
class Item_Spoon : public Kitchen1TakenOnceBase {
public:
    explicit Item_Spoon(platform::Clip* clip);
};

// In drawer 2, seen while it is open.
class Item_Knife : public Kitchen1TakenOnceBase {
public:
    explicit Item_Knife(platform::Clip* clip);
};

class Item_Bread : public Kitchen1TakenOnceBase {
public:
    explicit Item_Bread(platform::Clip* clip);
};

class Item_Coke : public Kitchen1TakenOnceBase {
public:
    explicit Item_Coke(platform::Clip* clip);
};

// Never runs out: every take gives a chunk again.
class Item_Cheese : public RoomItemBase {
public:
    explicit Item_Cheese(platform::Clip* clip);
    void onItemLooked() override;
    void onItemTaken() override;
    void onItemTalkedTo() override;
};

// The knife cuts one off, once a game: "taken".
class Item_Icicles : public RoomItemBase {
public:
    explicit Item_Icicles(platform::Clip* clip);
    void onItemLooked() override;
    void onItemTaken() override;
    void onItemTalkedTo() override;
    void onItemUsedOnItem(const std::string& itemUsedId) override;
};

// The blender's plug: "unplugged" (three pins), "adaptor" (fitted with it) and
// "plugged" (in the socket through the adaptor).
class Item_Plug : public RoomItemBase {
public:
    explicit Item_Plug(platform::Clip* clip);
    void onItemLooked() override;
    void onItemTaken() override;
    void onItemUsed() override;
    void onItemUsedOnItem(const std::string& itemUsedId) override;

    platform::Signal<> signalOnPlugged;
    platform::Signal<> signalOnUnplugged;
};

// Follows its plug: "unplugged" or "plugged"; plugged, it makes crumbs of thawed bread.
class Item_Blender : public RoomItemBase {
public:
    explicit Item_Blender(platform::Clip* clip);
    void onItemLooked() override;
    void onItemUsed() override;
    void onItemTalkedTo() override;
    void onItemUsedOnItem(const std::string& itemUsedId) override;
};

// The sink: "normal" (the vomit), then "coke", then "soda", the mixture that
// polishes the trophy's plate. Licked while "normal", it counts among the
// disgusting things.
class Item_KitchenSink : public RoomItemBase {
public:
    explicit Item_KitchenSink(platform::Clip* clip);
    void onItemLooked() override;
    void onItemTalkedTo() override;
    void onItemUsedOnItem(const std::string& itemUsedId) override;

    Saved<bool> wasLicked{savedFields(), "wasLicked", false};

    platform::Signal<> signalOnTrophyUsedWithMixture;
    platform::Signal<> signalOnCokeUsedWithVomit;
    platform::Signal<> signalOnSodaUsedWithMixture;
    platform::Signal<> signalOnLicked;
};

// Out of sight in the dark ("dark") until the sunbeam lights it ("pickable").
class Item_Matchbox : public RoomItemBase {
public:
    explicit Item_Matchbox(platform::Clip* clip);
    void onItemLooked() override;
    void onItemTaken() override;
};
