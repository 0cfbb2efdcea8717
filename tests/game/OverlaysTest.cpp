/*
 * Opens and closes three overlays through one manager, on a stage whose clock the tests move by
 * hand, so that fades can be checked to the millisecond. An overlay is opened by its id and leaves
 * either on a call to the manager or on a tap that lands on its cover. The results are read from
 * the visibility and alpha of its clip and from what the manager holds as current. The language
 * and number tests leave the manager out and read the frames on which the inner clips stand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "control/OverlaysManager.h"
#include "platform/ArtLibrary.h"
#include "platform/Debug.h"
#include "platform/Stage.h"
#include "support/TestArt.h"
#include "view/overlays/Overlay_Crosswords.h"
#include "view/overlays/Overlay_IntroText.h"
#include "view/overlays/Overlay_Storybook.h"

using namespace platform;

// The three overlays from their art over a tappable stand-in for the game
// screen, registered as the game page registers them.
class OverlaysTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The log is one instance for the whole process. Without the clear, a later check that it
        // contains a message could pass on a line written by an earlier test.
        DebugLog::instance().setEcho(false);
        DebugLog::instance().clear();
        // The screen goes on the stage first, so the overlays placed after it lie above it. A tap
        // that gets through them is counted in screenTaps.
        Clip* screen = stage.root().add(std::make_unique<Clip>("screen", &screenSymbol()));
        screen->signalOnTap.add([this](Clip*) { ++screenTaps; });
        intro = std::make_unique<Overlay_IntroText>(place(Overlay_IntroText::SYMBOL, "overlayIntroText"));
        crossword = std::make_unique<Overlay_Crosswords>(place(Overlay_Crosswords::SYMBOL, "overlayCrossword"));
        storybook = std::make_unique<Overlay_Storybook>(place(Overlay_Storybook::SYMBOL, "overlayStorybook"));
        // The manager is handed plain pointers; the fixture's unique_ptr members keep the overlays
        // alive.
        manager.addOverlay(intro.get());
        manager.addOverlay(crossword.get());
        manager.addOverlay(storybook.get());
    }

    Clip* place(const std::string& symbol, const std::string& name) {
        return stage.root().addChild(testsupport::art().instantiate(symbol, name));
    }

    // The clip is given the address of this symbol, so it is a static that is built on the first
    // call and outlives the stage of every test.
    static const Symbol& screenSymbol() {
        static Symbol s = [] {
            Symbol sym;
            sym.name = "Screen";
            sym.frames.resize(1);
            Shape r;
            r.kind = ShapeKind::Rect;
            r.w = 800;
            r.h = 480;
            r.fill = Color{10, 10, 10, 255};
            sym.frames[0].shapes.push_back(r);
            return sym;
        }();
        return s;
    }

    // Shown: visible and opaque.
    static bool shown(const BaseOverlay& o) { return o.clip()->visible() && o.clip()->alpha() == 1.0f; }
    // Not the plain opposite of shown: halfway through a fade, or at the moment of opening
    // (visible with alpha 0), both are false.
    static bool hidden(const BaseOverlay& o) { return !o.clip()->visible() && o.clip()->alpha() == 0.0f; }

    // Members are destroyed in reverse order: the manager first, then the overlays it points to,
    // then the stage on which their clips were placed.
    Stage stage;
    std::unique_ptr<Overlay_IntroText> intro;
    std::unique_ptr<Overlay_Crosswords> crossword;
    std::unique_ptr<Overlay_Storybook> storybook;
    OverlaysManager manager;
    int screenTaps = 0;
};

TEST_F(OverlaysTest, EachStartsHiddenWithItsIdAndAnUnseenCoverOnTop) {
    const std::vector<std::pair<BaseOverlay*, std::string>> cases = {
        {intro.get(), "introtext"}, {crossword.get(), "crosswords"}, {storybook.get(), "storybook"}};
    for (const auto& [overlay, id] : cases) {
        SCOPED_TRACE(id);
        EXPECT_EQ(overlay->id(), id);
        EXPECT_TRUE(hidden(*overlay));
        // The cover is transparent, not invisible, and as the last child it lies above the rest of
        // the overlay.
        EXPECT_EQ(overlay->cover()->alpha(), 0.0f);
        EXPECT_EQ(overlay->clip()->children().back().get(), overlay->cover());
        // The art's own cover stays where the art put it.
        EXPECT_NE(overlay->clip()->findChild("coverMovie"), nullptr);
    }
    EXPECT_EQ(manager.currentOverlay(), nullptr);
    EXPECT_FALSE(manager.isCurrentOverlayThis("introtext"));
}

TEST_F(OverlaysTest, OpeningFadesInOverHalfASecond) {
    manager.onShouldOpenOverlay("introtext");
    EXPECT_TRUE(intro->clip()->visible());
    EXPECT_EQ(intro->clip()->alpha(), 0.0f);
    EXPECT_TRUE(manager.isCurrentOverlayThis("introtext"));
    // Halfway through the 500 ms only strict bounds are checked, so the test does not depend on
    // the curve of the fade.
    stage.advance(250);
    EXPECT_GT(intro->clip()->alpha(), 0.0f);
    EXPECT_LT(intro->clip()->alpha(), 1.0f);
    stage.advance(250);
    EXPECT_TRUE(shown(*intro));
    EXPECT_TRUE(hidden(*crossword));
    EXPECT_TRUE(hidden(*storybook));
}

TEST_F(OverlaysTest, ATapAnywhereClosesItAndReachesNothingBeneath) {
    manager.onShouldOpenOverlay("crosswords");
    stage.advance(500);
    // On the sheet, on a number, and on the bare veil at a corner.
    for (Point p : {Point{400, 240}, Point{160, 200}, Point{5, 5}}) {
        SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
        // Asks whether the cover contains the clip that was hit, so a clip inside the cover counts
        // as well as the cover itself.
        EXPECT_TRUE(crossword->cover()->contains(stage.hitTest(p.x, p.y)));
    }
    stage.tapAt(400, 240);
    EXPECT_EQ(screenTaps, 0);
    EXPECT_TRUE(DebugLog::instance().contains("I am clicked: "));
    // The manager lets go of the overlay at the tap, while its clip still has its whole fade to
    // run.
    EXPECT_EQ(manager.currentOverlay(), nullptr);

    // A second tap while it fades out changes nothing: hidden 0.5 s after the first.
    stage.advance(200);
    stage.tapAt(400, 240);
    EXPECT_EQ(manager.currentOverlay(), nullptr);
    // 200 + 299 puts the clock 499 ms after the first tap, and the next step makes it 500. If the
    // second tap had started the fade again, the sheet would still be visible until 700 ms.
    stage.advance(299);
    EXPECT_TRUE(crossword->clip()->visible());
    stage.advance(1);
    EXPECT_TRUE(hidden(*crossword));
    EXPECT_TRUE(stage.errors().empty());

    // Once hidden, taps reach the screen again.
    stage.tapAt(400, 240);
    EXPECT_EQ(screenTaps, 1);
}

TEST_F(OverlaysTest, OneAtMostIsCurrent) {
    manager.onShouldOpenOverlay("crosswords");
    stage.advance(500);
    // No close is asked for in between: opening another overlay is what sends the current one
    // away.
    manager.onShouldOpenOverlay("storybook");
    EXPECT_TRUE(manager.isCurrentOverlayThis("storybook"));
    EXPECT_FALSE(manager.isCurrentOverlayThis("crosswords"));
    stage.advance(500);
    EXPECT_TRUE(hidden(*crossword));
    EXPECT_TRUE(shown(*storybook));

    // One tap puts the storybook away; the crossword stays away.
    stage.tapAt(400, 240);
    stage.advance(500);
    EXPECT_TRUE(hidden(*storybook));
    EXPECT_TRUE(hidden(*crossword));
    EXPECT_EQ(manager.currentOverlay(), nullptr);

    // A close with none current does nothing.
    manager.onShouldCloseOverlay();
    EXPECT_EQ(manager.currentOverlay(), nullptr);
}

TEST_F(OverlaysTest, OpeningTheCurrentOneAgainStartsItsFadeAgain) {
    manager.onShouldOpenOverlay("storybook");
    stage.advance(500);
    manager.onShouldOpenOverlay("storybook");
    // Alpha drops from 1 to 0 at once; the overlay does not fade out first.
    EXPECT_EQ(storybook->clip()->alpha(), 0.0f);
    stage.advance(500);
    EXPECT_TRUE(shown(*storybook));
    EXPECT_TRUE(manager.isCurrentOverlayThis("storybook"));
}

TEST_F(OverlaysTest, AskedToAppearWhileFadingOutItEndsShown) {
    manager.onShouldOpenOverlay("introtext");
    stage.advance(500);
    manager.onShouldCloseOverlay();
    // The fade-out is stopped halfway. Left running, it would end 250 ms after the reopening, and
    // the 1000 ms waited below would show it if it hid the overlay again.
    stage.advance(250);
    manager.onShouldOpenOverlay("introtext");
    stage.advance(1000);
    EXPECT_TRUE(shown(*intro));
}

TEST_F(OverlaysTest, AnUnregisteredIdRaisesAfterTheCurrentOneBeganToLeave) {
    manager.onShouldOpenOverlay("crosswords");
    stage.advance(500);
    // Caught by hand and not with EXPECT_THROW, because the text of the message is compared too.
    try {
        manager.onShouldOpenOverlay("hints");
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "trying to go to an overlay id that's not registered!");
    }
    // The crossword fades out but stays the current one; nothing fades in.
    EXPECT_EQ(manager.currentOverlay(), crossword.get());
    stage.advance(500);
    EXPECT_TRUE(hidden(*crossword));
    EXPECT_TRUE(hidden(*intro));
    EXPECT_TRUE(hidden(*storybook));
    // Even the question whether an unknown id is current raises; it does not answer false.
    EXPECT_THROW(manager.isCurrentOverlayThis("hints"), std::runtime_error);
}

TEST_F(OverlaysTest, TheTextsShowTheFrameOfTheLanguage) {
    struct Case {
        std::string language;
        int frame;
    };
    // Going to Spanish, English and Spanish again checks the change in both directions.
    for (const Case& c : {Case{"spanish", 2}, Case{"english", 1}, Case{"spanish", 2}}) {
        SCOPED_TRACE(c.language);
        intro->changeLanguage(c.language);
        storybook->changeLanguage(c.language);
        EXPECT_EQ(intro->mainText->currentFrame(), c.frame);
        EXPECT_EQ(intro->mainText->currentLabel(), c.language);
        EXPECT_EQ(storybook->words->currentFrame(), c.frame);
        EXPECT_EQ(storybook->words->currentLabel(), c.language);
        EXPECT_FALSE(intro->mainText->isPlaying());
        EXPECT_FALSE(storybook->words->isPlaying());
    }
    // Both frames really say something, and not the same thing.
    auto textOf = [](Clip* c) {
        // currentFrame counts from 1 and the vector from 0, hence the minus 1. A frame without
        // shapes makes at(0) throw.
        return c->symbol()->frames[static_cast<std::size_t>(c->currentFrame() - 1)].shapes.at(0).text.any;
    };
    intro->changeLanguage("english");
    const std::string english = textOf(intro->mainText);
    intro->changeLanguage("spanish");
    EXPECT_FALSE(english.empty());
    EXPECT_NE(textOf(intro->mainText), english);
}

TEST_F(OverlaysTest, EachNumberShowsThePlaceOfItsTile) {
    // The list gives the tile at each place, and number k stands on the frame of the place where k
    // is found. "3" comes first, so number_3 shows frame 1; "1" comes second, so number_1 shows
    // frame 2.
    crossword->setTiles({"3", "1", "7", "2", "5", "4", "6"});
    const int expected[7] = {2, 4, 1, 6, 5, 7, 3};  // number_1 .. number_7
    for (int k = 1; k <= 7; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(crossword->numbers[k - 1]->currentFrame(), expected[k - 1]);
        EXPECT_FALSE(crossword->numbers[k - 1]->isPlaying());
    }
    // An entry that names no tile is skipped; the others still take their place.
    crossword->setTiles({"1", "9", "2", "", "3", "4", "5"});
    // Skipped entries still use up their place: "2" is third in the list, so number_2 shows frame
    // 3 and not 2, and number_5 shows frame 7.
    EXPECT_EQ(crossword->numbers[0]->currentFrame(), 1);
    EXPECT_EQ(crossword->numbers[1]->currentFrame(), 3);
    EXPECT_EQ(crossword->numbers[4]->currentFrame(), 7);
    EXPECT_TRUE(DebugLog::instance().contains("crossword: no tile '9'"));
}
