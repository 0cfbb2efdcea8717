#pragma once
// The whole game on a stage of its own, played up to the game screen of a
// new game, for benchmarks that need the real views.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "OrvenneMain.h"
#include "platform/ArtLibrary.h"
#include "platform/Browser.h"
#include "platform/Debug.h"
#include "platform/LocalStore.h"
#include "platform/RecordingGameServices.h"
#include "platform/Stage.h"
#include "view/pages/GamePage.h"

namespace benchgame {

namespace fs = std::filesystem;

// ORVENNE_DATA_DIR when set, else a temporary folder of this file's own.
inline const fs::path& benchDir() {
    static const fs::path dir = [] {
        if (const char* d = std::getenv("ORVENNE_DATA_DIR"); d && *d) {
            fs::create_directories(d);
            return fs::path(d);
        }
        std::string tmpl = (fs::temp_directory_path() / "orvenne-gamebench-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) throw std::runtime_error("no temporary folder");
        setenv("ORVENNE_DATA_DIR", tmpl.c_str(), 1);
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(std::getenv("ORVENNE_DATA_DIR"), ec);
        });
        return fs::path(tmpl);
    }();
    return dir;
}

inline void loadArt() {
    platform::DebugLog::instance().setEcho(false);
    platform::ArtLibrary& art = platform::ArtLibrary::shared();
    if (art.hasSymbol(GamePage::SYMBOL)) return;
    if (art.loaded()) art.addEmbedded();
    art.loadAll();
}

inline void tap(platform::Stage& stage, platform::Clip* clip) {
    platform::Point p;
    if (!clip || !stage.findTapPoint(clip, p)) throw std::runtime_error("cannot tap " + (clip ? clip->path() : "?"));
    stage.tapAt(p.x, p.y);
}

// The whole app on its own stage, played up to the game screen of a new game.
struct App {
    App() {
        benchDir();
        loadArt();
        std::error_code ec;
        fs::remove(platform::LocalStore::dataDir() / "pmor2sd1.json", ec);
        main = &OrvenneMain::startOn(stage.root(), std::make_unique<OrvenneMain>(services, browser));
        for (int i = 0; i < 400 && !main->displayBuilt(); ++i) stage.advance(50);
        stage.advance(600);
        tapPath("language/englishButton");
        stage.advance(1100);
        tapPath("menu/startButton");
        stage.advance(1100);
        tapPath("intro/skipButton");
        stage.advance(1100);
        tapPath("game/overlayIntroText");
        stage.advance(600);
    }
    void tapPath(const std::string& path) { tap(stage, main->findPath(path)); }
    GamePage& page() { return *main->gamePage; }

    // The services outlive the stage, whose game listens to them.
    platform::RecordingGameServices services;
    platform::RecordingBrowser browser;
    platform::Stage stage;
    OrvenneMain* main = nullptr;
};

}  // namespace benchgame
