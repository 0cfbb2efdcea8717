#pragma once
// Carried objects whose id follows their state without a combination of
// their own: the doll (undressed by using it four times) and the bread,
// the leaf and the plate, which views change.
#include <string>

#include "view/InventoryItemBase.h"

class InventoryItem_Doll : public InventoryItemBase {
public:
    explicit InventoryItem_Doll(platform::Clip* clip);
    void onItemLooked() override;
    // Four uses undress it.
    void onItemUsed() override;
    void onItemTalkedTo() override;
    void changeStatus(const std::string& newStatus) override;
    void reset() override;

    // Uses so far while dressed; not saved.
    unsigned _counter = 0;
};

// Frozen bread; thawed, it is bread.
class InventoryItem_Bread : public InventoryItemBase {
public:
    explicit InventoryItem_Bread(platform::Clip* clip);
    void onItemLooked() override;
    void onItemTalkedTo() override;
    void changeStatus(const std::string& newStatus) override;
    void reset() override;
};

class InventoryItem_Leaf : public InventoryItemBase {
public:
    explicit InventoryItem_Leaf(platform::Clip* clip);
    void onItemLooked() override;
    void changeStatus(const std::string& newStatus) override;
    void reset() override;
};

class InventoryItem_Plate : public InventoryItemBase {
public:
    explicit InventoryItem_Plate(platform::Clip* clip);
    void onItemLooked() override;
    void changeStatus(const std::string& newStatus) override;
    void reset() override;
};
