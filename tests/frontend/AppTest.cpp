// The window loop on SDL's dummy video driver: synthetic events in, the
// stage's taps, back key, focus events and clock out.
#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "frontend/App.h"
#include "frontend/AppOptions.h"
#include "platform/Stage.h"

using frontend::App;
using frontend::AppOptions;

namespace {

// SDL copies the event into its queue, so the caller's local may go away at once. Tests fill the
// queue first, and the events are then met in that order by the next run(). The call returns 1
// when the event was added, 0 when a filter dropped it and a negative number on error. A failed
// ASSERT leaves this helper only, and the test goes on.
void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

// Sends a press and its release at the same point, in window pixels rather than design units.
// Fields not set here stay zero through the braces.
void click(int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event e{};
        e.type = type;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        push(e);
    }
}

void key(SDL_Scancode code) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = code;
    push(e);
}

// Only the kind of window event is filled in. A size change sent this way carries 0 in its data
// fields, so the new size is not in the event.
void windowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    push(e);
}

// A test declares its App after these members exist, so the App is destroyed before the stage it
// refers to. The listeners write to the counters and to the focus list, which tests read once
// run() has returned.
class AppTest : public ::testing::Test {
protected:
    AppTest() {
        symbol.name = "Pad";
        symbol.frames.resize(1);
        platform::Shape s;
        s.w = 800;
        s.h = 480;
        // Three different channel values, so the screenshot test would notice if two of them were
        // swapped on the way to the file.
        s.fill = platform::Color{10, 20, 30, 255};
        symbol.frames[0].shapes.push_back(s);
        // The tree owns the clip and pad is a plain pointer into it. The clip keeps the address of
        // symbol, so a test that narrows the shape later changes the pad, and any other clip made
        // from the same symbol.
        pad = stage.root().add(std::make_unique<platform::Clip>("pad", &symbol));
        pad->signalOnTap.add([this](platform::Clip*) { ++taps; });
        stage.lifecycle().signalOnBackKey.add([this] { ++backKeys; });
        stage.lifecycle().signalOnActivate.add([this] { focus.push_back("activate"); });
        stage.lifecycle().signalOnDeactivate.add([this] { focus.push_back("deactivate"); });
    }

    platform::Stage stage;
    platform::Symbol symbol;
    platform::Clip* pad = nullptr;
    int taps = 0;
    int backKeys = 0;
    std::vector<std::string> focus;
};

TEST_F(AppTest, LeftClicksOnTheDesignAreaTapTheStage) {
    // Two strips take taps: design x 0..60 (the pad) and 740..800.
    symbol.frames[0].shapes[0].w = 60;
    platform::Clip* right = stage.root().add(std::make_unique<platform::Clip>("right", &symbol));
    right->setX(740);
    int rightTaps = 0;
    right->signalOnTap.add([&](platform::Clip*) { ++rightTaps; });

    // The first option is the number of frames after which run() returns by itself; without it a
    // test with no quit event would not end.
    App app(stage, AppOptions{2, ""});
    SDL_SetWindowSize(app.window(), 1000, 480);  // bars of 100 px left and right
    click(100, 10);                              // design 0,10
    click(150, 10);                              // design 50,10
    click(50, 10);                               // on the left bar
    click(950, 10);                              // on the right bar
    click(899, 479);                             // design 799,479
    click(120, 240, SDL_BUTTON_RIGHT);           // not a tap
    EXPECT_EQ(app.run(), 0);
    // Design x 0 and 50 lie in the pad's strip. If clicks on the bars were clamped to the nearest
    // edge, the one at 50 would become design x 0 and make this 3, and the one at 950 would make
    // rightTaps 2. The right button's click is at design x 20, on the pad, so it too would show
    // here.
    EXPECT_EQ(taps, 2);
    EXPECT_EQ(rightTaps, 1);
}

TEST_F(AppTest, TapPointsAreMappedIntoTheDesignArea) {
    // Only a corner of the stage takes taps, so where a click lands tells
    // whether it was mapped right.
    symbol.frames[0].shapes[0].w = 10;
    symbol.frames[0].shapes[0].h = 10;
    App app(stage, AppOptions{2, ""});
    SDL_SetWindowSize(app.window(), 1600, 960);  // twice the design area
    click(25, 25);                               // design 12.5: misses
    click(15, 15);                               // design 7.5: hits
    EXPECT_EQ(app.run(), 0);
    // The window is twice the design size, so points are halved. Without mapping, 15 and 25 both
    // lie beyond the 10 unit corner and the count would be 0.
    EXPECT_EQ(taps, 1);
}

void moveMouse(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    push(e);
}

TEST_F(AppTest, HandCursorShowsOverClipsThatTakeTaps) {
    symbol.frames[0].shapes[0].w = 100;  // the pad, with a tap listener, covers x 0..100
    platform::Clip* holder = stage.root().add(std::make_unique<platform::Clip>("holder"));
    // An empty listener is enough, as what counts is that one is registered. The holder has no
    // shape of its own, so the pointer can reach it only through inner.
    holder->signalOnTap.add([](platform::Clip*) {});
    platform::Clip* inner = holder->add(std::make_unique<platform::Clip>("inner", &symbol));
    inner->setX(200);  // no listener of its own: its parent's counts
    platform::Clip* plain = stage.root().add(std::make_unique<platform::Clip>("plain", &symbol));
    plain->setX(400);  // nobody listens
    platform::Clip* off = stage.root().add(std::make_unique<platform::Clip>("off", &symbol));
    off->setX(600);
    // The listener added next must not bring the hand back: switching taps off wins over having a
    // listener.
    off->setTapEnabled(false);
    off->signalOnTap.add([](platform::Clip*) {});

    App app(stage, AppOptions{1, ""});
    struct Case {
        int x;
        bool hand;
    } cases[] = {{50, true}, {250, true}, {450, false}, {650, false}, {150, false}, {50, true}};
    // One App serves the whole table, one frame per case, so each case starts from the cursor the
    // last one left. The list ends at x 50 again to show that the hand comes back after it was
    // dropped. At x 150 there is no clip, between the pad's end at 100 and inner's start at 200.
    for (const Case& c : cases) {
        moveMouse(c.x, 240);
        ASSERT_EQ(app.run(), 0);
        EXPECT_EQ(app.handCursorShown(), c.hand) << "at x " << c.x;
    }
}

TEST_F(AppTest, EscapeAndTheBackKeyGoToTheStage) {
    App app(stage, AppOptions{2, ""});
    key(SDL_SCANCODE_ESCAPE);
    key(SDL_SCANCODE_AC_BACK);
    key(SDL_SCANCODE_A);
    EXPECT_EQ(app.run(), 0);
    // Escape and the back key count one each. The letter is queued after them and would make this
    // 3 if other keys were passed on.
    EXPECT_EQ(backKeys, 2);
}

TEST_F(AppTest, FocusChangesActivateAndDeactivateOncePerChange) {
    App app(stage, AppOptions{2, ""});
    windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_EQ(app.run(), 0);
    // Four events give three entries: the second gain in a row changes nothing. The first gain is
    // reported, so a new App does not count itself as focused already.
    EXPECT_EQ(focus, (std::vector<std::string>{"activate", "deactivate", "activate"}));
}

TEST_F(AppTest, AnErrorInAnEventEndsThatEventOnly) {
    // Added after the fixture's own listener for the same signal. The exception leaves the signal
    // while the key is handled, and the click queued behind it must still arrive.
    stage.lifecycle().signalOnBackKey.add([] { throw std::runtime_error("broken back key"); });
    App app(stage, AppOptions{3, ""});
    key(SDL_SCANCODE_ESCAPE);
    click(400, 240);
    EXPECT_EQ(app.run(), 0);
    EXPECT_EQ(taps, 1);
    // Asserted, since the next line indexes the first error and must not run on an empty list.
    ASSERT_EQ(stage.errors().size(), 1u);
    EXPECT_NE(stage.errors()[0].find("broken back key"), std::string::npos);
}

TEST_F(AppTest, LeavingTheAppOrClosingTheWindowEndsTheLoop) {
    for (bool byGame : {true, false}) {
        // A stage per round, so an exit asked for in the first round cannot be what ends the
        // second.
        platform::Stage s;
        // The limit is far above the 5 frames checked below, so a loop that missed its signal to
        // end would fail the count rather than pass by running out of frames.
        App app(s, AppOptions{100000, ""});
        if (byGame) {
            // The listener sits on the root while the click lands on the pad, which has none of
            // its own, so the tap has to travel up to the parent.
            s.root().signalOnTap.add([&s](platform::Clip*) { s.lifecycle().exitApp(); });
            s.root().add(std::make_unique<platform::Clip>("pad", &symbol));
            click(400, 240);
        } else {
            SDL_Event e{};
            e.type = SDL_QUIT;
            push(e);
        }
        EXPECT_EQ(app.run(), 0);
        EXPECT_LT(s.frameCount(), 5) << (byGame ? "exitApp" : "window closed");
    }
}

TEST_F(AppTest, TheClockFollowsRealTimeInCappedSteps) {
    App app(stage, AppOptions{6, ""});
    // Taken after the App is made, so the time spent opening the window does not count.
    const Uint64 start = SDL_GetTicks64();
    EXPECT_EQ(app.run(), 0);
    const double realMs = static_cast<double>(SDL_GetTicks64() - start);
    // Turns are held to the stage's steps, and the clock moved by about the time they took.
    EXPECT_GE(realMs, 5 * 1000.0 / platform::Stage::kFps - 2);
    // Six turns have five waits between them, hence the five steps of real time asked for above.
    // The stage's clock may not run ahead of real time, and may lag by one step at most, hence
    // four below. The 2 ms allow for ticks being whole milliseconds.
    EXPECT_LE(stage.nowMs(), realMs + 2);
    EXPECT_GE(stage.nowMs(), 4 * 1000.0 / platform::Stage::kFps - 2);
}

TEST_F(AppTest, AStillScreenDrawsNothingAfterItsFirstFrame) {
    App app(stage, AppOptions{3, ""});
    ASSERT_EQ(app.run(), 0);
    EXPECT_EQ(app.draws(), 1);
    moveMouse(10, 10);  // the cursor is not drawn by the game
    // A second run on the same App does not start with a draw of its own: the count stays at 1
    // across both runs.
    ASSERT_EQ(app.run(), 0);
    EXPECT_EQ(app.draws(), 1);

    struct Case {
        std::string what;
        std::function<void()> act;
    } cases[] = {
        {"a clip moved", [&] { pad->setX(pad->x() + 1); }},
        {"the window exposed", [] { windowEvent(SDL_WINDOWEVENT_EXPOSED); }},
        {"the window resized", [] { windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED); }},
        {"the focus gained", [] { windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED); }},
    };
    // The cases share one App and follow one another, so the count is compared with the one just
    // before. Each run turns three times yet may add a single draw: more would mean the change was
    // not marked as shown, none that it was missed.
    for (const Case& c : cases) {
        const int before = app.draws();
        c.act();
        ASSERT_EQ(app.run(), 0);
        EXPECT_EQ(app.draws(), before + 1) << c.what;
    }
}

TEST_F(AppTest, ChangesBetweenStageStepsDrawOncePerStep) {
    // Clicks every few milliseconds wake the loop many times per step, and
    // each moves the pad.
    pad->signalOnTap.add([this](platform::Clip*) { pad->setX(pad->x() > 0 ? 0 : 1); });
    App app(stage, AppOptions{20, ""});
    // Atomic because this thread sets it while the clicker reads it.
    std::atomic<bool> done{false};
    std::thread clicker([&done] {
        while (!done) {
            click(400, 240);
            SDL_Delay(3);
        }
    });
    // The result is kept and checked after the join. An ASSERT that returned from here would
    // destroy a thread still running, which ends the whole process.
    const int result = app.run();
    done = true;
    clicker.join();
    ASSERT_EQ(result, 0);
    // Guards the test itself: unless there were more taps than steps, the upper limit on draws
    // below would hold without proving anything.
    EXPECT_GT(taps, stage.frameCount() + 1);  // the loop did turn more often than the stage stepped
    EXPECT_GE(app.draws(), 2);
    EXPECT_LE(app.draws(), stage.frameCount() + 1);
}

TEST_F(AppTest, ScreenshotHoldsTheLastFrame) {
    const std::string path = ::testing::TempDir() + "app_test_shot.bmp";
    // A file left by an earlier run could otherwise pass for this one's. If there is none the call
    // just fails, and its result is not used.
    std::remove(path.c_str());
    {
        // The block ends the App before the file is opened for reading.
        App app(stage, AppOptions{2, path});
        EXPECT_EQ(app.run(), 0);
    }
    SDL_Surface* shot = SDL_LoadBMP(path.c_str());
    ASSERT_NE(shot, nullptr) << SDL_GetError();
    EXPECT_EQ(shot->w, 800);
    EXPECT_EQ(shot->h, 480);
    // The loaded bitmap may have another pixel layout; after this conversion a pixel is one 32-bit
    // value and can be indexed as such.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_ARGB8888, 0);
    ASSERT_NE(rgb, nullptr);
    Uint8 r, g, b;
    // The pitch is in bytes, so it is divided by 4 to count pixels. With a pitch of 3200 the index
    // is 240 * 800 + 400 = 192400, the middle of the picture.
    SDL_GetRGB(static_cast<const Uint32*>(rgb->pixels)[240 * rgb->pitch / 4 + 400], rgb->format, &r, &g, &b);
    EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{10, 20, 30}));
    SDL_FreeSurface(rgb);
    SDL_FreeSurface(shot);
    std::remove(path.c_str());
}

// Said on standard error without --debug: the run's status alone tells nothing.
TEST_F(AppTest, UnwritableScreenshotFailsTheRunAndSaysWhy) {
    App app(stage, AppOptions{1, "/nonexistent-dir/shot.bmp"});
    ::testing::internal::CaptureStderr();
    // Capturing starts after the App is made, so what is checked was written during run() itself.
    EXPECT_EQ(app.run(), 1);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("screenshot: cannot write /nonexistent-dir/shot.bmp: "), std::string::npos) << said;
}

TEST(AppOptionsTest, ParsesFramesAndScreenshot) {
    auto parse = [](std::vector<const char*> args) {
        // Stands in the place of the program's name, which the parser passes over as the first
        // argument.
        args.insert(args.begin(), "orvenne");
        return frontend::parseAppOptions(static_cast<int>(args.size()), args.data());
    };
    AppOptions none = parse({});
    // The parser refuses 0 on the command line, so this value can only mean that the option was
    // not given.
    EXPECT_EQ(none.frames, 0);
    EXPECT_EQ(none.screenshot, "");
    EXPECT_FALSE(none.debug);
    AppOptions all = parse({"--frames", "60", "--debug", "--screenshot", "/tmp/x.bmp"});
    EXPECT_EQ(all.frames, 60);
    EXPECT_EQ(all.screenshot, "/tmp/x.bmp");
    EXPECT_TRUE(all.debug);
    // Each refusal names the option and says what is wrong with it.
    struct Bad {
        std::vector<const char*> args;
        const char* said;
    };
    // The numbers cover zero, a negative, digits followed by a letter and a value too large for a
    // 32-bit int, whose limit is 2147483647. An empty file name is told apart from a missing one.
    for (const Bad& bad : std::vector<Bad>{{{"--frames"}, "--frames needs a value"},
                                           {{"--frames", "0"}, "--frames wants a positive whole number, not '0'"},
                                           {{"--frames", "-3"}, "not '-3'"},
                                           {{"--frames", "6x"}, "not '6x'"},
                                           {{"--frames", "99999999999"}, "not '99999999999'"},
                                           {{"--screenshot"}, "--screenshot needs a value"},
                                           {{"--screenshot", ""}, "--screenshot needs a file name"},
                                           {{"--fullscreen"}, "unknown option '--fullscreen'"}}) {
        // Stays empty when nothing is thrown; the search below then finds nothing, so an option
        // wrongly accepted fails too.
        std::string said;
        try {
            parse(bad.args);
        } catch (const std::invalid_argument& e) {
            said = e.what();
        }
        EXPECT_NE(said.find(bad.said), std::string::npos)
            << bad.args[0] << " " << (bad.args.size() > 1 ? bad.args[1] : "") << ": " << said;
    }
}

}  // namespace
