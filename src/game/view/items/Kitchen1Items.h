#pragma once
// The objects of the kitchen wall with the sink and the fridge ("kitchen_1").
// So far the sink, whose lick the game page counts.
#include <nlohmann/json.hpp>

#include "view/items/PlainRoomItem.h"

// The sink; licked while "normal", it is marked for the count of disgusting things.
// TODO(kitchen wing): its answers, the coke and the soda.
class Item_KitchenSink : public PlainRoomItem {
public:
    explicit Item_KitchenSink(platform::Clip* clip);
    void reset() override;
    void getItemSaveData() override;
    void restorItemSavedData(const nlohmann::json& newSavedData) override;

    bool wasLicked = false;
};
