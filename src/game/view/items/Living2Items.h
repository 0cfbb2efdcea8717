#pragma once
// The objects of the safe wall ("living_2"): the door to the bedrooms, the two
// drawers and their keys, the painting over the wall safe with the mirror
// corner of its frame, the safe front with the room key behind it, and the
// pictures that stand for what the seasons safe and the entrance's clock show.
#include <string>

#include "platform/Signal.h"
#include "view/RoomItemBase.h"
#include "view/RoomItemKit.h"

// Locked until the room key turns in it; then the shared door answers.
class Item_DoorLiving2Bed1 : public RoomItemBase {
public:
    explicit Item_DoorLiving2Bed1(platform::Clip* clip);
    void onItemUsedOnItem(const std::string& itemUsedId) override;
};

// A drawer of the chest: "closed" or "opened", the bottom one "locked" first.
// Its signals tell the view to show or hide the key inside.
class Living2DrawerBase : public RoomItemBase {
public:
    void onItemTaken() override;

    platform::Signal<> signalOnOpened;
    platform::Signal<> signalOnClosed;

protected:
    Living2DrawerBase(platform::Clip* clip, const std::string& startStatus);
    void lookShutOrOpen();
    // Shuts an open drawer, opens any other.
    void pull();
};

class Item_Living2DrawerTop : public Living2DrawerBase {
public:
    explicit Item_Living2DrawerTop(platform::Clip* clip);
    void onItemLooked() override;
    void onItemUsed() override;
};

// Its lock gives way to the hairpin, which leaves it shut.
class Item_Living2DrawerBottom : public Living2DrawerBase {
public:
    explicit Item_Living2DrawerBottom(platform::Clip* clip);
    void onItemLooked() override;
    void onItemUsed() override;
    void onItemUsedOnItem(const std::string& itemUsedId) override;
};

// A key lying on the wall, taken into the bag as itemId.
class Living2KeyBase : public TakenOnceItem {
protected:
    Living2KeyBase(platform::Clip* clip, const char* lookKey, const char* takeKey, const std::string& itemId)
        : TakenOnceItem(clip, itemId, lookKey, takeKey) {}
};

// In the top drawer: hidden until it opens.
class Item_ClockKey : public Living2KeyBase {
public:
    explicit Item_ClockKey(platform::Clip* clip);
};

// In the bottom drawer: hidden until it opens.
class Item_KitchenKey : public Living2KeyBase {
public:
    explicit Item_KitchenKey(platform::Clip* clip);
};

// The room key, inside the wall safe: never hidden, the safe front covers it.
class Item_BedroomKey : public Living2KeyBase {
public:
    explicit Item_BedroomKey(platform::Clip* clip);
};

// "normal" hangs on the wall over the safe; "moved" lies on the floor.
class Item_Living2Painting : public RoomItemBase {
public:
    explicit Item_Living2Painting(platform::Clip* clip);
    void onItemLooked() override;
    void onItemUsed() override;
    void onItemUsedOnItem(const std::string& itemUsedId) override;

    platform::Signal<> signalOnHang;
    platform::Signal<> signalOnMovedAway;
    platform::Signal<> signalOnMirrorPlaced;
};

// Only the view changes it: "placed" once the mirror piece is in the frame.
class Item_Living2Mirror : public RoomItemBase {
public:
    explicit Item_Living2Mirror(platform::Clip* clip);
    void onItemLooked() override;
    void onItemTaken() override;
};

// The front of the wall safe, over the room key until the seasons safe opens.
class Item_Living2Safe : public RoomItemBase {
public:
    explicit Item_Living2Safe(platform::Clip* clip);
    void onItemLooked() override;
};

// The entrance's clock seen from here; the game page sets "pushed" and "gone".
class Item_Living2Clock : public RoomItemBase {
public:
    explicit Item_Living2Clock(platform::Clip* clip);
};

// The entrance's clock door seen from here: "locked", then "opened" or "closed".
class Item_Living2ClockDoor : public RoomItemBase {
public:
    explicit Item_Living2ClockDoor(platform::Clip* clip);
};

// A picture that takes no taps and starts hidden, shown only by the game page:
// what the seasons safe holds, seen on the wall safe, and the sunbeam.
class Living2HiddenPicture : public RoomItemBase {
public:
    explicit Living2HiddenPicture(platform::Clip* clip);
};

// The icicle in the winter slot.
class ItemLiving2Safe_Slot3 : public Living2HiddenPicture {
public:
    explicit ItemLiving2Safe_Slot3(platform::Clip* clip) : Living2HiddenPicture(clip) {}
};
// The leaf in the fall slot: "normal" fresh, "dry" dried.
class ItemLiving2Safe_Slot4 : public Living2HiddenPicture {
public:
    explicit ItemLiving2Safe_Slot4(platform::Clip* clip);
};
// The compartment doors of spring, summer, fall and winter, shut.
class ItemLiving2Safe_Cover1 : public Living2HiddenPicture {
public:
    explicit ItemLiving2Safe_Cover1(platform::Clip* clip) : Living2HiddenPicture(clip) {}
};
class ItemLiving2Safe_Cover2 : public Living2HiddenPicture {
public:
    explicit ItemLiving2Safe_Cover2(platform::Clip* clip) : Living2HiddenPicture(clip) {}
};
class ItemLiving2Safe_Cover3 : public Living2HiddenPicture {
public:
    explicit ItemLiving2Safe_Cover3(platform::Clip* clip) : Living2HiddenPicture(clip) {}
};
class ItemLiving2Safe_Cover4 : public Living2HiddenPicture {
public:
    explicit ItemLiving2Safe_Cover4(platform::Clip* clip) : Living2HiddenPicture(clip) {}
};

// The back of the slots: shown until the seasons safe opens.
class ItemLiving2Safe_CoverBack : public RoomItemBase {
public:
    explicit ItemLiving2Safe_CoverBack(platform::Clip* clip);
};

// The sunbeam's two segments on this wall, shown only by the light path:
// the first ("position1" towards the painting, "position2" onto the safe),
// and the second, off the mirror in the painting's corner.
class Item_SunBeamLiving2_1 : public Living2HiddenPicture {
public:
    explicit Item_SunBeamLiving2_1(platform::Clip* clip);
};
class Item_SunBeamLiving2_2 : public Living2HiddenPicture {
public:
    explicit Item_SunBeamLiving2_2(platform::Clip* clip) : Living2HiddenPicture(clip) {}
};
