/*
 * Checks the drawing code in two ways: one test asks for the colour of single points over black,
 * the other compares blurred thumbnails of whole drawings. A scene is a list of placed shapes held
 * by pointer, so the shapes are locals that outlive the calls. Several points lie close to an
 * edge, where a wrong radius, stroke or scale changes the answer.
 */
#include "Raster.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::Color;
using platform::Shape;
using platform::ShapeKind;

constexpr Color kBlack{0, 0, 0, 255};
constexpr Color kRed{255, 0, 0, 255};
constexpr Color kBlue{0, 0, 255, 255};

Shape shape(ShapeKind kind, float x, float y, float w, float h) {
    Shape s;
    s.kind = kind;
    s.x = x;
    s.y = y;
    s.w = w;
    s.h = h;
    return s;
}

// Where a point falls on each shape, as the window draws it.
TEST(Raster, ColourOfAPoint) {
    Shape round = shape(ShapeKind::RoundRect, 0, 0, 40, 40);
    round.radius = 10;
    round.fill = kRed;
    Shape ring = shape(ShapeKind::Ellipse, 0, 0, 40, 20);
    ring.stroke = kBlue;
    ring.strokeWidth = 4;
    // A polygon or line is set out by x, y pairs in points, so it does not go through shape(). The
    // long side is x + y = 40: 5, 5 adds up to 10, inside, and 30, 30 to 60, outside.
    Shape tri;
    tri.kind = ShapeKind::Polygon;
    tri.points = {0, 0, 40, 0, 0, 40};
    tri.fill = kRed;
    Shape line;
    line.kind = ShapeKind::Line;
    line.points = {0, 10, 40, 10};
    line.stroke = kBlue;
    line.strokeWidth = 2;
    Shape faded = shape(ShapeKind::Rect, 0, 0, 40, 40);
    faded.fill = kRed;
    struct Case {
        const char* name;
        const Shape* s;
        float alpha, px, py;
        Color expected;
    };
    const Case cases[] = {
        {"inside a rounded box", &round, 1, 20, 20, kRed},
        {"off its rounded corner", &round, 1, 1, 1, kBlack},
        {"on an ellipse's outline, outside", &ring, 1, 20, -1, kBlue},
        {"inside an ellipse with no fill", &ring, 1, 20, 10, kBlack},
        {"inside a triangle", &tri, 1, 5, 5, kRed},
        {"past its long side", &tri, 1, 30, 30, kBlack},
        {"on a line", &line, 1, 20, 10.8f, kBlue},
        {"beside it", &line, 1, 20, 12, kBlack},
        {"half see-through", &faded, 0.5f, 20, 20, {128, 0, 0, 255}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(artcheck::colorAt({{c.s, 0, 0, c.alpha}}, c.px, c.py, kBlack), c.expected) << c.name;
    // Placed: the clip's origin moves the shape.
    EXPECT_EQ(artcheck::colorAt({{&round, 100, 100, 1}}, 120, 120, kBlack), kRed);
    // And its scale scales it about that origin, its strokes too.
    EXPECT_EQ(artcheck::colorAt({{&round, 100, 100, 1, 0.5f}}, 110, 110, kBlack), kRed);
    // Unscaled, this point is 38, 38: 11.3 from the corner's centre at 30, 30, so beyond the
    // radius of 10.
    EXPECT_EQ(artcheck::colorAt({{&round, 100, 100, 1, 0.5f}}, 119, 119, kBlack), kBlack);
    // Half the stroke lies outside the outline. Doubled, it reaches 4 above the top at y = 0;
    // unscaled it would stop at 2 and miss y = -3.
    EXPECT_EQ(artcheck::colorAt({{&ring, 0, 0, 1, 2}}, 40, -3, kBlack), kBlue);
}

// A drawing moved by a pixel still matches; another drawing does not.
TEST(Raster, ThumbnailsComparedWithShift) {
    Shape bar = shape(ShapeKind::Rect, 10, 10, 30, 8);
    bar.fill = kRed;
    Shape moved = bar;
    moved.x += 1;
    Shape other = shape(ShapeKind::Ellipse, 10, 10, 20, 20);
    other.fill = kBlue;
    auto small = [](const Shape& s) {
        return artcheck::blurred(artcheck::thumbnail({{&s, 0, 0, 1}}, 0, 0, 50, 40, 1));
    };
    EXPECT_EQ(artcheck::differingCells(small(bar), small(moved), 40, 2, 2000), 0);
    // The same pair must differ when no shift is allowed, which shows that the zero above comes
    // from the shift of 2.
    EXPECT_GT(artcheck::differingCells(small(bar), small(moved), 40, 0, 2000), 0);
    EXPECT_GT(artcheck::differingCells(small(bar), small(other), 40, 2, 2000), 200);
}

}  // namespace
