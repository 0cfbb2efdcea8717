// What the art shows where only the game's code sets the scene, read as
// points of colour from the embedded art: the wall safe once opened.
#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <vector>

#include "Raster.h"
#include "platform/ArtLibrary.h"
#include "support/TestArt.h"
#include "view/rooms/Room_Living2.h"

namespace {

using artcheck::Placed;
using platform::Clip;
using platform::Color;

constexpr Color kNothing{0, 0, 0, 255};

// The shapes a clip tree shows as it stands, in the space of `root`.
void gather(const Clip& clip, float ox, float oy, float alpha, float k, std::vector<Placed>& out) {
    if (!clip.visible() || clip.alpha() <= 0) return;
    const float x = ox + clip.x() * k, y = oy + clip.y() * k, a = alpha * clip.alpha(), scale = k * clip.scale();
    if (const platform::Symbol* s = clip.symbol(); s && clip.currentFrame() <= s->totalFrames())
        for (const platform::Shape& shape : s->frames[static_cast<std::size_t>(clip.currentFrame() - 1)].shapes)
            out.push_back({&shape, x, y, a * shape.alpha, scale});
    for (const auto& child : clip.children())
        if (child->onTimeline()) gather(*child, x, y, a, scale, out);
}

std::vector<Placed> drawing(const Clip& root) {
    std::vector<Placed> out;
    gather(root, -root.x(), -root.y(), 1, 1, out);
    return out;
}

bool near(Color a, Color b) {
    return std::abs(a.r - b.r) < 24 && std::abs(a.g - b.g) < 24 && std::abs(a.b - b.b) < 24;
}

// The living room's safe wall as the game leaves it once the seasons safe is
// open: the painting on the floor, the front and its copies gone.
class OpenedWallSafe : public ::testing::Test {
protected:
    void SetUp() override {
        view.itemPainting->status("moved");
        view.setSafeOpened();
        clip->setVisible(true);
    }
    std::unique_ptr<Clip> clip = testsupport::art().instantiate(Room_Living2::SYMBOL, "roomLiving2");
    Room_Living2 view{clip.get()};
    const float left = 418, top = 64, w = 210, h = 178;  // the front's place
};

// Not a flat square: a door swung open on its hinge, a frame, and an inside
// with depth, each its own colour, none of them the bare wall.
TEST_F(OpenedWallSafe, ShowsItsOpenDoorFrameAndInside) {
    const std::vector<Placed> shapes = drawing(*clip);
    const Color wall = artcheck::colorAt(shapes, 380, 150, kNothing);
    const Color door = artcheck::colorAt(shapes, 440, 110, kNothing);
    const Color frame = artcheck::colorAt(shapes, 624, 150, kNothing);
    const Color back = artcheck::colorAt(shapes, 540, 120, kNothing);
    const Color floor = artcheck::colorAt(shapes, 540, 229, kNothing);
    const Color side = artcheck::colorAt(shapes, 477, 120, kNothing);
    const std::tuple<const char*, Color> parts[] = {
        {"door", door}, {"frame", frame}, {"back", back}, {"floor", floor}, {"side", side}};
    for (const auto& [name, c] : parts) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(near(c, wall));
    }
    for (std::size_t i = 0; i < std::size(parts); ++i)
        for (std::size_t j = i + 1; j < std::size(parts); ++j)
            EXPECT_FALSE(near(std::get<1>(parts[i]), std::get<1>(parts[j])))
                << std::get<0>(parts[i]) << " and " << std::get<0>(parts[j]) << " look alike";
    // The door is a light panel against the dark inside.
    EXPECT_GT(door.r + door.g + door.b, back.r + back.g + back.b + 150);
}

// The closed front lies over the whole open safe, so nothing of it shows before.
TEST_F(OpenedWallSafe, TheClosedFrontHidesAllOfIt) {
    auto closed = testsupport::art().instantiate(Room_Living2::SYMBOL, "roomLiving2");
    Room_Living2 shut{closed.get()};
    shut.itemPainting->status("moved");
    shut.itemBedroomKey->taken(true);
    closed->setVisible(true);
    view.itemBedroomKey->taken(true);
    const std::vector<Placed> before = drawing(*closed), after = drawing(*clip);
    int changed = 0;
    for (float x = left - 30; x < left + w + 30; x += 3)
        for (float y = top - 20; y < top + h + 20; y += 3) {
            const bool inside = x >= left && x < left + w && y >= top && y < top + h;
            const Color a = artcheck::colorAt(before, x, y, kNothing), b = artcheck::colorAt(after, x, y, kNothing);
            if (!inside) {
                EXPECT_TRUE(near(a, b)) << "the open safe shows outside the front at " << x << ", " << y;
            }
            changed += !near(a, b);
        }
    EXPECT_GT(changed, 1000);
}

}  // namespace
