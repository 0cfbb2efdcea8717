#pragma once
// The objects of the trophy wall ("living_4"): the bowling trophy, whose base
// and plate steer the sunbeam (the window wall shows a copy of it), the green
// book, the stereo and its two speakers with the magnet inside the right one,
// the door to the kitchen with the kitchen seen behind it, and the sunbeam.
#include <string>

#include "platform/Signal.h"
#include "view/RoomItemBase.h"
#include "view/RoomItemKit.h"
#include "view/SavedField.h"

// The bowling trophy: its plate "rusty", "shiny" or "none" (taken away) as
// its status, and its base at place 1 or 2.
class Item_Trophy : public RoomItemBase {
public:
    struct Place {
        float x;
        float y;
    };
    static constexpr Place PLACE_1{78.15f, 59.7f};
    static constexpr Place PLACE_2{256.75f, 56.45f};
    // Where the window wall's copy stands, whatever its own position says.
    static constexpr Place PLACE_FIXED{517.2f, 136.75f};

    explicit Item_Trophy(platform::Clip* clip);
    void restorItemSavedData(const nlohmann::json& newSavedData) override;

    void onItemLooked() override;
    void onItemTaken() override;
    void onItemUsed() override;
    void onItemUsedOnItem(const std::string& itemUsedId) override;

    // Moves the clip to the place of its position, or to the fixed place.
    void setOnPosition();
    // Makes this trophy the window wall's copy, which never leaves its place.
    void setAsFixedPosition();
    bool isFixedPosition() const { return _isFixedPosition; }

    // The base's place, 1 or 2.
    Saved<unsigned> position{savedFields(), "position", 1, [](const unsigned& p) { return p == 1 || p == 2; }};

    platform::Signal<> signalOnPlatePlaced;
    platform::Signal<> signalOnPlateRemoved;
    platform::Signal<> signalOnMoved;

private:
    bool _isFixedPosition = false;
};

class Item_Book1 : public TakenOnceItem {
public:
    explicit Item_Book1(platform::Clip* clip);
};

// A speaker of the stereo: "normal", or "broken" by the mallet, which stays in the bag.
class SpeakerBase : public RoomItemBase {
public:
    void onItemLooked() override;
    void onItemUsedOnItem(const std::string& itemUsedId) override;

    platform::Signal<> signalOnBroken;

protected:
    SpeakerBase(platform::Clip* clip, const Reply& look, const Reply& lookBroken);

private:
    const Reply _look;
    const Reply _lookBroken;
};

class Item_SpeakerLeft : public SpeakerBase {
public:
    explicit Item_SpeakerLeft(platform::Clip* clip);
};

// The magnet falls out of this one.
class Item_SpeakerRight : public SpeakerBase {
public:
    explicit Item_SpeakerRight(platform::Clip* clip);
};

// Locked until the kitchen key turns in it; then the shared door answers.
class Item_DoorLiving4 : public RoomItemBase {
public:
    explicit Item_DoorLiving4(platform::Clip* clip);
    void onItemUsedOnItem(const std::string& itemUsedId) override;
};

class Item_Stereo : public RoomItemBase {
public:
    explicit Item_Stereo(platform::Clip* clip);
    void onItemLooked() override;
    void onItemUsed() override;
};

// The stereo's knobs: in no list, never given the panel, so a tap on them
// reaches the stereo beneath.
class Item_StereoControls1 : public RoomItemBase {
public:
    explicit Item_StereoControls1(platform::Clip* clip) : RoomItemBase(clip) {}
};
class Item_StereoControls2 : public RoomItemBase {
public:
    explicit Item_StereoControls2(platform::Clip* clip) : RoomItemBase(clip) {}
};
class Item_StereoControls3 : public RoomItemBase {
public:
    explicit Item_StereoControls3(platform::Clip* clip) : RoomItemBase(clip) {}
};

// The kitchen through the door; the game page follows the fridge door with
// "opened" and "closed", and "normal" shows the fridge shut.
class Item_Living4BackKitchen : public RoomItemBase {
public:
    explicit Item_Living4BackKitchen(platform::Clip* clip);
};

// Out of sight until the right speaker breaks.
class Item_Magnet : public TakenOnceItem {
public:
    explicit Item_Magnet(platform::Clip* clip);
};

// A segment of the sunbeam: no taps, hidden until the light path shows it.
class Living4SunbeamBase : public RoomItemBase {
protected:
    explicit Living4SunbeamBase(platform::Clip* clip);
};

// Along the wall by the dish's three positions; 1A and 1C stop "short" at a
// plated base in their way or run "long" past it.
class Item_Living4Sunbeam1A : public Living4SunbeamBase {
public:
    explicit Item_Living4Sunbeam1A(platform::Clip* clip);
};
class Item_Living4Sunbeam1B : public Living4SunbeamBase {
public:
    explicit Item_Living4Sunbeam1B(platform::Clip* clip) : Living4SunbeamBase(clip) {}
};
class Item_Living4Sunbeam1C : public Living4SunbeamBase {
public:
    explicit Item_Living4Sunbeam1C(platform::Clip* clip);
};
// Off the shiny plate: 2A from place 1 towards the painting, 2B from place 2
// onto the safe; 2C back off the painting's mirror to the kitchen door,
// "long" through it when it is open.
class Item_Living4Sunbeam2A : public Living4SunbeamBase {
public:
    explicit Item_Living4Sunbeam2A(platform::Clip* clip) : Living4SunbeamBase(clip) {}
};
class Item_Living4Sunbeam2B : public Living4SunbeamBase {
public:
    explicit Item_Living4Sunbeam2B(platform::Clip* clip) : Living4SunbeamBase(clip) {}
};
class Item_Living4Sunbeam2C : public Living4SunbeamBase {
public:
    explicit Item_Living4Sunbeam2C(platform::Clip* clip);
};
