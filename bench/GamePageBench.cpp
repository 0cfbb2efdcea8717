// The game page's costs: a tap that asks for several saves, from the tap to
// idle with the real store and its sync, beside the raw cost of writing and
// syncing the same bytes; turning the game into its "game_data" record; and
// building the whole object graph and applying a full save, as a start does.
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "OrvenneMain.h"
#include "config/GameConfig.h"
#include "control/SessionManager.h"
#include "framework/model/SizeData.h"
#include "model/LanguageManager.h"
#include "platform/ArtLibrary.h"
#include "platform/Browser.h"
#include "platform/Debug.h"
#include "platform/LocalStore.h"
#include "platform/RecordingGameServices.h"
#include "platform/Stage.h"
#include "view/pages/GamePage.h"
#include "view/rooms/Room_Living2.h"

namespace fs = std::filesystem;
using benchgame::App;
using benchgame::benchDir;
using nlohmann::json;

namespace {

// A game well on: objects in the bag, a few changed, another view shown.
void playALittle(App& app) {
    GamePage& p = app.page();
    for (const char* id : {"champagne", "plate", "rings", "lens", "spoon", "crumbs", "knife", "peg", "tape", "strap"})
        app.stage.runEvent("hand over", [&] { p.roomLiving2->itemDrawerTop->signalOnPickUpItem.dispatch(id); });
    app.stage.runEvent(
        "shine", [&] { p.roomLiving2->itemDrawerTop->signalOnChangeItemStatus.dispatch("plate", "shiny", true); });
    app.tapPath("game/roomLiving1/moverLiving2");
    app.stage.advance(600);
}

// --- a tap with several saves, and the raw cost of what it writes

void BM_TapToIdle_DrawerWithTwoSaves(benchmark::State& state) {
    App app;
    playALittle(app);
    app.tapPath("game/actionsPanel/useButton");
    platform::Clip* drawer = app.main->findPath("game/roomLiving2/itemDrawerTop");
    int asked = 0;
    app.page().signalOnShouldSaveGame.add([&] { ++asked; });
    const std::size_t linesBefore = platform::DebugLog::instance().lines().size();
    for (auto _ : state) {
        // The drawer opens and shuts in turn, and its picture moves with it.
        state.PauseTiming();
        platform::Point p;
        if (!app.stage.findTapPoint(drawer, p)) throw std::runtime_error("no drawer to tap");
        state.ResumeTiming();
        app.stage.tapAt(p.x, p.y);
    }
    std::size_t writes = 0;
    const auto& lines = platform::DebugLog::instance().lines();
    for (std::size_t i = linesBefore; i < lines.size(); ++i) writes += lines[i] == "== Saving Game == ";
    state.counters["saves_asked_per_tap"] = static_cast<double>(asked) / static_cast<double>(state.iterations());
    state.counters["writes_per_tap"] = static_cast<double>(writes) / static_cast<double>(state.iterations());
    platform::DebugLog::instance().clear();
}
BENCHMARK(BM_TapToIdle_DrawerWithTwoSaves)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The whole store file of that game, as the tap writes it.
std::string storeBytes() {
    App app;
    playALittle(app);
    app.tapPath("game/actionsPanel/useButton");
    app.tapPath("game/roomLiving2/itemDrawerTop");
    auto store = platform::LocalStore::open("pmor2sd1");
    return store->data().dump();
}

void BM_RawWriteAndSyncOfTheSameBytes(benchmark::State& state) {
    const std::string bytes = storeBytes();
    const fs::path file = benchDir() / "raw.json";
    const fs::path tmp = benchDir() / "raw.json.tmp";
    for (auto _ : state) {
        int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) || ::fsync(fd) != 0)
            throw std::runtime_error("raw write failed");
        ::close(fd);
        if (::rename(tmp.c_str(), file.c_str()) != 0) throw std::runtime_error("raw rename failed");
        int dir = ::open(benchDir().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::fsync(dir);
        ::close(dir);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_RawWriteAndSyncOfTheSameBytes)->Unit(benchmark::kMicrosecond)->UseRealTime();

// One save as the main class makes it: the record built, the store written and synced.
void BM_OneSaveOfTheGame(benchmark::State& state) {
    App app;
    playALittle(app);
    SessionManager sessions;
    GameConfig config;
    for (auto _ : state) sessions.saveSession(1, config, app.page());
}
BENCHMARK(BM_OneSaveOfTheGame)->Unit(benchmark::kMicrosecond)->UseRealTime();

// --- the record

void BM_SerialiseGameData(benchmark::State& state) {
    App app;
    playALittle(app);
    for (auto _ : state) benchmark::DoNotOptimize(app.page().getSaveData());
}
BENCHMARK(BM_SerialiseGameData)->Unit(benchmark::kMicrosecond);

void BM_SerialiseGameDataToText(benchmark::State& state) {
    App app;
    playALittle(app);
    std::size_t size = 0;
    for (auto _ : state) {
        std::string text = app.page().getSaveData().dump();
        size = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_SerialiseGameDataToText)->Unit(benchmark::kMicrosecond);

// --- a start: the object graph, and a full save applied to it

json fullSave() {
    App app;
    playALittle(app);
    return app.page().getSaveData();
}

struct Screen {
    Screen() : languages(config) {}
    platform::Stage stage;
    GameConfig config;
    LanguageManager languages;
};

void BM_BuildTheGamePage(benchmark::State& state) {
    benchgame::loadArt();
    Screen s;
    for (auto _ : state) {
        auto page = std::make_unique<GamePage>(SizeData(DisplayMetrics{800, 480, 800, 480}), s.languages);
        state.PauseTiming();
        page.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildTheGamePage)->Unit(benchmark::kMillisecond);

void BM_RestoreAFullSave(benchmark::State& state) {
    const json record = fullSave();
    benchgame::loadArt();
    Screen s;
    for (auto _ : state) {
        state.PauseTiming();
        auto page = std::make_unique<GamePage>(SizeData(DisplayMetrics{800, 480, 800, 480}), s.languages);
        state.ResumeTiming();
        page->restoreSavedData(record);
        state.PauseTiming();
        page.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RestoreAFullSave)->Unit(benchmark::kMillisecond);

void BM_BuildAndRestoreAFullSave(benchmark::State& state) {
    const json record = fullSave();
    benchgame::loadArt();
    Screen s;
    for (auto _ : state) {
        auto page = std::make_unique<GamePage>(SizeData(DisplayMetrics{800, 480, 800, 480}), s.languages);
        page->restoreSavedData(record);
        state.PauseTiming();
        page.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildAndRestoreAFullSave)->Unit(benchmark::kMillisecond);

}  // namespace
