// Fuzz target of the load and restore path: the bytes are the store file of
// save slot 1, read the way the game reads it at start and applied to one
// game page. Nothing may crash, hang or trip the sanitizers; a bad store is
// set aside or mended, never trusted.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "config/GameConfig.h"
#include "control/SessionManager.h"
#include "framework/model/SizeData.h"
#include "model/LanguageManager.h"
#include "platform/ArtLibrary.h"
#include "platform/Debug.h"
#include "platform/Stage.h"
#include "view/pages/GamePage.h"

namespace {

struct Game {
    Game() {
        char pattern[] = "/tmp/orvenne-fuzz-XXXXXX";
        dir = ::mkdtemp(pattern);
        ::setenv("ORVENNE_DATA_DIR", dir.c_str(), 1);
        platform::DebugLog::instance().setEcho(false);
        platform::ArtLibrary& art = platform::ArtLibrary::shared();
        if (!art.hasSymbol(GamePage::SYMBOL)) {
            if (art.loaded()) art.addEmbedded();
            art.loadAll();
        }
        page = stage.root().add(std::make_unique<GamePage>(SizeData(DisplayMetrics{800, 480, 800, 480}), languages));
    }
    platform::Stage stage;
    GameConfig config;
    LanguageManager languages{config};
    GamePage* page = nullptr;
    std::filesystem::path dir;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Game game;
    {
        std::filesystem::remove_all(game.dir);
        std::filesystem::create_directories(game.dir);
        std::ofstream out(game.dir / "pmor2sd1.json", std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    platform::DebugLog::instance().clear();
    GameConfig config;
    game.stage.runEvent("fuzz", [&] {
        game.page->resetPage();
        SessionManager sessions;
        if (sessions.loadData(1, config, *game.page)) {
            game.page->getSaveData();
            sessions.saveSession(1, config, *game.page);
        }
    });
    game.stage.advance(100);
    if (!game.stage.errors().empty()) std::abort();  // an error escaped the restore
    return 0;
}
