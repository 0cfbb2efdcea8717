/*
 * Builds outlines as point lists and turns them into index triples, either filling the outline or
 * laying a band along it. The outline functions leave out a closing point, and triangulate and
 * strokePath both drop neighbouring repeats before they work, since a zero-length edge has no
 * direction. Winding is carried as a sign taken from the area, so the same corner and inside tests
 * serve both directions. The functions keep no state between calls.
 */
#include "frontend/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace frontend {

using platform::Point;

namespace {

// Twice the signed area of the triangle o, a, b. With y pointing down it is positive for a
// clockwise turn: (0,0), (1,0), (0,1) gives 1.
float cross(Point o, Point a, Point b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool samePoint(Point a, Point b) { return std::fabs(a.x - b.x) < 1e-4f && std::fabs(a.y - b.y) < 1e-4f; }

// Inside or on the edge of the triangle a, b, c of the given winding sign.
bool inTriangle(Point p, Point a, Point b, Point c, float sign) {
    return cross(a, b, p) * sign >= 0 && cross(b, c, p) * sign >= 0 && cross(c, a, p) * sign >= 0;
}

// Drops only repeats that are neighbours; a path may still come back to an earlier point. For a
// closed path the last point is a neighbour of the first, so trailing copies of it go too.
std::vector<Point> withoutRepeats(const std::vector<Point>& in, bool closed) {
    std::vector<Point> out;
    for (Point p : in)
        if (out.empty() || !samePoint(out.back(), p)) out.push_back(p);
    if (closed)
        while (out.size() > 1 && samePoint(out.front(), out.back())) out.pop_back();
    return out;
}

// The edge a to b turned a quarter and scaled to length 1: (0,0) to (5,0) gives (0,1). The points
// must differ, as the length is a divisor; withoutRepeats sees to that for strokePath.
Point unitNormal(Point a, Point b) {
    float dx = b.x - a.x, dy = b.y - a.y;
    float len = std::sqrt(dx * dx + dy * dy);
    return {-dy / len, dx / len};
}

}  // namespace

std::vector<Point> ellipseOutline(float cx, float cy, float rx, float ry, int segments) {
    std::vector<Point> pts;
    pts.reserve(static_cast<std::size_t>(segments));
    // Stops one step short of the full turn, so the first point is not repeated: 4 segments give
    // the angles 0, 90, 180 and 270 degrees.
    for (int i = 0; i < segments; ++i) {
        double a = 2 * std::numbers::pi * i / segments;
        pts.push_back({cx + rx * static_cast<float>(std::cos(a)), cy + ry * static_cast<float>(std::sin(a))});
    }
    return pts;
}

std::vector<Point> roundRectOutline(float x, float y, float w, float h, float radius, int cornerSegments) {
    // A corner can take at most half the shorter side: a 100 by 40 rectangle asked for radius 30
    // gets 20.
    float r = std::clamp(radius, 0.0f, std::min(w, h) / 2);
    if (r <= 0) return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    std::vector<Point> pts;
    // Corner centres clockwise from top-right, each sweeping a quarter turn.
    const Point centres[4] = {{x + w - r, y + r}, {x + w - r, y + h - r}, {x + r, y + h - r}, {x + r, y + r}};
    for (int c = 0; c < 4; ++c) {
        // Corner 0 starts at -90 degrees, straight up, and sweeps to the right; each later corner
        // starts where the one before ended.
        double start = std::numbers::pi * (c - 1) / 2;
        // Both ends of the sweep are included, so a corner gives cornerSegments + 1 points and the
        // straight sides come from joining one corner's end to the next one's start. At the full
        // radius those two can coincide.
        for (int i = 0; i <= cornerSegments; ++i) {
            double a = start + std::numbers::pi / 2 * i / cornerSegments;
            pts.push_back({centres[c].x + r * static_cast<float>(std::cos(a)),
                           centres[c].y + r * static_cast<float>(std::sin(a))});
        }
    }
    return pts;
}

int curveSegments(float radiusPx) {
    // Grows with the square root of the radius: 25 pixels give 5 * 4 = 20 segments, 4 pixels give
    // 8, raised to 12, and from 1024 pixels on it stays at 128. A negative radius counts as 0.
    return std::clamp(static_cast<int>(std::ceil(std::sqrt(std::max(radiusPx, 0.0f)) * 4)), 12, 128);
}

std::vector<int> triangulate(const std::vector<Point>& outline) {
    std::vector<int> tris;
    // The vertices still to be cut, as indices into outline, so the triangles returned refer to
    // the caller's own points even where repeats were skipped.
    std::vector<int> v;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        if (!v.empty() && samePoint(outline[static_cast<std::size_t>(v.back())], outline[i])) continue;
        v.push_back(static_cast<int>(i));
    }
    while (v.size() > 1 &&
           samePoint(outline[static_cast<std::size_t>(v.front())], outline[static_cast<std::size_t>(v.back())]))
        v.pop_back();
    if (v.size() < 3) return tris;

    auto at = [&](int i) { return outline[static_cast<std::size_t>(i)]; };
    // The shoelace sum, twice the signed area. Its sign is that of cross() at a convex corner, so
    // multiplying by it makes convex mean positive for either winding.
    float area = 0;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++)
        area += at(v[j]).x * at(v[i]).y - at(v[i]).x * at(v[j]).y;
    if (area == 0) return tris;
    const float sign = area > 0 ? 1.0f : -1.0f;

    // Each round removes one vertex or leaves the loop, so it ends.
    while (v.size() > 3) {
        const std::size_t n = v.size();
        bool clipped = false;
        for (std::size_t i = 0; i < n && !clipped; ++i) {
            int a = v[(i + n - 1) % n], b = v[i], c = v[(i + 1) % n];
            if (cross(at(a), at(b), at(c)) * sign <= 0) continue;  // reflex or flat
            bool empty = true;
            for (int p : v) {
                if (p == a || p == b || p == c) continue;
                Point q = at(p);
                // inTriangle counts the edges as inside, so a vertex lying on a corner's spot
                // would block this ear. Outlines that touch themselves at a point have such
                // vertices.
                if (samePoint(q, at(a)) || samePoint(q, at(b)) || samePoint(q, at(c))) continue;
                if (inTriangle(q, at(a), at(b), at(c), sign)) {
                    empty = false;
                    break;
                }
            }
            if (!empty) continue;
            tris.insert(tris.end(), {a, b, c});
            v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        if (clipped) continue;
        // No ear: drop a flat vertex, else (a crossing outline) clip the first
        // convex corner anyway so that the shape is still filled.
        std::size_t pick = n;
        for (std::size_t i = 0; i < n && pick == n; ++i)
            if (std::fabs(cross(at(v[(i + n - 1) % n]), at(v[i]), at(v[(i + 1) % n]))) < 1e-6f) pick = i;
        if (pick == n) {
            for (std::size_t i = 0; i < n && pick == n; ++i)
                if (cross(at(v[(i + n - 1) % n]), at(v[i]), at(v[(i + 1) % n])) * sign > 0) pick = i;
            // No corner is left to cut. More than three vertices remain, so the last step below
            // adds nothing.
            if (pick == n) break;
            tris.insert(tris.end(), {v[(pick + n - 1) % n], v[pick], v[(pick + 1) % n]});
        }
        v.erase(v.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    if (v.size() == 3 && std::fabs(cross(at(v[0]), at(v[1]), at(v[2]))) > 1e-6f)
        tris.insert(tris.end(), {v[0], v[1], v[2]});
    return tris;
}

Mesh strokePath(const std::vector<Point>& input, bool closed, float width) {
    Mesh m;
    std::vector<Point> p = withoutRepeats(input, closed);
    const std::size_t n = p.size();
    if (n < 2 || width <= 0) return m;
    // Two points closed would lay the same segment down twice, there and back.
    if (closed && n < 3) closed = false;
    const float hw = width / 2;
    const std::size_t segments = closed ? n : n - 1;

    // Per vertex: the offset from the path to one side of the band.
    std::vector<Point> offset(n);
    for (std::size_t i = 0; i < n; ++i) {
        bool hasPrev = closed || i > 0, hasNext = closed || i + 1 < n;
        Point nPrev = hasPrev ? unitNormal(p[(i + n - 1) % n], p[i]) : Point{};
        Point nNext = hasNext ? unitNormal(p[i], p[(i + 1) % n]) : Point{};
        // An open end has one segment only and borrows its normal, which makes the end flat and
        // square to the path.
        if (!hasPrev) nPrev = nNext;
        if (!hasNext) nNext = nPrev;
        Point mit{nPrev.x + nNext.x, nPrev.y + nNext.y};
        float len = std::sqrt(mit.x * mit.x + mit.y * mit.y);
        if (len < 1e-4f) {  // the path turns back on itself
            offset[i] = {nNext.x * hw, nNext.y * hw};
            continue;
        }
        mit = {mit.x / len, mit.y / len};
        float d = mit.x * nNext.x + mit.y * nNext.y;  // cos of half the turn
        // At a right-angle turn d is 0.707, so a width of 10 reaches 5 / 0.707 = 7.07 along the
        // mitre, which keeps both edges 5 away from the path. The floor of 0.25 stops sharp turns
        // from shooting far out.
        float reach = hw / std::max(d, 0.25f);        // mitres at most 4 half-widths long
        offset[i] = {mit.x * reach, mit.y * reach};
    }
    for (std::size_t i = 0; i < n; ++i) {
        // Vertex i owns points 2i and 2i + 1, one on each side; the indices below count on this
        // order.
        m.points.push_back({p[i].x + offset[i].x, p[i].y + offset[i].y});
        m.points.push_back({p[i].x - offset[i].x, p[i].y - offset[i].y});
    }
    for (std::size_t s = 0; s < segments; ++s) {
        // The modulo leads the last segment of a closed path back to the start: with 4 points,
        // segment 3 joins points 6 and 7 to 0 and 1.
        int a = static_cast<int>(2 * s), b = static_cast<int>(2 * ((s + 1) % n));
        m.indices.insert(m.indices.end(), {a, a + 1, b, b, a + 1, b + 1});
    }
    return m;
}

}  // namespace frontend
