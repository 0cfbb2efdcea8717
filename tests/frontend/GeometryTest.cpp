// Triangles of the fills and bands of the strokes, checked by their areas.
#include <gtest/gtest.h>

#include <cmath>

#include "frontend/Geometry.h"

using frontend::Mesh;
using frontend::strokePath;
using frontend::triangulate;
using platform::Point;

namespace {

// Sums the cross products of neighbouring points, with j one behind i and starting at the last
// point, which closes the outline. The square 0,0 10,0 10,10 0,10 gives 100 and the same points
// backwards give -100, so the sign tells the direction.
double signedArea(const std::vector<Point>& p) {
    double a = 0;
    for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) a += p[j].x * p[i].y - p[i].x * p[j].y;
    return a / 2;
}

// Has the same sign as signedArea: 0,0 10,0 0,10 gives 50.
double triArea(Point a, Point b, Point c) { return ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2.0; }

// Takes x and y in turn, so the list needs an even number of values: the loop steps by two and
// reads the one after.
std::vector<Point> pts(std::initializer_list<float> xy) {
    std::vector<Point> out;
    for (auto it = xy.begin(); it != xy.end(); it += 2) out.push_back({*it, *(it + 1)});
    return out;
}

std::vector<Point> reversed(std::vector<Point> p) {
    std::reverse(p.begin(), p.end());
    return p;
}

TEST(Triangulate, TrianglesCoverThePolygonWithoutOverlap) {
    struct Case {
        const char* name;
        std::vector<Point> outline;
        double area;
    };
    std::vector<Point> star;
    for (int i = 0; i < 10; ++i) {
        // The radius changes between 100 and 40, so every second corner points inwards.
        double a = i * M_PI / 5, r = i % 2 ? 40 : 100;
        star.push_back({static_cast<float>(r * std::cos(a)), static_cast<float>(r * std::sin(a))});
    }
    // The notch is 100 wide and 150 deep, which leaves 40000 - 15000 = 25000.
    const auto u = pts({0, 0, 50, 0, 50, 150, 150, 150, 150, 0, 200, 0, 200, 200, 0, 200});
    const std::vector<Case> cases = {
        {"triangle", pts({0, 0, 10, 0, 0, 10}), 50},
        {"square", pts({0, 0, 10, 0, 10, 10, 0, 10}), 100},
        {"U", u, 200 * 200 - 100 * 150},
        {"U reversed", reversed(u), 200 * 200 - 100 * 150},
        {"star", star, std::fabs(signedArea(star))},
        {"collinear points on an edge", pts({0, 0, 5, 0, 10, 0, 10, 10, 0, 10}), 100},
        {"repeated points and a closing copy", pts({0, 0, 0, 0, 10, 0, 10, 10, 0, 10, 0, 0}), 100},
        {"arrow", pts({0, 40, 60, 40, 60, 0, 100, 50, 60, 100, 60, 60, 0, 60}), 60 * 20 + 40 * 100 / 2.0},
    };
    for (const Case& c : cases) {
        std::vector<int> idx = triangulate(c.outline);
        ASSERT_EQ(idx.size() % 3, 0u) << c.name;
        double sum = 0;
        // Triangles must turn the way their outline does. Multiplying by this makes both
        // directions positive, and a triangle without area fails as well.
        double orientation = signedArea(c.outline) > 0 ? 1 : -1;
        for (std::size_t i = 0; i < idx.size(); i += 3) {
            double a =
                triArea(c.outline[static_cast<std::size_t>(idx[i])], c.outline[static_cast<std::size_t>(idx[i + 1])],
                        c.outline[static_cast<std::size_t>(idx[i + 2])]);
            EXPECT_GT(a * orientation, 0) << c.name << ": a triangle turned over";
            sum += std::fabs(a);
        }
        // An overlap would make the sum too large and a gap too small. The signs alone would show
        // neither.
        EXPECT_NEAR(sum, c.area, 1e-2 * c.area) << c.name;
    }
}

TEST(Triangulate, DegenerateOutlinesGiveNothing) {
    EXPECT_TRUE(triangulate({}).empty());
    EXPECT_TRUE(triangulate(pts({0, 0, 10, 10})).empty());
    EXPECT_TRUE(triangulate(pts({0, 0, 5, 5, 10, 10})).empty());
    EXPECT_TRUE(triangulate(pts({3, 3, 3, 3, 3, 3, 3, 3})).empty());
}

// Takes absolute areas, so the direction of a triangle does not matter, and a place covered twice
// counts twice: overlapping joins show up as too much area.
double meshArea(const Mesh& m) {
    double sum = 0;
    for (std::size_t i = 0; i < m.indices.size(); i += 3)
        sum += std::fabs(triArea(m.points[static_cast<std::size_t>(m.indices[i])],
                                 m.points[static_cast<std::size_t>(m.indices[i + 1])],
                                 m.points[static_cast<std::size_t>(m.indices[i + 2])]));
    return sum;
}

TEST(StrokePath, BandAreaIsLengthTimesWidth) {
    // Open: flat ends, so exactly length x width along a straight or bent path
    // (the mitre adds at the outer side what it takes at the inner).
    EXPECT_NEAR(meshArea(strokePath(pts({0, 0, 100, 0}), false, 4)), 400, 1e-3);
    // The two legs are 100 and 50 long, so 150 x 4 = 600 whatever the corner looks like.
    EXPECT_NEAR(meshArea(strokePath(pts({0, 0, 100, 0, 100, 50}), false, 4)), 150 * 4, 1e-2);
    // A closed square's band: outer square less inner square.
    EXPECT_NEAR(meshArea(strokePath(pts({0, 0, 100, 0, 100, 100, 0, 100}), true, 10)), 110 * 110 - 90 * 90, 1e-2);
    // Nothing to draw.
    EXPECT_TRUE(strokePath(pts({5, 5}), false, 3).indices.empty());
    // Two points at the same place give a segment of no length and so no direction to put a band
    // beside.
    EXPECT_TRUE(strokePath(pts({5, 5, 5, 5}), false, 3).indices.empty());
    EXPECT_TRUE(strokePath(pts({0, 0, 10, 0}), false, 0).indices.empty());
}

TEST(Outlines, EllipseAndRoundRectStayInTheirBoxes) {
    auto e = frontend::ellipseOutline(50, 30, 50, 30, 64);
    // A polygon of 64 points on an ellipse holds about 99.8 percent of its area, well inside the
    // one percent allowed.
    EXPECT_NEAR(std::fabs(signedArea(e)), M_PI * 50 * 30, 0.01 * M_PI * 50 * 30);
    auto r = frontend::roundRectOutline(0, 0, 100, 60, 10, 8);
    // Each corner loses a square of side 10 less a quarter circle, together (4 - pi) x 100, about
    // 86 of the 6000.
    const double exact = 100 * 60 - (4 - M_PI) * 10 * 10;
    EXPECT_NEAR(std::fabs(signedArea(r)), exact, 0.005 * exact);
    // A radius larger than the box becomes a capsule, never spilling out.
    for (Point p : frontend::roundRectOutline(0, 0, 100, 20, 50, 8)) {
        EXPECT_GE(p.x, -1e-3);
        EXPECT_LE(p.x, 100 + 1e-3);
        EXPECT_GE(p.y, -1e-3);
        EXPECT_LE(p.y, 20 + 1e-3);
    }
}

}  // namespace
