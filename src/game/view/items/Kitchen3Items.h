#pragma once
// The objects of the third kitchen wall ("kitchen_3"): the light switch, the
// tall cabinet and its door on the sunbeam's way, the silver paint and the
// duct tape, the copies of other views' objects and two sunbeam segments.
// The copy of kitchen_2's peg is an Item_Peg (Kitchen2Items.h).
#include "platform/Signal.h"
#include "view/RoomItemBase.h"
#include "view/RoomItemKit.h"

class Item_Kitchen3LigthSwitch : public RoomItemBase {
public:
    explicit Item_Kitchen3LigthSwitch(platform::Clip* clip);
    void onItemLooked() override;
    void onItemUsed() override;
};

// Open, it stops the sunbeam short of kitchen_2.
class Item_Kitchen3CabinetDoor : public HingedItem {
public:
    explicit Item_Kitchen3CabinetDoor(platform::Clip* clip);

    platform::Signal<> signalOnCabinetOpened;
    platform::Signal<> signalOnCabinetClosed;

protected:
    void moved(bool nowOpen) override;
};

class Item_Kitchen3Cabinet : public RoomItemBase {
public:
    explicit Item_Kitchen3Cabinet(platform::Clip* clip);
    void onItemLooked() override;
};

class Item_SilverPaint : public RoomItemBase {
public:
    explicit Item_SilverPaint(platform::Clip* clip);
    void onItemLooked() override;
    void onItemTaken() override;
};

class Item_DuctTape : public RoomItemBase {
public:
    explicit Item_DuctTape(platform::Clip* clip);
    void onItemLooked() override;
    void onItemTaken() override;
};

// The living room's door to the bedroom, through the doorway.
class Item_Kitchen3DoorBackground : public RoomItemBase {
public:
    explicit Item_Kitchen3DoorBackground(platform::Clip* clip);
};

// Copies of kitchen_1's sink and cabinet doors, kept in step by the game page.
class Item_SideSink : public RoomItemBase {
public:
    explicit Item_SideSink(platform::Clip* clip);
};

class Item_SideKitchenCabinetDoor1 : public RoomItemBase {
public:
    explicit Item_SideKitchenCabinetDoor1(platform::Clip* clip);
};

class Item_SideKitchenCabinetDoor2 : public RoomItemBase {
public:
    explicit Item_SideKitchenCabinetDoor2(platform::Clip* clip);
};

// From the living room's door: "short" against the open cabinet, "longer"
// on to kitchen_2, "long" to the mirror's beam coming back.
class Item_Kitchen3Sunbeam1 : public RoomItemBase {
public:
    explicit Item_Kitchen3Sunbeam1(platform::Clip* clip);
};

// Back from kitchen_2's mirror into kitchen_1: "short" when its cabinet door 1 is open.
class Item_Kitchen3Sunbeam2 : public RoomItemBase {
public:
    explicit Item_Kitchen3Sunbeam2(platform::Clip* clip);
};
