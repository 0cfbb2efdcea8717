#pragma once
// The objects of the bathroom wall with the toilet ("toilet_2"). So far the
// toilet bowl and the bidet, whose licks the game page counts.
#include <nlohmann/json.hpp>

#include "view/items/PlainRoomItem.h"

// The toilet bowl; licking it marks it for the count of disgusting things.
// TODO(bedrooms and bathrooms wing): its answers.
class Item_ToiletBowl : public PlainRoomItem {
public:
    explicit Item_ToiletBowl(platform::Clip* clip);
    void reset() override;
    void getItemSaveData() override;
    void restorItemSavedData(const nlohmann::json& newSavedData) override;

    bool wasLicked = false;
};

// The bidet; licking it marks it for the count of disgusting things.
// TODO(bedrooms and bathrooms wing): its answers.
class Item_Bidet : public PlainRoomItem {
public:
    explicit Item_Bidet(platform::Clip* clip);
    void reset() override;
    void getItemSaveData() override;
    void restorItemSavedData(const nlohmann::json& newSavedData) override;

    bool wasLicked = false;
};
