#pragma once
// The bag on a stage with the actions panel and the text box, wired the way
// the game page wires them, and a log of everything the bag asks of the
// game page. The bag is built from the real art in assets/art/inventory.json.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "config/GameConfig.h"
#include "model/LanguageManager.h"
#include "platform/ArtLibrary.h"
#include "platform/Debug.h"
#include "platform/Random.h"
#include "platform/Stage.h"
#include "support/GameScreenArt.h"
#include "support/TestArt.h"
#include "view/ActionsPanel.h"
#include "view/GameTextBox.h"
#include "view/Inventory.h"

namespace testsupport {

inline platform::ArtLibrary& bagArt() { return art(); }

// Does `key` match `expected`, where "cant_do*" stands for any variant of
// that refusal?
inline bool keyMatches(const std::string& expected, const std::string& key) {
    if (expected.empty() || expected.back() != '*') return expected == key;
    const std::string family = expected.substr(0, expected.size() - 1);
    return key.size() == family.size() + 1 && key.compare(0, family.size(), family) == 0 && key.back() >= '1' &&
           key.back() <= '4';
}

class BagScreen {
public:
    BagScreen() {
        platform::DebugLog::instance().setEcho(false);
        platform::Random::instance().clearScript();
        bagClip = stage.root().add(bagArt().instantiate(Inventory::SYMBOL, "inventory"));
        panel = std::make_unique<ActionsPanel>(stage.root().add(panelArt.actionsPanel()));
        // Under the view area, as the game page's art places it.
        platform::Clip* box = stage.root().add(panelArt.textBox());
        box->setPosition(0, 412);
        textBox = std::make_unique<GameTextBox>(box);
        inventory = std::make_unique<Inventory>(bagClip);

        panel->signalOnWriteText.add([this](const std::string& key, const std::vector<std::string>& keys) {
            std::string joined;
            for (const std::string& k : keys) joined += (joined.empty() ? "" : "|") + k;
            log.push_back("panel:" + (keys.empty() ? key : joined));
            write(key, keys);
        });
        panel->signalOnInventoryToggled.add([this](bool open) {
            if (open)
                inventory->appear();
            else
                inventory->disappear();
        });
        inventory->signalOnWriteText.add([this](const std::string& key) {
            log.push_back("write:" + key);
            write(key, {});
        });
        inventory->signalOnItemSelected.add([this](const std::string& id, const std::string& descriptionId, bool line) {
            log.push_back("select:" + id + "/" + descriptionId + (line ? "/true" : "/false"));
            panel->setSelectedItem(id, descriptionId, line);
        });
        inventory->signalOnItemsUnselect.add([this] {
            log.push_back("unselect");
            panel->clearSelectedItem();
        });
        inventory->signalOnShouldShowOverlay.add([this](const std::string& id) { log.push_back("overlay:" + id); });
        inventory->signalOnShouldSaveGame.add([this] {
            log.push_back("save");
            lastSave = inventory->getSaveData();
        });
        inventory->signalOnShouldUnlockAchievement.add(
            [this](const std::string& id) { log.push_back("achievement:" + id); });
        inventory->signalOnShouldCheckAnimalsTalkedTo.add([this] { log.push_back("animals"); });
        inventory->setActionsPanel(panel.get());
    }
    ~BagScreen() { platform::Random::instance().clearScript(); }

    static LanguageManager& sharedLanguage() {
        static LanguageManager l{sharedConfig()};
        return l;
    }

    // The text box, as the game page fills it: a key, or a list run together.
    void write(const std::string& key, const std::vector<std::string>& keys) {
        std::string text;
        for (const std::string& k : keys.empty() ? std::vector<std::string>{key} : keys)
            text += language.getString(k).value_or("<" + k + ">");
        textBox->writeMessage(text);
    }

    // The player's own moves.
    // A tap where a player would tap the clip: its middle, or wherever it
    // shows and takes the tap.
    void tapOn(platform::Clip* clip) {
        const platform::Rect b = clip->bounds();
        platform::Point p = clip->localToGlobal({b.x + b.w / 2, b.y + b.h / 2});
        platform::Clip* hit = stage.hitTest(p.x, p.y);
        if (b.empty() || !hit || !clip->contains(hit)) {
            ASSERT_TRUE(stage.findTapPoint(clip, p)) << clip->path() << " takes no taps";
        }
        stage.tapAt(p.x, p.y);
    }
    void toggleBag() { tapOn(panel->bagButton->clip()); }
    void openBag() {
        if (!panel->inventoryOpened()) toggleBag();
        ASSERT_TRUE(inventory->isShown());
    }
    void choose(const std::string& verb) {
        ActionButtonBase* b = panel->buttonOf(verb);
        ASSERT_NE(b, nullptr) << "no verb " << verb;
        tapOn(b->clip());
        ASSERT_EQ(panel->currentAction(), verb);
    }
    // With the bag open, the verb chosen, a tap on the object; the log then
    // holds what that tap alone asked for.
    void apply(const std::string& verb, const std::string& itemId) {
        openBag();
        choose(verb);
        log.clear();
        tapOn(item(itemId).clip());
    }
    // A new game, as the game page resets the bag and then the panel.
    void newGame() {
        inventory->reset();
        panel->reset();
    }
    // Puts an object in the bag as a view would hand it over.
    void give(const std::string& itemId) { inventory->onItemPickedUp(itemId); }
    InventoryItemBase& item(const std::string& itemId) { return inventory->getItemByItemId(itemId); }

    GameScreenArt panelArt;
    platform::Stage stage;
    // One catalogue for every screen: building it is the slow part.
    static GameConfig& sharedConfig() {
        static GameConfig c;
        return c;
    }
    GameConfig& config = sharedConfig();
    LanguageManager& language = sharedLanguage();
    platform::Clip* bagClip = nullptr;
    std::unique_ptr<ActionsPanel> panel;
    std::unique_ptr<GameTextBox> textBox;
    std::unique_ptr<Inventory> inventory;
    std::vector<std::string> log;
    // What the last save request would have written of the bag.
    nlohmann::json lastSave;
};

}  // namespace testsupport
