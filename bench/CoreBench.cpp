// The cost of the stage's two hot paths: routing a tap through a full scene
// and stepping a frame of many playing timelines, each beside a baseline in
// the same run (one clip; an empty stage; the bare rectangle tests).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Clip.h"
#include "platform/Stage.h"

using namespace platform;

namespace {

Symbol squareSymbol(int frames) {
    Symbol s;
    s.name = "Square";
    s.frames.resize(static_cast<std::size_t>(frames));
    for (auto& f : s.frames) {
        Shape r;
        r.kind = ShapeKind::Rect;
        r.w = r.h = 10;
        r.fill = Color{90, 120, 200, 255};
        f.shapes.push_back(r);
    }
    return s;
}

std::string clipName(int i) {
    std::string n = "c";
    n += std::to_string(i);
    return n;
}

// A tree of n clips, four children to a clip, filled level by level (four
// levels for 300). Every clip draws a 10x10 square on a grid cell of its own;
// the tap goes to the first clip of the deepest level, which lies under every
// clip added after it, so the hit test passes nearly all of them, and the tap
// rises two levels to its listener.
struct Scene {
    Stage stage;
    Symbol square = squareSymbol(1);
    Clip* target = nullptr;
    int taps = 0;

    explicit Scene(int n) {
        std::vector<Clip*> level{&stage.root()};
        int made = 0;
        while (made < n) {
            std::vector<Clip*> below;
            for (Clip* parent : level) {
                for (int k = 0; k < 4 && made < n; ++k, ++made) {
                    Clip* c = parent->add(std::make_unique<Clip>(clipName(made), &square));
                    Point origin = parent->localToGlobal({0, 0});
                    c->setPosition(static_cast<float>((made % 40) * 20) - origin.x,
                                   static_cast<float>((made / 40) * 20) - origin.y);
                    below.push_back(c);
                }
            }
            level = std::move(below);
        }
        target = level.front();
        target->parent()->parent()->signalOnTap.add([this](Clip*) { ++taps; });
    }
    Point targetPoint() const { return target->localToGlobal({5, 5}); }
    int depth() const {
        int d = 0;
        for (const Clip* c = target; c->parent(); c = c->parent()) ++d;
        return d;
    }
};

void BM_TapRouting300(benchmark::State& state) {
    Scene scene(300);
    Point p = scene.targetPoint();
    if (scene.stage.hitTest(p.x, p.y) != scene.target) state.SkipWithError("tap misses its target");
    for (auto _ : state) benchmark::DoNotOptimize(scene.stage.tapAt(p.x, p.y));
    if (scene.taps != static_cast<int>(state.iterations())) state.SkipWithError("taps did not reach the listener");
    state.counters["depth"] = scene.depth();
}

void BM_TapRouting1(benchmark::State& state) {
    Stage stage;
    Symbol square = squareSymbol(1);
    Clip* c = stage.root().add(std::make_unique<Clip>("c", &square));
    int taps = 0;
    c->signalOnTap.add([&](Clip*) { ++taps; });
    for (auto _ : state) benchmark::DoNotOptimize(stage.tapAt(5, 5));
}

// The floor for any hit test over 300 clips: the bare point-in-rectangle tests.
void BM_RectContains300(benchmark::State& state) {
    std::vector<Rect> rects;
    for (int i = 0; i < 300; ++i)
        rects.push_back({static_cast<float>((i % 40) * 20), static_cast<float>((i / 40) * 20), 10, 10});
    float x = 5, y = 5;
    for (auto _ : state) {
        benchmark::DoNotOptimize(x);
        int hits = 0;
        for (auto it = rects.rbegin(); it != rects.rend(); ++it) hits += it->contains(x, y);
        benchmark::DoNotOptimize(hits);
    }
}

// Moves the clock exactly to the next frame.
void advanceOneFrame(Stage& stage) {
    std::int64_t nextUs = (stage.frameCount() + 1) * 1000000 / Stage::kFps;
    stage.advance(static_cast<double>(nextUs - stage.nowUs()) / 1000.0);
}

void BM_Advance300Playing(benchmark::State& state) {
    Stage stage;
    Symbol loop = squareSymbol(12);
    for (int i = 0; i < 300; ++i) {
        Clip* c = stage.root().add(std::make_unique<Clip>(clipName(i), &loop));
        c->gotoAndPlay(1 + i % 12);
    }
    std::int64_t before = stage.frameCount();
    for (auto _ : state) advanceOneFrame(stage);
    if (stage.frameCount() - before != static_cast<std::int64_t>(state.iterations()))
        state.SkipWithError("not one frame per advance");
}

void BM_AdvanceEmpty(benchmark::State& state) {
    Stage stage;
    for (auto _ : state) advanceOneFrame(stage);
}

}  // namespace

BENCHMARK(BM_TapRouting300);
BENCHMARK(BM_TapRouting1);
BENCHMARK(BM_RectContains300);
BENCHMARK(BM_Advance300Playing);
BENCHMARK(BM_AdvanceEmpty);
