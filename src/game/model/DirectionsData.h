#pragma once
// The ways a view slides on a change of view: with LEFT the view on screen
// leaves to the left and the new one comes in from the right; with UP the new
// one rises from below. The views, their arrows and the rooms manager all
// read them, so they stand here rather than with any one of them.
class DirectionsData {
public:
    DirectionsData() = delete;

    static constexpr unsigned DIRECTION_LEFT = 0;
    static constexpr unsigned DIRECTION_RIGHT = 1;
    static constexpr unsigned DIRECTION_UP = 2;
    static constexpr unsigned DIRECTION_DOWN = 3;
};
