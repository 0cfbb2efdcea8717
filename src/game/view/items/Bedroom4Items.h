#pragma once
// The objects of the bedroom wall with the snake ("room_4"). So far the snake,
// which the game page asks whether it was talked to.
#include <nlohmann/json.hpp>

#include "view/items/PlainRoomItem.h"

// The snake in its terrarium; talking to it counts for the animal check.
// TODO(bedrooms and bathrooms wing): its answers.
class Item_Snake : public PlainRoomItem {
public:
    explicit Item_Snake(platform::Clip* clip);
    void reset() override;
    void getItemSaveData() override;
    void restorItemSavedData(const nlohmann::json& newSavedData) override;

    bool talkedTo = false;
};
