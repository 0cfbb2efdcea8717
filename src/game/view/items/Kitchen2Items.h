#pragma once
// The objects of the laundry corner ("kitchen_2"): the washing machine with
// its door, dial, drum, instructions and side cover, the dirty laundry with
// the mallet in it, the clothes line and its peg, the copy of kitchen_3's
// tall cabinet and the two sunbeam segments.
#include <string>

#include "platform/Signal.h"
#include "view/RoomItemBase.h"

class Item_Washer : public RoomItemBase {
public:
    explicit Item_Washer(platform::Clip* clip);
    void onItemLooked() override;
};

// Read once, they teach the controls. The view's reset unreads them.
class Item_WasherInstructions : public RoomItemBase {
public:
    explicit Item_WasherInstructions(platform::Clip* clip);
    void onItemLooked() override;

    Saved<bool> alreadyRead{savedFields(), "alreadyRead", false};
    platform::Signal<> signalOnRead;
};

// "normal" until the instructions are read, then "off"; "fixed" once the
// panel is repaired, "on", "ready" with the champagne in, "started" while a
// cycle runs and "stopped" after it.
class Item_WasherDial : public RoomItemBase {
public:
    explicit Item_WasherDial(platform::Clip* clip);
    void onItemLooked() override;
    void onItemUsed() override;

    platform::Signal<> signalOnTurnedOn;
    platform::Signal<> signalOnCycleStarted;
};

// Locked until the machine is switched on; the view sets it "washing" for a
// cycle. Its closed pictures lie over the drum: only an open door lets a tap
// reach what is inside.
class Item_WasherDoor : public RoomItemBase {
public:
    explicit Item_WasherDoor(platform::Clip* clip);
    void onItemLooked() override;
    void onItemUsed() override;
};

// The drum. Its clip holds on "empty", "champagne" and "champagneshook";
// "washingcycle" plays on to the clip's last frame, where the cycle ends.
class Item_WasherContainer : public RoomItemBase {
public:
    explicit Item_WasherContainer(platform::Clip* clip);
    ~Item_WasherContainer() override;
    void onItemLooked() override;
    void onItemTaken() override;
    void onItemUsedOnItem(const std::string& itemUsedId) override;
    void startWashingCycle();

    platform::Signal<> signalOnChampagnePlaced;
    platform::Signal<> signalOnChampagneTaken;
    platform::Signal<> signalOnCycleFinished;

private:
    void onFrame();
};

// Leads to the panel behind it once the instructions are read, and until the
// machine is fixed.
class Item_WasherSideCover : public RoomItemBase {
public:
    explicit Item_WasherSideCover(platform::Clip* clip);
    void onItemLooked() override;
    void onItemUsed() override;

    // The view to go to and the way it slides.
    platform::Signal<const std::string&, unsigned> signalOnShouldSwapRoom;

private:
    void lookCloser();
};

// Stinks until the deodorant; then the mallet can be found in it.
class Item_DirtyLaundry : public RoomItemBase {
public:
    explicit Item_DirtyLaundry(platform::Clip* clip);
    void onItemLooked() override;
    void onItemTaken() override;
    void onItemUsed() override;
    void onItemUsedOnItem(const std::string& itemUsedId) override;
};

class Item_LaundryBasket : public RoomItemBase {
public:
    explicit Item_LaundryBasket(platform::Clip* clip);
    void onItemLooked() override;
};

// Takes the peg back, whatever the peg on it shows; the view hangs it.
class Item_ClothesLine : public RoomItemBase {
public:
    explicit Item_ClothesLine(platform::Clip* clip);
    void onItemLooked() override;
    void onItemTaken() override;
    void onItemUsedOnItem(const std::string& itemUsedId) override;

    platform::Signal<> signalOnPegHang;
};

// The clothes peg on the line, with or without the mirror piece "mirror2",
// which steers the sunbeam on to kitchen_1. Kitchen_3 shows a copy of it.
class Item_Peg : public RoomItemBase {
public:
    explicit Item_Peg(platform::Clip* clip);
    void onItemLooked() override;
    void onItemTaken() override;
    void onItemUsedOnItem(const std::string& itemUsedId) override;

    platform::Signal<> signalOnMirrorHanged;
    platform::Signal<> signalOnMirrorUnhanged;
    platform::Signal<> signalOnPegUnhanged;
};

// Kitchen_3's tall cabinet seen from here; the game page keeps it in step.
class Item_SideCabinet : public RoomItemBase {
public:
    explicit Item_SideCabinet(platform::Clip* clip);
};

// The beam from kitchen_3: "long" across the room, "short" onto the peg's mirror.
class Item_Kitchen2Sunbeam1 : public RoomItemBase {
public:
    explicit Item_Kitchen2Sunbeam1(platform::Clip* clip);
};

// Off the peg's mirror, back towards kitchen_1.
class Item_Kitchen2Sunbeam2 : public RoomItemBase {
public:
    explicit Item_Kitchen2Sunbeam2(platform::Clip* clip);
};
