#pragma once
// The objects of the balcony. So far the bird, which the final page shows
// flapping in place, and what the game page reads of the dish and the birds.
#include <nlohmann/json.hpp>

#include "view/RoomItemBase.h"
#include "view/items/PlainRoomItem.h"

class Item_Bird : public RoomItemBase {
public:
    static constexpr float FLIGHT_STEP = 2;
    static constexpr float FLIGHT_END_X = 600;
    static constexpr float FLIGHT_START_X = -75;
    static constexpr int FLIGHT_MAX_Y = 120;

    explicit Item_Bird(platform::Clip* clip);
    ~Item_Bird() override;

    // Stops the flight across the view; the wings go on flapping in place.
    void flyStatic();
    bool flying() const { return _flying; }

    bool talkedTo = false;

private:
    void onFlightStep();
    bool _flying = false;
};

// The dish that steers the sunbeam; only painted it sends the light on.
// TODO(living room wing): turning it and painting it.
class Item_SatelliteDish : public PlainRoomItem {
public:
    explicit Item_SatelliteDish(platform::Clip* clip);
    void reset() override;
    void getItemSaveData() override;
    void restorItemSavedData(const nlohmann::json& newSavedData) override;

    bool painted = false;
};

// The balcony's flying and perching birds until their flight is written: all
// the game page reads of them is whether they were talked to.
// TODO(living room wing): the balcony's birds become Item_Bird.
class PlainBird : public PlainRoomItem {
public:
    PlainBird(platform::Clip* clip, const std::string& startStatus, bool startsHidden);
    void reset() override;
    void getItemSaveData() override;
    void restorItemSavedData(const nlohmann::json& newSavedData) override;

    bool talkedTo = false;
};
