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
    for (const char* name : {"OrvenneMain", "Main"}) {
        if (art.hasSymbol(name)) {
            stage.root().addChild(art.instantiate(name, "main"));
            return;
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const frontend::AppOptions options = frontend::parseAppOptions(argc, argv);
        platform::Stage stage;
        frontend::SdlBrowser browser;
        frontend::App app(stage, options);

        // The shared library comes with the embedded files queued.
        platform::ArtLibrary::shared().loadAll();
        // The game plugs in here, built on the stage:
        //   platform::LocalGameServices services(...);
        //   OrvenneMain game(stage, services, browser);
        showArt(stage);
        (void)browser;
        if (stage.root().children().empty()) std::fprintf(stderr, "orvenne: nothing to show\n");

        return app.run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "orvenne: %s\n", e.what());
        return 1;
    }
}
