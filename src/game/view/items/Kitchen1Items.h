#pragma once
// The objects of the first kitchen wall ("kitchen_1"): the cabinets, the
// drawers with the spoon and the knife, the sink and its mixture, the blender
// and its plug, the oven, the fridge and the freezer with what they hold, and
// the matchbox in the dark corner that the sunbeam lights.
#include <string>

#include "platform/Signal.h"
#include "view/RoomItemBase.h"
#include "view/RoomItemKit.h"
#include "view/items/Kitchen1Replies.h"

class Item_Darkness : public FixedItem {
public:
    explicit Item_Darkness(platform::Clip* clip) : FixedItem(clip, Kitchen1Replies::DARKNESS_LOOK) {}
};

class Item_Pipes : public FixedItem {
public:
    explicit Item_Pipes(platform::Clip* clip) : FixedItem(clip, Kitchen1Replies::PIPES_LOOK) {}
};

class Item_Socket : public FixedItem {
public:
    explicit Item_Socket(platform::Clip* clip) : FixedItem(clip, Kitchen1Replies::SOCKET_LOOK) {}
};

class Item_KitchenTaps : public FixedItem {
public:
    explicit Item_KitchenTaps(platform::Clip* clip)
        : FixedItem(clip, Kitchen1Replies::TAPS_LOOK, &Kitchen1Replies::TAPS_USE) {}
};

class Item_Oven : public FixedItem {
public:
    explicit Item_Oven(platform::Clip* clip)
        : FixedItem(clip, Kitchen1Replies::OVEN_LOOK, &Kitchen1Replies::OVEN_USE) {}
};

class Item_Fridge : public FixedItem {
public:
    explicit Item_Fridge(platform::Clip* clip) : FixedItem(clip, Kitchen1Replies::FRIDGE_LOOK) {}
};

class Item_FridgeDrawer : public FixedItem {
public:
    explicit Item_FridgeDrawer(platform::Clip* clip)
        : FixedItem(clip, Kitchen1Replies::FRIDGE_DRAWER_LOOK, &Kitchen1Replies::FRIDGE_DRAWER_USE) {}
};

// The light at the end of the sunbeam's path; the game page shows and hides it.
class Item_Kitchen1Sunbeam : public RoomItemBase {
public:
    explicit Item_Kitchen1Sunbeam(platform::Clip* clip);
};

class Item_CabinetDoor1 : public HingedDoorItem {
public:
    explicit Item_CabinetDoor1(platform::Clip* clip);
};

class Item_CabinetDoor2 : public HingedDoorItem {
public:
    explicit Item_CabinetDoor2(platform::Clip* clip);
};

class Item_FridgeDoor : public HingedDoorItem {
public:
    explicit Item_FridgeDoor(platform::Clip* clip);
};

// The spoon's drawer.
class Item_KitchenDrawer1 : public HingedDrawerItem {
public:
    explicit Item_KitchenDrawer1(platform::Clip* clip);
};

// The knife's drawer.
class Item_KitchenDrawer2 : public HingedDrawerItem {
public:
    explicit Item_KitchenDrawer2(platform::Clip* clip);
};

// An empty drawer.
class Item_KitchenDrawer3 : public HingedDrawerItem {
public:
    explicit Item_KitchenDrawer3(platform::Clip* clip);
};

// The oven's door tells no one.
class Item_OvenDoor : public HingedItem {
public:
    explicit Item_OvenDoor(platform::Clip* clip);
};

// The freezer's door speaks from the catalogue and tells no one.
class Item_FreezerDoor : public HingedItem {
public:
    explicit Item_FreezerDoor(platform::Clip* clip);
};

// Swung "up", it leaves room in the sink for the trophy's plate.
class Item_KitchenFaucet : public RoomItemBase {
public:
    explicit Item_KitchenFaucet(platform::Clip* clip);
    void onItemLooked() override;
    void onItemUsed() override;
};

// In drawer 1, seen while it is open.
class Item_Spoon : public TakenOnceItem {
public:
    explicit Item_Spoon(platform::Clip* clip);
};

// In drawer 2, seen while it is open.
class Item_Knife : public TakenOnceItem {
public:
    explicit Item_Knife(platform::Clip* clip);
};

class Item_Bread : public TakenOnceItem {
public:
    explicit Item_Bread(platform::Clip* clip);
};

class Item_Coke : public TakenOnceItem {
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
