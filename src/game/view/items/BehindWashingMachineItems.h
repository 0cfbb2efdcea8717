#pragma once
// The objects behind the washing machine's side cover ("washer_pannel"): the
// screws that the knife undoes, the panel they hold, and behind it the gears
// that take the mended strap and the pipe that takes the gum.
#include <string>

#include "platform/Signal.h"
#include "view/RoomItemBase.h"

// The knife undoes them in any state; each time the view shuts the panel again.
class Item_WasherScrews : public RoomItemBase {
public:
    explicit Item_WasherScrews(platform::Clip* clip);
    void onItemLooked() override;
    void onItemUsed() override;
    void onItemTalkedTo() override;
    void onItemUsedOnItem(const std::string& itemUsedId) override;

    platform::Signal<> signalOnUnscrewed;
};

// The panel: "locked" while screwed, then "closed" and "opened". Shut, it lies
// over the gears and the pipe.
class Item_WasherCover : public RoomItemBase {
public:
    explicit Item_WasherCover(platform::Clip* clip);
    void onItemLooked() override;
    void onItemUsed() override;

    platform::Signal<> signalOnPanelOpened;
};

class Item_WasherGears : public RoomItemBase {
public:
    explicit Item_WasherGears(platform::Clip* clip);
    void onItemLooked() override;
    void onItemUsedOnItem(const std::string& itemUsedId) override;

    platform::Signal<> signalOnFixed;
};

// "broken", "gum" with the gum in its hole, "fixed" once the extinguisher
// has hardened the gum.
class Item_WasherPipe : public RoomItemBase {
public:
    explicit Item_WasherPipe(platform::Clip* clip);
    void onItemLooked() override;
    void onItemUsedOnItem(const std::string& itemUsedId) override;

    platform::Signal<> signalOnFixed;
};
