// The cost of drawing a frame with SDL's software renderer: a busy scene of
// 300 shapes of every kind beside clearing and showing an empty frame, so the
// two read as a ratio. Built only with the SDL front end.
#if __has_include(<SDL.h>)
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <deque>
#include <memory>

#include "frontend/Renderer.h"
#include "platform/Stage.h"

using namespace platform;

namespace {

struct Offscreen {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, Stage::kWidth, Stage::kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    std::unique_ptr<frontend::Renderer> renderer = std::make_unique<frontend::Renderer>(sdl);
    Stage stage;

    ~Offscreen() {
        renderer.reset();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
    void frame() {
        renderer->drawFrame(stage);
        SDL_RenderPresent(sdl);
    }
};

// Fifty of each kind, 60x40 each, on a grid over the design area; every
// third one half transparent, every shape outlined.
Shape shapeNumber(int i) {
    Shape s;
    s.kind = static_cast<ShapeKind>(i % 6);
    s.w = 60;
    s.h = 40;
    s.radius = 8;
    s.fill = Color{static_cast<unsigned char>(40 * (i % 6)), 120, 200, 255};
    s.stroke = Color{20, 20, 20, 255};
    s.strokeWidth = 2;
    s.alpha = i % 3 == 0 ? 0.5f : 1.0f;
    if (s.kind == ShapeKind::Polygon) s.points = {0, 0, 60, 0, 60, 40, 40, 40, 40, 15, 20, 15, 20, 40, 0, 40};
    if (s.kind == ShapeKind::Line) s.points = {0, 0, 30, 40, 60, 0};
    if (s.kind == ShapeKind::Text) {
        s.text.en = "Shape " + std::to_string(i);
        s.size = 14;
    }
    return s;
}

void BM_DrawEmptyFrame(benchmark::State& state) {
    Offscreen o;
    for (auto _ : state) o.frame();
}
BENCHMARK(BM_DrawEmptyFrame)->Unit(benchmark::kMicrosecond);

void BM_Draw300Shapes(benchmark::State& state) {
    Offscreen o;
    std::deque<Symbol> symbols;
    for (int i = 0; i < 300; ++i) {
        Symbol& s = symbols.emplace_back();
        s.name = "Shape" + std::to_string(i);
        s.frames.resize(1);
        s.frames[0].shapes.push_back(shapeNumber(i));
        Clip* c = o.stage.root().add(std::make_unique<Clip>(s.name, &s));
        c->setPosition(static_cast<float>(i % 20 * 40), static_cast<float>(i / 20 * 31));
    }
    // The shapes lie on the root, above any layer: moving the first one
    // changes what the frame is made of, so every shape is painted again.
    Clip* first = o.stage.root().children().front().get();
    bool moved = false;
    for (auto _ : state) {
        moved = !moved;
        first->setX(moved ? 1.0f : 0.0f);
        o.frame();
    }
}
BENCHMARK(BM_Draw300Shapes)->Unit(benchmark::kMicrosecond);

}  // namespace
#endif
