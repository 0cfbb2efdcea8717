#pragma once
// Builds small symbols in code, for tests that need a timeline or shapes
// without going through the art files.
#include <string>

#include "platform/ArtTypes.h"

namespace testsupport {

inline platform::Shape rect(float x, float y, float w, float h) {
    platform::Shape s;
    s.kind = platform::ShapeKind::Rect;
    s.x = x;
    s.y = y;
    s.w = w;
    s.h = h;
    s.fill = platform::Color{200, 100, 50, 255};
    return s;
}

inline platform::Symbol symbolWithFrames(const std::string& name, int frames, platform::Shape shape) {
    platform::Symbol s;
    s.name = name;
    s.frames.resize(static_cast<std::size_t>(frames));
    for (auto& f : s.frames) f.shapes.push_back(shape);
    return s;
}

}  // namespace testsupport
