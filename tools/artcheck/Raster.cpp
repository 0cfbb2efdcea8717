/*
 * Answers point by point what a list of placed shapes paints, and builds small pictures from those
 * answers. A point is first taken into a shape's own coordinates by undoing its placement, then
 * tested against the fill or the stroke. colorAt blends each hit over the colour so far, so the
 * order of the list is the order of drawing. thumbnail samples colorAt on a grid, blurred softens
 * the result, and differingCells compares two such grids. Nothing is kept between calls, and
 * Placed only points at its shape, which must outlive the call.
 */
#include "Raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace artcheck {

using platform::Color;
using platform::Shape;
using platform::ShapeKind;

namespace {

float segmentDistance(float px, float py, float ax, float ay, float bx, float by) {
    const float dx = bx - ax, dy = by - ay;
    const float len = dx * dx + dy * dy;
    // t is how far along the segment the nearest point lies; a segment of zero length takes t = 0,
    // so the distance is to its one point. Clamping makes points beyond an end measure to that
    // end.
    float t = len > 0 ? ((px - ax) * dx + (py - ay) * dy) / len : 0;
    t = std::clamp(t, 0.0f, 1.0f);
    return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

// Distance from the point to the path through the points (closed: back to the first).
float pathDistance(const std::vector<float>& pts, bool closed, float px, float py) {
    float best = 1e9f;
    const std::size_t n = pts.size() / 2;
    // Three points give two segments when open and three when closed; the modulo then joins the
    // last point to the first.
    for (std::size_t i = 0; i + 1 < n + (closed ? 1 : 0); ++i) {
        const std::size_t j = (i + 1) % n;
        best = std::min(best, segmentDistance(px, py, pts[2 * i], pts[2 * i + 1], pts[2 * j], pts[2 * j + 1]));
    }
    return best;
}

bool insidePolygon(const std::vector<float>& pts, float px, float py) {
    bool in = false;
    const std::size_t n = pts.size() / 2;
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const float xi = pts[2 * i], yi = pts[2 * i + 1], xj = pts[2 * j], yj = pts[2 * j + 1];
        // Even-odd rule: each edge crossed by a ray towards greater x flips the answer. The first
        // test also rules out level edges, so the division never has yj equal to yi.
        if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi) in = !in;
    }
    return in;
}

// Inside the box grown (or shrunk, grow < 0) by `grow` on every side, corners of radius r + grow.
bool insideRound(const Shape& s, float px, float py, float grow) {
    const float x0 = s.x - grow, y0 = s.y - grow, x1 = s.x + s.w + grow, y1 = s.y + s.h + grow;
    if (px < x0 || py < y0 || px > x1 || py > y1) return false;
    // The radius can't pass half of either side, nor drop below zero when the box is shrunk by
    // more than its radius; the corners are then square.
    const float r = std::max(0.0f, std::min({s.radius + grow, (x1 - x0) / 2, (y1 - y0) / 2}));
    // The nearest point of the box inset by r: along the straight sides it is at most r away, so
    // only the corners cut anything off.
    const float cx = std::clamp(px, x0 + r, x1 - r), cy = std::clamp(py, y0 + r, y1 - r);
    return std::hypot(px - cx, py - cy) <= r;
}

bool insideEllipse(const Shape& s, float px, float py, float grow) {
    const float rx = s.w / 2 + grow, ry = s.h / 2 + grow;
    if (rx <= 0 || ry <= 0) return false;
    const float dx = (px - s.x - s.w / 2) / rx, dy = (py - s.y - s.h / 2) / ry;
    return dx * dx + dy * dy <= 1;
}

bool filled(const Shape& s, float px, float py) {
    switch (s.kind) {
        case ShapeKind::Rect:
            return px >= s.x && py >= s.y && px <= s.x + s.w && py <= s.y + s.h;
        case ShapeKind::RoundRect:
            return insideRound(s, px, py, 0);
        case ShapeKind::Ellipse:
            return insideEllipse(s, px, py, 0);
        case ShapeKind::Polygon:
            // Points are stored as x, y pairs, so six numbers are the three corners a polygon
            // needs to have an area.
            return s.points.size() >= 6 && insidePolygon(s.points, px, py);
        default:
            return false;
    }
}

bool stroked(const Shape& s, float px, float py) {
    // Half the width goes to each side of the outline, and never less than 0.5 in the shape's own
    // units, so a width of 0 still paints a band 1 wide.
    const float half = std::max(0.5f, s.strokeWidth / 2);
    switch (s.kind) {
        case ShapeKind::Rect: {
            // A rectangle ignores any radius it carries. Growing by half still gives the band's
            // outer corners a radius of half, while its inner corners stay square.
            Shape r = s;
            r.radius = 0;
            return insideRound(r, px, py, half) && !insideRound(r, px, py, -half);
        }
        case ShapeKind::RoundRect:
            return insideRound(s, px, py, half) && !insideRound(s, px, py, -half);
        case ShapeKind::Ellipse:
            return insideEllipse(s, px, py, half) && !insideEllipse(s, px, py, -half);
        case ShapeKind::Polygon:
            return s.points.size() >= 4 && pathDistance(s.points, true, px, py) <= half;
        case ShapeKind::Line:
            return s.points.size() >= 4 && pathDistance(s.points, false, px, py) <= half;
        default:
            return false;
    }
}

}  // namespace

Color over(Color top, float alpha, Color under) {
    // The colour's own alpha and the placement's multiply: opaque white at alpha 0.5 over black
    // gives 127.5, rounded to 128.
    const float a = std::clamp(alpha * static_cast<float>(top.a) / 255.0f, 0.0f, 1.0f);
    auto mix = [&](unsigned char t, unsigned char u) {
        return static_cast<unsigned char>(std::lround(static_cast<float>(t) * a + static_cast<float>(u) * (1 - a)));
    };
    return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), 255};
}

bool fillsAt(const Placed& p, float px, float py) {
    // Undoes the placement: with x = 10 and scale = 2, point 14 is 2 in the shape's coordinates.
    // The scale must not be zero.
    return p.shape->fill && filled(*p.shape, (px - p.x) / p.scale, (py - p.y) / p.scale);
}

bool strokesAt(const Placed& p, float px, float py) {
    const Shape& s = *p.shape;
    if (!s.stroke && s.kind != ShapeKind::Line) return false;
    return stroked(s, (px - p.x) / p.scale, (py - p.y) / p.scale);
}

Color colorAt(const std::vector<Placed>& shapes, float px, float py, Color under) {
    Color c = under;
    for (const Placed& p : shapes) {
        const Shape& s = *p.shape;
        if (s.kind == ShapeKind::Text || p.alpha <= 0) continue;
        const float lx = (px - p.x) / p.scale, ly = (py - p.y) / p.scale;
        if (s.kind == ShapeKind::Line) {
            // A line without a stroke colour borrows its fill colour, then black, so it paints in
            // any case.
            const Color line = s.stroke ? *s.stroke : s.fill ? *s.fill : Color{0, 0, 0, 255};
            if (stroked(s, lx, ly)) c = over(line, p.alpha, c);
            continue;
        }
        if (s.fill && filled(s, lx, ly)) c = over(*s.fill, p.alpha, c);
        // The stroke goes on after the fill, so its inner half covers the fill's edge.
        if (s.stroke && stroked(s, lx, ly)) c = over(*s.stroke, p.alpha, c);
    }
    return c;
}

Thumbnail thumbnail(const std::vector<Placed>& shapes, float x, float y, float w, float h, float cell) {
    Thumbnail t;
    // Rounded up so a partial cell at the edge is kept: a width of 10.5 with cells of 1 gives 11.
    // An empty area still gets one cell.
    t.w = std::max(1, static_cast<int>(std::ceil(w / cell)));
    t.h = std::max(1, static_cast<int>(std::ceil(h / cell)));
    t.cells.reserve(static_cast<std::size_t>(t.w * t.h));
    for (int j = 0; j < t.h; ++j)
        for (int i = 0; i < t.w; ++i) {
            int r = 0, g = 0, b = 0;
            for (float fy : {0.25f, 0.75f})
                for (float fx : {0.25f, 0.75f}) {
                    // Samples sit a quarter and three quarters across the cell, over opaque black,
                    // so places that no shape paints come out black.
                    const Color c = colorAt(shapes, x + (static_cast<float>(i) + fx) * cell,
                                            y + (static_cast<float>(j) + fy) * cell, {0, 0, 0, 255});
                    r += c.r;
                    g += c.g;
                    b += c.b;
                }
            t.cells.push_back({static_cast<unsigned char>(r / 4), static_cast<unsigned char>(g / 4),
                               static_cast<unsigned char>(b / 4), 255});
        }
    return t;
}

Thumbnail blurred(const Thumbnail& t) {
    // Sums are read from t and written to the copy; blurring in place would feed softened cells
    // into their neighbours.
    Thumbnail out = t;
    for (int j = 0; j < t.h; ++j)
        for (int i = 0; i < t.w; ++i) {
            int r = 0, g = 0, b = 0, n = 0;
            // Neighbours outside the grid are left out and n counts the rest, so a corner of a 3 x
            // 3 grid averages four cells and does not darken.
            for (int y = std::max(0, j - 1); y <= std::min(t.h - 1, j + 1); ++y)
                for (int x = std::max(0, i - 1); x <= std::min(t.w - 1, i + 1); ++x) {
                    const Color c = t.cells[static_cast<std::size_t>(y * t.w + x)];
                    r += c.r;
                    g += c.g;
                    b += c.b;
                    ++n;
                }
            out.cells[static_cast<std::size_t>(j * t.w + i)] = {static_cast<unsigned char>(r / n),
                                                                static_cast<unsigned char>(g / n),
                                                                static_cast<unsigned char>(b / n), 255};
        }
    return out;
}

int differingCells(const Thumbnail& a, const Thumbnail& b, int tolerance, int shift, int enough) {
    // Grids of different sizes can't be matched cell by cell, so they count as different as the
    // limit allows.
    if (a.w != b.w || a.h != b.h) return enough;
    int least = enough;
    for (int dy = -shift; dy <= shift; ++dy)
        for (int dx = -shift; dx <= shift; ++dx) {
            int n = 0;
            // The bounds keep both indices inside: with a width of 10 and dx = 2, i runs from 0 to
            // 7 and reads columns 2 to 9 of b. Cells without a partner are not counted. A shift is
            // dropped once it reaches the best count so far, since it can no longer lower it.
            for (int j = std::max(0, -dy); j < std::min(a.h, a.h - dy) && n < least; ++j)
                for (int i = std::max(0, -dx); i < std::min(a.w, a.w - dx) && n < least; ++i) {
                    const Color p = a.cells[static_cast<std::size_t>(j * a.w + i)];
                    const Color q = b.cells[static_cast<std::size_t>((j + dy) * b.w + i + dx)];
                    if (std::abs(p.r - q.r) > tolerance || std::abs(p.g - q.g) > tolerance ||
                        std::abs(p.b - q.b) > tolerance)
                        ++n;
                }
            least = std::min(least, n);
        }
    return least;
}

}  // namespace artcheck
