#pragma once
// The ids of the game page's overlays.
#include <string>

class OverlaysData {
public:
    OverlaysData() = delete;

    inline static const std::string OVERLAYID_INTROTEXT = "introtext";
    inline static const std::string OVERLAYID_CROSSWORDS = "crosswords";
    inline static const std::string OVERLAYID_STORYBOOK = "storybook";
};
