// What the art shows where only the game's code sets the scene, read as
// points of colour from the embedded art: the wall safe once opened, the
// outro's pictures over its bedroom; what is drawn once and placed again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <tuple>
#include <vector>

#include "Raster.h"
#include "platform/ArtLibrary.h"
#include "support/TestArt.h"
#include "view/pages/OutroPage.h"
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

bool near(Color a, Color b) { return std::abs(a.r - b.r) < 24 && std::abs(a.g - b.g) < 24 && std::abs(a.b - b.b) < 24; }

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

// Every clip of a tree, each with where its own space lies in the root's.
struct Placement {
    const Clip* clip;
    float x, y;
};
void placements(const Clip& clip, float x, float y, std::vector<Placement>& out) {
    if (!clip.visible() || !clip.onTimeline()) return;
    out.push_back({&clip, x, y});
    for (const auto& child : clip.children()) placements(*child, x + child->x(), y + child->y(), out);
}

bool within(const platform::Rect& r, float x, float y, float margin) {
    return x >= r.x - margin && y >= r.y - margin && x < r.x + r.w + margin && y < r.y + r.h + margin;
}

// The outro as the game prepares it, at each of its 22 pictures: a picture
// fills the design area as the intro's do, and only the fishbowl's picture
// lets the bedroom behind show, there alone, never its labels or arrows.
TEST(OutroPictures, FillTheAreaAndShowTheBedroomOnlyAtItsFishbowl) {
    testsupport::art();
    OutroPage outro{SizeData(DisplayMetrics{800, 480, 800, 480})};
    std::vector<Placement> back;
    placements(*outro.bedroomBack->clip(), 0, 0, back);
    // What the bedroom may show: its fishbowl and the air pump beside it, one box round both.
    platform::Rect seen;
    {
        const Clip* bowl = outro.bedroomBack->itemFishbowl->clip();
        const Clip* pump = outro.bedroomBack->itemRespirator->clip();
        const platform::Rect a = bowl->bounds(), b = pump->bounds();
        const float left = std::min(bowl->x() + a.x, pump->x() + b.x), top = std::min(bowl->y() + a.y, pump->y() + b.y);
        seen = {left, top, std::max(bowl->x() + a.x + a.w, pump->x() + b.x + b.w) - left,
                std::max(bowl->y() + a.y + a.h, pump->y() + b.y + b.h) - top};
    }
    constexpr Color kBack{255, 0, 255, 255};
    int framesShowingTheBowl = 0;
    for (int frame = 1; frame <= 22; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        outro.gotoAndStop(frame);
        const Clip* picture = outro.child("picture" + std::to_string(frame));
        ASSERT_TRUE(picture->onTimeline());
        std::vector<Placed> shapes;
        gather(*picture, 0, 0, 1, 1, shapes);
        int open = 0, openOutsideTheBowl = 0;
        for (float x = 2; x < 800; x += 6)
            for (float y = 2; y < 480; y += 6)
                if (artcheck::colorAt(shapes, x, y, kBack) == kBack) {
                    ++open;
                    openOutsideTheBowl += !within(seen, x, y, 12);
                }
        EXPECT_EQ(openOutsideTheBowl, 0);
        framesShowingTheBowl += open > 0;
        // Nothing of the bedroom's labels or arrows shows through.
        for (const Placement& p : back) {
            const bool arrow = p.clip->name().rfind("mover", 0) == 0;
            const platform::Symbol* s = p.clip->symbol();
            if (!s || p.clip->currentFrame() > s->totalFrames()) continue;
            for (const platform::Shape& sh : s->frames[static_cast<std::size_t>(p.clip->currentFrame() - 1)].shapes) {
                if (sh.kind != platform::ShapeKind::Text && !arrow) continue;
                const float x = p.x + sh.x + sh.w / 2, y = p.y + sh.y + 6;
                if (sh.kind == platform::ShapeKind::Text) {
                    EXPECT_NE(artcheck::colorAt(shapes, x, y, kBack), kBack)
                        << "the label \"" << sh.text.in(1) << "\" of " << p.clip->name() << " shows";
                }
            }
            if (arrow) {
                const platform::Rect r = p.clip->bounds();
                EXPECT_NE(artcheck::colorAt(shapes, p.x + r.x + r.w / 2, p.y + r.y + r.h / 2, kBack), kBack)
                    << "the arrow " << p.clip->name() << " shows";
            }
        }
        // The buttons lie over every picture.
        auto place = [&](const Clip* c) {
            const auto& all = outro.children();
            return std::find_if(all.begin(), all.end(), [c](const auto& k) { return k.get() == c; }) - all.begin();
        };
        EXPECT_GT(place(outro.skipButton), place(picture));
        EXPECT_GT(place(outro.continueButton), place(picture));
    }
    EXPECT_EQ(framesShowingTheBowl, 2);  // the fishbowl's picture, in each language
}

// Drawn once, placed where the game shows the same thing again: a redrawing
// reaches every place at once.
TEST(DrawnOnce, CopiesAndLikeObjectsShowOneSymbol) {
    platform::ArtLibrary& lib = testsupport::art();
    auto living3 = lib.instantiate("Room_Living3"), living4 = lib.instantiate("Room_Living4");
    auto living2 = lib.instantiate("Room_Living2"), bathroom2 = lib.instantiate("Room_Bathroom2");
    auto shown = [](const Clip* c) { return c && c->symbol() ? c->symbol()->name : std::string("nothing"); };
    struct Case {
        const char* what;
        std::string a, b;
    };
    std::vector<Case> cases = {
        {"the trophy and its copy on the window wall", shown(living4->child("itemTrophy")),
         shown(living3->child("itemSideTrophy"))},
        // The drawer's clock key is the bag's picture of it.
        {"the clock key in the drawer and in the bag", shown(living2->child("itemClockKey")->findChild("picture")),
         "Pic_clockkey"},
    };
    for (int i = 2; i <= 7; ++i)
        cases.push_back({"the loose wall tiles", shown(bathroom2->child("itemTile1")),
                         shown(bathroom2->child("itemTile" + std::to_string(i)))});
    for (const Case& c : cases) EXPECT_EQ(c.a, c.b) << c.what;
}

// The seasons safe's four slots, empty: each its own drawing, captions aside,
// as the checker tells the bag's objects apart.
TEST(DrawnOnce, TheSeasonsSlotsAreToldApartWithoutTheirCaptions) {
    platform::ArtLibrary& lib = testsupport::art();
    const char* slots[] = {"Room_Safe1_itemSpringSlot", "Room_Safe1_itemSummerSlot", "Room_Safe1_itemFallSlot",
                           "Room_Safe1_itemWinterSlot"};
    std::vector<artcheck::Thumbnail> pictures;
    for (const char* name : slots) {
        auto clip = lib.instantiate(name);
        std::vector<Placed> shapes;
        gather(*clip, -clip->x(), -clip->y(), 1, 1, shapes);
        const platform::Rect r = clip->bounds();
        pictures.push_back(artcheck::blurred(artcheck::thumbnail(shapes, r.x, r.y, r.w, r.h, 1)));
    }
    for (std::size_t i = 0; i < pictures.size(); ++i)
        for (std::size_t k = i + 1; k < pictures.size(); ++k) {
            const int cells = pictures[i].w * pictures[i].h, enough = cells / 100 + 1;
            EXPECT_GE(artcheck::differingCells(pictures[i], pictures[k], 40, 2, enough), enough)
                << slots[i] << " and " << slots[k] << " differ only by their captions";
        }
}

}  // namespace
