/*
 * Builds the action panel and the text box from the shared art library on a bare stage, without
 * the rest of the game, and checks that the art and the code fit together. The taps are found by
 * searching the stage for a point that reaches a button, so a button covered by something else
 * fails. The signals the panel sends show which button took each tap.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/ArtLibrary.h"
#include "platform/Stage.h"
#include "support/GameScreenArt.h"
#include "support/RecordedArtNeeds.h"
#include "support/TestArt.h"
#include "view/ActionsPanel.h"
#include "view/GameTextBox.h"

using namespace platform;

// The panel and the text box as the real art draws them.
class PanelAndTextBoxArtTest : public ::testing::Test {
protected:
    ArtLibrary& lib = testsupport::art();
    Stage stage;
};

TEST_F(PanelAndTextBoxArtTest, TheArtHasEverythingTheCodeNeeds) {
    // Made before the panel and the box, so that what they look up while being built is recorded.
    testsupport::RecordedArtNeeds recorded;
    ActionsPanel panel(stage.root().add(lib.instantiate("ActionsPanel", "actionsPanel")));
    GameTextBox box(stage.root().add(lib.instantiate("GameTextBox", "gameTextBox")));
    EXPECT_EQ(testsupport::RecordedArtNeeds::unmet(lib), "");
    EXPECT_GE(recorded.needs().count(), testsupport::carriedIds().size()) << "the item button's labels are recorded";
    EXPECT_TRUE(lib.referenceErrors().empty());
}

TEST_F(PanelAndTextBoxArtTest, EveryButtonTakesItsTapWhereverTheHandPutsIt) {
    ActionsPanel panel(stage.root().add(lib.instantiate("ActionsPanel", "actionsPanel")));
    std::vector<std::string> texts;
    panel.signalOnWriteText.add([&](const std::string& key, const std::vector<std::string>& keys) {
        // An item line comes as several keys with the item's name in the middle, so keys[1] is
        // inventory_item_cork. A plain action comes as its key alone.
        texts.push_back(keys.empty() ? key : keys[1]);
    });
    int toggles = 0, settings = 0;
    panel.signalOnInventoryToggled.add([&](bool) { ++toggles; });
    panel.signalOnSettingsClicked.add([&] { ++settings; });
    // Gives the item button something to name when it is tapped.
    panel.setSelectedItem("cork", "", false);
    for (const std::string hand : {"right", "left"}) {
        SCOPED_TRACE(hand);
        panel.setHandDexterity(hand);
        texts.clear();
        for (ActionButtonBase* b : std::initializer_list<ActionButtonBase*>{
                 panel.lookButton.get(), panel.takeButton.get(), panel.useButton.get(), panel.talkButton.get(),
                 panel.itemButton.get(), panel.bagButton.get(), panel.settingsButton.get()}) {
            Point p;
            ASSERT_TRUE(stage.findTapPoint(b->clip(), p)) << b->actionId();
            // The button column lies at the right edge from x 735 for the right hand, and left of
            // 75.4 for the left hand.
            EXPECT_TRUE(hand == "right" ? p.x >= 735 : p.x < 75.4f) << b->actionId() << " at " << p.x;
            EXPECT_GE(p.y, 0);
            EXPECT_LT(p.y, Stage::kHeight);
            stage.tapAt(p.x, p.y);
        }
        // Seven taps but five texts: the bag and the settings button write nothing and are counted
        // apart, once for each hand.
        EXPECT_EQ(texts, (std::vector<std::string>{"action_look", "action_take", "action_use", "action_talk",
                                                   "inventory_item_cork"}));
    }
    EXPECT_EQ(toggles, 2);
    EXPECT_EQ(settings, 2);
    EXPECT_TRUE(stage.errors().empty());
}

TEST_F(PanelAndTextBoxArtTest, TheItemButtonShowsEveryCarriedIdAndNone) {
    ActionsPanel panel(stage.root().add(lib.instantiate("ActionsPanel", "actionsPanel")));
    for (const std::string& id : testsupport::carriedIds()) {
        panel.setSelectedItem(id, "", false);
        EXPECT_EQ(panel.itemButton->items()->currentLabel(), id);
        EXPECT_FALSE(panel.itemButton->items()->isPlaying());
    }
    // Goes through a restore after real items were shown, so the button has to return to frame 1.
    panel.restoreSavedData({{"currentItem", "none"}, {"currentAction", "use"}});
    EXPECT_EQ(panel.itemButton->items()->currentFrame(), 1);
    EXPECT_EQ(panel.itemButton->items()->currentLabel(), "none");
}

TEST_F(PanelAndTextBoxArtTest, TheTextBoxLiesUnderTheViewAndClearOfTheButtons) {
    GameTextBox box(stage.root().add(lib.instantiate("GameTextBox", "gameTextBox")));
    box.writeMessage("Usar corcho con...");
    // The two places of the box: at 11.5 it must end before the right-hand buttons at 735, at 81.5
    // it must begin after the left-hand ones at 75.4.
    for (float x : {11.5f, 81.5f}) {
        box.clip()->setPosition(x, 411);
        Rect b = box.clip()->bounds();
        Point at = box.clip()->localToGlobal({b.x, b.y});
        EXPECT_GE(at.x, x == 11.5f ? 0.0f : 75.4f);
        EXPECT_LE(at.x + b.w, x == 11.5f ? 735.0f : 800.0f);
        EXPECT_LE(at.y + b.h, Stage::kHeight);
    }
    EXPECT_EQ(box.text(), "Usar corcho con...");
}
