// The screen-size record, the preloader's progress frames and its hand-off
// to the logo animation.
#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/model/SizeData.h"
#include "framework/preloader/Pallmoth.h"
#include "framework/preloader/PreloaderMovie.h"
#include "platform/Stage.h"
#include "support/SymbolBuilder.h"

using testsupport::rect;

namespace {

// A screen size and what must follow from it. The scale is the smaller of w/480 and h/800: 600 by
// 1200 gives 1.25, so the real height is 1200 / 1.25 = 960, which is 160 more than the design. The
// background reaches 100 past every edge: y is -160/2 - 100 = -180 and its height is 960 + 200 =
// 1160.
struct Fit {
    double w, h;
    double realWidth, realHeight, diffWidth, diffHeight, enlargePerc;
    float backX, backY, backW, backH;
};

class SizeDataTest : public ::testing::TestWithParam<Fit> {};

TEST_P(SizeDataTest, FitsTheDesignShapeIntoTheScreenAndCoversItWithTheBackground) {
    const Fit& f = GetParam();
    SizeData s({f.w, f.h, 800, 480});
    EXPECT_DOUBLE_EQ(s.realWidth(), f.realWidth);
    EXPECT_DOUBLE_EQ(s.realHeight(), f.realHeight);
    EXPECT_DOUBLE_EQ(s.diffWidth(), f.diffWidth);
    EXPECT_DOUBLE_EQ(s.diffHeight(), f.diffHeight);
    EXPECT_DOUBLE_EQ(s.enlargePerc(), f.enlargePerc);
    EXPECT_EQ(s.movieWidth(), 800);

    platform::Stage stage;
    // The picture starts at (10, 10) and not at the origin, so the check for b.x being 0 shows
    // that sizing removes the offset.
    platform::Symbol backSymbol = testsupport::symbolWithFrames("Back", 1, rect(10, 10, 50, 50));
    PreloaderMovie preloader;
    auto* back = preloader.add(std::make_unique<platform::Clip>("back_mc", &backSymbol));
    preloader.setBackground(back);
    preloader.setDimensions(s);
    platform::Clip* sized = preloader.background();
    EXPECT_EQ(sized->name(), "back_mc");
    EXPECT_FLOAT_EQ(sized->x(), f.backX);
    EXPECT_FLOAT_EQ(sized->y(), f.backY);
    platform::Rect b = sized->bounds();
    EXPECT_FLOAT_EQ(b.x, 0);
    EXPECT_FLOAT_EQ(b.w, f.backW);
    EXPECT_FLOAT_EQ(b.h, f.backH);
}

INSTANTIATE_TEST_SUITE_P(Screens, SizeDataTest,
                         ::testing::Values(
                             // the design shape itself
                             Fit{480, 800, 480, 800, 0, 0, 1, -100, -100, 680, 1000},
                             // narrower: the height grows
                             Fit{600, 1200, 480, 960, 0, 160, 1.25, -100, -180, 680, 1160},
                             // wider: the width grows (the landscape window)
                             Fit{800, 480, 800.0 * 800 / 480, 800, 800.0 * 800 / 480 - 480, 0, 0.6,
                                 static_cast<float>(-(800.0 * 800 / 480 - 480) / 2 - 100), -100,
                                 static_cast<float>(800.0 * 800 / 480 + 200), 1000}));

class FakeContent : public LoadingContent {
public:
    std::size_t bytesLoaded() const override { return loaded; }
    std::size_t bytesTotal() const override { return total; }
    // Sets the amount and then tells the listeners, in that order, because they read it back.
    // Writing to loaded directly changes it silently, as content that was complete before the
    // start would be.
    void progress(std::size_t newLoaded) {
        loaded = newLoaded;
        signalOnProgress.dispatch();
    }
    std::size_t loaded = 0, total = 1000;
};

class PreloaderTest : public ::testing::Test {
protected:
    PreloaderTest() {
        frames40 = testsupport::symbolWithFrames("Preloader", 40, rect(0, 0, 10, 10));
        logoSymbol = testsupport::symbolWithFrames("Logo", 30, rect(0, 0, 10, 10));
    }
    // The stage owns the preloader and the preloader owns the logo. The plain pointers kept here
    // are good only until removeChild. The counters are not cleared, so they add up over several
    // calls within one test.
    PreloaderMovie& make(platform::Symbol* symbol, bool halfway = false) {
        preloader = stage.root().add(std::make_unique<PreloaderMovie>("preloader", symbol, nullptr, halfway));
        logo = preloader->add(std::make_unique<Pallmoth>("logo", &logoSymbol));
        preloader->setLogo(logo);
        preloader->signalOnLoaded.add([this] { ++loadedCount; });
        preloader->signalOnEvent.add([this](const std::string& e) { events.push_back(e); });
        preloader->signalOnAnimationFinished.add([this] { ++finishedCount; });
        preloader->setMovieToPreload(&content);
        return *preloader;
    }

    platform::Stage stage;
    platform::Symbol frames40, logoSymbol;
    FakeContent content;
    PreloaderMovie* preloader = nullptr;
    Pallmoth* logo = nullptr;
    int loadedCount = 0, finishedCount = 0;
    std::vector<std::string> events;
};

TEST_F(PreloaderTest, ProgressPicksTheFrameOfThePercentage) {
    struct Case {
        std::size_t loaded;
        bool halfway;
        int frame;
    };
    // The frame is the loaded share of 40, rounded down but never below 1: 999 of 1000 gives 39,
    // not 40. In the halfway mode the same share covers only half the frames, so 500 gives 10.
    for (const Case& c :
         {Case{0, false, 1}, Case{500, false, 20}, Case{500, true, 10}, Case{999, false, 39}, Case{26, false, 1}}) {
        make(&frames40, c.halfway).start();
        content.progress(c.loaded);
        EXPECT_EQ(preloader->currentFrame(), c.frame) << c.loaded << (c.halfway ? " halfway" : "");
        EXPECT_EQ(loadedCount, 0);
        // Takes this round's preloader away before the next one is built on the same content.
        stage.root().removeChild(preloader);
    }
}

TEST_F(PreloaderTest, AtAHundredPercentItReportsLoadedOnceAndPlaysTheLogoToItsEnd) {
    make(&frames40).start();
    content.progress(400);
    content.progress(1000);
    EXPECT_EQ(preloader->currentFrame(), 40);
    EXPECT_EQ(loadedCount, 1);
    EXPECT_EQ(events, std::vector<std::string>{"loaded"});
    EXPECT_TRUE(logo->isPlaying());
    content.progress(1000);  // no longer heard
    EXPECT_EQ(loadedCount, 1);

    // The logo has 30 frames and starts on the first. After 28 steps it stands on frame 29 and is
    // not finished, and one more step brings the last frame and the signal.
    stage.advance(1000.0 * 28 / 30);
    EXPECT_EQ(finishedCount, 0);
    stage.advance(1000.0 / 30);
    EXPECT_EQ(logo->currentFrame(), 30);
    EXPECT_EQ(finishedCount, 1);
    // Two more seconds, enough to run through again, show that the logo stops at its end and
    // reports only once.
    stage.advance(2000);
    EXPECT_EQ(logo->currentFrame(), 30);
    EXPECT_EQ(finishedCount, 1);
}

TEST_F(PreloaderTest, ContentAlreadyCompleteOrEmptyOrOverfullFinishesAtStart) {
    // No progress is sent here, so start() itself must notice the end. A total of 0 counts as
    // complete, and 1500 of 1000 is held at 100 percent.
    for (auto [loaded, total] : {std::pair<std::size_t, std::size_t>{1000, 1000}, {0, 0}, {1500, 1000}}) {
        content.loaded = loaded;
        content.total = total;
        make(&frames40).start();
        EXPECT_EQ(preloader->percentLoaded(), 100u) << loaded << "/" << total;
        EXPECT_EQ(preloader->currentFrame(), 40);
        EXPECT_TRUE(logo->isPlaying());
        stage.root().removeChild(preloader);
    }
    // One report for each of the three rounds.
    EXPECT_EQ(loadedCount, 3);
}

// With a single frame there is no frame change to go by, so loaded has to follow from the
// percentage.
TEST_F(PreloaderTest, ASingleFramePreloaderStillFinishes) {
    platform::Symbol one = testsupport::symbolWithFrames("One", 1, rect(0, 0, 10, 10));
    make(&one).start();
    content.progress(1000);
    EXPECT_EQ(preloader->currentFrame(), 1);
    EXPECT_EQ(loadedCount, 1);
}

TEST_F(PreloaderTest, StartingWithoutContentIsAnError) {
    PreloaderMovie bare;
    // Caught by hand because the message is checked as well as the type.
    try {
        bare.start();
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Movie to preload shouldn't be null!");
    }
}

TEST_F(PreloaderTest, ASingleFrameLogoFinishesAtTheNextFrame) {
    platform::Symbol one = testsupport::symbolWithFrames("One", 1, rect(0, 0, 10, 10));
    Pallmoth* still = stage.root().add(std::make_unique<Pallmoth>("still", &one));
    int finished = 0;
    still->signalOnAnimationFinished.add([&finished] { ++finished; });
    still->playAnimation();
    // Long enough for several frames, so a count of 1 also shows that the signal is not repeated.
    stage.advance(100);
    EXPECT_EQ(finished, 1);
}

}  // namespace
