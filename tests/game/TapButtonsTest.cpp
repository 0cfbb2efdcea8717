// The buttons of the pages outside play: taps while enabled, the looks of
// disabled and knocked-back buttons, language frames and the on/off toggle.
#include <gtest/gtest.h>

#include "framework/ui/BaseTextButton.h"
#include "platform/Debug.h"
#include "platform/Stage.h"
#include "support/SymbolBuilder.h"
#include "ui/HandDexterityButton.h"
#include "ui/ResumeGameButton.h"

using testsupport::rect;

namespace {

// The buttons stand on the fixture's own stage and show one of two symbols, both built from a 100
// by 40 rectangle: a plain one with two frames and a toggle one with four.
class TapButtonsTest : public ::testing::Test {
protected:
    TapButtonsTest() {
        platform::DebugLog::instance().setEcho(false);
        twoFrames = testsupport::symbolWithFrames("TextButton", 2, rect(0, 0, 100, 40));
        toggle = testsupport::symbolWithFrames("Toggle", 4, rect(0, 0, 100, 40));
        // Each label joins a state and a language, so a change of either picks another frame: off
        // in Spanish is frame 4.
        toggle.labels = {{"on_en", 1}, {"off_en", 2}, {"on_es", 3}, {"off_es", 4}};
    }
    template <class T>
    T* place(float x = 0, float y = 0, platform::Symbol* symbol = nullptr) {
        // The stage root owns the button; the plain pointer handed back is only for the test to
        // work with.
        T* b = stage.root().add(std::make_unique<T>("button", symbol ? symbol : &twoFrames));
        b->setPosition(x, y);
        return b;
    }
    // The clicks one tap on the button gives.
    int clicksOf(BaseTapButton* b) {
        // The fixture serves as the listener's key, so calling this again on the same button must
        // not stack a second listener. The first test calls it four times and still expects 1 at
        // the end, not 4.
        b->signalOnClicked.add(platform::ListenerKey::handle(this), [this] { ++clicks; });
        clicks = 0;
        // Ten units in from the corner lies well inside the 100 by 40 rectangle wherever the
        // button was placed.
        stage.tapAt(b->x() + 10, b->y() + 10);
        return clicks;
    }
    int clicks = 0;

    platform::Stage stage;
    platform::Symbol twoFrames, toggle;
};

TEST_F(TapButtonsTest, EnabledButtonsReportTapsAndDisabledOnesKeepTheirLookAndIgnoreThem) {
    auto* b = place<BaseTapButton>();
    EXPECT_TRUE(b->takesTaps());  // the hand cursor shows
    EXPECT_EQ(clicksOf(b), 1);

    b->disable();
    EXPECT_EQ(b->alpha(), 1);
    EXPECT_TRUE(b->visible());
    EXPECT_FALSE(b->takesTaps());
    EXPECT_EQ(clicksOf(b), 0);

    b->disableAndKnockBack();
    EXPECT_FLOAT_EQ(b->alpha(), 0.2f);
    EXPECT_EQ(clicksOf(b), 0);

    // The button is now faint, deaf to taps and hidden, so the one call to enable() has to undo
    // all three.
    b->setVisible(false);
    b->enable();
    EXPECT_EQ(b->alpha(), 1);
    EXPECT_TRUE(b->visible());
    EXPECT_EQ(clicksOf(b), 1);
}

TEST_F(TapButtonsTest, ATapOnTheLabelInsideCountsAsATapOnTheButton) {
    platform::Symbol label = testsupport::symbolWithFrames("Label", 1, rect(0, 0, 50, 20));
    auto* b = place<BaseTapButton>();
    // The label covers x 0 to 50 and y 0 to 20, so the tap at (10, 10) lands on it and the click
    // has to reach the button from there.
    b->add(std::make_unique<platform::Clip>("label", &label));
    EXPECT_EQ(clicksOf(b), 1);
}

TEST_F(TapButtonsTest, TextButtonsShowTheFrameOfTheLanguageIndex) {
    auto* b = place<BaseTextButton>();
    EXPECT_EQ(b->currentFrame(), 1);
    b->changeLanguage(2);
    EXPECT_EQ(b->currentFrame(), 2);
    b->changeLanguage(1);
    EXPECT_EQ(b->currentFrame(), 1);
}

TEST_F(TapButtonsTest, TheResumeButtonHasADisabledLookOfItsOwn) {
    // The log is one object shared between tests; clearing it makes sure the text found below was
    // written by this button.
    platform::DebugLog::instance().clear();
    auto* b = place<ResumeGameButton>();
    b->disableButton();
    EXPECT_FLOAT_EQ(b->alpha(), 0.5f);
    EXPECT_EQ(clicksOf(b), 0);
    EXPECT_TRUE(platform::DebugLog::instance().contains("disabliiing"));
    b->enable();
    EXPECT_EQ(b->alpha(), 1);
}

TEST_F(TapButtonsTest, TheToggleFlipsOnEachTapAndSendsOneSignalForIt) {
    auto* t = place<HandDexterityButton>(0, 0, &toggle);
    std::vector<std::string> got;
    t->signalOnToggledOn.add([&got] { got.push_back("on"); });
    t->signalOnToggledOff.add([&got] { got.push_back("off"); });
    EXPECT_TRUE(t->isOn());
    EXPECT_EQ(t->currentLabel(), "on_en");
    stage.tapAt(10, 10);
    EXPECT_EQ(t->currentLabel(), "off_en");
    stage.tapAt(10, 10);
    // The toggle starts on, so the first tap sends "off" and the second "on", with nothing extra
    // in between.
    EXPECT_EQ(got, (std::vector<std::string>{"off", "on"}));
    EXPECT_TRUE(t->isOn());

    t->disable();
    stage.tapAt(10, 10);
    EXPECT_EQ(got.size(), 2u);
    EXPECT_TRUE(t->isOn());
}

TEST_F(TapButtonsTest, TheToggleKeepsItsStateAcrossLanguagesAndSetStateSendsNothing) {
    auto* t = place<HandDexterityButton>(0, 0, &toggle);
    int signals = 0;
    t->signalOnToggledOn.add([&signals] { ++signals; });
    t->signalOnToggledOff.add([&signals] { ++signals; });
    // The state is set before the language changes, so "off_es" shows that changeLanguage() picks
    // the frame from the state already held.
    t->setState(false);
    t->changeLanguage(2);
    EXPECT_EQ(t->currentLabel(), "off_es");
    t->setState(false);
    EXPECT_EQ(t->currentLabel(), "off_es");
    t->changeLanguage(7);  // any index but Spanish is English
    EXPECT_EQ(t->currentLabel(), "off_en");
    EXPECT_EQ(signals, 0);
}

}  // namespace
