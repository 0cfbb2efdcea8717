#pragma once
// The objects of the bathroom wall with the shower ("toilet_1"). So far the
// cockroach, which the game page asks whether it was talked to.
#include <nlohmann/json.hpp>

#include "view/items/PlainRoomItem.h"

// The cockroach; talking to it, dead or alive, counts for the animal check.
// TODO(bedrooms and bathrooms wing): its answers.
class Item_Cockroach : public PlainRoomItem {
public:
    explicit Item_Cockroach(platform::Clip* clip);
    void reset() override;
    void getItemSaveData() override;
    void restorItemSavedData(const nlohmann::json& newSavedData) override;

    bool talkedTo = false;
};
