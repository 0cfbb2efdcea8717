/*
 * Checks the play driver from its script text up to a running stage: splitting lines into words,
 * parsing and including files, then tapping, advancing time and testing expectations on a small
 * tree of clips. A script is parsed as a whole before its first step runs, and the result tells
 * the cases apart: 0 when all steps pass, 1 when a step fails, 2 when the script cannot be run at
 * all. Most tests run a short script and then compare the driver's printed output with the exact
 * wording, so a change to a message must be made here too.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <unistd.h>

#include "platform/Debug.h"
#include "platform/Random.h"
#include "platform/Timer.h"
#include "playdriver/Driver.h"
#include "support/SymbolBuilder.h"

using namespace platform;
using namespace playdriver;
using testsupport::rect;

namespace {

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace

// --- script parsing

struct SplitCase {
    std::string line;
    std::vector<std::string> words;
};

class SplitWordsTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitWordsTest, SplitsAsAScriptWriterMeansIt) { EXPECT_EQ(splitWords(GetParam().line), GetParam().words); }

// A # starts a comment only at the start of a word outside quotes, so a#b stays whole. Quotes may
// open in the middle of a word and join what they hold to it, and an empty pair still makes a
// word. A carriage return counts as blank, so lines ending in CR LF read the same.
INSTANTIATE_TEST_SUITE_P(
    Lines, SplitWordsTest,
    ::testing::Values(SplitCase{"advance 500", {"advance", "500"}},
                      SplitCase{"  tap\troot/page/button  ", {"tap", "root/page/button"}},
                      SplitCase{"advance 500   # ms of virtual time", {"advance", "500"}},
                      SplitCase{"# only a comment", {}}, SplitCase{"", {}},
                      SplitCase{"expect-text a/b \"two words # not a comment\"",
                                {"expect-text", "a/b", "two words # not a comment"}},
                      SplitCase{"expect-text a \"\"", {"expect-text", "a", ""}},
                      SplitCase{R"(expect-text a "say \"hi\" \\ now")", {"expect-text", "a", R"(say "hi" \ now)"}},
                      SplitCase{"expect-text a \"two\\nlines\"", {"expect-text", "a", "two\nlines"}},
                      SplitCase{"tap a#b", {"tap", "a#b"}},
                      SplitCase{"expect-text a pre\"fix and\"post", {"expect-text", "a", "prefix andpost"}},
                      SplitCase{"dump\r", {"dump"}}));

TEST(ScriptParserTest, KeepsLineNumbersAndReportsAnOpenQuoteWithItsLine) {
    auto steps = parseScript("# header\n\nadvance 10\n   # indented comment\ntap \"a b\"\n");
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].line, 3);
    EXPECT_EQ(steps[0].name, "advance");
    EXPECT_EQ(steps[1].line, 5);
    EXPECT_EQ(steps[1].args, (std::vector<std::string>{"a b"}));

    try {
        parseScript("advance 1\n\nexpect-text a \"never closed\n");
        FAIL() << "an open quote must not parse";
    } catch (const ScriptError& e) {
        // The line given is the one the quote opens on, both as a number and in the message.
        EXPECT_EQ(e.line(), 3);
        EXPECT_TRUE(has(e.what(), "line 3"));
    }
}

TEST(ScriptParserTest, AStepPrintsSoThatItReadsBackTheSame) {
    for (std::string word : {"plain", "two words", "", "q\"uote", "back\\slash", "#hash", "new\nline"}) {
        // Step text must put quotes round an empty word, a space or a leading #, and escape
        // quotes, backslashes and line breaks, or splitting it would give other words.
        Step s{1, "expect-text", {"a/b", word}, ""};
        EXPECT_EQ(splitWords(s.text()), (std::vector<std::string>{"expect-text", "a/b", word})) << s.text();
    }
}

// Legs of a long play-through, shared by including them, some only where
// the script defines a name; an include that loops or names a missing file
// stops the script before anything runs.
TEST(ScriptParserTest, IncludesExpandInPlaceAndSayWhereEachStepComesFrom) {
    namespace fs = std::filesystem;
    // The process number in the folder's name keeps test processes that run side by side out of
    // each other's files.
    const fs::path dir = fs::temp_directory_path() / ("playdriver-include-" + std::to_string(::getpid()));
    fs::create_directories(dir / "parts");
    auto write = [&](const fs::path& p, const std::string& text) { std::ofstream(dir / p) << text; };
    // The same leg is included before and after the define. The first time its conditional include
    // is skipped, the second time it is taken, so a name counts only from its define onwards.
    write("main.play", "advance 1\ninclude parts/a.steps\ndefine cuts\ninclude parts/a.steps\nadvance 4\n");
    // b.steps is named relative to the folder of the file that includes it, so it is found in
    // parts and not beside main.play.
    write("parts/a.steps", "# a leg\nadvance 2\ninclude-if cuts b.steps\n");
    write("parts/b.steps", "advance 3\n");
    write("loop.play", "include parts/loop.steps\n");
    write("parts/loop.steps", "advance 1\ninclude loop.steps\n");
    write("missing.play", "advance 1\ninclude parts/none.steps\n");

    auto steps = parseScriptFile((dir / "main.play").string());
    std::vector<std::string> where;
    for (const Step& s : steps) where.push_back(s.where() + " " + s.text());
    // Steps of the main file show a bare line number; included ones show their file's name and
    // their line in that file.
    EXPECT_EQ(where, (std::vector<std::string>{"1 advance 1", "a.steps:2 advance 2", "a.steps:2 advance 2",
                                               "b.steps:1 advance 3", "5 advance 4"}));
    EXPECT_THROW(parseScriptFile((dir / "loop.play").string()), ScriptError);
    try {
        parseScriptFile((dir / "missing.play").string());
        FAIL() << "a missing leg must not parse";
    } catch (const ScriptError& e) {
        EXPECT_TRUE(has(e.what(), "none.steps")) << e.what();
    }
    std::ostringstream out;
    Driver driver(out);
    // Where the parser throws, the driver prints the error and returns 2.
    EXPECT_EQ(driver.runFile((dir / "loop.play").string()), 2);
    EXPECT_TRUE(has(out.str(), "includes itself")) << out.str();
    fs::remove_all(dir);
}

// --- running against a stage

// A panel with a button, and a cover that can be laid over the button.
class DriverTest : public ::testing::Test {
protected:
    // The panel stands at (100, 100) and the button at (20, 30) inside it, so on the stage the 40
    // by 20 button covers (120, 130) to (160, 150). Its centre, (140, 140), is the point the tap
    // tests name. The symbols are filled in first, since the clips are handed their addresses.
    DriverTest() {
        DebugLog::instance().setEcho(false);
        panelSym = testsupport::symbolWithFrames("Panel", 3, rect(0, 0, 200, 100));
        panelSym.labels = {{"closed", 1}, {"open", 2}};
        buttonSym = testsupport::symbolWithFrames("Button", 1, rect(0, 0, 40, 20));
        coverSym = testsupport::symbolWithFrames("Cover", 1, rect(0, 0, 60, 40));
        fieldSym.name = "Field";
        fieldSym.textField = TextFieldSpec{};
        panel = driver.stage().root().add(std::make_unique<Clip>("panel", &panelSym));
        panel->setPosition(100, 100);
        button = panel->add(std::make_unique<Clip>("button", &buttonSym));
        button->setPosition(20, 30);
        button->signalOnTap.add([this](Clip*) { ++buttonTaps; });
    }
    int run(const std::string& script) { return driver.runText(script); }
    std::string output() const { return out.str(); }
    Clip* addCover() {
        Clip* cover = driver.stage().root().add(std::make_unique<Clip>("cover", &coverSym));
        // The 60 by 40 cover reaches from (110, 120) to (170, 160), past the button on all four
        // sides.
        cover->setPosition(110, 120);  // over the whole button
        return cover;
    }

    // The symbols and the output stream are declared before the driver, so they are destroyed
    // after it and its stage, whose clips and messages use them.
    Symbol panelSym, buttonSym, coverSym, fieldSym;
    std::ostringstream out;
    Driver driver{out};
    Clip *panel, *button;
    int buttonTaps = 0;
};

TEST_F(DriverTest, TapByPathLandsOnTheClip) {
    // Slashes from the root and dots without it name the same clip, and the output gives the full
    // slash form for it.
    EXPECT_EQ(run("tap root/panel/button\ntap panel.button\n"), 0) << output();
    EXPECT_EQ(buttonTaps, 2);
    EXPECT_TRUE(has(output(), "[1] tap root/panel/button\n  tap at (")) << output();
    EXPECT_TRUE(has(output(), "lands on root/panel/button\n")) << output();
    EXPECT_TRUE(has(output(), "passed: 2 steps")) << output();
}

TEST_F(DriverTest, TapOnACoveredClipFailsAndTapsNothing) {
    addCover();
    // Steps are numbered in brackets by their order and failures by their line. Here the two
    // agree, and the missing [3] shows that the last advance never ran.
    EXPECT_EQ(run("advance 10\ntap root/panel/button\nadvance 10\n"), 1);
    EXPECT_EQ(buttonTaps, 0);
    EXPECT_TRUE(has(output(), "FAIL line 2: tap root/panel/button\n")) << output();
    EXPECT_TRUE(has(output(), "it is covered: at its centre (140, 140) a tap lands on root/cover")) << output();
    EXPECT_TRUE(has(output(), "dump of root/panel/button:")) << output();
    EXPECT_FALSE(has(output(), "[3]")) << "the driver stops at the first failure";
}

TEST_F(DriverTest, TapsThatCannotLandSayWhy) {
    struct Case {
        // Spoils one thing about the button, the panel or the path, after the loop has put
        // everything else right.
        std::function<void()> arrange;
        std::string why;
    };
    std::vector<Case> cases = {
        {[&] { button->setVisible(false); }, "it is hidden"},
        {[&] { panel->setVisible(false); }, "it is hidden (inside root/panel)"},
        {[&] { button->setTapEnabled(false); }, "it takes no taps"},
        {[&] { panel->setChildrenTakeTaps(false); }, "taps on it count as taps on root/panel: tap that"},
        {[&] { buttonSym.frames[0].shapes.clear(); }, "it draws nothing on its current frame"},
        {[&] {}, "no clip at root/panel/buton: root/panel has no child 'buton' (children: button)"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Assigned in place, because the button's clip keeps pointing at this symbol. Without it
        // the case that clears the shapes would leave the button empty for the next one.
        buttonSym = testsupport::symbolWithFrames("Button", 1, rect(0, 0, 40, 20));
        button->setVisible(true);
        panel->setVisible(true);
        button->setTapEnabled(true);
        panel->setChildrenTakeTaps(true);
        cases[i].arrange();
        out.str("");
        // Only the last case uses the misspelt path, so a new case has to be added before it.
        std::string path = i + 1 == cases.size() ? "root/panel/buton" : "root/panel/button";
        EXPECT_EQ(run("tap " + path), 1) << i;
        EXPECT_TRUE(has(output(), cases[i].why)) << i << ": " << output();
    }
    EXPECT_EQ(buttonTaps, 0);
}

TEST_F(DriverTest, TapAtSaysWhereTheTapWent) {
    addCover();
    // (125, 135) lies in both the button and the cover, and the cover on top gets the tap. (180,
    // 180) is on the panel but clear of the cover, which ends at (170, 160), and (700, 400) is
    // outside them all.
    EXPECT_EQ(run("tapat 125 135\ntapat 180 180\ntapat 700 400\n"), 0);
    EXPECT_TRUE(has(output(), "tap at (125, 135) lands on root/cover, which nothing listens to")) << output();
    // With a listener on the panel the same tap must end its line at the path, without the remark
    // that nothing listens.
    panel->signalOnTap.add([](Clip*) {});
    out.str("");
    EXPECT_EQ(run("tapat 180 180\ntapat 700 400\n"), 0);
    EXPECT_TRUE(has(output(), "tap at (180, 180) lands on root/panel\n")) << output();
    EXPECT_TRUE(has(output(), "tap at (700, 400) lands on nothing")) << output();
    EXPECT_EQ(buttonTaps, 0);
}

TEST_F(DriverTest, AdvanceRunsTimersAndFramesOnTheVirtualClock) {
    Timer timer(100);
    int ticks = 0;
    timer.signalOnTick.add([&] { ++ticks; });
    timer.start();
    panel->gotoAndPlay(1);
    // 7 frames at 30 a second step the 3-frame loop 2, 3, 1, 2, 3, 1, 2.
    EXPECT_EQ(run("advance 250\nexpect-frame root/panel 2\nadvance 50.5\n"), 0) << output();
    // The timer is due at 100, 200 and 300 ms, and the clock stops at 300.5.
    EXPECT_EQ(ticks, 3);
    EXPECT_TRUE(has(output(), "[1] advance 250\n  clock 250 ms, frame 7\n")) << output();
    // Part frames carry over: 250 ms is 7.5 frames and shows 7, and 300.5 ms is 9.015 and shows 9.
    // Counted alone, the 50.5 ms would add only one frame.
    EXPECT_TRUE(has(output(), "[3] advance 50.5\n  clock 300.5 ms, frame 9\n")) << output();
}

TEST_F(DriverTest, ExpectationsPassOrFailWithTheirLineAndWhatWasSeen) {
    struct Case {
        std::string step;
        bool passes;
        std::string seen;
    };
    // The label "open" stands at frame 2, which the frame and label cases below rely on.
    panel->gotoAndStop("open");
    button->setVisible(false);
    std::vector<Case> cases = {
        {"expect-frame root/panel 2", true, ""},
        {"expect-frame root/panel 3", false, "frame is 2 of 3"},
        {"expect-label root/panel open", true, ""},
        {"expect-label root/panel closed", false, "label is \"open\" (frame 2)"},
        {"expect-label root/panel/button any", false, "no label at frame 1"},
        {"expect-visible root/panel true", true, ""},
        {"expect-visible root/panel/button false", true, ""},
        {"expect-visible root/panel/button true", false, "it is not visible: root/panel/button is hidden"},
        {"expect-visible root/panel yes", true, ""},
        {"expect-visible root/panel maybe", false, "expected true or false, got 'maybe'"},
        {"expect-text root/panel \"\"", true, ""},
        {"expect-text root/panel \"a b\"", false, "text is \"\""},
        {"expect-frame root/panel", false, "usage: expect-frame PATH FRAME"},
        {"expect-frame root/panel two", false, "expected a whole number, got 'two'"},
        {"expect-frame root/nothing 1", false, "no clip at root/nothing"},
    };
    for (auto& c : cases) {
        out.str("");
        int rc = run("# a comment line\nadvance 0\n" + c.step + "\n");
        EXPECT_EQ(rc, c.passes ? 0 : 1) << c.step << "\n" << output();
        if (c.passes) continue;
        // The reason must follow directly on the line after the failed step, so this checks the
        // layout as well as the words.
        EXPECT_TRUE(has(output(), "FAIL line 3: " + c.step + "\n  " + c.seen)) << output();
    }
}

TEST_F(DriverTest, AFailedExpectationDumpsItsClipWithHiddenParts) {
    button->setVisible(false);
    // An empty text leaves no text part in the dumped line.
    panel->setText("");
    EXPECT_EQ(run("expect-frame panel 3"), 1);
    // Unlike the dump step, a failure's dump lists hidden clips and marks them, since a hidden
    // part may be the very reason for the failure.
    EXPECT_TRUE(has(output(),
                    "  dump of root/panel:\n"
                    "    root/panel symbol=Panel frame=1/3 label=closed x=100 y=100 alpha=1\n"
                    "      root/panel/button symbol=Button frame=1/1 x=20 y=30 alpha=1 hidden\n"))
        << output();
}

TEST_F(DriverTest, DumpShowsTheVisibleTree) {
    Clip* field = panel->add(std::make_unique<Clip>("field", &fieldSym));
    field->setText("Hola, señor");
    field->setAlpha(0.5f);
    Clip* hidden = panel->add(std::make_unique<Clip>("secret", &buttonSym));
    hidden->setVisible(false);
    // Set playing, but no time passes before the dump, so the frame is still 2 and the line says
    // playing.
    panel->gotoAndPlay(2);
    EXPECT_EQ(run("dump\ndump root/panel/field"), 0);
    // The whole output is compared, so the hidden clip must be absent from it, and a dump of one
    // path starts its indent afresh.
    EXPECT_EQ(output(),
              "[1] dump\n"
              "  root frame=1/1 x=0 y=0 alpha=1\n"
              "    root/panel symbol=Panel frame=2/3 label=open playing x=100 y=100 alpha=1\n"
              "      root/panel/button symbol=Button frame=1/1 x=20 y=30 alpha=1\n"
              "      root/panel/field symbol=Field frame=1/1 text=\"Hola, señor\" x=0 y=0 alpha=0.5\n"
              "[2] dump root/panel/field\n"
              "  root/panel/field symbol=Field frame=1/1 text=\"Hola, señor\" x=0 y=0 alpha=0.5\n"
              "passed: 2 steps\n");
}

TEST_F(DriverTest, EventErrorsAndDebugLinesArePrintedOnceAndCanBeExpected) {
    button->signalOnTap.add([](Clip*) {
        debugLine("button pressed");
        throw std::runtime_error("boom");
    });
    // Due at 100 ms, so it does not fire on the tap but during the advance of 200 that follows,
    // and its error is printed under that step.
    callLater(100, [] { throw std::logic_error("late failure"); });
    // Expecting an error does not use it up: the last step still finds both and fails, which is
    // why the run returns 1. The first step passes because nothing has thrown yet. Event errors
    // also reach the debug lines, as the search for "error in call" shows, though they are printed
    // once, as errors.
    EXPECT_EQ(run("expect-no-errors\n"
                  "tap root/panel/button\n"
                  "advance 200\n"
                  "expect-error boom\n"
                  "expect-error \"late failure\"\n"
                  "expect-debug pressed\n"
                  "expect-debug \"error in call\"\n"
                  "expect-no-errors\n"),
              1);
    std::string o = output();
    EXPECT_TRUE(has(o, "  debug: button pressed\n  error: error in tap on 'panel/button': boom\n")) << o;
    EXPECT_TRUE(has(o, "[3] advance 200\n  error: error in call: late failure\n")) << o;
    EXPECT_FALSE(has(o, "debug: error in")) << "an event error prints as an error only";
    EXPECT_TRUE(has(o,
                    "FAIL line 8: expect-no-errors\n  2 event error(s) so far:\n"
                    "    error in tap on 'panel/button': boom\n    error in call: late failure\n"))
        << o;
}

TEST_F(DriverTest, ExpectErrorAndDebugFailWhenNothingMatches) {
    EXPECT_EQ(run("expect-error boom"), 1);
    EXPECT_TRUE(has(output(), "no event error contains \"boom\"; errors so far: none")) << output();
    out.str("");
    EXPECT_EQ(run("expect-debug hello"), 1);
    EXPECT_TRUE(has(output(), "no debug line contains \"hello\"; lines so far: none")) << output();
}

TEST_F(DriverTest, BackKeyAndRandomSourceAreScriptable) {
    int backs = 0;
    driver.stage().lifecycle().signalOnBackKey.add([&] { ++backs; });
    EXPECT_EQ(run("back\nseed 7\nrandom 0.25 0.75\n"), 0) << output();
    EXPECT_EQ(backs, 1);
    // The scripted values are handed out in the order given, before the generator's own.
    EXPECT_DOUBLE_EQ(Random::instance().next(), 0.25);
    EXPECT_DOUBLE_EQ(Random::instance().next(), 0.75);
    // Seeding directly and seeding by a step must give the same first number, so a script can
    // repeat a run.
    Random::instance().seed(7);
    double first = Random::instance().next();
    out.str("");
    EXPECT_EQ(run("seed 7"), 0);
    EXPECT_DOUBLE_EQ(Random::instance().next(), first);
    out.str("");
    // The range leaves out 1, and the message repeats the number as it was written in the script.
    EXPECT_EQ(run("random 1.0"), 1);
    EXPECT_TRUE(has(output(), "a random value lies in [0, 1), got 1.0")) << output();
}

TEST_F(DriverTest, UnknownStepsAndOpenQuotesStopTheScriptBeforeItRuns) {
    EXPECT_EQ(run("tap root/panel/button\nfly away\nexpect-txt a b\n"), 2);
    EXPECT_EQ(buttonTaps, 0);
    EXPECT_TRUE(has(output(), "line 2: unknown step 'fly'\nline 3: unknown step 'expect-txt'\n")) << output();
    out.str("");
    EXPECT_EQ(run("tap root/panel/button\nexpect-text a \"open\n"), 2);
    EXPECT_EQ(buttonTaps, 0);
    EXPECT_TRUE(has(output(), "line 2: unterminated quote")) << output();
}

TEST_F(DriverTest, ShowingAMissingSymbolFailsNamingIt) {
    // A symbol's name is looked up only when the step runs, so this is a failed step, 1, and not a
    // script that cannot run, 2.
    EXPECT_EQ(run("show NoSuchSymbol"), 1);
    EXPECT_TRUE(has(output(), "the art has no symbol 'NoSuchSymbol'")) << output();
}

// The way the game hooks in: its own steps, objects kept for the run, and a
// restart onto a fresh stage.
TEST(DriverHookTest, GameStepsRegisterBesideTheCoreOnesAndSurviveARestart) {
    DebugLog::instance().setEcho(false);
    std::ostringstream out;
    Driver driver(out);
    // Counts how many games are alive, to show when the driver lets go of what it was given to
    // keep.
    struct Game {
        explicit Game(int& alive) : alive(alive) { ++alive; }
        ~Game() { --alive; }
        int& alive;
    };
    int alive = 0;
    driver.registerStep("start", [&](Driver& d, const StepArgs& a) {
        a.expectCount(0, 0, "start");
        d.keep(std::make_unique<Game>(alive));
        // The stage catches what the event throws and records it as an event error, so the step
        // itself still passes.
        d.stage().runEvent("start", [] { throw std::runtime_error("no page"); });
    });
    driver.registerStep("restart", [](Driver& d, const StepArgs&) { d.restartStage(); });
    EXPECT_EQ(driver.runText("start\nexpect-error \"no page\"\n"), 0) << out.str();
    EXPECT_EQ(alive, 1);
    // The error from before the restart can still be expected after it, while the first game is
    // gone: the count goes 1, 0, 1.
    EXPECT_EQ(driver.runText("restart\nexpect-error \"no page\"\nstart\n"), 0) << out.str();
    EXPECT_EQ(alive, 1) << "the first game went with its stage";
    EXPECT_EQ(&Stage::current(), &driver.stage());
    // One error from each start: the restart does not clear the list.
    EXPECT_EQ(driver.errors().size(), 2u);
}

TEST(DriverHookTest, DrivesAStageTheCallerOwnsAndSkipsItsEarlierErrors) {
    DebugLog::instance().setEcho(false);
    Stage stage;
    // Raised before the driver exists, so the driver must neither print it nor count it as its
    // own.
    stage.runEvent("before", [] { throw std::runtime_error("old"); });
    std::ostringstream out;
    Driver driver(stage, out);
    EXPECT_EQ(driver.runText("advance 10\n"), 0);
    EXPECT_FALSE(has(out.str(), "old")) << out.str();
    driver.registerStep("restart", [](Driver& d, const StepArgs&) { d.restartStage(); });
    // The driver cannot replace a stage that belongs to the caller, so the step fails with a
    // reason.
    EXPECT_EQ(driver.runText("restart\n"), 1);
    EXPECT_TRUE(has(out.str(), "a restart needs a stage the driver made")) << out.str();
}
