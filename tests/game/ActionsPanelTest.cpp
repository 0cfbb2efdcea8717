/*
 * Drives the panel of verb, item, bag and settings buttons by real taps on a stage and compares
 * what it shows with what it reports. The fixture listens to the panel's three signals and stores
 * each message, so a test can check both the state after an event and which messages went out. The
 * action and the selected item are two separate values: a verb can be current while an object
 * stays selected. Most table rows run on the same panel, which is why they begin with a reset and
 * clear the stored texts before the event under test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Stage.h"
#include "support/GameScreenArt.h"
#include "view/ActionsPanel.h"

using namespace platform;

using Texts = std::vector<std::string>;

class ActionsPanelTest : public ::testing::Test {
public:
    ActionsPanelTest() {
        // The text signal has two forms: one key with an empty list, or an empty key with a list
        // of keys. Both are stored as one string, so the keys action_item_use, inventory_item_cork
        // and action_item_with become one entry joined by bars.
        panel->signalOnWriteText.add([this](const std::string& key, const std::vector<std::string>& keys) {
            if (keys.empty()) {
                texts.push_back(key);
                return;
            }
            EXPECT_EQ(key, "") << "a list comes with the empty key";
            std::string joined;
            for (const auto& k : keys) joined += (joined.empty() ? "" : "|") + k;
            texts.push_back(joined);
        });
        panel->signalOnInventoryToggled.add([this](bool open) { toggles.push_back(open); });
        panel->signalOnSettingsClicked.add([this] { ++settingsTaps; });
    }

    // A name that matches none of the tests gives the settings button, so a misspelt name does not
    // fail here but taps settings.
    ActionButtonBase* button(const std::string& name) const {
        if (name == "look") return panel->lookButton.get();
        if (name == "take") return panel->takeButton.get();
        if (name == "use") return panel->useButton.get();
        if (name == "talk") return panel->talkButton.get();
        if (name == "item") return panel->itemButton.get();
        if (name == "bag") return panel->bagButton.get();
        return panel->settingsButton.get();
    }

    void tap(const std::string& name) {
        Point p;
        // Looks for a point where a tap really reaches the button's clip. A button that is covered
        // or off the stage fails here instead of being pressed through a direct call.
        ASSERT_TRUE(stage.findTapPoint(button(name)->clip(), p)) << name;
        stage.tapAt(p.x, p.y);
    }

    // The verb buttons and the item button that show "selected".
    std::vector<std::string> selected() const {
        std::vector<std::string> out;
        for (const std::string n : {"look", "take", "use", "talk", "item"}) {
            std::string label = button(n)->clip()->currentLabel();
            EXPECT_TRUE(label == "selected" || label == "unselected") << n << " shows '" << label << "'";
            if (label == "selected") out.push_back(n);
        }
        return out;
    }

    std::string shownItem() const { return panel->itemButton->items()->currentLabel(); }

    testsupport::GameScreenArt art;
    Stage stage;
    // Built from the art and the stage above it, so it has to be declared after them. Member
    // initialisers run before the constructor's body, which is why the body can already connect to
    // the panel.
    std::unique_ptr<ActionsPanel> panel = std::make_unique<ActionsPanel>(stage.root().add(art.actionsPanel()));
    Texts texts;
    std::vector<bool> toggles;
    int settingsTaps = 0;
};

// The look button counts as selected from the start, yet no text has to be tapped for it. The item
// picture rests on its first frame.
TEST_F(ActionsPanelTest, StartsOnLookWithNothingSelectedAndTheBagClosed) {
    EXPECT_EQ(panel->currentAction(), "look");
    EXPECT_EQ(panel->currentItem(), "none");
    EXPECT_FALSE(panel->inventoryOpened());
    EXPECT_EQ(selected(), Texts{"look"});
    EXPECT_EQ(panel->itemButton->items()->currentFrame(), 1);
    EXPECT_EQ(panel->bagButton->clip()->currentLabel(), "closed");
    EXPECT_EQ(panel->settingsButton->clip()->currentLabel(), "unselected");
}

// Each row: how the panel is set up, what happens, and what it shows after.
TEST_F(ActionsPanelTest, TransitionsOfVerbObjectAndBag) {
    struct Case {
        std::string name;
        std::string selectFirst;  // an object selected silently first, or ""
        std::string verbFirst;    // then this verb tapped, or ""
        std::function<void(ActionsPanelTest&)> event;
        std::string action, item;
        Texts texts, selected;
        std::string shown;
    };
    const std::string corkLine = "action_item_use|inventory_item_cork|action_item_with";
    // The returned function keeps its own copy of the name, since the parameter is gone by the
    // time the row's event runs.
    auto tapping = [](std::string b) { return [b](ActionsPanelTest& t) { t.tap(b); }; };
    // The rows pair each event with the state it has to leave alone. In "clear while a verb",
    // cheese is selected and talk tapped; clearing drops the object but talk stays. In "clear
    // while item" the item action has no object left, so the panel falls back to look.
    const Case cases[] = {
        {"verb tapped", "", "", tapping("take"), "take", "none", {"action_take"}, {"take"}, "none"},
        {"current verb again", "", "talk", tapping("talk"), "talk", "none", {"action_talk"}, {"talk"}, "none"},
        {"item with nothing", "", "use", tapping("item"), "use", "none", {"action_item_none"}, {"use"}, "none"},
        {"item with an object", "cork", "use", tapping("item"), "item", "cork", {corkLine}, {"item"}, "cork"},
        {"verb keeps the object", "cork", "", tapping("look"), "look", "cork", {"action_look"}, {"look"}, "cork"},
        {"select silently",
         "",
         "take",
         [](ActionsPanelTest& t) { t.panel->setSelectedItem("chainmagnet", "inventory_item_chain", false); },
         "item",
         "chainmagnet",
         {},
         {"item"},
         "chainmagnet"},
        {"select with the line, by id not description",
         "",
         "",
         [](ActionsPanelTest& t) { t.panel->setSelectedItem("champagneshook", "inventory_item_champagne", true); },
         "item",
         "champagneshook",
         {"action_item_use|inventory_item_champagneshook|action_item_with"},
         {"item"},
         "champagneshook"},
        {"select another over one",
         "chain",
         "",
         [](ActionsPanelTest& t) { t.panel->setSelectedItem("chainmagnet", "", false); },
         "item",
         "chainmagnet",
         {},
         {"item"},
         "chainmagnet"},
        {"clear while item",
         "cork",
         "",
         [](ActionsPanelTest& t) { t.panel->clearSelectedItem(); },
         "look",
         "none",
         {},
         {"look"},
         "none"},
        {"clear while a verb",
         "cheese",
         "talk",
         [](ActionsPanelTest& t) { t.panel->clearSelectedItem(); },
         "talk",
         "none",
         {},
         {"talk"},
         "none"},
        {"reset", "cork", "", [](ActionsPanelTest& t) { t.panel->reset(); }, "look", "none", {}, {"look"}, "none"},
        {"bag", "cork", "", tapping("bag"), "item", "cork", {}, {"item"}, "cork"},
        {"settings", "", "use", tapping("settings"), "use", "none", {}, {"use"}, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        panel->reset();
        // The object goes first because selecting makes "item" the current action. The verb tapped
        // after it then takes over while the object stays selected.
        if (!c.selectFirst.empty()) panel->setSelectedItem(c.selectFirst, "", false);
        if (!c.verbFirst.empty()) tap(c.verbFirst);
        // Drops the text of the setup's verb tap, so only what the event itself says is compared.
        texts.clear();
        c.event(*this);
        EXPECT_EQ(panel->currentAction(), c.action);
        EXPECT_EQ(panel->currentItem(), c.item);
        EXPECT_EQ(texts, c.texts);
        EXPECT_EQ(selected(), c.selected);
        EXPECT_EQ(shownItem(), c.shown);
        EXPECT_TRUE(stage.errors().empty());
    }
}

TEST_F(ActionsPanelTest, TheBagFlipsAndSaysSoButResetTellsNobody) {
    tap("bag");
    EXPECT_TRUE(panel->inventoryOpened());
    EXPECT_EQ(panel->bagButton->clip()->currentLabel(), "opened");
    tap("bag");
    EXPECT_FALSE(panel->inventoryOpened());
    EXPECT_EQ(panel->bagButton->clip()->currentLabel(), "closed");
    tap("bag");
    panel->reset();
    EXPECT_FALSE(panel->inventoryOpened());
    EXPECT_EQ(panel->bagButton->clip()->currentLabel(), "closed");
    // The third tap opens the bag and the reset closes it, yet there is no fourth entry: a reset
    // changes the state without sending the signal.
    EXPECT_EQ(toggles, (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(texts.empty());
    EXPECT_EQ(settingsTaps, 0);
    tap("settings");
    EXPECT_EQ(settingsTaps, 1);
}

// The silent selection adds no text, so the first entry comes from "use". Tapping the item twice
// gives its line twice, since a button that is already current still speaks.
TEST_F(ActionsPanelTest, ChoosingTheItemAgainAfterAVerbBringsItsLineBack) {
    panel->setSelectedItem("cork", "", false);
    tap("use");
    tap("item");
    tap("item");
    EXPECT_EQ(texts, (Texts{"action_use", "action_item_use|inventory_item_cork|action_item_with",
                            "action_item_use|inventory_item_cork|action_item_with"}));
}

// Restoring speaks twice, first for the object and then for the action. For cork with talk the
// cork line comes first, then action_talk; for the champagneshook with item both steps give the
// same line.
TEST_F(ActionsPanelTest, RestoreSelectsThenChoosesEachWithItsLine) {
    struct Case {
        nlohmann::json record;
        std::string action, item;
        Texts texts, selected;
        std::string shown;
    };
    const std::string shookLine = "action_item_use|inventory_item_champagneshook|action_item_with";
    const Case cases[] = {
        {{{"currentItem", "none"}, {"currentAction", "take"}},
         "take",
         "none",
         {"action_item_none", "action_take"},
         {"take"},
         "none"},
        {{{"currentItem", "champagneshook"}, {"currentAction", "item"}},
         "item",
         "champagneshook",
         {shookLine, shookLine},
         {"item"},
         "champagneshook"},
        {{{"currentItem", "cork"}, {"currentAction", "talk"}},
         "talk",
         "cork",
         {"action_item_use|inventory_item_cork|action_item_with", "action_talk"},
         {"talk"},
         "cork"},
        // Damaged records fall back to no object and the look verb.
        {nlohmann::json::object(), "look", "none", {"action_item_none", "action_look"}, {"look"}, "none"},
        {{{"currentItem", "none"}, {"currentAction", "bag"}},
         "look",
         "none",
         {"action_item_none", "action_look"},
         {"look"},
         "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record.dump());
        panel->reset();
        // Cleared after the reset, so the list holds only what the restore sends.
        texts.clear();
        panel->restoreSavedData(c.record);
        EXPECT_EQ(panel->currentAction(), c.action);
        EXPECT_EQ(panel->currentItem(), c.item);
        EXPECT_EQ(texts, c.texts);
        EXPECT_EQ(selected(), c.selected);
        EXPECT_EQ(shownItem(), c.shown);
        // The records carry no bag state, and the bag stays closed after each of them.
        EXPECT_FALSE(panel->inventoryOpened());
    }
}

TEST_F(ActionsPanelTest, TheHandMovesTheSevenButtonsAndNothingElse) {
    // Heights are noted before the first move. The loop below uses the same seven names in the
    // same order, so its counter finds the matching height.
    std::vector<float> ys;
    for (const std::string n : {"look", "take", "use", "talk", "item", "bag", "settings"})
        ys.push_back(button(n)->clip()->y());
    struct Case {
        std::string hand;
        float x;
    };
    // Only the exact text "right" moves the buttons to 735. The empty text and "Right" with a
    // capital both give the left side's 10, and placing them after "right" shows that they really
    // move the buttons back.
    for (const Case& c : {Case{"left", 10}, Case{"right", 735}, Case{"", 10}, Case{"Right", 10}}) {
        SCOPED_TRACE("'" + c.hand + "'");
        panel->setHandDexterity(c.hand);
        int i = 0;
        for (const std::string n : {"look", "take", "use", "talk", "item", "bag", "settings"}) {
            EXPECT_FLOAT_EQ(button(n)->clip()->x(), c.x) << n;
            EXPECT_FLOAT_EQ(button(n)->clip()->y(), ys[static_cast<std::size_t>(i++)]) << n;
        }
        // The buttons move one by one while the panel's own clip stays at 0; moving both would
        // shift them twice.
        EXPECT_FLOAT_EQ(panel->clip()->x(), 0);
    }
    panel->setHandDexterity("left");
    Point p;
    ASSERT_TRUE(stage.findTapPoint(panel->takeButton->clip(), p));
    // The point where the button can be tapped has to follow it to the left edge, not only its
    // picture.
    EXPECT_LT(p.x, 75);
    stage.tapAt(p.x, p.y);
    EXPECT_EQ(panel->currentAction(), "take");
}

TEST_F(ActionsPanelTest, ADisabledButtonKeepsItsLookAndIgnoresTaps) {
    // A value the panel would not set by itself, so the check after disabling can tell that
    // disable leaves the transparency alone.
    panel->takeButton->clip()->setAlpha(0.3f);
    panel->takeButton->disable();
    EXPECT_FALSE(panel->takeButton->clip()->takesTaps()) << "no hand cursor";
    // The tap still finds the clip's point, but no action follows and, as the list at the end
    // shows, no text either.
    tap("take");
    EXPECT_EQ(panel->currentAction(), "look");
    EXPECT_FLOAT_EQ(panel->takeButton->clip()->alpha(), 0.3f);
    // Hidden by hand, so that enabling has to undo it: the button comes back visible and fully
    // opaque.
    panel->takeButton->clip()->setVisible(false);
    panel->takeButton->enable();
    panel->takeButton->enable();  // twice changes nothing more
    EXPECT_TRUE(panel->takeButton->clip()->visible());
    EXPECT_FLOAT_EQ(panel->takeButton->clip()->alpha(), 1);
    tap("take");
    // A single entry shows that enabling twice did not connect the tap twice; a second connection
    // would have written the text again.
    EXPECT_EQ(texts, Texts{"action_take"});
}
