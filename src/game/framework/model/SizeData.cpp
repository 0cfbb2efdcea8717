/*
 * Fits the design shape to the screen by keeping one design side and lengthening the other.
 */
#include "framework/model/SizeData.h"

SizeData::SizeData(const DisplayMetrics& display)
    : _screenFullWidth(display.screenFullWidth),
      _screenFullHeight(display.screenFullHeight),
      _movieWidth(display.contentWidth),
      _movieHeight(display.contentHeight) {
    const double w = _screenFullWidth, h = _screenFullHeight;
    if (w <= 0 || h <= 0) return;  // nothing measured: the design size stands
    const double r = w / h;
    if (DESIGN_RATIO > r) {
        // A 1080 x 2160 screen has ratio 0.5, below 0.6: the height becomes 960, the scale 2.25
        // and diffHeight 160.
        _realHeight = h * DESIGN_WIDTH / w;
        _enlargePerc = w / DESIGN_WIDTH;
    } else if (DESIGN_RATIO < r) {
        _realWidth = w * DESIGN_HEIGHT / h;
        _enlargePerc = h / DESIGN_HEIGHT;
    } else {
        _enlargePerc = w / DESIGN_WIDTH;
    }
    _diffWidth = _realWidth - DESIGN_WIDTH;
    _diffHeight = _realHeight - DESIGN_HEIGHT;
}
