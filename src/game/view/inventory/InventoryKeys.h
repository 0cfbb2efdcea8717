#pragma once
// The keys the player carries. The door keys look alike and share one line;
// the season keys and the small keys each have their own. A key is used
// on a lock of a view, which decides what happens.
#include "view/InventoryItemBase.h"

class InventoryItem_BalconyKey : public InventoryItemBase {
public:
    explicit InventoryItem_BalconyKey(platform::Clip* clip);
    void onItemLooked() override;
};

class InventoryItem_ClockKey : public InventoryItemBase {
public:
    explicit InventoryItem_ClockKey(platform::Clip* clip);
    void onItemLooked() override;
};

class InventoryItem_ClosetKey : public InventoryItemBase {
public:
    explicit InventoryItem_ClosetKey(platform::Clip* clip);
    void onItemLooked() override;
};

class InventoryItem_FallKey : public InventoryItemBase {
public:
    explicit InventoryItem_FallKey(platform::Clip* clip);
    void onItemLooked() override;
};

class InventoryItem_KitchenKey : public InventoryItemBase {
public:
    explicit InventoryItem_KitchenKey(platform::Clip* clip);
    void onItemLooked() override;
};

class InventoryItem_RoomKey : public InventoryItemBase {
public:
    explicit InventoryItem_RoomKey(platform::Clip* clip);
    void onItemLooked() override;
};

class InventoryItem_SmallSafeKey : public InventoryItemBase {
public:
    explicit InventoryItem_SmallSafeKey(platform::Clip* clip);
    void onItemLooked() override;
};

class InventoryItem_SpringKey : public InventoryItemBase {
public:
    explicit InventoryItem_SpringKey(platform::Clip* clip);
    void onItemLooked() override;
};

class InventoryItem_SummerKey : public InventoryItemBase {
public:
    explicit InventoryItem_SummerKey(platform::Clip* clip);
    void onItemLooked() override;
};

class InventoryItem_ToiletKey : public InventoryItemBase {
public:
    explicit InventoryItem_ToiletKey(platform::Clip* clip);
    void onItemLooked() override;
};

class InventoryItem_WinterKey : public InventoryItemBase {
public:
    explicit InventoryItem_WinterKey(platform::Clip* clip);
    void onItemLooked() override;
};
