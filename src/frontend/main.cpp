// The executable: the stage, the artwork and the window, wired together.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>

#include <SDL.h>

#include "OrvenneMain.h"
#include "config/GameServicesSettings.h"
#include "frontend/App.h"
#include "frontend/SdlBrowser.h"
#include "platform/DataDirLock.h"
#include "platform/Debug.h"
#include "platform/LocalGameServices.h"
#include "platform/LocalStore.h"
#include "platform/Stage.h"

namespace {

// What the display holds goes first, while the services it uses still exist.
void clearDisplay(platform::Stage& stage) {
    platform::Clip& root = stage.root();
    while (!root.children().empty()) root.removeChild(root.children().back().get());
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const frontend::AppOptions options = frontend::parseAppOptions(argc, argv);
        if (options.debug) platform::DebugLog::instance().setEcho(true);
        // Two games on one folder would write over each other's saves.
        const std::filesystem::path dir = platform::LocalStore::dataDir();
        if (const std::string note = platform::LocalStore::dataDirNote(); !note.empty())
            std::fprintf(stderr, "orvenne: %s\n", note.c_str());
        platform::DataDirLock::Attempt attempt;
        if (!dir.empty()) attempt = platform::DataDirLock::acquire(dir);
        if (attempt.heldByAnother) {
            const std::string line =
                "The game is already running (" + attempt.why + "); this one quits without saving.";
            std::fprintf(stderr, "orvenne: %s\n", line.c_str());
            SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Orvenne", line.c_str(), nullptr);
            return 1;
        }
        // A folder the game cannot hold is still read: the game runs and
        // tells the player that nothing will be saved.
        const std::shared_ptr<platform::DataDirLock> lock = std::move(attempt.lock);
        const std::unique_ptr<platform::DataDirLock> readOnlyHold = std::move(attempt.readOnlyHold);
        if (lock) {
            platform::LocalStore::setWriteCheck([lock](std::string& why) { return lock->keep(why); });
        } else if (!dir.empty()) {
            std::fprintf(stderr, "orvenne: nothing will be saved: %s\n", attempt.why.c_str());
            platform::LocalStore::setWriteCheck([why = attempt.why](std::string& out) {
                out = why;
                return false;
            });
        }
        platform::Stage stage;
        frontend::SdlBrowser browser;
        frontend::App app(stage, options);

        // The game parses the art itself, behind its preloader.
        platform::LocalGameServices services(GameServicesSettings::achievementList());
        OrvenneMain::startOn(stage.root(), std::make_unique<OrvenneMain>(services, browser));

        const int status = app.run();
        clearDisplay(stage);
        platform::LocalStore::setWriteCheck({});
        return status;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "orvenne: %s\n", e.what());
        return 1;
    }
}
