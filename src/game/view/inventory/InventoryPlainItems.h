/*
 * Declares one subclass of InventoryItemBase for each object, with a constructor that fixes its
 * ids and an override for the look verb. The classes have no fields and don't depend on one
 * another, so one can be added or dropped without touching the rest.
 */
#pragma once
// Carried objects that answer the look verb alone; the other verbs get the
// shared refusals.
#include "view/InventoryItemBase.h"

class InventoryItem_Adaptor : public InventoryItemBase {
public:
    // Marked explicit so that a bare Clip pointer is never turned into an item by an implicit
    // conversion.
    explicit InventoryItem_Adaptor(platform::Clip* clip);
    // The override keyword makes the compiler reject this line if the base's signature changes,
    // instead of leaving a method that is never called through the base.
    void onItemLooked() override;
};

class InventoryItem_Extinguisher : public InventoryItemBase {
public:
    explicit InventoryItem_Extinguisher(platform::Clip* clip);
    void onItemLooked() override;
};

class InventoryItem_Feather : public InventoryItemBase {
public:
    explicit InventoryItem_Feather(platform::Clip* clip);
    void onItemLooked() override;
};

class InventoryItem_Hairpin : public InventoryItemBase {
public:
    explicit InventoryItem_Hairpin(platform::Clip* clip);
    void onItemLooked() override;
};

class InventoryItem_Mallet : public InventoryItemBase {
public:
    explicit InventoryItem_Mallet(platform::Clip* clip);
    void onItemLooked() override;
};

class InventoryItem_Matchbox : public InventoryItemBase {
public:
    explicit InventoryItem_Matchbox(platform::Clip* clip);
    void onItemLooked() override;
};

// Three classes rather than one with a number, since the item id is fixed inside the constructor
// and the caller passes only a clip.
class InventoryItem_Mirror1 : public InventoryItemBase {
public:
    explicit InventoryItem_Mirror1(platform::Clip* clip);
    void onItemLooked() override;
};

class InventoryItem_Mirror2 : public InventoryItemBase {
public:
    explicit InventoryItem_Mirror2(platform::Clip* clip);
    void onItemLooked() override;
};

class InventoryItem_Mirror3 : public InventoryItemBase {
public:
    explicit InventoryItem_Mirror3(platform::Clip* clip);
    void onItemLooked() override;
};

class InventoryItem_Peg : public InventoryItemBase {
public:
    explicit InventoryItem_Peg(platform::Clip* clip);
    void onItemLooked() override;
};

class InventoryItem_PokerChips : public InventoryItemBase {
public:
    explicit InventoryItem_PokerChips(platform::Clip* clip);
    void onItemLooked() override;
};

class InventoryItem_Scale : public InventoryItemBase {
public:
    explicit InventoryItem_Scale(platform::Clip* clip);
    void onItemLooked() override;
};

class InventoryItem_SilverPaint : public InventoryItemBase {
public:
    explicit InventoryItem_SilverPaint(platform::Clip* clip);
    void onItemLooked() override;
};

// An object that is used on another needs no onItemUsedOnItem here; the method belongs to the
// target, in this case the straw.
class InventoryItem_Spine : public InventoryItemBase {
public:
    explicit InventoryItem_Spine(platform::Clip* clip);
    void onItemLooked() override;
};

class InventoryItem_Spoon : public InventoryItemBase {
public:
    explicit InventoryItem_Spoon(platform::Clip* clip);
    void onItemLooked() override;
};

class InventoryItem_Tape : public InventoryItemBase {
public:
    explicit InventoryItem_Tape(platform::Clip* clip);
    void onItemLooked() override;
};

// To give an object an answer to a further verb, override that verb's method here and send the
// text id from it, as the objects with mouth answers do.
class InventoryItem_Violet : public InventoryItemBase {
public:
    explicit InventoryItem_Violet(platform::Clip* clip);
    void onItemLooked() override;
};
