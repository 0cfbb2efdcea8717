// Frames of the real game screen with SDL's software renderer at 800x480,
// over each of the 21 views, beside clearing and showing an empty frame
// (BM_DrawEmptyFrame, in the same run):
// - a still view: one turn of the window's loop (a stage step, then a
//   drawing only if the stage reports a change);
// - one object of the view moved by a pixel each frame, which is drawn: the
//   first the view shows (often its background) or its smallest;
// - the frames of slides between the view and the next one;
// - the game page fading, each frame at another alpha.
// BM_ClearAndPresent is the bare SDL frame every figure is set against.
#if __has_include(<SDL.h>)
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "BenchGame.h"
#include "frontend/Renderer.h"
#include "view/BaseRoom.h"

using benchgame::App;

namespace {

constexpr int kViews = 21;

// One game for every view: building it is the slow part.
App& game() {
    static App* app = new App();  // outlives the benchmarks; never torn down
    return *app;
}

struct Window {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, platform::Stage::kWidth, platform::Stage::kHeight, 32,
                                                          SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    // As in a window with the software renderer, the picture goes into its surface.
    std::unique_ptr<frontend::Renderer> renderer = std::make_unique<frontend::Renderer>(sdl, surface);
    std::uint64_t drawnChanges = 0;
    int draws = 0;

    ~Window() {
        renderer.reset();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
    void draw(platform::Stage& stage) {
        drawnChanges = stage.changeCount();
        ++draws;
        if (renderer->drawFrame(stage)) renderer->present();
    }
    // What the window does at each stage step.
    void turn(platform::Stage& stage) {
        stage.advance(1000.0 / platform::Stage::kFps);
        if (stage.changeCount() != drawnChanges) draw(stage);
    }
};

// Shows the view of that index, settled, and drawn once.
BaseRoom& showView(App& app, Window& w, int index) {
    RoomsManager& rooms = app.page().roomsManager;
    BaseRoom* room = rooms.rooms().at(static_cast<std::size_t>(index));
    if (!rooms.isCurrentRoomThis(room->id())) {
        app.stage.runEvent("bench swap",
                           [&] { rooms.onShouldSwapRoom(room->id(), RoomsManager::DIRECTION_LEFT, false); });
        app.stage.advance(2 * GamePage::SLIDE_MS + 100);
    }
    if (!app.stage.errors().empty()) throw std::runtime_error(app.stage.errors().front());
    w.draw(app.stage);
    for (int i = 0; i < 10; ++i) w.turn(app.stage);  // anything still settling
    return *room;
}

void layerCounters(benchmark::State& state, const Window& w, std::uint64_t paintedBefore) {
    state.counters["layers_painted_per_turn"] =
        static_cast<double>(w.renderer->layersPainted() - paintedBefore) / static_cast<double>(state.iterations());
}

void BM_StillViewTurn(benchmark::State& state) {
    App& app = game();
    Window w;
    BaseRoom& room = showView(app, w, static_cast<int>(state.range(0)));
    state.SetLabel(room.id());
    const int before = w.draws;
    for (auto _ : state) w.turn(app.stage);
    state.counters["draws_per_turn"] = static_cast<double>(w.draws - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_StillViewTurn)->DenseRange(0, kViews - 1)->Unit(benchmark::kMicrosecond);

// The view's first child that draws something: a picture the player sees.
platform::Clip* someObject(BaseRoom& room) {
    for (const auto& c : room.clip()->children())
        if (c->visible() && c->symbol() && !c->bounds().empty()) return c.get();
    throw std::runtime_error("view " + room.id() + " shows nothing");
}

// The view's smallest child that draws something: a key, a handle, a drawer,
// what a tap most often changes.
platform::Clip* smallObject(BaseRoom& room) {
    platform::Clip* best = nullptr;
    float bestArea = 0;
    for (const auto& c : room.clip()->children()) {
        if (!c->visible() || !c->symbol()) continue;
        const platform::Rect b = c->bounds();
        if (b.empty()) continue;
        if (!best || b.w * b.h < bestArea) {
            best = c.get();
            bestArea = b.w * b.h;
        }
    }
    if (!best) throw std::runtime_error("view " + room.id() + " shows nothing");
    return best;
}

void oneObjectMoved(benchmark::State& state, platform::Clip* (*pick)(BaseRoom&)) {
    App& app = game();
    Window w;
    BaseRoom& room = showView(app, w, static_cast<int>(state.range(0)));
    platform::Clip* object = pick(room);
    state.SetLabel(room.id() + " / " + object->name());
    const float x = object->x();
    bool moved = false;
    const int before = w.draws;
    const std::uint64_t painted = w.renderer->layersPainted();
    for (auto _ : state) {
        moved = !moved;
        object->setX(moved ? x + 1 : x);
        w.turn(app.stage);
    }
    object->setX(x);
    layerCounters(state, w, painted);
    state.counters["draws_per_turn"] = static_cast<double>(w.draws - before) / static_cast<double>(state.iterations());
}
void BM_OneObjectMovedFrame(benchmark::State& state) { oneObjectMoved(state, someObject); }
BENCHMARK(BM_OneObjectMovedFrame)->DenseRange(0, kViews - 1)->Unit(benchmark::kMicrosecond);

void BM_OneSmallObjectMovedFrame(benchmark::State& state) { oneObjectMoved(state, smallObject); }
BENCHMARK(BM_OneSmallObjectMovedFrame)->DenseRange(0, kViews - 1)->Unit(benchmark::kMicrosecond);

void BM_ClearAndPresent(benchmark::State& state) {
    Window w;
    for (auto _ : state) {
        SDL_SetRenderDrawColor(w.sdl, 0, 0, 0, 255);
        SDL_RenderClear(w.sdl);
        SDL_RenderPresent(w.sdl);
    }
}
BENCHMARK(BM_ClearAndPresent)->Unit(benchmark::kMicrosecond);

// Slides back and forth between the view and the next, a turn of the window
// loop per iteration: the frames of the slides, with their first frames.
void BM_SlideFrame(benchmark::State& state) {
    App& app = game();
    Window w;
    const int index = static_cast<int>(state.range(0));
    BaseRoom& room = showView(app, w, index);
    RoomsManager& rooms = app.page().roomsManager;
    BaseRoom* next = rooms.rooms().at(static_cast<std::size_t>((index + 1) % kViews));
    state.SetLabel(room.id() + " <> " + next->id());
    constexpr int kTurnsPerSlide = static_cast<int>(GamePage::SLIDE_MS * platform::Stage::kFps / 1000) + 2;
    int turn = 0;
    bool there = false;
    const int draws = w.draws;
    const std::uint64_t painted = w.renderer->layersPainted();
    for (auto _ : state) {
        if (turn++ % kTurnsPerSlide == 0) {
            there = !there;
            const std::string to = there ? next->id() : room.id();
            app.stage.runEvent("bench slide", [&] { rooms.onShouldSwapRoom(to, RoomsManager::DIRECTION_LEFT, false); });
        }
        w.turn(app.stage);
    }
    if (there) app.stage.runEvent("bench slide", [&] { rooms.onShouldSwapRoom(room.id(), 0, false); });
    app.stage.advance(2 * GamePage::SLIDE_MS + 100);
    state.counters["draws_per_turn"] = static_cast<double>(w.draws - draws) / static_cast<double>(state.iterations());
    layerCounters(state, w, painted);
}
BENCHMARK(BM_SlideFrame)->DenseRange(0, kViews - 1)->Unit(benchmark::kMicrosecond);

// The whole game page at another alpha each frame, over the view.
void BM_FadeFrame(benchmark::State& state) {
    App& app = game();
    Window w;
    BaseRoom& room = showView(app, w, static_cast<int>(state.range(0)));
    state.SetLabel(room.id());
    platform::Clip* page = app.main->findPath("game");
    const std::uint64_t painted = w.renderer->layersPainted();
    int step = 0;
    for (auto _ : state) {
        page->setAlpha(0.4f + 0.2f * static_cast<float>(++step % 2));
        w.turn(app.stage);
    }
    page->setAlpha(1);
    layerCounters(state, w, painted);
}
BENCHMARK(BM_FadeFrame)->DenseRange(0, kViews - 1)->Unit(benchmark::kMicrosecond);

}  // namespace
#endif
