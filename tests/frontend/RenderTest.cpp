// Draws small clip trees with SDL's software renderer and reads the pixels.
#include <SDL.h>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <optional>
#include <tuple>

#include "frontend/Letterbox.h"
#include "frontend/Renderer.h"
#include "platform/Debug.h"
#include "platform/Stage.h"

using frontend::Letterbox;
using frontend::Renderer;
using platform::Clip;
using platform::Color;
using platform::Shape;
using platform::ShapeKind;
using platform::Symbol;

namespace {

// Plain ints, so sums and differences of channels cannot wrap as bytes would.
struct Rgb {
    int r, g, b;
};

// Sets a fill and no stroke. The position is the top left of the box for each kind, also for an
// ellipse.
Shape filled(ShapeKind kind, float x, float y, float w, float h, Color c) {
    Shape s;
    s.kind = kind;
    s.x = x;
    s.y = y;
    s.w = w;
    s.h = h;
    s.fill = c;
    return s;
}

// The points are a flat list, x and y in turn. The box fields are left at their defaults.
Shape polygon(std::vector<float> pts, Color c) {
    Shape s;
    s.kind = ShapeKind::Polygon;
    s.points = std::move(pts);
    s.fill = c;
    return s;
}

const Color kWhite{255, 255, 255, 255};
const Color kOrange{200, 100, 50, 255};

// Builds a stage from small clips, draws it with SDL's software renderer into a surface in memory
// and reads the pixels back, so no window is needed. What is not drawn on stays black, and many
// checks here take any other colour as proof of drawing.
class RenderTest : public ::testing::Test {
protected:
    // The log is one object shared by the process, so lines from an earlier test would otherwise
    // be found by the check for text errors.
    void SetUp() override {
        platform::DebugLog::instance().clear();
        resize(800, 480);
    }
    void TearDown() override { release(); }

    // Frees in the reverse order of making: the Renderer works on the SDL renderer, which in turn
    // draws into the surface. The pointers are cleared so that a second call, as from resize and
    // then TearDown, does nothing.
    void release() {
        renderer.reset();
        if (sdl) SDL_DestroyRenderer(sdl);
        if (surface) SDL_FreeSurface(surface);
        sdl = nullptr;
        surface = nullptr;
    }
    // Replaces the surface and both renderers, so kept layers, cached texts and counters start
    // anew, while the stage and its clips stay. Pointers into the old surface must not be used
    // afterwards.
    void resize(int w, int h) {
        release();
        surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(surface, nullptr) << SDL_GetError();
        sdl = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(sdl, nullptr) << SDL_GetError();
        renderer = std::make_unique<Renderer>(sdl);
    }

    // A clip showing one frame of the given shapes, added to the parent (the root by default).
    Clip* add(std::vector<Shape> shapes, Clip* parent = nullptr, const std::string& name = "c") {
        // Every clip gets a symbol of its own, so a test may edit one clip's shapes without
        // touching another.
        Symbol& s = symbols.emplace_back();
        s.name = name;
        s.frames.resize(1);
        s.frames[0].shapes = std::move(shapes);
        return (parent ? parent : &stage.root())->add(std::make_unique<Clip>(name, &s));
    }
    // The symbol carries the box and font settings, the clip the text and the position. The box
    // starts at the clip's own origin, so x and y are its top left corner on the stage.
    Clip* addTextField(const std::string& text, platform::TextFieldSpec spec, float x, float y) {
        Symbol& s = symbols.emplace_back();
        s.name = "field";
        s.frames.resize(1);
        s.textField = spec;
        Clip* c = stage.root().add(std::make_unique<Clip>("field", &s));
        c->setText(text);
        c->setPosition(x, y);
        return c;
    }

    // Drops the result of drawFrame, which says whether anything new was shown.
    void draw() { renderer->drawFrame(stage); }
    Rgb at(int x, int y) const {
        EXPECT_TRUE(x >= 0 && y >= 0 && x < surface->w && y < surface->h) << x << "," << y;
        // Rows are found by bytes, since the pitch may be larger than the width times four.
        auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        Uint32 px = reinterpret_cast<const Uint32*>(row)[x];
        Uint8 r, g, b;
        SDL_GetRGB(px, surface->format, &r, &g, &b);
        return {r, g, b};
    }
    bool lit(int x, int y) const {
        Rgb c = at(x, y);
        return c.r + c.g + c.b > 0;
    }
    // Lit pixels in a box, and the rows and columns they span.
    struct Ink {
        // The limits start crossed over, so the first lit pixel sets all four through min and max.
        // With no lit pixel they stay that way and only the count of 0 means anything.
        int count = 0, top = 1 << 30, bottom = -1, left = 1 << 30, right = -1;
    };
    // The box ends before x1 and y1, while right and bottom in the result are the last lit pixels
    // themselves.
    Ink inkIn(int x0, int y0, int x1, int y1) const {
        Ink ink;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (lit(x, y)) {
                    ++ink.count;
                    ink.top = std::min(ink.top, y);
                    ink.bottom = std::max(ink.bottom, y);
                    ink.left = std::min(ink.left, x);
                    ink.right = std::max(ink.right, x);
                }
        return ink;
    }

    platform::Stage stage;
    // A deque, because clips hold the addresses of their symbols: adding at its end leaves the
    // earlier ones in place, where a growing vector would move them.
    std::deque<Symbol> symbols;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<Renderer> renderer;
};

void expectColour(Rgb got, Rgb want, int tolerance, const std::string& where) {
    EXPECT_NEAR(got.r, want.r, tolerance) << where;
    EXPECT_NEAR(got.g, want.g, tolerance) << where;
    EXPECT_NEAR(got.b, want.b, tolerance) << where;
}

TEST_F(RenderTest, FilledRectCoversExactlyItsBox) {
    add({filled(ShapeKind::Rect, 100, 100, 200, 50, kOrange)});
    draw();
    expectColour(at(100, 100), {200, 100, 50}, 0, "top left");
    // The box ends at 300 and 150, so 299 and 149 are the last pixels in it and the ones at 300
    // and 150 must stay black.
    expectColour(at(299, 149), {200, 100, 50}, 0, "bottom right");
    expectColour(at(200, 120), {200, 100, 50}, 0, "inside");
    for (auto [x, y] : {std::pair{99, 120}, {300, 120}, {200, 99}, {200, 150}})
        EXPECT_FALSE(lit(x, y)) << x << "," << y;
}

TEST_F(RenderTest, ClipAndParentOffsetsMoveShapes) {
    Clip* parent = add({}, nullptr, "parent");
    parent->setPosition(100, 50);
    Clip* child = add({filled(ShapeKind::Rect, 10, 10, 20, 20, kWhite)}, parent, "child");
    child->setPosition(5, 5);
    draw();
    // The offsets add up: 100 + 5 + 10 = 115 across and 50 + 5 + 10 = 65 down. With a size of 20
    // the last pixel is 134, 84.
    EXPECT_TRUE(lit(115, 65));
    EXPECT_TRUE(lit(134, 84));
    EXPECT_FALSE(lit(114, 65));
    EXPECT_FALSE(lit(135, 84));
}

struct LetterboxCase {
    int w, h;
    int barLeft, barTop;  // size of each bar
};
// GoogleTest prints the parameter of a failing case with this.
std::ostream& operator<<(std::ostream& os, const LetterboxCase& c) { return os << c.w << "x" << c.h; }

class LetterboxRender : public RenderTest, public ::testing::WithParamInterface<LetterboxCase> {};

TEST_P(LetterboxRender, DesignAreaFillsTheMiddleAndBarsStayBlack) {
    const LetterboxCase c = GetParam();
    resize(c.w, c.h);
    // Larger than the design area: what lies outside it must not reach the bars.
    add({filled(ShapeKind::Rect, -200, -200, 1200, 880, kWhite)});
    draw();
    // The first column and row past the design area; this relies on the bars being equal on both
    // sides.
    const int right = c.w - c.barLeft, bottom = c.h - c.barTop;
    EXPECT_TRUE(lit(c.barLeft, c.barTop));
    EXPECT_TRUE(lit(right - 1, bottom - 1));
    EXPECT_TRUE(lit(c.w / 2, c.h / 2));
    // Skipped without a bar, where the pixel beside the area would lie outside the surface.
    if (c.barLeft > 0) {
        EXPECT_FALSE(lit(c.barLeft - 1, c.h / 2));
        EXPECT_FALSE(lit(right, c.h / 2));
        EXPECT_FALSE(lit(0, c.h / 2));
        EXPECT_FALSE(lit(c.w - 1, c.h / 2));
    }
    if (c.barTop > 0) {
        EXPECT_FALSE(lit(c.w / 2, c.barTop - 1));
        EXPECT_FALSE(lit(c.w / 2, bottom));
        EXPECT_FALSE(lit(c.w / 2, 0));
        EXPECT_FALSE(lit(c.w / 2, c.h - 1));
    }
}

// The scale is the smaller of the two ratios. For 1600x1200 these are 2 and 2.5, so the area is
// 960 high and 120 are left above and below.
INSTANTIATE_TEST_SUITE_P(Targets, LetterboxRender,
                         ::testing::Values(LetterboxCase{800, 480, 0, 0}, LetterboxCase{1000, 480, 100, 0},
                                           LetterboxCase{800, 600, 0, 60}, LetterboxCase{400, 240, 0, 0},
                                           LetterboxCase{1600, 1200, 0, 120}, LetterboxCase{1200, 480, 200, 0}));

TEST_F(RenderTest, ShapesScaleWithTheWindow) {
    resize(1600, 960);
    add({filled(ShapeKind::Rect, 100, 100, 50, 50, kWhite)});
    draw();
    // At a scale of 2 the box from 100 to 150 covers the pixels 200 to 299.
    EXPECT_TRUE(lit(200, 200));
    EXPECT_TRUE(lit(299, 299));
    EXPECT_FALSE(lit(199, 250));
    EXPECT_FALSE(lit(300, 250));
}

TEST(LetterboxMapping, WindowPointsMapToDesignPoints) {
    struct Case {
        int w, h;
        float wx, wy;
        // Empty when the point lies on a bar or outside the window.
        std::optional<platform::Point> design;
    } cases[] = {
        {800, 480, 0, 0, platform::Point{0, 0}},
        {800, 480, 799, 479, platform::Point{799, 479}},
        {800, 480, 800, 240, std::nullopt},
        {1000, 480, 100, 0, platform::Point{0, 0}},
        {1000, 480, 50, 240, std::nullopt},
        {1000, 480, 899, 479, platform::Point{799, 479}},
        {1000, 480, 900, 240, std::nullopt},
        {800, 600, 400, 60, platform::Point{400, 0}},
        {800, 600, 400, 59, std::nullopt},
        {800, 600, 400, 540, std::nullopt},
        {1600, 960, 800, 480, platform::Point{400, 240}},
        {400, 240, 200, 120, platform::Point{400, 240}},
        {1600, 1200, 800, 600, platform::Point{400, 240}},
        {1600, 1200, 0, 119, std::nullopt},
    };
    for (const Case& c : cases) {
        // The bar is taken off first and the rest divided by the scale: in 1600x1200 the point
        // 800,600 gives 800 / 2 = 400 and (600 - 120) / 2 = 240. The area's far edge is not part
        // of it, so in 1000x480 x 899 is design 799 and x 900 is nothing.
        auto got = Letterbox::fit(c.w, c.h).designPointAt(c.wx, c.wy);
        std::string where = std::to_string(c.w) + "x" + std::to_string(c.h) + " at " + std::to_string(c.wx) + "," +
                            std::to_string(c.wy);
        ASSERT_EQ(got.has_value(), c.design.has_value()) << where;
        if (got) {
            EXPECT_NEAR(got->x, c.design->x, 1e-3) << where;
            EXPECT_NEAR(got->y, c.design->y, 1e-3) << where;
        }
    }
}

TEST_F(RenderTest, AlphaMultipliesDownTheTree) {
    struct Case {
        const char* what;
        float parentAlpha, clipAlpha, shapeAlpha;
        unsigned char colourAlpha;
        int grey;
    } cases[] = {
        {"shape alpha", 1, 1, 0.5f, 255, 128},
        {"clip alpha", 1, 0.5f, 1, 255, 128},
        {"colour alpha", 1, 1, 1, 128, 128},
        {"parent alpha", 0.5f, 1, 1, 255, 128},
        {"parent x clip x shape", 0.5f, 0.5f, 0.5f, 255, 32},
        {"opaque", 1, 1, 1, 255, 255},
    };
    for (const Case& c : cases) {
        // Takes away the last case's clips, so that its white does not show through the
        // translucent square of this one.
        stage.root().removeChild(stage.root().findChild("parent"));
        Clip* parent = add({}, nullptr, "parent");
        parent->setAlpha(c.parentAlpha);
        Shape s = filled(ShapeKind::Rect, 0, 0, 100, 100, Color{255, 255, 255, c.colourAlpha});
        s.alpha = c.shapeAlpha;
        add({s}, parent)->setAlpha(c.clipAlpha);
        draw();
        // White over black shows the product of the alphas as grey: three halves give 255 / 8,
        // about 32. The tolerance covers rounding at each step down the tree.
        expectColour(at(50, 50), {c.grey, c.grey, c.grey}, 2, c.what);
    }
}

TEST_F(RenderTest, AHalfFadedPageFadesAsOnePicture) {
    // A page of two overlapping pictures, each of two overlapping shapes, over
    // a white ground: faded to a half, the overlaps show the same colour as
    // the rest, as a picture of the page faded would.
    add({filled(ShapeKind::Rect, 0, 0, 800, 480, kWhite)}, nullptr, "ground");
    // The depth matters: root, game, page and then the pictures is the nesting at which a page is
    // faded as a whole.
    Clip* game = add({}, nullptr, "game");
    Clip* page = add({}, game, "page");
    add({filled(ShapeKind::Rect, 100, 100, 200, 200, kOrange), filled(ShapeKind::Ellipse, 150, 150, 200, 200, kOrange)},
        page, "first");
    add({filled(ShapeKind::RoundRect, 250, 120, 200, 200, kOrange)}, page, "second");
    page->setAlpha(0.5f);
    draw();
    // Half of each channel, as in (200 + 255) / 2 = 227.5. Were each shape faded by itself, a
    // place under two of them would be blended twice and come out near 214, 139, 102.
    const Rgb half{228, 178, 153};  // orange at a half over white
    for (auto [x, y, where] : {std::tuple{120, 120, "first's rect alone"},
                               {200, 200, "rect under ellipse"},
                               {280, 200, "all three"},
                               {400, 250, "second alone"},
                               {250, 340, "ellipse alone"}})
        expectColour(at(x, y), half, 2, where);
    expectColour(at(50, 50), {255, 255, 255}, 0, "outside");
    // A lone shape in a faded clip needs no picture of its own and fades the same.
    page->setAlpha(1);
    // Put beside the page, not in it, so it is faded by its own alpha alone.
    Clip* lone = add({filled(ShapeKind::Rect, 600, 100, 100, 100, kOrange)}, game, "lone");
    lone->setAlpha(0.5f);
    draw();
    expectColour(at(650, 150), half, 2, "lone");
}

// The children of a page (root, game, page, then them) are kept as layers:
// each is painted once and composed while nothing in it changes.
class LayerRender : public RenderTest {
protected:
    // The view and the panel stand side by side, 600 and 200 wide, and fill the 800 of the design
    // area. The object is a child of the view and so belongs to the view's layer, not to one of
    // its own.
    void SetUp() override {
        RenderTest::SetUp();
        Clip* game = add({}, nullptr, "game");
        page = add({}, game, "page");
        view = add({filled(ShapeKind::Rect, 0, 0, 600, 480, kWhite)}, page, "view");
        object = add({filled(ShapeKind::Ellipse, 100, 100, 80, 80, kOrange)}, view, "object");
        panel = add({filled(ShapeKind::RoundRect, 600, 0, 200, 480, kOrange)}, page, "panel");
    }
    // Painted layers since the last call.
    std::uint64_t painted() {
        // The renderer's counter only grows, so the last value read is kept in seen. Calling this
        // and ignoring the result sets the starting point for the next check.
        const std::uint64_t n = renderer->layersPainted() - seen;
        seen = renderer->layersPainted();
        return n;
    }
    // The frame as a renderer with nothing kept draws it.
    std::vector<Uint32> fromScratch() {
        SDL_Surface* other = SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* otherSdl = SDL_CreateSoftwareRenderer(other);
        {
            // Made without the surface argument, so it is the same reference for both ways of
            // composing. The block ends it before the SDL renderer it uses is destroyed.
            Renderer fresh(otherSdl);
            fresh.drawFrame(stage);
        }
        std::vector<Uint32> px = pixels(other);
        SDL_DestroyRenderer(otherSdl);
        SDL_FreeSurface(other);
        return px;
    }
    // Copies row by row and leaves out any padding at the row ends, whose content is not part of
    // the picture and would upset a plain comparison.
    static std::vector<Uint32> pixels(SDL_Surface* s) {
        std::vector<Uint32> out;
        for (int y = 0; y < s->h; ++y) {
            auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
            out.insert(out.end(), row, row + s->w);
        }
        return out;
    }
    Clip *page = nullptr, *view = nullptr, *object = nullptr, *panel = nullptr;
    std::uint64_t seen = 0;
};

TEST_F(LayerRender, EachLayerIsPaintedOnceAndKeptUntilSomethingInItChanges) {
    draw();
    EXPECT_EQ(painted(), 2u) << "the view and the panel";
    draw();
    EXPECT_EQ(painted(), 0u) << "nothing changed";

    // The changes are applied in this order and add up. Moving or fading a whole layer only
    // composes it elsewhere and paints nothing, while a change inside it paints that layer again.
    // A fading page needs one more picture, of the page itself, which is made again when something
    // in it moves.
    struct Change {
        const char* what;
        std::function<void()> apply;
        std::uint64_t painted;
    } changes[] = {
        {"an object in the view moves", [&] { object->setX(object->x() + 7); }, 1},
        {"an object in the view hides", [&] { object->setVisible(false); }, 1},
        {"the view slides", [&] { view->setX(-150); }, 0},
        {"the view fades", [&] { view->setAlpha(0.4f); }, 0},
        {"the page fades: its picture is composed once", [&] { page->setAlpha(0.5f); }, 1},
        {"the page fades further", [&] { page->setAlpha(0.3f); }, 0},
        {"the panel moves in the fading page", [&] { panel->setY(20); }, 1},
        {"the page shows whole again", [&] { page->setAlpha(1); }, 0},
        {"a new child in the panel", [&] { add({filled(ShapeKind::Rect, 650, 50, 20, 20, kWhite)}, panel, "n"); }, 1},
        {"the captions' language", [&] { stage.setCaptionLanguage(2); }, 2},
    };
    for (const Change& c : changes) {
        c.apply();
        draw();
        EXPECT_EQ(painted(), c.painted) << c.what;
        EXPECT_EQ(pixels(surface), fromScratch()) << c.what << ": the kept layers show what a new drawing would";
    }
    resize(400, 240);
    // The new renderer counts from 0. Keeping the old value would make the unsigned difference in
    // painted() wrap to a huge number.
    seen = 0;
    draw();
    EXPECT_EQ(painted(), 2u) << "a new window size paints every layer again";
    EXPECT_EQ(pixels(surface), fromScratch());
}

// Runs the same slide and fades through both ways of composing and at two window sizes, comparing
// every step with a frame drawn anew. symbols.front() is the game clip's symbol, the first one the
// fixture adds, so the ground is drawn beneath the page.
TEST_F(LayerRender, SlidesAndFadesShowWhatANewDrawingWouldInTheTextureAndInTheSurface) {
    // A ground under the page, as the game has, and a second view to slide in.
    symbols.front().frames[0].shapes = {filled(ShapeKind::Rect, 0, 0, 800, 480, Color{18, 14, 22, 255})};
    Clip* next = add({filled(ShapeKind::Rect, 0, 0, 600, 480, kOrange),
                      filled(ShapeKind::Ellipse, 200, 100, 150, 150, Color{40, 90, 200, 255})},
                     page, "next");
    // Starts at the right edge of the area, out of sight. In the sliding steps the two views stay
    // 600 apart, the width of a view, as in -90 and 510.
    next->setX(800);
    struct Step {
        const char* what;
        std::function<void()> apply;
    } steps[] = {
        {"at rest", [] {}},
        {"slide, first frame",
         [&] {
             view->setX(-90);
             next->setX(510);
         }},
        {"slide, halfway",
         [&] {
             view->setX(-301);
             next->setX(299);
         }},
        {"slide, translucent panel over it",
         [&] {
             view->setX(-455);
             next->setX(145);
             panel->setAlpha(0.5f);
         }},
        {"slide, last frame",
         [&] {
             view->setX(-600);
             next->setX(0);
             panel->setAlpha(1);
         }},
        {"page fading", [&] { page->setAlpha(0.75f); }},
        {"page half faded", [&] { page->setAlpha(0.5f); }},
        {"page nearly gone", [&] { page->setAlpha(0.02f); }},
        {"page whole again", [&] { page->setAlpha(1); }},
        {"an object in the view moves", [&] { next->setY(3); }},
    };
    for (bool surfaceGiven : {false, true}) {
        const std::string way = surfaceGiven ? "in the surface: " : "in the texture: ";
        for (auto [w, h] : {std::pair{800, 480}, {1000, 480}}) {
            resize(w, h);
            // Replaces the renderer that resize has just made; handing it the surface selects the
            // other way of composing.
            if (surfaceGiven) renderer = std::make_unique<Renderer>(sdl, surface);
            // Puts back what the steps of the last round moved. The y of next matters too, as the
            // last step sets it to 3.
            view->setX(0);
            next->setPosition(800, 0);
            page->setAlpha(1);
            for (const Step& s : steps) {
                s.apply();
                draw();
                EXPECT_EQ(pixels(surface), fromScratch()) << way << s.what << " at " << w << "x" << h;
            }
        }
        // Half faded, the ground shows through the page by half.
        page->setAlpha(0.5f);
        draw();
        // The last size was 1000x480 with bars of 100, so x 120 is design x 20, where next now
        // lies. Half orange and half ground is (200 + 18) / 2 = 109, then 57 and 36.
        expectColour(at(20 + 100, 240), {109, 57, 36}, 2, way + "orange view at a half over the ground");
        expectColour(at(50, 240), {0, 0, 0}, 0, way + "the bar beside it stays black");
    }
}

TEST_F(LayerRender, AFadingStoryPageShowsThePictureItStandsOnNotTheOneItFadedInOn) {
    // A picture story draws its pictures on its own frames, under a button:
    // faded in on the first, left on the last, it fades out on the last.
    Symbol& story = symbols.emplace_back();
    story.name = "story";
    // The pictures are shapes on the clip's own frames, not children, so changing the frame
    // changes the page without a child being touched.
    story.frames.resize(2);
    story.frames[0].shapes = {filled(ShapeKind::Rect, 0, 0, 800, 480, Color{40, 90, 200, 255})};
    story.frames[1].shapes = {filled(ShapeKind::Rect, 0, 0, 800, 480, kOrange)};
    Clip* page2 = stage.root().findChild("game")->add(std::make_unique<Clip>("story", &story));
    add({filled(ShapeKind::RoundRect, 700, 420, 80, 40, kWhite)}, page2, "continue");
    struct Step {
        const char* what;
        int frame;
        float alpha;
    } steps[] = {
        {"fading in on the first picture", 1, 0.3f},
        {"further in", 1, 0.6f},
        {"the first picture", 1, 1},
        {"the last picture", 2, 1},
        {"fading out on the last picture", 2, 0.5f},
        {"nearly gone", 2, 0.1f},
    };
    for (const Step& s : steps) {
        // Frames count from 1: the frame 2 here is frames[1], the orange one.
        page2->gotoAndStop(s.frame);
        page2->setAlpha(s.alpha);
        draw();
        EXPECT_EQ(pixels(surface), fromScratch()) << s.what;
    }
    page2->setAlpha(0.5f);
    draw();
    // Orange at a half over the white view. Had the blue first picture been kept for the fade,
    // this would be about 148, 173, 228.
    expectColour(at(300, 240), {228, 178, 153}, 2, "the last picture at a half over the white view");
}

TEST_F(LayerRender, ALayerChangedWhileOffTheAreaIsPaintedAgainWhenItComesBack) {
    draw();
    // Called for its effect alone: the layers painted by the first draw are not counted below.
    painted();
    view->setX(900);  // off the area: not composed, not painted
    // Changes the view's content while nothing of it shows. The work has to be remembered, not
    // done now, and not forgotten when the view returns.
    object->setX(300);
    draw();
    EXPECT_EQ(painted(), 0u);
    view->setX(0);
    draw();
    // Exactly one: the view. The panel did not change and its kept picture is used again.
    EXPECT_EQ(painted(), 1u);
    EXPECT_EQ(pixels(surface), fromScratch());
}

TEST_F(LayerRender, WhatAnOpaqueLayerHidesShowsAgainWhenItFades) {
    // An opaque layer over the view, then the same faded, then its page faded
    // over another page: what lies under it shows through as it fades.
    Clip* cover = add({filled(ShapeKind::Rect, 50, 50, 300, 300, kOrange)}, page, "cover");
    draw();
    expectColour(at(60, 60), {200, 100, 50}, 0, "opaque cover");
    // The white view beneath was fully hidden here by the opaque cover, so a frame that had
    // skipped it must take it up again now.
    cover->setAlpha(0.5f);
    draw();
    expectColour(at(60, 60), {228, 178, 153}, 2, "cover at a half over the white view");
    cover->setAlpha(1);
    Clip* other = add({}, stage.root().findChild("game"), "other");
    add({filled(ShapeKind::Rect, 0, 0, 800, 480, kWhite)}, other, "ground");
    other->setAlpha(0.5f);  // the page drawn last fades over the first
    draw();
    // The parts have changed places, white at a half over orange, and the mix is the same: (200 +
    // 255) / 2 in red.
    expectColour(at(60, 60), {228, 178, 153}, 2, "white page at a half over the cover");
    EXPECT_EQ(pixels(surface), fromScratch());
}

TEST_F(LayerRender, LayersNoLongerShownAreLetGo) {
    draw();
    EXPECT_EQ(renderer->layersKept(), 2u);
    page->removeChild(panel);
    // Runs a few frames past the time a layer is kept unseen. The object moves in every round so
    // that each draw has something new to show.
    for (std::uint64_t i = 0; i <= Renderer::kKeepLayerFrames + 1; ++i) {
        object->setX(static_cast<float>(i));
        draw();
    }
    // The view is still shown and stays, although its content changed at every frame.
    EXPECT_EQ(renderer->layersKept(), 1u);
}

TEST_F(RenderTest, TranslucentShapesBlendOverOpaqueOnesOfEveryKind) {
    // Opaque fills are copied without blending; what comes after them must
    // blend again.
    const Color half{0, 0, 0, 128};
    // A band from y 40 to 60, so the point tested at 50,50 lies in its middle.
    Shape line;
    line.kind = ShapeKind::Line;
    line.points = {0, 50, 100, 50};
    line.stroke = half;
    line.strokeWidth = 20;
    struct Case {
        const char* what;
        Shape over;
    } cases[] = {
        {"rect", filled(ShapeKind::Rect, 0, 0, 100, 100, half)},
        {"round rect", filled(ShapeKind::RoundRect, 0, 0, 100, 100, half)},
        {"ellipse", filled(ShapeKind::Ellipse, 0, 0, 100, 100, half)},
        {"polygon", polygon({0, 0, 100, 0, 100, 100, 0, 100}, half)},
        {"line", line},
    };
    for (const Case& c : cases) {
        stage.root().removeChild(stage.root().findChild("c"));
        // Starts as a copy of the shape above, so the polygon keeps its points and the kinds
        // match. A line has no area to fill and is replaced by a rectangle, which is why the box
        // is set and the stroke removed.
        Shape under = c.over;
        under.kind = c.over.kind == ShapeKind::Line ? ShapeKind::Rect : c.over.kind;
        under.x = 0, under.y = 0, under.w = 100, under.h = 100;
        under.fill = kWhite;
        under.stroke.reset();
        add({under, c.over});
        draw();
        // Black at 128 of 255 leaves 127 of the white. If blending were still off after the opaque
        // shape, the pixel would be 0.
        expectColour(at(50, 50), {127, 127, 127}, 2, c.what);
    }
}

TEST_F(RenderTest, InvisibleAndTransparentClipsDrawNothing) {
    Clip* hidden = add({filled(ShapeKind::Rect, 0, 0, 100, 100, kWhite)}, nullptr, "hidden");
    hidden->setVisible(false);
    Clip* zero = add({filled(ShapeKind::Rect, 200, 0, 100, 100, kWhite)}, nullptr, "zero");
    zero->setAlpha(0);
    // The child of an invisible parent stays hidden too.
    add({filled(ShapeKind::Rect, 0, 200, 100, 100, kWhite)}, hidden, "inner");
    draw();
    // Looks at the whole surface, so a clip drawn in a wrong place would be found too.
    EXPECT_EQ(inkIn(0, 0, 800, 480).count, 0);
    hidden->setVisible(true);
    draw();
    EXPECT_TRUE(lit(50, 50));
    // The inner clip was never hidden itself, so showing its parent is enough to bring it back.
    EXPECT_TRUE(lit(50, 250));
}

TEST_F(RenderTest, FrameChildrenShowOnlyOnFramesThatPlaceThem) {
    Symbol& parentSym = symbols.emplace_back();
    parentSym.name = "Parent";
    parentSym.frames.resize(2);
    // The first frame lists the child by its name and the second lists none.
    parentSym.frames[0].children.push_back({"door", "Door", 0, 0});
    Clip* parent = stage.root().add(std::make_unique<Clip>("parent", &parentSym));
    Clip* door = add({filled(ShapeKind::Rect, 10, 10, 50, 50, kWhite)}, parent, "door");
    // Ties the clip to the frames' lists. The next frame names no door, so the parent leaves it
    // out while it is still in the tree.
    door->markTimelineChild();
    draw();
    EXPECT_TRUE(lit(30, 30));
    parent->gotoAndStop(2);
    draw();
    EXPECT_FALSE(lit(30, 30));
}

TEST_F(RenderTest, LaterChildrenDrawOnTop) {
    add({filled(ShapeKind::Rect, 0, 0, 100, 100, kWhite)}, nullptr, "under");
    add({filled(ShapeKind::Rect, 50, 50, 100, 100, kOrange)}, nullptr, "over");
    draw();
    expectColour(at(75, 75), {200, 100, 50}, 0, "overlap");
    expectColour(at(25, 25), {255, 255, 255}, 0, "under only");
}

TEST_F(RenderTest, EllipseFillsItsCentreButNotItsCorners) {
    add({filled(ShapeKind::Ellipse, 100, 100, 200, 100, kWhite)});
    draw();
    EXPECT_TRUE(lit(200, 150));
    EXPECT_TRUE(lit(105, 150));  // near the left end of the long axis
    EXPECT_TRUE(lit(200, 103));  // near the top of the short axis
    // Each point is two or three pixels inside a corner of the box. At 102,102 the distances from
    // the centre are 0.98 and 0.96 of the half axes, and the sum of their squares is 1.88, well
    // above the 1 of the outline.
    for (auto [x, y] : {std::pair{102, 102}, {297, 102}, {102, 197}, {297, 197}})
        EXPECT_FALSE(lit(x, y)) << x << "," << y;
}

// Curved and slanted edges are antialiased at every window size: each pixel
// on an edge is a mix of the fill and what lies under it, never another colour,
// and the edge has such mixed pixels all along it.
struct CurveCase {
    const char* name;
    Shape shape;
    int windowW, windowH;
    int minMixed;  // mixed pixels the edge must have at least
};

class CurveEdges : public RenderTest, public ::testing::WithParamInterface<CurveCase> {};

Shape roundRect(float x, float y, float w, float h, float r, Color c) {
    Shape s = filled(ShapeKind::RoundRect, x, y, w, h, c);
    s.radius = r;
    return s;
}

// Draws the shape on white and follows each pixel on the line between the two colours. The windows
// used all have the design area's proportions, so there are no black bars to be taken for a third
// colour.
TEST_P(CurveEdges, EdgePixelsLieBetweenTheFillAndWhatIsUnder) {
    const CurveCase& c = GetParam();
    resize(c.windowW, c.windowH);
    add({filled(ShapeKind::Rect, 0, 0, 800, 480, kWhite), c.shape});
    draw();
    const Rgb under{255, 255, 255}, fill{200, 100, 50};
    int mixed = 0;
    for (int y = 0; y < surface->h; ++y)
        for (int x = 0; x < surface->w; ++x) {
            Rgb p = at(x, y);
            // How far from the under colour towards the fill, by the red and the blue.
            const double tr = (under.r - p.r) / double(under.r - fill.r);
            // Both channels must tell the same share. A pixel of 228, 178, 153 gives 27 / 55 =
            // 0.49 in red and 102 / 205 = 0.50 in blue. One step of red alone is about 0.018,
            // hence the tolerance of 0.03.
            const double tb = (under.b - p.b) / double(under.b - fill.b);
            ASSERT_GE(tr, -0.01) << x << "," << y;
            ASSERT_LE(tr, 1.01) << x << "," << y;
            ASSERT_NEAR(tr, tb, 0.03) << x << "," << y << ": not a mix of the two";
            // Shares near 0 and 1 are left out, so pixels that are one colour up to rounding do
            // not count as edge.
            if (tr > 0.05 && tr < 0.95) ++mixed;
        }
    EXPECT_GE(mixed, c.minMixed);
}

// The ellipse's least number of mixed pixels goes 200, 400, 800 as the window doubles, since an
// edge grows with the scale and not with its square.
INSTANTIATE_TEST_SUITE_P(
    Shapes, CurveEdges,
    ::testing::Values(
        CurveCase{"ellipse", filled(ShapeKind::Ellipse, 100, 100, 300, 200, kOrange), 800, 480, 400},
        CurveCase{"ellipseSmallWindow", filled(ShapeKind::Ellipse, 100, 100, 300, 200, kOrange), 400, 240, 200},
        CurveCase{"ellipseLargeWindow", filled(ShapeKind::Ellipse, 100, 100, 300, 200, kOrange), 1600, 960, 800},
        CurveCase{"roundRectCorners", roundRect(100, 100, 300, 200, 40, kOrange), 1200, 720, 150},
        CurveCase{"slantedPolygon", polygon({100, 100, 500, 180, 180, 400}, kOrange), 800, 480, 400}),
    [](const ::testing::TestParamInfo<CurveCase>& i) { return std::string(i.param.name); });

TEST_F(RenderTest, RoundRectLeavesItsCornersOut) {
    Shape s = filled(ShapeKind::RoundRect, 100, 100, 200, 100, kWhite);
    s.radius = 30;
    add({s});
    draw();
    EXPECT_TRUE(lit(200, 150));
    EXPECT_TRUE(lit(200, 101));  // straight top edge
    EXPECT_TRUE(lit(101, 150));  // straight left edge
    // The corner's circle has its centre at 130,130, and this pixel is about 40 away from it,
    // beyond the radius of 30.
    EXPECT_FALSE(lit(102, 102));
    EXPECT_FALSE(lit(297, 197));
}

TEST_F(RenderTest, ConcavePolygonLeavesItsNotchEmpty) {
    // A "U": two arms joined at the bottom, the notch between them open at the top.
    std::vector<float> u = {100, 100, 150, 100, 150, 250, 250, 250, 250, 100, 300, 100, 300, 300, 100, 300};
    std::vector<float> reversed;
    // Goes backwards in pairs so that x stays before y. The last pair is taken at i = 2, and the
    // unsigned i does not go below 0.
    for (std::size_t i = u.size(); i >= 2; i -= 2) reversed.insert(reversed.end(), {u[i - 2], u[i - 1]});
    // The outline may run either way round: a fill that relied on one direction would lose the
    // shape or fill the notch in the other.
    for (const auto& pts : {u, reversed}) {
        stage.root().removeChild(stage.root().findChild("c"));
        add({polygon(pts, kWhite)});
        draw();
        EXPECT_TRUE(lit(125, 150));   // left arm
        EXPECT_TRUE(lit(275, 150));   // right arm
        EXPECT_TRUE(lit(200, 275));   // bottom
        EXPECT_FALSE(lit(200, 150));  // notch
        EXPECT_FALSE(lit(200, 240));
        EXPECT_FALSE(lit(90, 200));
    }
}

TEST_F(RenderTest, StarPolygonWithManyReflexCorners) {
    std::vector<float> star;
    for (int i = 0; i < 10; ++i) {
        // The first point is straight up, as y grows downwards; its tip is at y 140.
        double a = -M_PI / 2 + i * M_PI / 5;
        double r = i % 2 == 0 ? 100 : 40;
        star.push_back(static_cast<float>(400 + r * std::cos(a)));
        star.push_back(static_cast<float>(240 + r * std::sin(a)));
    }
    add({polygon(star, kWhite)});
    draw();
    EXPECT_TRUE(lit(400, 240));   // centre
    EXPECT_TRUE(lit(400, 150));   // inside the top point
    EXPECT_FALSE(lit(340, 160));  // between two points
    EXPECT_FALSE(lit(460, 160));
}

TEST_F(RenderTest, LineHasItsWidth) {
    Shape line;
    line.kind = ShapeKind::Line;
    line.points = {100, 200, 300, 200, 300, 400};
    line.stroke = kWhite;
    line.strokeWidth = 10;
    add({line});
    draw();
    // The band reaches 5 to each side of the path: y 195 to 205 along the first leg and x 295 to
    // 305 along the second.
    EXPECT_TRUE(lit(200, 196));
    EXPECT_TRUE(lit(200, 203));
    EXPECT_FALSE(lit(200, 190));
    EXPECT_FALSE(lit(200, 210));
    EXPECT_TRUE(lit(303, 300));  // second segment
    EXPECT_FALSE(lit(310, 300));
    EXPECT_TRUE(lit(303, 197));  // the mitred corner is filled
}

TEST_F(RenderTest, StrokedRectIsAnEvenFrame) {
    Shape s;
    s.kind = ShapeKind::Rect;
    s.x = 100;
    s.y = 100;
    s.w = 200;
    s.h = 100;
    s.stroke = Color{255, 255, 255, 128};
    s.strokeWidth = 6;
    add({s});
    draw();
    EXPECT_FALSE(lit(200, 150));  // no fill
    // A stroke of 6 lies half outside and half inside the box, so along the top it covers y 97 to
    // 103. Translucent white makes overlaps visible: a corner painted twice would be about 192
    // rather than 128.
    const Rgb edge = at(200, 100);
    EXPECT_NEAR(edge.r, 128, 2);
    // Corners get the same coverage as edges: the joins do not overlap.
    for (auto [x, y] : {std::pair{100, 100}, {299, 100}, {299, 199}, {100, 199}, {98, 98}, {301, 201}})
        expectColour(at(x, y), edge, 2, std::to_string(x) + "," + std::to_string(y));
    EXPECT_FALSE(lit(95, 150));
    EXPECT_FALSE(lit(105, 150));
}

// The colour is strong in red and weak in the others, so the tests can tell it from white text. It
// is on black, so every drawn pixel of it counts as lit.
platform::TextFieldSpec field(float w, float h, float size, bool multiline = false,
                              platform::TextAlign align = platform::TextAlign::Left) {
    platform::TextFieldSpec f;
    f.w = w;
    f.h = h;
    f.size = size;
    f.color = Color{255, 40, 40, 255};
    f.multiline = multiline;
    f.align = align;
    return f;
}

TEST_F(RenderTest, TextFieldDrawsItsTextInsideItsBox) {
    for (const char* text : {"Hello", "¿Añadir canción?", "á é í ó ú ñ ü ¡Sí!"}) {
        stage.root().removeChild(stage.root().findChild("field"));
        addTextField(text, field(300, 40, 24), 100, 100);
        draw();
        Ink ink = inkIn(100, 100, 400, 140);
        EXPECT_GT(ink.count, 50) << text;
        // The count over the whole surface equals the count in the box, which leaves no ink
        // outside it.
        EXPECT_EQ(inkIn(0, 0, 800, 480).count, ink.count) << text << ": ink outside the box";
        Rgb c = at(ink.left, ink.top);
        // Looks for a fully inked pixel. Glyph edges are blended with the black and are too dark
        // to judge the colour by, as the starting corner may be.
        for (int y = ink.top; y <= ink.bottom; ++y)
            for (int x = ink.left; x <= ink.right; ++x)
                if (lit(x, y) && at(x, y).r > 200) c = at(x, y);
        EXPECT_GT(c.r, 200) << text;
        EXPECT_LT(c.g, 80) << text;
    }
    // SetUp emptied the log, so a line found here would come from drawing these texts, accents and
    // inverted marks among them.
    EXPECT_FALSE(platform::DebugLog::instance().contains("text:"));
}

TEST_F(RenderTest, SingleLineFieldIsCroppedAndMultilineWraps) {
    const std::string longText = "one two three four five six seven eight nine ten";
    addTextField(longText, field(150, 200, 20, false), 100, 100);
    draw();
    Ink single = inkIn(0, 0, 800, 480);
    EXPECT_LE(single.right, 250);
    // Too low for two lines of 20 px, so the long text was cut at the box and not wrapped.
    EXPECT_LT(single.bottom - single.top, 30);

    stage.root().removeChild(stage.root().findChild("field"));
    addTextField(longText, field(150, 200, 20, true), 100, 100);
    draw();
    Ink wrapped = inkIn(0, 0, 800, 480);
    EXPECT_LE(wrapped.right, 250);
    EXPECT_GT(wrapped.bottom - wrapped.top, 60);  // at least three lines
}

TEST_F(RenderTest, AWordWiderThanItsWrappedBoxShrinksToFitInsteadOfBreaking) {
    // At 20 px this word is far wider than 60: broken in two it would take two lines.
    addTextField("Extinguisher", field(60, 80, 20, true), 100, 100);
    draw();
    Ink ink = inkIn(0, 0, 800, 480);
    EXPECT_GE(ink.left, 100);
    // The box ends at 160; one pixel more is allowed for the blended edge of the last letter.
    EXPECT_LE(ink.right, 161);
    EXPECT_LT(ink.bottom - ink.top, 20) << "one line, drawn smaller";
}

TEST_F(RenderTest, TextFieldAlignment) {
    struct Case {
        platform::TextAlign align;
        int minLeft, maxRight;
    } cases[] = {
        {platform::TextAlign::Left, 100, 250},
        {platform::TextAlign::Center, 200, 400},
        {platform::TextAlign::Right, 350, 500},
    };
    // The box runs from 100 to 500. The limits leave room for the width of the word but are tight
    // enough that the text of one alignment fails in the place of another.
    for (const Case& c : cases) {
        stage.root().removeChild(stage.root().findChild("field"));
        addTextField("Hi", field(400, 40, 24, false, c.align), 100, 100);
        draw();
        Ink ink = inkIn(0, 0, 800, 480);
        EXPECT_GE(ink.left, c.minLeft) << static_cast<int>(c.align);
        EXPECT_LE(ink.right, c.maxRight) << static_cast<int>(c.align);
    }
}

TEST_F(RenderTest, TextShapeShowsTheCaptionLanguage) {
    Shape caption;
    caption.kind = ShapeKind::Text;
    caption.x = 100;
    caption.y = 100;
    caption.w = 600;
    caption.h = 40;
    caption.size = 24;
    caption.fill = kWhite;
    // One thin letter against a whole sentence, so the amount of ink alone tells which language
    // was drawn.
    caption.text.en = "I";
    caption.text.es = "¿Añadir canción?";
    add({caption});
    stage.setCaptionLanguage(1);
    draw();
    const int english = inkIn(0, 0, 800, 480).count;
    stage.setCaptionLanguage(2);
    draw();
    const int spanish = inkIn(0, 0, 800, 480).count;
    EXPECT_GT(english, 10);
    EXPECT_GT(spanish, english * 5);
}

TEST_F(RenderTest, TextCacheKeepsWhatShowsAndDropsWhatIsGone) {
    Clip* f = addTextField("Hello", field(300, 40, 24), 0, 0);
    // Drawing the same text again adds no entry.
    for (int i = 0; i < 5; ++i) draw();
    EXPECT_EQ(renderer->textCache().size(), 1u);
    f->setText("Goodbye");
    draw();
    // The old text is still held, as it was shown a moment ago; it goes once it has been out of
    // use for kKeepFrames.
    EXPECT_EQ(renderer->textCache().size(), 2u);
    // Moving, the field is painted at every frame.
    for (std::uint64_t i = 0; i <= frontend::TextCache::kKeepFrames + 1; ++i) {
        // Moves between 0 and 1, which is enough to make each frame different and so keep the
        // current text in use.
        f->setX(static_cast<float>(i % 2));
        draw();
    }
    EXPECT_EQ(renderer->textCache().size(), 1u);  // "Hello" is gone, "Goodbye" stays
    f->setVisible(false);
    for (std::uint64_t i = 0; i <= frontend::TextCache::kKeepFrames + 1; ++i) draw();
    EXPECT_EQ(renderer->textCache().size(), 0u);
    // A font stays open only while a cached text needs it, so an empty cache leaves none.
    EXPECT_EQ(renderer->textCache().fonts().openCount(), 0u);
}

TEST_F(RenderTest, TextFollowsTheWindowScale) {
    addTextField("Hello", field(300, 40, 24), 100, 100);
    draw();
    Ink small = inkIn(0, 0, 800, 480);
    resize(1600, 960);
    draw();
    Ink large = inkIn(0, 0, 1600, 960);
    // The text is drawn at the larger size rather than stretched, so its extent doubles only up to
    // a few pixels of glyph rounding.
    EXPECT_NEAR(large.bottom - large.top, 2 * (small.bottom - small.top), 3);
    EXPECT_NEAR(large.right - large.left, 2 * (small.right - small.left), 4);
}

}  // namespace

namespace {

// The frame as the surface holds it, with one pixel far from any change
// written over first: left alone by a drawing that composes only what changed.
class PartialRender : public LayerRender {
protected:
    void SetUp() override {
        LayerRender::SetUp();
        renderer = std::make_unique<Renderer>(sdl, surface);  // composed in the surface, as in a window
        // Draws the first frame here, which is new everywhere, so that the tests start from a
        // complete picture and later draws cover only their own change.
        ASSERT_TRUE(renderer->drawFrame(stage));
    }
    // The pixel at 700,400 lies on the panel, away from the object, rug and coin that the cases
    // move. It is returned by reference so a test can write to it.
    Uint32& marker() {
        return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + 400 * surface->pitch)[700];
    }
};

TEST_F(PartialRender, OnlyWhatChangedIsComposedAndShown) {
    const SDL_Rect whole = renderer->lastChange();
    EXPECT_EQ(whole.w * whole.h, 800 * 480) << "the first frame is all new";
    // Inside the view, a clip of shapes far apart holding a clip of its own,
    // and a small thing moving over one end of it: only that end is painted again.
    Clip* rug = add({filled(ShapeKind::Rect, 20, 300, 120, 60, Color{40, 90, 200, 255}),
                     filled(ShapeKind::Ellipse, 400, 300, 90, 60, kOrange)},
                    view, "rug");
    add({filled(ShapeKind::RoundRect, 60, 320, 300, 30, Color{90, 200, 40, 160}),
         filled(ShapeKind::Ellipse, 30, 310, 20, 20, kWhite)},
        rug, "pattern");
    // A child's offset has to be added when the changed part is worked out: the rug's rectangle
    // now covers 30 to 150 across and 305 to 365 down.
    rug->setPosition(10, 5);
    Clip* coin = add({filled(ShapeKind::Ellipse, 0, 0, 16, 16, Color{230, 200, 20, 255})}, view, "coin");
    coin->setPosition(40, 315);
    ASSERT_TRUE(renderer->drawFrame(stage));
    struct Case {
        const char* what;
        std::function<void()> apply;
        bool shows;
        // An upper limit with some room for edges. Moving the 80 wide object by 7 touches 87 x 80,
        // under the 100 x 90 allowed; the coin's 3 touch 19 x 16 of the 30 x 30.
        int largestArea;  // of the change, in pixels
    } cases[] = {
        {"nothing changed", [] {}, false, 0},
        {"an object moves", [&] { object->setX(object->x() + 7); }, true, 100 * 90},
        {"a coin moves over one end of the rug", [&] { coin->setX(coin->x() + 3); }, true, 30 * 30},
        {"the coin moves under the rug's pattern", [&] { coin->setPosition(100, 325); }, true, 80 * 40},
        {"the view hides", [&] { view->setVisible(false); }, true, 800 * 480},
        {"an object of the hidden view moves", [&] { object->setX(object->x() + 7); }, false, 0},
        {"the view shows again", [&] { view->setVisible(true); }, true, 800 * 480},
        {"the window asks for all of it", [&] { renderer->invalidate(); }, true, 800 * 480},
    };
    for (const Case& c : cases) {
        const Uint32 under = marker();
        // A colour that nothing on the stage has, so any drawing over this pixel shows.
        marker() = 0xff123456u;
        c.apply();
        EXPECT_EQ(renderer->drawFrame(stage), c.shows) << c.what;
        const SDL_Rect r = renderer->lastChange();
        EXPECT_LE(r.w * r.h, c.largestArea) << c.what;
        const bool inside = 700 >= r.x && 700 < r.x + r.w && 400 >= r.y && 400 < r.y + r.h;
        // Inside the change the pixel was drawn over and needs no care. Outside, it must still
        // hold the mark, and its old colour is put back so that the comparison with a new frame
        // can succeed.
        if (!inside) {
            EXPECT_EQ(marker(), 0xff123456u) << c.what << ": a pixel outside the change is left alone";
            marker() = under;
        }
        EXPECT_EQ(pixels(surface), fromScratch()) << c.what;
    }
}

TEST_F(LayerRender, ImagesOfWhatIsNotShownAreLetGoAndPaintedAgain) {
    draw();
    const std::size_t shown = renderer->imageBytes();
    EXPECT_GT(shown, 0u);
    // The view's 600 x 480 and the panel's 200 x 480 make just one design area at 4 bytes a pixel.
    // The object is in the view's image and adds none.
    EXPECT_LE(shown, std::size_t{800} * 480 * 4) << "no more than what shows";
    painted();
    struct Step {
        const char* what;
        std::function<void()> apply;
        // Neither set means the same number of bytes as at the start. That is exact, so a leftover
        // image fails it.
        bool more, less;  // than while the view and the panel show
        std::uint64_t painted;
    } steps[] = {
        {"the view slid off the area", [&] { view->setX(900); }, false, true, 0},
        {"the view back", [&] { view->setX(0); }, false, false, 1},
        {"the view hidden", [&] { view->setVisible(false); }, false, true, 0},
        {"the view shown", [&] { view->setVisible(true); }, false, false, 1},
        {"the page fading: its picture too", [&] { page->setAlpha(0.5f); }, true, false, 1},
        {"the fade over", [&] { page->setAlpha(1); }, false, false, 0},
    };
    for (const Step& s : steps) {
        s.apply();
        draw();
        // An image not shown is let go once it has not been for a while.
        for (std::uint64_t i = 0; s.less && i < Renderer::kKeepLayerFrames; ++i) draw();
        // Read after the extra frames of the cases where something went out of sight; before them
        // its image may still be held for a quick return.
        const std::size_t now = renderer->imageBytes();
        if (s.more) {
            EXPECT_GT(now, shown) << s.what;
        } else if (s.less) {
            EXPECT_LT(now, shown) << s.what;
        } else {
            EXPECT_EQ(now, shown) << s.what;
        }
        // Counts over the step and its extra frames together. Coming back costs one painting,
        // because the image was let go, while the end of the fade costs none, because the layers
        // beneath the page's picture were kept.
        EXPECT_EQ(painted(), s.painted) << s.what;
        EXPECT_EQ(pixels(surface), fromScratch()) << s.what;
    }
}

struct PictureCase {
    int w, h;
};

std::ostream& operator<<(std::ostream& os, const PictureCase& c) { return os << c.w << "x" << c.h; }

class PictureLimit : public ::testing::TestWithParam<PictureCase> {};

TEST_P(PictureLimit, TheLargestPictureKeepsItsSizesInBoundsAndItsShape) {
    const auto [w, h] = GetParam();
    const auto [pw, ph] = Renderer::pictureSize(w, h);
    // Even a target one pixel wide and very tall must keep a pixel each way after scaling down.
    ASSERT_GT(pw, 0);
    ASSERT_GT(ph, 0);
    EXPECT_LE(pw, Renderer::kLargestSide);
    EXPECT_LE(ph, Renderer::kLargestSide);
    // Widened before multiplying, as the product of two ints could overflow.
    EXPECT_LE(static_cast<std::size_t>(pw) * static_cast<std::size_t>(ph), Renderer::kLargestPixels);
    const bool fits = w <= Renderer::kLargestSide && h <= Renderer::kLargestSide &&
                      static_cast<std::size_t>(w) * static_cast<std::size_t>(h) <= Renderer::kLargestPixels;
    if (fits) {
        EXPECT_EQ(pw, w);
        EXPECT_EQ(ph, h);
    } else {
        // Compares the proportions: two percent, plus the share that one pixel makes up when the
        // sides are rounded to whole numbers, which matters for a picture only a few pixels high.
        EXPECT_NEAR(static_cast<double>(pw) / ph, static_cast<double>(w) / h, 0.02 * w / h + 1.0 / ph);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, PictureLimit,
                         ::testing::Values(PictureCase{800, 480}, PictureCase{3840, 2160}, PictureCase{8192, 4608},
                                           PictureCase{8193, 4608}, PictureCase{8192, 8192}, PictureCase{16000, 16000},
                                           PictureCase{32000, 200}, PictureCase{1, 1 << 30},
                                           PictureCase{INT32_MAX, INT32_MAX}));

TEST(PictureLimitNothing, AnEmptyTargetHasNoPicture) {
    // If one side is missing both come back as 0, so the other side is not left standing alone. A
    // negative size counts as empty.
    EXPECT_EQ(Renderer::pictureSize(0, 480), (std::pair{0, 0}));
    EXPECT_EQ(Renderer::pictureSize(800, -1), (std::pair{0, 0}));
}

TEST_F(LayerRender, AWindowLargerThanTheLargestPictureShowsItStretched) {
    // Four times the largest picture each way: the picture is drawn at the
    // largest size and shows over the whole window.
    resize(1600, 960);
    // Sets a limit for the side and one for the pixels. The window of 1600x960 then has to be
    // served by a picture of 400x240, each pixel of it shown four times each way.
    renderer->limitPicture(400, 400 * 240);
    draw();
    EXPECT_LE(renderer->imageBytes(), std::size_t{400} * 240 * 4) << "images at the picture's size";
    // Points are window pixels at twice the design: 250,400 is design 125,200, on the view and
    // just below the object.
    expectColour(at(250, 400), {255, 255, 255}, 0, "the view, stretched");
    expectColour(at(280, 280), {200, 100, 50}, 0, "the object on it, stretched");
    expectColour(at(1400, 480), {200, 100, 50}, 0, "the panel, stretched");
    // The shape starts at 100 within its clip, so its centre goes from design x 140 to 440, which
    // is 280 and then 880 in the window.
    object->setX(300);
    draw();
    expectColour(at(280, 280), {255, 255, 255}, 0, "where the object was");
    expectColour(at(880, 280), {200, 100, 50}, 0, "where it moved");
}

}  // namespace

namespace {

TEST_F(LayerRender, ALayerAtRestKeepsOnlyWhatShows) {
    // A strip three areas tall: what a move of it is about to show is
    // painted while it moves, and let go once it is still.
    Clip* strip = add({filled(ShapeKind::Rect, 0, 0, 60, 1440, kOrange)}, page, "strip");
    // Shows the middle third: the 480 rows above and below lie outside the area.
    strip->setPosition(650, -480);
    draw();
    const std::size_t still = renderer->imageBytes();
    // A small step, so nearly the same rows show before and after, and growth in the kept bytes
    // comes from the parts painted ahead.
    strip->setY(-470);
    draw();
    EXPECT_GT(renderer->imageBytes(), still) << "moving: the rest of it along the way";
    EXPECT_EQ(pixels(surface), fromScratch());
    // Nothing changed since the last draw. This frame is what tells the renderer that the strip
    // has stopped, so a single one must be enough to give the extra parts up.
    draw();
    EXPECT_EQ(renderer->imageBytes(), still) << "at rest: what shows";
    EXPECT_EQ(pixels(surface), fromScratch());
}

}  // namespace
