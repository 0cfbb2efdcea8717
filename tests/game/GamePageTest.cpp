// What the game page does with the requests that reach it: texts, pick-ups,
// uses and changes of state from a view with the selection they make, the
// bag, overlays, settings and back, appearing, the hand and the language.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/PagesData.h"
#include "support/GameScreen.h"
#include "view/rooms/Room_Bathroom2.h"
#include "view/rooms/Room_Safe2.h"
#include "view/rooms/Room_Table.h"

using testsupport::GameScreen;

namespace {

// GoogleTest builds a fresh fixture for each test, so the selection, the save count and the
// language held in s start anew every time. Random and DebugLog are different: tests reach them
// through instance(), not through s.
class GamePageTest : public ::testing::Test {
protected:
    void SetUp() override { s.newGame(); }

    // An object of the table view: its requests travel through the view and
    // the rooms manager like those of any object placed in a view.
    RoomItemBase& tableObject() { return *s.page->roomTable->itemChampagneBottle; }
    // Finds an object by the id it was picked up with. The lookup still works after a change of
    // state gave the object another id(): carried("plate") returns the object whose id() is by
    // then "plateshiny".
    InventoryItemBase& carried(const std::string& id) { return s.page->inventory->getItemByItemId(id); }

    // s.saves is a running count of the saves asked for. Tests that pick something up first set it
    // back to 0, so that their last check counts only the step under test.
    GameScreen s;
};

// The order of the two requests matters: the line is written first and the pick-up follows, so a
// selection that wrote its own line would overwrite the answer checked at the end.
TEST_F(GamePageTest, APickUpFromAViewPutsTheObjectInTheBagAndSelectsItWithoutAWord) {
    s.event([&] { tableObject().signalOnShouldWrite.dispatch("take_champagne"); });
    s.event([&] { tableObject().signalOnPickUpItem.dispatch("champagne"); });
    EXPECT_TRUE(carried("champagne").got());
    EXPECT_TRUE(carried("champagne").visible());
    EXPECT_EQ(s.page->actionsPanel->currentItem(), "champagne");
    EXPECT_EQ(s.page->actionsPanel->currentAction(), "item");
    // The object's own answer stays in the text box.
    EXPECT_EQ(s.shown(), s.text("take_champagne"));
    // Two requests went through and one save was asked for, so the written line alone does not
    // cause one.
    EXPECT_EQ(s.saves, 1);
}

TEST_F(GamePageTest, AUseFromAViewUsesTheObjectUpAndDropsTheSelection) {
    s.event([&] { tableObject().signalOnPickUpItem.dispatch("champagne"); });
    // The second pick-up moves the selection from the champagne to the cork, so the object used up
    // below is not the selected one.
    s.event([&] { tableObject().signalOnPickUpItem.dispatch("cork"); });
    ASSERT_EQ(s.page->actionsPanel->currentItem(), "cork");
    s.saves = 0;
    // Using up another object than the selected one still drops the selection.
    s.event([&] { tableObject().signalOnItemUsed.dispatch("champagne"); });
    EXPECT_TRUE(carried("champagne").used());
    EXPECT_FALSE(carried("champagne").visible());
    // The cork loses its selection but stays in the bag; only the object named in the request is
    // used up.
    EXPECT_TRUE(carried("cork").visible());
    EXPECT_EQ(s.page->actionsPanel->currentItem(), "none");
    EXPECT_EQ(s.page->actionsPanel->currentAction(), "look");
    EXPECT_EQ(s.saves, 1);
}

// The third argument of the request decides about the selection: false leaves the panel as it was,
// true selects the object under its new id.
TEST_F(GamePageTest, AChangeOfStateFromAViewGivesTheNewIdAndSelectsItWhenAsked) {
    s.event([&] { tableObject().signalOnPickUpItem.dispatch("plate"); });
    // The pick-up left the verb at "item". Going back to "look" makes a selection that was not
    // asked for visible in the check of the verb below.
    s.chooseVerb("look");
    s.saves = 0;
    s.event([&] { tableObject().signalOnChangeItemStatus.dispatch("plate", "shiny", false); });
    // Here the new id is the old one with the status appended, "plate" and "shiny", and the
    // description key follows it with its prefix. The rings below show that this is no general
    // rule: "rings" with "chained" gives "chain".
    EXPECT_EQ(carried("plate").id(), "plateshiny");
    EXPECT_EQ(carried("plate").descriptionId(), "inventory_item_plateshiny");
    EXPECT_EQ(s.page->actionsPanel->currentItem(), "plate");  // not told
    EXPECT_EQ(s.page->actionsPanel->currentAction(), "look");
    EXPECT_EQ(s.saves, 2);  // the status change, then the view's own request

    s.event([&] { tableObject().signalOnPickUpItem.dispatch("rings"); });
    s.chooseVerb("look");
    s.event([&] { tableObject().signalOnChangeItemStatus.dispatch("rings", "chained", true); });
    EXPECT_EQ(carried("rings").id(), "chain");
    EXPECT_EQ(s.page->actionsPanel->currentItem(), "chain");
    EXPECT_EQ(s.page->actionsPanel->currentAction(), "item");
    // The item button must show the new state as well, so its picture is checked apart from the
    // panel's own record of the selection.
    EXPECT_EQ(s.page->actionsPanel->itemButton->items()->currentLabel(), "chain");
}

TEST_F(GamePageTest, AViewAsksForASelectionByIdAndGetsItSilently) {
    s.event([&] { tableObject().signalOnPickUpItem.dispatch("lens"); });
    s.chooseVerb("use");
    // Taken after the verb was chosen, so the line compared at the end is the one that stood just
    // before the selection.
    const std::string before = s.shown();
    s.event([&] { tableObject().signalOnShouldSelectInventoryItem.dispatch("lens", true); });
    EXPECT_EQ(s.page->actionsPanel->currentItem(), "lens");
    EXPECT_EQ(s.page->actionsPanel->currentAction(), "item");
    EXPECT_EQ(s.shown(), before);
}

TEST_F(GamePageTest, TakingAnObjectInTheOpenBagSelectsItWithTheUseItemLine) {
    s.event([&] { tableObject().signalOnPickUpItem.dispatch("cork"); });
    s.chooseVerb("look");
    s.openBag();
    EXPECT_TRUE(s.page->inventory->isShown());
    s.chooseVerb("take");
    s.tap(carried("cork").clip());
    EXPECT_EQ(s.page->actionsPanel->currentItem(), "cork");
    // The line is three texts run together with nothing put between them, so any spaces have to be
    // part of the texts themselves.
    EXPECT_EQ(s.shown(), s.text("action_item_use") + s.text("inventory_item_cork") + s.text("action_item_with"));
    // The bag button closes the bag again; neither asks for a save.
    s.tap(s.page->actionsPanel->bagButton->clip());
    EXPECT_FALSE(s.page->inventory->isShown());
    EXPECT_EQ(s.saves, 1);  // the pick-up's
}

TEST_F(GamePageTest, AKeyListWritesItsTextsRunTogetherAndIgnoresTheSingleKey) {
    // Both a single key and a list are given, and the list wins. Without a list, as in the next
    // call, the single key is written.
    s.page->onWriteMessage("look_door", {"action_item_use", "inventory_item_cork", "action_item_with"});
    EXPECT_EQ(s.shown(), s.text("action_item_use") + s.text("inventory_item_cork") + s.text("action_item_with"));
    s.page->onWriteMessage("look_door");
    EXPECT_EQ(s.shown(), s.text("look_door"));
}

TEST_F(GamePageTest, AKeyWithoutTextWritesNothingForItsPieceAndIsReported) {
    // The middle key has no text. The pieces around it are still written and simply meet, while
    // the log names the key in quotes.
    s.page->onWriteMessage("", {"action_item_use", "inventory_item_unicorn", "action_item_with"});
    EXPECT_EQ(s.shown(), s.text("action_item_use") + s.text("action_item_with"));
    EXPECT_TRUE(platform::DebugLog::instance().contains("no text for the key \"inventory_item_unicorn\""));
    // An unknown single key empties the box; the line from the call before must not stay.
    s.page->onWriteMessage("no_such_key_at_all");
    EXPECT_EQ(s.shown(), "");
    EXPECT_TRUE(platform::DebugLog::instance().contains("no text for the key \"no_such_key_at_all\""));
}

TEST_F(GamePageTest, ALiteralPairShowsSpanishOnlyInSpanish) {
    struct Case {
        std::string language;
        std::string shown;
    };
    // The second literal is shown for "spanish" alone. A language the game does not know, such as
    // "klingon", gets the first one, like English.
    for (const Case& c : {Case{"spanish", "hola"}, Case{"english", "hello"}, Case{"klingon", "hello"}}) {
        SCOPED_TRACE(c.language);
        // Only the config changes here and changeLanguage is not called, so a pair must follow the
        // config's language at the time it is written.
        s.config.setLanguage(c.language);
        s.event([&] { tableObject().signalOnShouldWriteOld.dispatch("hello", "hola"); });
        EXPECT_EQ(s.shown(), c.shown);
    }
    EXPECT_EQ(s.saves, 0);
}

TEST_F(GamePageTest, TheShownLineIsWrittenAgainInANewLanguageHoweverItWasAskedFor) {
    struct Case {
        const char* what;
        std::function<void()> write;
        // Empty strings mean that no fixed wording is expected. Such a row only requires that the
        // two languages differ and that the way back restores the first line.
        std::string english, spanish;
    };
    const Case cases[] = {
        {"a key", [&] { s.event([&] { tableObject().signalOnShouldWrite.dispatch("look_door"); }); }, "", ""},
        {"a key list",
         [&] {
             s.page->onWriteMessage("", {"action_item_use", "inventory_item_cork", "action_item_with"});
         },
         "", ""},
        {"a literal pair", [&] { s.event([&] { tableObject().signalOnShouldWriteOld.dispatch("hello", "hola"); }); },
         "hello", "hola"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row starts from English in the config and in the page, since index 1 is English and
        // index 2 Spanish in changeLanguage.
        s.config.setLanguage("english");
        s.page->changeLanguage(1);
        c.write();
        const std::string english = s.shown();
        if (!c.english.empty()) {
            EXPECT_EQ(english, c.english);
        }
        // The config is switched before the page is told, so that the line written again by
        // changeLanguage finds the new language there.
        s.config.setLanguage("spanish");
        s.page->changeLanguage(2);
        const std::string spanish = s.shown();
        // A line left standing would be equal in both languages, so the difference shows that it
        // was really written again.
        EXPECT_NE(spanish, english);
        if (!c.spanish.empty()) {
            EXPECT_EQ(spanish, c.spanish);
        }
        s.config.setLanguage("english");
        s.page->changeLanguage(1);
        // The way back works only if the page remembers what was asked for, a key, a list or a
        // pair, and not just the words on the screen.
        EXPECT_EQ(s.shown(), english) << "and back";
    }
    // A new game's empty text box stays empty.
    s.page->resetPage();
    // The last row left a literal pair behind. After resetPage a change of language must not bring
    // it back.
    s.config.setLanguage("spanish");
    s.page->changeLanguage(2);
    EXPECT_EQ(s.shown(), "");
}

TEST_F(GamePageTest, CarriedObjectsOpenTheirOverlays) {
    s.event([&] { tableObject().signalOnPickUpItem.dispatch("crosswords"); });
    s.chooseVerb("look");
    s.openBag();
    // Forgets the pick-up's save, so the check below shows that opening the overlay from the bag
    // asks for none.
    s.saves = 0;
    s.tap(carried("crosswords").clip());
    EXPECT_EQ(s.shown(), s.text("look_item_crosswords"));
    EXPECT_TRUE(s.page->overlaysManager.isCurrentOverlayThis("crosswords"));
    EXPECT_EQ(s.saves, 0);
    // Its cover takes the next tap, wherever it lands.
    s.stage.advance(500);
    s.tap(s.page->overlayCrossword->clip());
    EXPECT_EQ(s.page->overlaysManager.currentOverlay(), nullptr);
}

TEST_F(GamePageTest, SettingsAndBackAskForTheirPagesAndPauseThePlayTime) {
    // The stage advances in milliseconds and the play time counts whole seconds: 2400 gives 2.
    s.stage.advance(2400);
    s.tap(s.page->actionsPanel->settingsButton->clip());
    EXPECT_EQ(s.pageRequests, std::vector<std::string>{"config,game"});
    // Five seconds pass after the page asked for the settings. Were the time still running, the
    // count would be 7 and not 2.
    s.stage.advance(5000);
    EXPECT_EQ(s.page->timerManager.getCurrentTimeInSeconds(), 2u);

    // Appearing starts the play time again. One more second gives 3, whether the earlier 400
    // milliseconds are kept or dropped.
    s.page->appear();
    s.stage.advance(1000);
    s.page->goBack();
    EXPECT_EQ(s.pageRequests.back(), PagesData::PAGEID_MENU);
    s.stage.advance(5000);
    EXPECT_EQ(s.page->timerManager.getCurrentTimeInSeconds(), 3u);
}

TEST_F(GamePageTest, TheIntroTextOpensAtTheFirstAppearanceAfterANewGameOnly) {
    s.page->shouldShowIntroText = true;
    s.page->appear();
    // Appearing clears the flag itself, which is why the second appearance below opens nothing.
    EXPECT_FALSE(s.page->shouldShowIntroText);
    EXPECT_TRUE(s.page->overlaysManager.isCurrentOverlayThis("introtext"));
    s.stage.advance(500);
    // The tap closes the overlay, so finding none at the end means that it was not opened again.
    s.tap(s.page->overlayIntroText->clip());
    s.stage.advance(500);
    s.page->appear();
    s.stage.advance(500);
    EXPECT_EQ(s.page->overlaysManager.currentOverlay(), nullptr);
}

TEST_F(GamePageTest, AppearingSlidesDownFromAboveAndLeavingIsAtOnce) {
    s.page->disappear();
    EXPECT_FALSE(s.page->visible());
    s.page->appear();
    // Read before any time passes: the page is already visible but still at its starting height,
    // and 500 milliseconds later it has arrived at 0.
    EXPECT_EQ(s.page->y(), GamePage::OFF_SCREEN_Y);
    EXPECT_TRUE(s.page->visible());
    s.stage.advance(500);
    EXPECT_EQ(s.page->y(), 0);
}

// One row of the hand test: the text passed in, the hand the page then reports, and the x position
// expected of each part. The border and the mask share frameX, and the look and settings buttons
// share buttonsX.
struct HandCase {
    std::string asked;
    std::string laidOut;
    float textBoxX, frameX, viewX, buttonsX, bagX;
};

class GamePageHandTest : public GamePageTest, public ::testing::WithParamInterface<HandCase> {};

TEST_P(GamePageHandTest, EveryPartOfTheScreenFollowsOneHand) {
    const HandCase& c = GetParam();
    // Starting from the left hand makes every right-hand row move the parts back. Otherwise such a
    // row could pass on positions that were never touched.
    s.page->setHandDexterity("left");
    s.page->setHandDexterity(c.asked);
    EXPECT_EQ(s.page->handDexterityId(), c.laidOut);
    EXPECT_FLOAT_EQ(s.page->gameTextBox->clip()->x(), c.textBoxX);
    EXPECT_FLOAT_EQ(s.page->roomsBorder->x(), c.frameX);
    EXPECT_FLOAT_EQ(s.page->roomsMask->x(), c.frameX);
    // All views are checked, not only the one on show, since any of them can be swapped in later.
    // A failure prints the view's id.
    for (BaseRoom* view : s.page->roomsManager.rooms()) EXPECT_FLOAT_EQ(view->clip()->x(), c.viewX) << view->id();
    EXPECT_FLOAT_EQ(s.page->actionsPanel->lookButton->clip()->x(), c.buttonsX);
    EXPECT_FLOAT_EQ(s.page->actionsPanel->settingsButton->clip()->x(), c.buttonsX);
    EXPECT_FLOAT_EQ(s.page->inventory->clip()->x(), c.bagX);
}

INSTANTIATE_TEST_SUITE_P(Hands, GamePageHandTest,
                         ::testing::Values(HandCase{"right", "right", 11.5f, 0, 0, 735, 0},
                                           HandCase{"left", "left", 81.5f, 75.4f, 75.4f, 10, 75},
                                           // Anything but "left" is the right hand, for every part alike.
                                           HandCase{"", "right", 11.5f, 0, 0, 735, 0},
                                           HandCase{"Left", "right", 11.5f, 0, 0, 735, 0},
                                           HandCase{"ambidextrous", "right", 11.5f, 0, 0, 735, 0}),
                         [](const auto& info) {
                             // GoogleTest does not accept an empty test name, so the row that asks
                             // for "" is called "empty".
                             return info.param.asked.empty() ? std::string("empty") : info.param.asked;
                         });

TEST_F(GamePageTest, TheLanguageReachesTheOverlaysAndTheFinalSafeOnlyForAKnownIndex) {
    struct Case {
        unsigned index;
        std::string language;  // what the pictures show afterwards
    };
    // The rows build on each other: 2 sets Spanish, 0 and 3 must leave it, 1 sets English and 7
    // must leave that. Put in another order, they would need other expectations.
    for (const Case& c :
         {Case{2, "spanish"}, Case{0, "spanish"}, Case{3, "spanish"}, Case{1, "english"}, Case{7, "english"}}) {
        SCOPED_TRACE(c.index);
        s.page->changeLanguage(c.index);
        EXPECT_EQ(s.page->currentLanguageId(), c.language);
        EXPECT_EQ(s.page->overlayIntroText->mainText->currentLabel(), c.language);
        EXPECT_EQ(s.page->overlayStorybook->words->currentLabel(), c.language);
        EXPECT_EQ(s.page->roomSafe2->languageNow, c.language);
    }
}

TEST_F(GamePageTest, TheCrosswordOrderReachesTheSheetAndTheTiles) {
    // Each value picks from the tiles still left, at the value times their number, rounded down.
    // The first gives 0.99 * 7 = 6.93, place 6, tile 7; the fourth gives 0.5 * 4 = 2, which is
    // tile 4 in [2,3,4,5].
    platform::Random::instance().script({0.99, 0.0, 0.99, 0.5, 0.0, 0.6, 0.0});
    s.page->resetCrosswordTiles();
    // 7 of [1..7]; 1 of [1..6]; 6 of [2..6]; 4 of [2,3,4,5]; 2 of [2,3,5]; 5 of [3,5]; 3.
    EXPECT_EQ(s.page->crosswordsTiles, "7,1,6,4,2,5,3");
    // numbers[i] belongs to tile i + 1, and its frame is that tile's place in the order.
    EXPECT_EQ(s.page->overlayCrossword->numbers[6]->currentFrame(), 1);  // tile 7 first
    EXPECT_EQ(s.page->overlayCrossword->numbers[2]->currentFrame(), 7);  // tile 3 last
    EXPECT_EQ(s.page->roomBathroom2->tilesSolution, "7,1,6,4,2,5,3");
}

}  // namespace
