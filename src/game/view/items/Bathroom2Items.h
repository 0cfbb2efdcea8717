#pragma once
// The objects of the bathroom wall with the toilet ("toilet_2"): the door to
// the bedroom, the toilet (seat, bowl, flush button), the bidet and its taps,
// the paper holder that is pulled, the air freshener, the seven loose tiles
// and the floor compartment they open.
#include <string>

#include "platform/Signal.h"
#include "view/RoomItemBase.h"
#include "view/RoomItemKit.h"
#include "view/SavedField.h"

// Starts open; the shared door answers open and shut it, and nobody listens.
class Item_Bathroom2DoorToBedroom : public RoomItemBase {
public:
    explicit Item_Bathroom2DoorToBedroom(platform::Clip* clip);
};

// Starts up ("opened").
class Item_ToiletCover : public HingedItem {
public:
    explicit Item_ToiletCover(platform::Clip* clip);
};

class Item_BidetTaps : public RoomItemBase {
public:
    explicit Item_BidetTaps(platform::Clip* clip);
    void onItemLooked() override;
    void onItemUsed() override;
};

// Licking it marks it for the game page's count of disgusting things.
class Item_Bidet : public RoomItemBase {
public:
    explicit Item_Bidet(platform::Clip* clip);
    void onItemLooked() override;
    void onItemUsed() override;
    void onItemTalkedTo() override;

    Saved<bool> wasLicked{savedFields(), "wasLicked", false};
    platform::Signal<> signalOnLicked;
};

// Licking it marks it for the game page's count of disgusting things.
class Item_ToiletBowl : public RoomItemBase {
public:
    explicit Item_ToiletBowl(platform::Clip* clip);
    void onItemLooked() override;
    void onItemTalkedTo() override;

    Saved<bool> wasLicked{savedFields(), "wasLicked", false};
    platform::Signal<> signalOnLicked;
};

// The hook that checks the tiles: each pull plays "pulled" back to rest,
// and once the tiles were right it stays "stuck".
class Item_ToiletPaperHolder : public RoomItemBase {
public:
    explicit Item_ToiletPaperHolder(platform::Clip* clip);
    void onItemLooked() override;
    void onItemUsed() override;

    platform::Signal<> signalOnPulled;
};

class Item_ToiletFlushButton : public RoomItemBase {
public:
    explicit Item_ToiletFlushButton(platform::Clip* clip);
    void onItemLooked() override;
    void onItemUsed() override;
};

// Behind the bidet: the bag's deodorant.
class Item_AirFreshener : public TakenOnceItem {
public:
    explicit Item_AirFreshener(platform::Clip* clip);
};

// A loose tile: pressed in once ("on"), it tells its number; only the
// paper holder's failed pull lets it out again ("off").
class Item_BathroomTileBase : public RoomItemBase {
public:
    void onItemLooked() override;
    void onItemUsed() override;

    unsigned tileNumber() const { return _tileNumber; }

    platform::Signal<unsigned> signalOnTilePressed;

protected:
    Item_BathroomTileBase(platform::Clip* clip, unsigned tileNumber);

private:
    const unsigned _tileNumber;
};

class Item_BathroomTile1 : public Item_BathroomTileBase {
public:
    explicit Item_BathroomTile1(platform::Clip* clip) : Item_BathroomTileBase(clip, 1) {}
};
class Item_BathroomTile2 : public Item_BathroomTileBase {
public:
    explicit Item_BathroomTile2(platform::Clip* clip) : Item_BathroomTileBase(clip, 2) {}
};
class Item_BathroomTile3 : public Item_BathroomTileBase {
public:
    explicit Item_BathroomTile3(platform::Clip* clip) : Item_BathroomTileBase(clip, 3) {}
};
class Item_BathroomTile4 : public Item_BathroomTileBase {
public:
    explicit Item_BathroomTile4(platform::Clip* clip) : Item_BathroomTileBase(clip, 4) {}
};
class Item_BathroomTile5 : public Item_BathroomTileBase {
public:
    explicit Item_BathroomTile5(platform::Clip* clip) : Item_BathroomTileBase(clip, 5) {}
};
class Item_BathroomTile6 : public Item_BathroomTileBase {
public:
    explicit Item_BathroomTile6(platform::Clip* clip) : Item_BathroomTileBase(clip, 6) {}
};
class Item_BathroomTile7 : public Item_BathroomTileBase {
public:
    explicit Item_BathroomTile7(platform::Clip* clip) : Item_BathroomTileBase(clip, 7) {}
};

// The floor compartment: "closed" until the tiles open it, "opened" with the
// small key inside, "empty" once the chain with the magnet has fished it out.
class Item_BathroomSecretPanel : public RoomItemBase {
public:
    explicit Item_BathroomSecretPanel(platform::Clip* clip);
    void onItemLooked() override;
    void onItemTaken() override;
    void onItemUsedOnItem(const std::string& itemUsedId) override;
    // Recorded "opened" at once; the run "opening" ends stopped on frame 12.
    void open();
};
