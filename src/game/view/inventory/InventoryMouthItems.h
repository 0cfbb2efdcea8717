/*
 * Declares carried objects as small subclasses of InventoryItemBase, each overriding the look and
 * mouth verbs and leaving what it doesn't override to the base. None adds a field, so whatever
 * differs between them lies in the constructor arguments and in the signals their overrides send.
 */
#pragma once
// Carried objects that answer the mouth verb (talk, lick, eat, drink) with a
// line of their own. The cheese is eaten.
#include "view/InventoryItemBase.h"

class InventoryItem_BakingSoda : public InventoryItemBase {
public:
    explicit InventoryItem_BakingSoda(platform::Clip* clip);
    void onItemLooked() override;
    // The mouth verb arrives through this method, whatever the action is called for the object at
    // hand. Without the override the base's answer would be given instead.
    void onItemTalkedTo() override;
};

class InventoryItem_Cheese : public InventoryItemBase {
public:
    explicit InventoryItem_Cheese(platform::Clip* clip);
    void onItemLooked() override;
    // Besides writing a line this uses the cheese up, so call it only for a real action of the
    // player, not to fetch the text.
    void onItemTalkedTo() override;
};

class InventoryItem_China : public InventoryItemBase {
public:
    explicit InventoryItem_China(platform::Clip* clip);
    void onItemLooked() override;
    void onItemTalkedTo() override;
};

class InventoryItem_Cockroach : public InventoryItemBase {
public:
    explicit InventoryItem_Cockroach(platform::Clip* clip);
    void onItemLooked() override;
    void onItemTalkedTo() override;
};

class InventoryItem_Coke : public InventoryItemBase {
public:
    explicit InventoryItem_Coke(platform::Clip* clip);
    void onItemLooked() override;
    void onItemTalkedTo() override;
};

class InventoryItem_Cork : public InventoryItemBase {
public:
    explicit InventoryItem_Cork(platform::Clip* clip);
    void onItemLooked() override;
    // The cork is the one class in this group that overrides the use verb as well.
    void onItemUsed() override;
    void onItemTalkedTo() override;
};

class InventoryItem_Crumbs : public InventoryItemBase {
public:
    explicit InventoryItem_Crumbs(platform::Clip* clip);
    void onItemLooked() override;
    void onItemTalkedTo() override;
};

class InventoryItem_Gum : public InventoryItemBase {
public:
    explicit InventoryItem_Gum(platform::Clip* clip);
    void onItemLooked() override;
    void onItemTalkedTo() override;
};

class InventoryItem_Icicle : public InventoryItemBase {
public:
    explicit InventoryItem_Icicle(platform::Clip* clip);
    void onItemLooked() override;
    void onItemTalkedTo() override;
};

class InventoryItem_Knife : public InventoryItemBase {
public:
    explicit InventoryItem_Knife(platform::Clip* clip);
    void onItemLooked() override;
    void onItemTalkedTo() override;
};

class InventoryItem_Vinegar : public InventoryItemBase {
public:
    explicit InventoryItem_Vinegar(platform::Clip* clip);
    void onItemLooked() override;
    void onItemTalkedTo() override;
};
