#pragma once
// Carried things to read: the two books, the crossword and the lens. The
// storybook and the crossword open an overlay of their own.
#include "view/InventoryItemBase.h"

class InventoryItem_Book1 : public InventoryItemBase {
public:
    explicit InventoryItem_Book1(platform::Clip* clip);
    void onItemLooked() override;
    void onItemUsed() override;
};

class InventoryItem_Book2 : public InventoryItemBase {
public:
    explicit InventoryItem_Book2(platform::Clip* clip);
    void onItemLooked() override;
    // Reads it: the storybook overlay opens.
    void onItemUsed() override;
};

class InventoryItem_Crosswords : public InventoryItemBase {
public:
    explicit InventoryItem_Crosswords(platform::Clip* clip);
    // Looks at it: the crossword overlay opens.
    void onItemLooked() override;
};

class InventoryItem_Lens : public InventoryItemBase {
public:
    explicit InventoryItem_Lens(platform::Clip* clip);
    void onItemLooked() override;
    void onItemUsed() override;
};
