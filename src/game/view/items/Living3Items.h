#pragma once
// The objects of the window wall ("living_3"). So far the balcony seen
// through the window, which repeats what happens out there.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "view/items/BalconyItems.h"
#include "view/items/PlainRoomItem.h"

// The balcony through the window: copies of the perched bird, the pot holder
// and the violet. The copies live only in this object's art, outside the
// view's list: they never get the actions panel, so they take no taps, and
// only the balcony's signals, passed on by the view, change them.
class Item_BalconyView : public RoomItemBase {
public:
    // Where the perched bird sits within the view.
    static constexpr float BIRD_PERCHED_X = 69.7f;
    static constexpr float BIRD_PERCHED_Y = 73.1f;

    explicit Item_BalconyView(platform::Clip* clip);
    ~Item_BalconyView() override;

    void onBirdPerched();
    void onVioletTaken();
    void onPlantHolderStatusChanged(const std::string& newStatus);

    void reset() override;
    void getItemSaveData() override;
    // Takes the place of the shared restore: the view object itself is never
    // taken nor hidden, so only the copies' state is read back.
    void restoreExtraSavedData(const nlohmann::json& newSavedData) override;

    bool birdPerched = false;
    bool violetTaken = false;
    std::string plantHolderStatus = STATUS_NORMAL;

    Item_Bird* itemBirdPerched = nullptr;
    // TODO(living room wing): the pot holder and violet copies become the balcony's classes.
    RoomItemBase* itemPlantHolder = nullptr;
    RoomItemBase* itemViolet = nullptr;

private:
    // No bird on the railing yet.
    void hideBird();

    std::unique_ptr<Item_Bird> _bird;
    std::unique_ptr<PlainRoomItem> _plantHolder;
    std::unique_ptr<PlainRoomItem> _violet;
};
