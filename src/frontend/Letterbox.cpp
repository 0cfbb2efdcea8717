/*
 * Works out the scale and bar sizes that centre the design area in a target, and turns target
 * points back into design points for input.
 */
#include "frontend/Letterbox.h"

#include <algorithm>
#include <cmath>

#include "platform/Stage.h"

namespace frontend {

Letterbox Letterbox::fit(int targetW, int targetH) {
    Letterbox b;
    b.targetW = targetW;
    b.targetH = targetH;
    const float sx = static_cast<float>(targetW) / platform::Stage::kWidth;
    const float sy = static_cast<float>(targetH) / platform::Stage::kHeight;
    // The tighter side decides: 1600 by 1200 gives min(2, 2.5) = 2 and bars of (1200 - 960) / 2 =
    // 120 above and below. The floor keeps toDesign from dividing by zero when the target has no
    // size.
    b.scale = std::max(std::min(sx, sy), 1e-6f);
    // Whole pixels, so the bars are sharp and the two of a pair equal.
    b.offsetX = std::floor((targetW - platform::Stage::kWidth * b.scale) / 2 + 0.5f);
    b.offsetY = std::floor((targetH - platform::Stage::kHeight * b.scale) / 2 + 0.5f);
    b.offsetX = std::max(b.offsetX, 0.0f);
    b.offsetY = std::max(b.offsetY, 0.0f);
    return b;
}

platform::Rect Letterbox::area() const {
    return {offsetX, offsetY, platform::Stage::kWidth * scale, platform::Stage::kHeight * scale};
}

std::optional<platform::Point> Letterbox::designPointAt(float tx, float ty) const {
    platform::Point d = toDesign({tx, ty});
    // The left and top edges belong to the area, the right and bottom ones do not, so x stays
    // below kWidth.
    if (d.x < 0 || d.y < 0 || d.x >= platform::Stage::kWidth || d.y >= platform::Stage::kHeight) return std::nullopt;
    return d;
}

}  // namespace frontend
