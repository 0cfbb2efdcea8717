#pragma once
// The game page alone on a headless stage, built on the embedded art with a
// real catalogue, and a record of what it asks of the main class: saves,
// achievements and pages. Tap helpers choose verbs and tap objects the way
// the player does.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/GameConfig.h"
#include "framework/model/SizeData.h"
#include "model/LanguageManager.h"
#include "platform/ArtLibrary.h"
#include "platform/Debug.h"
#include "platform/Random.h"
#include "platform/Stage.h"
#include "support/TestArt.h"
#include "view/pages/GamePage.h"

namespace testsupport {

class GameScreen {
public:
    GameScreen() {
        platform::DebugLog::instance().setEcho(false);
        platform::DebugLog::instance().clear();
        testsupport::art();
        config.setLanguagByIndex(GameConfig::LANGUAGE_INDEX_ENGLISH);
        page = stage.root().add(std::make_unique<GamePage>(SizeData(DisplayMetrics{800, 480, 800, 480}), languages));
        page->signalOnShouldSaveGame.add([this] { ++saves; });
        page->signalOnShouldUnlockAchievement.add([this](const std::string& id) { achievements.push_back(id); });
        page->signalOnShouldSwapToPage.add([this](const std::string& id, const PageParams& extra) {
            std::string request = id;
            for (const std::string& e : extra) request += "," + e;
            pageRequests.push_back(request);
        });
    }

    // A new game shown, as after the intro: reset, then the page appears.
    void newGame() {
        page->resetPage();
        page->appear();
        stage.advance(500);
        saves = 0;
    }

    // The text the catalogue holds for a key in the current language.
    std::string text(const std::string& key) const { return languages.getString(key).value_or("<no text>"); }
    const std::string& shown() const { return page->gameTextBox->text(); }

    // Runs fn as one event of the stage, as a tap would.
    template <class F>
    void event(F fn) {
        stage.runEvent("test", fn);
    }
    // Taps where a tap lands on the clip; fails the test when nothing of it can be hit.
    void tap(platform::Clip* clip) {
        platform::Point p;
        ASSERT_TRUE(stage.findTapPoint(clip, p)) << "nothing of " << clip->path() << " can be tapped";
        stage.tapAt(p.x, p.y);
    }
    void chooseVerb(const std::string& verb) {
        ActionsPanel& panel = *page->actionsPanel;
        ActionButtonBase* b = verb == "look"   ? static_cast<ActionButtonBase*>(panel.lookButton.get())
                              : verb == "take" ? static_cast<ActionButtonBase*>(panel.takeButton.get())
                              : verb == "use"  ? static_cast<ActionButtonBase*>(panel.useButton.get())
                              : verb == "talk" ? static_cast<ActionButtonBase*>(panel.talkButton.get())
                                               : static_cast<ActionButtonBase*>(panel.itemButton.get());
        tap(b->clip());
    }
    void openBag() {
        if (!page->actionsPanel->inventoryOpened()) tap(page->actionsPanel->bagButton->clip());
    }

    platform::Stage stage;
    GameConfig config;
    LanguageManager languages{config};
    GamePage* page = nullptr;
    int saves = 0;
    std::vector<std::string> achievements;
    std::vector<std::string> pageRequests;
};

}  // namespace testsupport
