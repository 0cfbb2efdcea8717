// The executable: the stage, the artwork and the window, wired together.
#include <cstdio>
#include <exception>

#include "frontend/App.h"
#include "frontend/SdlBrowser.h"
#include "platform/ArtLibrary.h"
#include "platform/Stage.h"

namespace {

// Until the game's main class takes the root, its art (or else a symbol
// named "Main") shows there as it is drawn.
void showArt(platform::Stage& stage) {
    platform::ArtLibrary& art = platform::ArtLibrary::shared();
    art.loadAll();  // the shared library comes with the embedded files queued
    for (const char* name : {"OrvenneMain", "Main"}) {
        if (art.hasSymbol(name)) {
            stage.root().addChild(art.instantiate(name, "main"));
            return;
        }
    }
}

// What the display holds goes first, while the services it uses still exist.
void clearDisplay(platform::Stage& stage) {
    platform::Clip& root = stage.root();
    while (!root.children().empty()) root.removeChild(root.children().back().get());
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const frontend::AppOptions options = frontend::parseAppOptions(argc, argv);
        platform::Stage stage;
        frontend::SdlBrowser browser;
        frontend::App app(stage, options);

        // The game plugs in here, in place of showArt (it parses the art
        // itself, behind its preloader):
        //   platform::LocalGameServices services(...);
        //   OrvenneMain::startOn(stage.root(), std::make_unique<OrvenneMain>(services, browser));
        showArt(stage);
        (void)browser;
        if (stage.root().children().empty()) std::fprintf(stderr, "orvenne: nothing to show\n");

        const int status = app.run();
        clearDisplay(stage);
        return status;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "orvenne: %s\n", e.what());
        return 1;
    }
}
