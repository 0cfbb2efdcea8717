#pragma once
// The objects of the bedroom wall with the trunk ("room_2"): the padlocked
// trunk, the bedside table with its drawer and lamp, the lamp's cable and
// plug adaptor, and the copy of the bed of room_3. The padlock's debris also
// lies, as a copy, on the closet wall.
#include <string>

#include "platform/Signal.h"
#include "view/RoomItemBase.h"
#include "view/RoomItemKit.h"

// Frozen by the extinguisher, then shattered by the mallet.
class Item_Padlock : public RoomItemBase {
public:
    explicit Item_Padlock(platform::Clip* clip);
    void onItemLooked() override;
    void onItemUsed() override;
    void onItemTalkedTo() override;
    void onItemUsedOnItem(const std::string& itemUsedId) override;

    platform::Signal<> signalOnPadlockShattered;
    platform::Signal<> signalOnPadlockFrozen;
};

// What is left of the padlock: hidden until it shatters.
class Item_PadlockDebris : public RoomItemBase {
public:
    explicit Item_PadlockDebris(platform::Clip* clip);
};

// Locked by the padlock, closed once it shatters, opened by hand; looking
// into the open trunk leads to the final safe.
class Item_Chest : public RoomItemBase {
public:
    explicit Item_Chest(platform::Clip* clip);
    void onItemLooked() override;
    void onItemUsed() override;

    platform::Signal<> signalOnShouldGoToSafe2;
};

class Item_BedsideLamp : public RoomItemBase {
public:
    explicit Item_BedsideLamp(platform::Clip* clip);
    void onItemLooked() override;
};

// "hidden" while plugged in, "shown" unplugged, "noadaptor" once its adaptor is taken.
class Item_BedsideLampCable : public RoomItemBase {
public:
    explicit Item_BedsideLampCable(platform::Clip* clip);
    void onItemLooked() override;
    void onItemUsed() override;
    void onItemUsedOnItem(const std::string& itemUsedId) override;

    platform::Signal<> signalOnPlugged;
    platform::Signal<> signalOnUnplugged;
};

// The plug adaptor: out of sight while the lamp is plugged in.
class Item_LampAdaptor : public TakenOnceItem {
public:
    explicit Item_LampAdaptor(platform::Clip* clip);
    void onItemTaken() override;

    platform::Signal<> signalOnAdaptorTaken;
};

// Opens and closes; it holds nothing.
class Item_BedsideTableDrawer : public HingedDrawerItem {
public:
    explicit Item_BedsideTableDrawer(platform::Clip* clip);
};

class Item_BedsideTable : public RoomItemBase {
public:
    explicit Item_BedsideTable(platform::Clip* clip);
    void onItemLooked() override;
};

// The corner of room_3's bed, as that wall's bedsheet leaves it.
class Item_SideBed : public RoomItemBase {
public:
    explicit Item_SideBed(platform::Clip* clip);
};
