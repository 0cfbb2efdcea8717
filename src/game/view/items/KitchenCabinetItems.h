#pragma once
// The objects of the kitchen cupboard ("cupboard"): three doors over the
// plates, the jars and the baking soda, and a key on top, out of reach but
// for a cork.
#include <string>

#include "view/RoomItemBase.h"
#include "view/RoomItemKit.h"
#include "view/items/KitchenCabinetReplies.h"

// The three doors answer alike: "closed" at the start, opened and shut with each use.

class Item_KitchenCabinetDoor1 : public HingedItem {
public:
    explicit Item_KitchenCabinetDoor1(platform::Clip* clip)
        : HingedItem(clip, {KitchenCabinetReplies::DOOR_LOOK, KitchenCabinetReplies::DOOR_OPEN,
                            KitchenCabinetReplies::DOOR_CLOSE}) {}
};

class Item_KitchenCabinetDoor2 : public HingedItem {
public:
    explicit Item_KitchenCabinetDoor2(platform::Clip* clip)
        : HingedItem(clip, {KitchenCabinetReplies::DOOR_LOOK, KitchenCabinetReplies::DOOR_OPEN,
                            KitchenCabinetReplies::DOOR_CLOSE}) {}
};

class Item_KitchenCabinetDoor3 : public HingedItem {
public:
    explicit Item_KitchenCabinetDoor3(platform::Clip* clip)
        : HingedItem(clip, {KitchenCabinetReplies::DOOR_LOOK, KitchenCabinetReplies::DOOR_OPEN,
                            KitchenCabinetReplies::DOOR_CLOSE}) {}
};

// One plate can be taken; the stack stays, showing "taken".
class Item_Plates : public RoomItemBase {
public:
    explicit Item_Plates(platform::Clip* clip);
    void onItemLooked() override;
    void onItemTaken() override;
};

class Item_MiscJars : public RoomItemBase {
public:
    explicit Item_MiscJars(platform::Clip* clip);
    void onItemLooked() override;
    void onItemTaken() override;
    void onItemTalkedTo() override;
};

class Item_BakingSoda : public TakenOnceItem {
public:
    explicit Item_BakingSoda(platform::Clip* clip);
    void onItemTalkedTo() override;
};

// The inside of the cupboard, behind everything else.
class Item_KitchenCabinetBack : public RoomItemBase {
public:
    explicit Item_KitchenCabinetBack(platform::Clip* clip);
    void onItemLooked() override;
};

// On top of the cupboard: the shaken champagne's cork knocks it down.
class Item_ToiletKey : public RoomItemBase {
public:
    explicit Item_ToiletKey(platform::Clip* clip);
    void onItemLooked() override;
    void onItemTaken() override;
    void onItemUsed() override;
    void onItemUsedOnItem(const std::string& itemUsedId) override;
};
