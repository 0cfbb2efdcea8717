#pragma once
// The two carried objects with a memory of their own, kept in the save: the
// skull recites a monologue line by line, the snake remembers being talked
// to and gives its scale once.
#include "platform/Signal.h"
#include "view/InventoryItemBase.h"

class InventoryItem_Skull : public InventoryItemBase {
public:
    // The monologue's lines, "talkto_item_skull0" to "talkto_item_skull7".
    static constexpr unsigned LINES = 8;

    explicit InventoryItem_Skull(platform::Clip* clip);
    void onItemLooked() override;
    // Says the next line; the last one asks for the bard's achievement.
    void onItemTalkedTo() override;

    // The line said next, 0 to 7; a missing or damaged one starts the monologue again.
    Saved<unsigned> textCounter{savedFields(), "textCounter", 0, [](const unsigned& n) { return n < LINES; }};
};

class InventoryItem_Snake : public InventoryItemBase {
public:
    explicit InventoryItem_Snake(platform::Clip* clip);
    void onItemLooked() override;
    // The first use gives the scale and records it as the status "empty";
    // the snake stays in the bag and later uses only pet it.
    void onItemUsed() override;
    void onItemTalkedTo() override;

    bool scaleGiven() const { return _status == STATUS_EMPTY; }

    Saved<bool> talkedTo{savedFields(), "talkedTo", false};
    platform::Signal<> signalOnShouldCheckAnimalsTalkedTo;
};
