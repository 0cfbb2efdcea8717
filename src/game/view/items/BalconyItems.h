#pragma once
// The objects of the balcony. So far the bird, which the final page shows
// flapping in place.
#include "view/RoomItemBase.h"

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
