#pragma once
// The objects of the entrance wall ("living_1"): the balloons of the blowpipe
// puzzle, the cactus, the longcase clock with its door and lens, the light
// switch, the main door with its parts and the locksmith behind it.
#include <string>

#include "platform/Signal.h"
#include "platform/Timer.h"
#include "view/RoomItemBase.h"
#include "view/RoomItemKit.h"

// Popped by the loaded straw; gives the spine back.
class Item_BalloonBlue : public RoomItemBase {
public:
    explicit Item_BalloonBlue(platform::Clip* clip);
    void onItemLooked() override;
    void onItemTaken() override;
    void onItemUsed() override;
    void onItemUsedOnItem(const std::string& itemUsedId) override;
};

class Item_BalloonRed : public RoomItemBase {
public:
    explicit Item_BalloonRed(platform::Clip* clip);
    void onItemLooked() override;
    void onItemTaken() override;
    void onItemUsed() override;
    void onItemUsedOnItem(const std::string& itemUsedId) override;
};

// Keeps the spine and lets the hairpin fall.
class Item_BalloonYellow : public RoomItemBase {
public:
    explicit Item_BalloonYellow(platform::Clip* clip);
    void onItemLooked() override;
    void onItemTaken() override;
    void onItemUsed() override;
    void onItemUsedOnItem(const std::string& itemUsedId) override;

    platform::Signal<> signalOnPopped;
};

class Item_Cactus : public RoomItemBase {
public:
    explicit Item_Cactus(platform::Clip* clip);
    void onItemLooked() override;
    void onItemTalkedTo() override;
};

// The cactus's other spines: the view holds them outside its list, so they
// are never saved, reset or relayed but by the view itself.
class Item_Spines : public RoomItemBase {
public:
    explicit Item_Spines(platform::Clip* clip);
    void onItemLooked() override;
    void onItemTaken() override;
    void onItemUsed() override;
};

class Item_CactusPot : public RoomItemBase {
public:
    explicit Item_CactusPot(platform::Clip* clip);
    void onItemLooked() override;
};

// The small clock face inside the longcase.
class Item_Clock : public RoomItemBase {
public:
    explicit Item_Clock(platform::Clip* clip);
    void onItemLooked() override;
};

// Locked until the clock key; then opens and closes with each use.
class Item_ClockDoor : public RoomItemBase {
public:
    explicit Item_ClockDoor(platform::Clip* clip);
    void onItemLooked() override;
    void onItemUsed() override;
    void onItemUsedOnItem(const std::string& itemUsedId) override;

    platform::Signal<> signalOnOpened;
    platform::Signal<> signalOnClosed;
};

// The longcase itself.
class Item_ClockFront : public RoomItemBase {
public:
    explicit Item_ClockFront(platform::Clip* clip);
    void onItemLooked() override;
};

// Falls from the yellow balloon into the cactus pot; its first frame draws
// nothing, so only the fallen pin can be reached.
class Item_Hairpin : public TakenOnceItem {
public:
    explicit Item_Hairpin(platform::Clip* clip);
};

// The glass of the clock face: pushed, it falls inside the case, where it
// can be taken while the clock door is open.
class Item_Lens : public RoomItemBase {
public:
    explicit Item_Lens(platform::Clip* clip);
    void onItemLooked() override;
    void onItemUsed() override;
    void onItemTaken() override;
    void onClockDoorOpened();
    void onClockDoorClosed();

    platform::Signal<> signalOnPushed;
    platform::Signal<> signalOnTaken;
};

class Item_LightSwitchLiving1 : public RoomItemBase {
public:
    explicit Item_LightSwitchLiving1(platform::Clip* clip);
    void onItemLooked() override;
    void onItemUsed() override;
};

// The way out, which never opens.
class Item_MainDoor : public RoomItemBase {
public:
    explicit Item_MainDoor(platform::Clip* clip);
    void onItemLooked() override;
    void onItemUsed() override;
    void onItemUsedOnItem(const std::string& itemUsedId) override;
};

class Item_MainDoorHandle : public RoomItemBase {
public:
    explicit Item_MainDoorHandle(platform::Clip* clip);
    void onItemLooked() override;
};

class Item_MainDoorKeyhole : public RoomItemBase {
public:
    explicit Item_MainDoorKeyhole(platform::Clip* clip);
    void onItemLooked() override;
    void onItemUsedOnItem(const std::string& itemUsedId) override;
};

// The pet door: opened, it swings shut by itself after CLOSE_DELAY_MS.
class Item_MainDoorLatch : public RoomItemBase {
public:
    static constexpr double CLOSE_DELAY_MS = 5000;

    explicit Item_MainDoorLatch(platform::Clip* clip);
    ~Item_MainDoorLatch() override;
    void reset() override;
    void restorItemSavedData(const nlohmann::json& newSavedData) override;
    void onItemLooked() override;
    void onItemUsed() override;
    void onItemTalkedTo() override;

    // One run of CLOSE_DELAY_MS; never saved.
    platform::Timer closeTimer{CLOSE_DELAY_MS, 1};

private:
    void onCloseTimerComplete();
};

// The locksmith waiting behind the main door; talked to, he hides.
class Item_MainDoorLockSmith : public RoomItemBase {
public:
    explicit Item_MainDoorLockSmith(platform::Clip* clip);
    void onItemLooked() override;
    void onItemUsed() override;
    void onItemTaken() override;
    void onItemTalkedTo() override;
};

// The peephole, with a cover that slides open and shut.
class Item_MainDoorPeek : public HingedItem {
public:
    explicit Item_MainDoorPeek(platform::Clip* clip);
    void onItemLooked() override;
    void onItemTalkedTo() override;
};

// The one loose spine of the cactus.
class Item_Spine : public TakenOnceItem {
public:
    explicit Item_Spine(platform::Clip* clip);
    void onItemUsed() override;
};

// This wall's segment of the sunbeam; the light path shows and hides it.
class Item_SunBeamLiving1 : public RoomItemBase {
public:
    explicit Item_SunBeamLiving1(platform::Clip* clip);
};
