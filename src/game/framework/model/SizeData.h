#pragma once
// How the 480 x 800 design shape sits on the device's screen, measured once
// at start. Only the preloader's background reads it.
#include <cstddef>

// What the display tells of itself when the record is measured.
struct DisplayMetrics {
    double screenFullWidth = 0;
    double screenFullHeight = 0;
    double contentWidth = 0;
    double contentHeight = 0;
};

class SizeData {
public:
    static constexpr double DESIGN_WIDTH = 480;
    static constexpr double DESIGN_HEIGHT = 800;
    static constexpr double DESIGN_RATIO = DESIGN_WIDTH / DESIGN_HEIGHT;

    explicit SizeData(const DisplayMetrics& display);

    double screenFullWidth() const { return _screenFullWidth; }
    double screenFullHeight() const { return _screenFullHeight; }
    double realWidth() const { return _realWidth; }
    double realHeight() const { return _realHeight; }
    double diffWidth() const { return _diffWidth; }
    double diffHeight() const { return _diffHeight; }
    double enlargePerc() const { return _enlargePerc; }
    double movieWidth() const { return _movieWidth; }
    double movieHeight() const { return _movieHeight; }

private:
    double _screenFullWidth, _screenFullHeight;
    double _realWidth = DESIGN_WIDTH, _realHeight = DESIGN_HEIGHT;
    double _diffWidth = 0, _diffHeight = 0;
    double _enlargePerc = 1;
    double _movieWidth, _movieHeight;
};
