#pragma once
// The carried objects that combine with another one in the bag. Only the
// tapped object decides, so each pair works in the direction listed here
// (the magnet and the chain work both ways). A combination uses up the
// selected object, answers, changes the tapped object's state and selects
// the product silently; the selection comes last, since a state id finds
// its object only once the object bears it.
#include <string>

#include "view/InventoryItemBase.h"

// Closed, opened (the cork comes out into the bag) or shaken.
class InventoryItem_Champagne : public InventoryItemBase {
public:
    explicit InventoryItem_Champagne(platform::Clip* clip);
    void onItemLooked() override;
    void onItemUsed() override;
    void onItemTalkedTo() override;
    // The cork closes it again.
    void onItemUsedOnItem(const std::string& itemUsedId) override;
    void changeStatus(const std::string& newStatus) override;
    void reset() override;
};

// An air freshener that a match turns into a flamethrower.
class InventoryItem_Deodorant : public InventoryItemBase {
public:
    explicit InventoryItem_Deodorant(platform::Clip* clip);
    void onItemLooked() override;
    void onItemUsed() override;
    void onItemTalkedTo() override;
    void onItemUsedOnItem(const std::string& itemUsedId) override;
    void changeStatus(const std::string& newStatus) override;
    void reset() override;
};

class InventoryItem_Magnet : public InventoryItemBase {
public:
    explicit InventoryItem_Magnet(platform::Clip* clip);
    void onItemLooked() override;
    // On the chain: magnetises the rings and leaves the bag itself.
    void onItemUsedOnItem(const std::string& itemUsedId) override;
};

// Curtain rings, then a chain of them, then the chain with the magnet.
class InventoryItem_Rings : public InventoryItemBase {
public:
    explicit InventoryItem_Rings(platform::Clip* clip);
    void onItemLooked() override;
    void onItemUsed() override;
    void onItemUsedOnItem(const std::string& itemUsedId) override;
    void changeStatus(const std::string& newStatus) override;
    void reset() override;
};

// The blinds' strap, mended with tape.
class InventoryItem_Strap : public InventoryItemBase {
public:
    explicit InventoryItem_Strap(platform::Clip* clip);
    void onItemLooked() override;
    void onItemUsedOnItem(const std::string& itemUsedId) override;
    void changeStatus(const std::string& newStatus) override;
    void reset() override;
};

// A straw, loaded with the cactus spine it becomes a blowpipe.
class InventoryItem_Straw : public InventoryItemBase {
public:
    explicit InventoryItem_Straw(platform::Clip* clip);
    void onItemLooked() override;
    void onItemTalkedTo() override;
    void onItemUsedOnItem(const std::string& itemUsedId) override;
    void changeStatus(const std::string& newStatus) override;
    void reset() override;
};
