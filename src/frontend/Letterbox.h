#pragma once
// Fits the 800x480 design area into a target of any size, keeping its aspect
// ratio: the area is scaled as large as it fits and centred, the rest stays
// black. Also maps target (window) points back to design points for input.
#include <optional>

#include "platform/Clip.h"

namespace frontend {

struct Letterbox {
    int targetW = 0, targetH = 0;
    float scale = 1;
    float offsetX = 0, offsetY = 0;  // top-left of the design area in the target

    static Letterbox fit(int targetW, int targetH);

    // The design area's rectangle in target pixels.
    platform::Rect area() const;
    platform::Point toTarget(platform::Point design) const {
        return {offsetX + design.x * scale, offsetY + design.y * scale};
    }
    platform::Point toDesign(platform::Point target) const {
        return {(target.x - offsetX) / scale, (target.y - offsetY) / scale};
    }
    // The design point under a target point; nothing when it lies on a bar.
    std::optional<platform::Point> designPointAt(float tx, float ty) const;
};

}  // namespace frontend
