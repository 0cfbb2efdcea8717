#pragma once
// The whole game on a headless stage, over a store in a folder of its own:
// start it, tap its clips by path, move the clock, restart it on the same store.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "OrvenneMain.h"
#include "framework/control/PageManager.h"
#include "platform/Browser.h"
#include "platform/Debug.h"
#include "platform/GameServices.h"
#include "platform/RecordingGameServices.h"
#include "platform/Stage.h"
#include "ui/NoticeLine.h"
#include "view/pages/LanguageSelectionPage.h"
#include "view/pages/MenuPage.h"

namespace testsupport {

class ShellHarness {
public:
    // Every harness gets a fresh store; services may be given (the local
    // provider) or are a recording fake.
    explicit ShellHarness(platform::GameServices* services = nullptr) : _services(services) {
        std::random_device rd;
        dataDir = std::filesystem::temp_directory_path() /
                  ("orvenne-shell-" + std::to_string(rd()) + "-" + std::to_string(rd()));
        std::filesystem::create_directories(dataDir);
        ::setenv("ORVENNE_DATA_DIR", dataDir.c_str(), 1);
        platform::DebugLog::instance().setEcho(false);
        platform::DebugLog::instance().clear();
        if (!_services) _services = &recording;
    }
    ~ShellHarness() {
        game = nullptr;
        stage.reset();
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }

    // Builds the game on a new stage; without `untilFirstPage` it stops as
    // soon as the game is on the stage.
    void start(bool untilFirstPage = true) {
        game = nullptr;
        stage.reset();
        stage = std::make_unique<platform::Stage>();
        game = &OrvenneMain::startOn(stage->root(), std::make_unique<OrvenneMain>(*_services, browser));
        if (!untilFirstPage) return;
        runUntilBuilt();
        wait(PAGE_FADE_MS);
    }
    void restart(bool untilFirstPage = true) { start(untilFirstPage); }

    // Moves the clock until the pages exist.
    void runUntilBuilt() {
        for (int i = 0; i < 200 && !game->displayBuilt(); ++i) stage->advance(50);
        ASSERT_TRUE(game->displayBuilt())
            << "the pages were never built: "
            << (stage->errors().empty() ? std::string("no error") : stage->errors().front());
    }

    void wait(double ms) { stage->advance(ms); }
    // A swap between two plain pages: out and in.
    void settle() { wait(2 * PAGE_FADE_MS); }

    platform::Clip& clip(const std::string& path) {
        platform::Clip* c = game->findPath(path);
        if (!c) ADD_FAILURE() << "no clip at " << path;
        return c ? *c : stage->root();
    }
    // Taps where a tap lands on the clip; false when nothing of it can be hit.
    bool tap(const std::string& path) { return stage->tapOn(&clip(path)); }
    // A first run in English from the language page, through the intro, with
    // the opening text put away: the player stands in the first view.
    bool playNewGameInEnglish() {
        for (const char* button : {"language/englishButton", "menu/startButton", "intro/skipButton"}) {
            if (!tap(button)) return false;
            settle();
        }
        if (!tap("game/overlayIntroText")) return false;
        wait(500);
        return true;
    }
    // Taps the clip's middle whatever lies there.
    void tapOver(const std::string& path) {
        platform::Clip& c = clip(path);
        platform::Rect b = c.bounds();
        platform::Point o = c.localToGlobal({b.x + b.w / 2, b.y + b.h / 2});
        stage->tapAt(o.x, o.y);
    }
    void backKey() { stage->backKey(); }

    // The notice line of the first page and of the menu, empty while hidden.
    std::string noticeOnFirstPage() const { return shownNotice(*game->languageSelectionPage->notice); }
    std::string noticeOnMenu() const { return shownNotice(*game->menuPage->notice); }
    static std::string shownNotice(NoticeLine& n) { return n.clip()->visible() ? n.text() : ""; }

    std::string currentPage() const {
        BasePage* p = game->pageManager()->currentPage();
        return p ? p->pageId() : "";
    }
    bool logged(const std::string& text) const { return platform::DebugLog::instance().contains(text); }
    int count(const std::string& line) const {
        int n = 0;
        for (const auto& l : platform::DebugLog::instance().lines())
            if (l == line) ++n;
        return n;
    }

    static constexpr double PAGE_FADE_MS = 500;

    std::filesystem::path dataDir;
    platform::RecordingGameServices recording;
    platform::RecordingBrowser browser;
    std::unique_ptr<platform::Stage> stage;
    OrvenneMain* game = nullptr;

private:
    platform::GameServices* _services;
};

}  // namespace testsupport
