#pragma once
// The objects of the trophy wall ("living_4"). So far the trophy, whose base
// and plate steer the sunbeam; the window wall shows a copy of it.
#include <nlohmann/json.hpp>

#include "view/items/PlainRoomItem.h"

// The bowling trophy: its plate "rusty", "shiny" or "none" (taken away) as
// its status, and its base at place 1 or 2.
// TODO(living room wing): turning the base, taking and cleaning the plate.
class Item_Trophy : public PlainRoomItem {
public:
    explicit Item_Trophy(platform::Clip* clip);
    void reset() override;
    void getItemSaveData() override;
    void restorItemSavedData(const nlohmann::json& newSavedData) override;

    int position = 1;
};
