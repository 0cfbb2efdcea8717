#pragma once
// Outlines and triangles for the shapes of the art, in whatever coordinates
// the caller gives (the renderer passes target pixels).
#include <vector>

#include "platform/Clip.h"

namespace frontend {

// Triangles over points: every three indices make one.
struct Mesh {
    std::vector<platform::Point> points;
    std::vector<int> indices;
};

// Points around an ellipse, clockwise on screen.
std::vector<platform::Point> ellipseOutline(float cx, float cy, float rx, float ry, int segments);
// Points around a rectangle with quarter-circle corners (radius clamped to fit).
std::vector<platform::Point> roundRectOutline(float x, float y, float w, float h, float radius, int cornerSegments);
// A segment count that keeps a curve of that radius (in pixels) smooth.
int curveSegments(float radiusPx);

// Triangles covering a simple polygon, convex or not, either winding, by ear
// clipping. Repeated and collinear points are dropped; a self-crossing outline
// still gets triangles, if not exactly its even-odd area.
std::vector<int> triangulate(const std::vector<platform::Point>& outline);

// A band of the width centred on the path, with mitred joins (bevelled where a
// mitre would be too long) and flat ends.
Mesh strokePath(const std::vector<platform::Point>& path, bool closed, float width);

}  // namespace frontend
