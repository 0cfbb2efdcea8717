#pragma once
// The objects of the window wall ("living_3"): the balcony door, the blinds and
// the strap that works them, the four season paintings with the spring key
// behind one, the lemons and their tree, the balcony seen through the window,
// the copy of the trophy wall's left speaker and this wall's stretch of the
// sunbeam.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/Signal.h"
#include "view/RoomItemBase.h"
#include "view/RoomItemKit.h"
#include "view/SavedField.h"
#include "view/items/BalconyItems.h"

// Locked until the balcony key; once opened it stays open for good.
class Item_DoorBalcony : public RoomItemBase {
public:
    explicit Item_DoorBalcony(platform::Clip* clip);
    void onItemUsed() override;
    void onItemUsedOnItem(const std::string& itemUsedId) override;

    platform::Signal<> signalOnBalconyDoorOpened;
};

// Raises and lowers the blinds, until the skull jams them; then the knife
// cuts it off.
class Item_BlindsStrap : public RoomItemBase {
public:
    explicit Item_BlindsStrap(platform::Clip* clip);
    void onItemLooked() override;
    void onItemUsed() override;
    void onItemUsedOnItem(const std::string& itemUsedId) override;

    platform::Signal<> signalOnCut;
    platform::Signal<> signalOnOpen;
    platform::Signal<> signalOnClose;
};

// Moved only by the strap and the skull.
class Item_BalconyBlinds : public RoomItemBase {
public:
    explicit Item_BalconyBlinds(platform::Clip* clip);
    void onItemLooked() override;
    void onItemUsedOnItem(const std::string& itemUsedId) override;

    platform::Signal<> signalOnSkullStuck;
};

// Behind the spring painting: it slides a step with each shift of the
// painting and falls to the floor at the third. Silent until then.
class Item_SpringKey : public TakenOnceItem {
public:
    explicit Item_SpringKey(platform::Clip* clip);
    // The painting's new move count: 1, 2 or 3.
    void moveToPosition(unsigned newPos);
    void onItemLooked() override;
    void onItemTaken() override;

    platform::Signal<> signalOnStrangeKeyPickedUp;
};

// One lemon is really the fall key, noticed at the first look.
class Item_Lemons : public RoomItemBase {
public:
    explicit Item_Lemons(platform::Clip* clip);
    void onItemLooked() override;
    void onItemTaken() override;

    platform::Signal<> signalOnStrangeKeyPickedUp;
};

class Item_LemonTree : public RoomItemBase {
public:
    explicit Item_LemonTree(platform::Clip* clip);
    void onItemLooked() override;
    void onItemTalkedTo() override;
};

// A painting that stays on the wall; each season has its own look.
class Living3Painting : public RoomItemBase {
public:
    Living3Painting(platform::Clip* clip, const Reply& look);
    void onItemLooked() override;
    void onItemUsed() override;

private:
    const Reply& _look;
};

class Item_PaintingSummer : public Living3Painting {
public:
    explicit Item_PaintingSummer(platform::Clip* clip);
};

class Item_PaintingFall : public Living3Painting {
public:
    explicit Item_PaintingFall(platform::Clip* clip);
};

class Item_PaintingWinter : public Living3Painting {
public:
    explicit Item_PaintingWinter(platform::Clip* clip);
};

// Shifts at each of its first three uses, uncovering the spring key.
class Item_PaintingSpring : public RoomItemBase {
public:
    static constexpr unsigned MOVES = 3;

    explicit Item_PaintingSpring(platform::Clip* clip);
    void onItemLooked() override;
    void onItemUsed() override;

    Saved<unsigned> movedCounter{savedFields(), "movedPosition", 0, [](const unsigned& n) { return n <= MOVES; }};

    // The argument: the new move count.
    platform::Signal<unsigned> signalOnMoved;
};

// The balcony through the window: copies of the perched bird, the pot holder
// and the violet. The copies live only in this object's art, outside the
// view's list: they never get the actions panel, so they take no taps, and
// only the balcony's signals, passed on by the view, change them.
class Item_BalconyView : public RoomItemBase {
public:
    // Where the perched bird sits within the view.
    static constexpr float BIRD_PERCHED_X = 69.7f;
    static constexpr float BIRD_PERCHED_Y = 73.1f;

    explicit Item_BalconyView(platform::Clip* clip);
    ~Item_BalconyView() override;

    void onBirdPerched();
    void onVioletTaken();
    void onPlantHolderStatusChanged(const std::string& newStatus);

    void reset() override;
    // Takes the place of the shared restore: the view object itself is never
    // taken nor hidden, so only the copies' state is read back.
    void restoreExtraSavedData(const nlohmann::json& newSavedData) override;

    Saved<bool> birdPerched{savedFields(), "birdPerched", false};
    Saved<bool> violetTaken{savedFields(), "violetTaken", false};
    Saved<std::string> plantHolderStatus{savedFields(), "plantHolderStatus", STATUS_NORMAL, isHolderStatus};

    Item_Bird* itemBirdPerched = nullptr;
    Item_PotHolder* itemPlantHolder = nullptr;
    Item_Violet* itemViolet = nullptr;

private:
    // What the balcony's pot holder can hold.
    static bool isHolderStatus(const std::string& status);
    // No bird on the railing yet.
    void hideBird();

    std::unique_ptr<Item_Bird> _bird;
    std::unique_ptr<Item_PotHolder> _plantHolder;
    std::unique_ptr<Item_Violet> _violet;
};

// The trophy wall's left speaker, seen at the edge of this wall.
class Item_Living3Speaker : public RoomItemBase {
public:
    explicit Item_Living3Speaker(platform::Clip* clip);
};

// This wall's stretch of the sunbeam, in through the window; the light path
// shows it in one of its five courses.
class Item_SunBeamLiving3_1 : public RoomItemBase {
public:
    explicit Item_SunBeamLiving3_1(platform::Clip* clip);
};
