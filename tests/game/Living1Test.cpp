/*
 * Plays one wall of a room through its view and pins down what each object answers, which status
 * it ends in and which picture it shows. The fixture sends a verb to an object, the replies, saves
 * and signals that follow land in a log, and the test compares that log with what it expects. A
 * large table covers single actions, while the tests after it cover what depends on order or time:
 * balloon pops, clock lens, pet door countdown, new game and restored game. Time passes only when
 * a test advances the stage, in milliseconds, so runs and countdowns can be stopped at an exact
 * moment.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "model/AchievementsData.h"
#include "model/RoomsData.h"
#include "support/VerbTable.h"
#include "view/rooms/Room_Living1.h"

using namespace platform;
using testsupport::joined;

namespace {

// The log entry for the blowpipe achievement, built from the game's own constant so that the table
// and the counting test look for the same text.
const std::string POP = "achievement:" + AchievementsData::achievementPopGoesTheWorld;

// The entrance wall on screen, with its own four clock signals in the log.
struct Living1 : testsupport::OneView<Room_Living1> {
    Living1() {
        handleUnreached = true;
        // The four log names share the prefix "clock" on purpose of the lens test, which picks the
        // view's own signals out of the log by it. A signal logged under another prefix would be
        // missed there.
        hear(view.signalOnClockDoorOpened, "clockDoorOpened");
        hear(view.signalOnClockDoorClosed, "clockDoorClosed");
        hear(view.signalOnClockLensPushed, "clockLensPushed");
        hear(view.signalOnClockLensTaken, "clockLensTaken");
    }
    // Tests and table rows name objects by field name. The spines need their own branch because
    // the base lookup would not find them; every other name goes to it.
    RoomItemBase* object(const std::string& field) {
        // The spines are no saved object of the view's list.
        return field == "itemSpines" ? view.itemSpines : OneView::object(field);
    }
    // A fatal assertion leaves only this helper, not the test that called it, so the caller runs
    // on after a failure. The clip's name in the message tells which balloon refused the straw.
    void popWithLoadedStraw(RoomItemBase* balloon) {
        ASSERT_TRUE(apply(balloon, "item", "strawloaded")) << balloon->clip()->name();
    }
};

using Row = testsupport::VerbRowOn<Living1>;
using testsupport::AlsoAfter;
using testsupport::offTheTap;

// Sets the statuses directly instead of shooting, so no replies or returned spines get into the
// log. It creates the condition the yellow balloon tests for, with nothing else changed.
void blueAndRedPopped(Room_Living1& v) {
    v.itemBalloonBlue->status("popped");
    v.itemBalloonRed->status("popped");
}
// Opens the clock without key or signal. With this setup a push on the lens ends in "pickable";
// with the door at its locked start the same push ends in "pushed".
void doorOpened(Room_Living1& v) { v.itemClockDoor->status("opened"); }

// Shared by the spines on the cactus and the loose spine, which answer "use" alike.
const std::string OUCH = "old:Ouch! That pricks.";

// A row reads: object, verb, item used on it, status set beforehand (empty keeps the start
// status), expected log in order, status afterwards. Two optional columns follow: a flag that is
// true in the rows where the object is taken away, and a setup that changes other objects first.
// For example, the clock key on the "opened" door must log its use, the saves and
// "clockDoorClosed", and leave the door "closed". offTheTap wraps rows whose object no tap reaches
// in that state, such as the pin before its fall or the pushed glass behind a shut door.
const std::vector<Row> kRows = {
    // The balloons: out of reach but for the loaded straw, which pops them in any status.
    {"itemBalloonBlue", "look", "", "", {"write:look_blueballoon"}, "normal"},
    {"itemBalloonBlue", "take", "", "", {"write:cant_reach"}, "normal"},
    {"itemBalloonBlue", "use", "", "", {"write:cant_reach"}, "normal"},
    {"itemBalloonBlue", "talk", "", "", {"write:cant_talk*"}, "normal"},
    {"itemBalloonBlue", "item", "straw", "", {"write:cant_reach"}, "normal"},
    {"itemBalloonBlue",
     "item",
     "strawloaded",
     "",
     {"write:use_strawloaded_with_blueballoon4", "save", "change:strawloaded:unloaded:later", "save", "pickup:spine",
      "save"},
     "popped"},
    {"itemBalloonBlue",
     "item",
     "strawloaded",
     "popped",
     {"write:use_strawloaded_with_blueballoon4", "save", "change:strawloaded:unloaded:later", "save", "pickup:spine",
      "save"},
     "popped"},
    {"itemBalloonRed", "look", "", "", {"write:look_redballoon"}, "normal"},
    {"itemBalloonRed", "take", "", "", {"write:cant_reach"}, "normal"},
    {"itemBalloonRed", "use", "", "", {"write:cant_reach"}, "normal"},
    {"itemBalloonRed", "item", "spine", "", {"write:cant_reach"}, "normal"},
    {"itemBalloonRed",
     "item",
     "strawloaded",
     "",
     {"write:use_strawloaded_with_redballoon3", "save", "change:strawloaded:unloaded:later", "save", "pickup:spine",
      "save"},
     "popped"},
    {"itemBalloonYellow", "look", "", "", {"write:look_yellowballoon"}, "normal"},
    {"itemBalloonYellow", "take", "", "", {"write:cant_reach"}, "normal"},
    {"itemBalloonYellow", "use", "", "", {"write:cant_reach"}, "normal"},
    {"itemBalloonYellow", "item", "lens", "", {"write:cant_reach"}, "normal"},
    // The spine stays in the yellow one; the pin's fall asks for its save.
    {"itemBalloonYellow",
     "item",
     "strawloaded",
     "",
     {"write:use_strawloaded_with_yellowballoon", "save", "change:straw:unloaded:later", "save", "select:straw",
      "save"},
     "popped"},
    {"itemBalloonYellow",
     "item",
     "strawloaded",
     "",
     {"write:use_strawloaded_with_yellowballoon", "save", "change:straw:unloaded:later", "save", "select:straw", POP,
      "save"},
     "popped",
     false,
     blueAndRedPopped},
    {"itemBalloonYellow",
     "item",
     "strawloaded",
     "popped",
     {"write:use_strawloaded_with_yellowballoon", "save", "change:straw:unloaded:later", "save", "select:straw", POP,
      "save"},
     "popped",
     false,
     blueAndRedPopped},
    // The cactus and the spines that stay on it.
    {"itemCactus", "look", "", "", {"write:look_cactus"}, "normal"},
    {"itemCactus", "talk", "", "", {"write:talkto_cactus"}, "normal"},
    {"itemCactus", "take", "", "", {"write:cant_take*"}, "normal"},
    {"itemCactus", "use", "", "", {"write:cant_use*"}, "normal"},
    {"itemCactus", "item", "straw", "", {"write:cant_do*"}, "normal"},
    {"itemSpines", "look", "", "", {"old:Spines. Perfectly normal for a cactus."}, "normal"},
    {"itemSpines", "take", "", "", {"old:They're stuck fast. The cactus won't share these."}, "normal"},
    {"itemSpines", "use", "", "", {OUCH}, "normal"},
    {"itemSpines", "talk", "", "", {"write:cant_talk*"}, "normal"},
    {"itemSpines", "item", "straw", "", {"write:cant_do*"}, "normal"},
    {"itemSpine", "look", "", "", {"old:A loose cactus spine, just waiting to be picked."}, "normal"},
    {"itemSpine", "use", "", "", {OUCH}, "normal"},
    {"itemSpine", "take", "", "", {"old:You pick up the spine. Carefully.", "pickup:spine", "save"}, "normal", true},
    {"itemSpine", "talk", "", "", {"write:cant_talk*"}, "normal"},
    {"itemCactusPot", "look", "", "", {"old:The cactus's pot. Plenty of dry dirt in it."}, "normal"},
    {"itemCactusPot", "take", "", "", {"write:cant_take*"}, "normal"},
    // The hairpin: nothing to tap before its fall, taken in any status.
    offTheTap(Row{"itemHairpin", "look", "", "", {"old:A hairpin lies in the dirt of the pot."}, "normal"}),
    offTheTap(
        Row{"itemHairpin", "take", "", "", {"old:You take the hairpin.", "pickup:hairpin", "save"}, "normal", true}),
    {"itemHairpin", "look", "", "fallen", {"old:A hairpin lies in the dirt of the pot."}, "fallen"},
    {"itemHairpin", "take", "", "fallen", {"old:You take the hairpin.", "pickup:hairpin", "save"}, "fallen", true},
    {"itemHairpin", "use", "", "fallen", {"write:cant_use*"}, "fallen"},
    // The clock.
    {"itemClock", "look", "", "", {"old:Such a big case for such a tiny clock."}, "normal"},
    {"itemClock", "use", "", "", {"write:cant_use*"}, "normal"},
    {"itemClockFront", "look", "", "", {"write:look_clock"}, "normal"},
    {"itemClockFront", "use", "", "", {"write:cant_use*"}, "normal"},
    {"itemClockDoor", "look", "", "", {"old:The clock's case looks like it can be opened."}, "locked"},
    {"itemClockDoor", "look", "", "opened", {"old:The clock's case looks like it can be opened."}, "opened"},
    {"itemClockDoor", "use", "", "", {"old:The clock door is locked."}, "locked"},
    {"itemClockDoor", "use", "", "closed", {"old:You open the clock.", "save", "clockDoorOpened", "save"}, "opened"},
    {"itemClockDoor", "use", "", "opened", {"old:You close the clock.", "save", "clockDoorClosed", "save"}, "closed"},
    {"itemClockDoor", "take", "", "", {"write:cant_take*"}, "locked"},
    {"itemClockDoor", "talk", "", "", {"write:cant_talk*"}, "locked"},
    // The clock key, used up in any status of the door.
    {"itemClockDoor",
     "item",
     "clockkey",
     "",
     {"old:The tiny key fits! The clock door unlocks.", "used:clockkey", "save", "save", "clockDoorClosed", "save"},
     "closed"},
    {"itemClockDoor",
     "item",
     "clockkey",
     "opened",
     {"old:The tiny key fits! The clock door unlocks.", "used:clockkey", "save", "save", "clockDoorClosed", "save"},
     "closed"},
    {"itemClockDoor",
     "item",
     "clockkey",
     "closed",
     {"old:The tiny key fits! The clock door unlocks.", "used:clockkey", "save", "save", "clockDoorClosed", "save"},
     "closed"},
    {"itemClockDoor", "item", "roomkey", "", {"write:wrong_key"}, "locked"},
    {"itemClockDoor", "item", "balconykey", "", {"write:wrong_key"}, "locked"},
    {"itemClockDoor", "item", "closetkey", "", {"write:wrong_key"}, "locked"},
    {"itemClockDoor", "item", "fallkey", "", {"write:wrong_key"}, "locked"},
    {"itemClockDoor", "item", "kitchenkey", "", {"write:wrong_key"}, "locked"},
    {"itemClockDoor", "item", "smallsafekey", "", {"write:wrong_key"}, "locked"},
    {"itemClockDoor", "item", "springkey", "", {"write:wrong_key"}, "locked"},
    {"itemClockDoor", "item", "summerkey", "opened", {"write:wrong_key"}, "opened"},
    {"itemClockDoor", "item", "toiletkey", "", {"write:wrong_key"}, "locked"},
    {"itemClockDoor", "item", "winterkey", "", {"write:wrong_key"}, "locked"},
    {"itemClockDoor", "item", "hairpin", "", {"write:cant_do*"}, "locked"},
    // The lens: behind the clock door once pushed.
    {"itemLens", "look", "", "", {"old:Either this clock is broken or its programmer was lazy."}, "normal"},
    offTheTap(Row{"itemLens", "look", "", "pushed", {"old:The clock's glass has been pushed in."}, "pushed"}),
    {"itemLens", "look", "", "pickable", {"old:The clock's glass has been pushed in."}, "pickable", false, doorOpened},
    {"itemLens",
     "use",
     "",
     "",
     {"save", "old:You push the glass and it falls in. That's no ordinary glass!", "clockLensPushed"},
     "pushed"},
    {"itemLens",
     "use",
     "",
     "",
     {"save", "old:You push the glass and it falls in. That's no ordinary glass!", "save", "clockLensPushed"},
     "pickable",
     false,
     doorOpened},
    offTheTap(Row{"itemLens", "use", "", "pushed", {"old:It won't go in any further."}, "pushed"}),
    {"itemLens", "use", "", "pickable", {"old:It won't go in any further."}, "pickable", false, doorOpened},
    {"itemLens", "take", "", "", {"old:You can't take it from there."}, "normal"},
    offTheTap(Row{"itemLens",
                  "take",
                  "",
                  "pushed",
                  {"old:It's inside the clock, out of reach while the clock is closed."},
                  "pushed"}),
    {"itemLens",
     "take",
     "",
     "pickable",
     {"save", "old:You take the lens out of the clock.", "pickup:lens", "save", "clockLensTaken"},
     "gone",
     true,
     doorOpened},
    {"itemLens", "talk", "", "", {"write:cant_talk*"}, "normal"},
    // The light switch, the main door and its parts.
    {"itemLightSwitch", "look", "", "", {"write:look_switch"}, "normal"},
    {"itemLightSwitch", "use", "", "", {"write:use_switch"}, "normal"},
    {"itemLightSwitch", "take", "", "", {"write:cant_take*"}, "normal"},
    {"itemMainDoor", "look", "", "", {"write:look_maindoor"}, "normal"},
    {"itemMainDoor", "use", "", "", {"write:look_lockeddoor"}, "normal"},
    {"itemMainDoor", "item", "hairpin", "", {"write:use__with_maindoor"}, "normal"},
    {"itemMainDoor", "item", "roomkey", "", {"write:use__with_maindoor"}, "normal"},
    {"itemMainDoor", "take", "", "", {"write:cant_take*"}, "normal"},
    {"itemMainDoor", "talk", "", "", {"write:cant_talk*"}, "normal"},
    {"itemMainDoorHandle", "look", "", "", {"write:look_maindoorhandle"}, "normal"},
    {"itemMainDoorHandle", "use", "", "", {"write:cant_use*"}, "normal"},
    {"itemMainDoorKeyhole", "look", "", "", {"write:look_maindoorkeyhole"}, "normal"},
    {"itemMainDoorKeyhole", "item", "hairpin", "", {"write:use__with_mainkeyhole"}, "normal"},
    {"itemMainDoorKeyhole", "use", "", "", {"write:cant_use*"}, "normal"},
    {"itemMainDoorLatch", "look", "", "", {"write:look_petdoorclosed"}, "closed"},
    {"itemMainDoorLatch", "look", "", "opened", {"write:look_petdooropened"}, "opened"},
    {"itemMainDoorLatch", "use", "", "", {"write:use_petdoorclosed", "save"}, "opened"},
    {"itemMainDoorLatch", "use", "", "opened", {"write:use_petdooropened", "save"}, "closed"},
    {"itemMainDoorLatch", "talk", "", "", {"write:cant_talk*"}, "closed"},
    {"itemMainDoorLatch", "talk", "", "opened", {"write:talkto_petdoor"}, "opened"},
    {"itemMainDoorLatch", "take", "", "", {"write:cant_take*"}, "closed"},
    {"itemMainDoorLockSmith", "look", "", "", {"write:look_locksmith"}, "normal"},
    {"itemMainDoorLockSmith", "use", "", "", {"write:use_locksmith"}, "normal"},
    {"itemMainDoorLockSmith", "take", "", "", {"write:take_locksmith"}, "normal"},
    {"itemMainDoorLockSmith", "talk", "", "", {"write:talkto_locksmith", "save"}, "hidden"},
    {"itemMainDoorLockSmith", "talk", "", "hidden", {"write:talkto_locksmith", "save"}, "hidden"},
    {"itemMainDoorLockSmith", "item", "hairpin", "", {"write:cant_do*"}, "normal"},
    {"itemMainDoorPeek", "look", "", "", {"write:look_peepholeclosed"}, "closed"},
    {"itemMainDoorPeek", "look", "", "opened", {"write:look_peepholeopened"}, "opened"},
    {"itemMainDoorPeek", "use", "", "", {"write:use_peepholeclosed", "save"}, "opened"},
    {"itemMainDoorPeek", "use", "", "opened", {"write:use_peepholeopened", "save"}, "closed"},
    {"itemMainDoorPeek", "talk", "", "", {"write:cant_talk*"}, "closed"},
    {"itemMainDoorPeek", "talk", "", "opened", {"write:talkto_peephole"}, "opened"},
};

}  // namespace

// The sun beam has no rows because it takes no taps. A reply, save or signal that is added,
// dropped or moved in the view needs the matching change in the table.
TEST(Living1Test, EveryObjectAnswersEveryVerbInEveryState) { testsupport::runVerbTable(kRows); }

// The same start check runs three times: on a fresh view, right after a reset, and again once
// enough time has passed for leftovers of the old game to show.
TEST(Living1Test, ANewViewAndANewGameStartTheSame) {
    Living1 l;
    auto expectStart = [&](const std::string& when) {
        SCOPED_TRACE(when);
        // The first function gives the start status for a field name, the second picks out the
        // beam, which is hidden until something shows it. An object with another start status than
        // "normal" needs a branch in the first.
        testsupport::expectAtStart(
            l.view,
            [](const std::string& f) {
                return f == "itemClockDoor"                                    ? "locked"
                       : (f == "itemMainDoorLatch" || f == "itemMainDoorPeek") ? "closed"
                                                                               : "normal";
            },
            [](const std::string& f) { return f == "itemSunBeam"; });
        // The list holds the beam and the objects of the verb table except the spines. Adding an
        // object to the wall changes this number and the one in the saved record.
        EXPECT_EQ(l.view._allItems.size(), 19u);
        EXPECT_EQ(l.view._allMovers.size(), 3u);
    };
    expectStart("built");

    // A game played some way, then a new one.
    l.popWithLoadedStraw(l.view.itemBalloonYellow);
    // These steps move as many objects as possible away from their start: the yellow pop also
    // drops the pin, and the talk hides the locksmith.
    l.apply(l.view.itemSpine, "take");
    l.apply(l.view.itemMainDoorLockSmith, "talk");
    l.apply(l.view.itemMainDoorPeek, "use");
    // The door is set by hand because it starts locked. It must be open before the push below, so
    // that the lens reaches "pickable".
    l.view.itemClockDoor->status("opened");
    l.apply(l.view.itemLens, "use");
    l.view.itemSunBeam->hidden(false);
    // Starts the five-second countdown last, so the 500 ms that follow leave 4500 ms of it to run
    // when the reset comes.
    l.apply(l.view.itemMainDoorLatch, "use");
    l.s.stage.advance(500);
    // Besides putting statuses back, the reset has to stop the countdown and the runs. A surviving
    // countdown would end within the 6000 ms advanced further down and touch the new game.
    l.view.reset();
    expectStart("after a new game");
    // No run or countdown of the old game goes on in the new one.
    l.s.stage.advance(6000);
    expectStart("a while into the new game");
}

TEST(Living1Test, TheSunbeamAndTheCactusSpinesStayOutOfTheSavedGame) {
    Living1 l;
    // The beam starts hidden. It is shown first so that the tap check proves something: a hidden
    // clip would fail to take taps anyway.
    l.view.itemSunBeam->hidden(false);
    EXPECT_TRUE(l.view.itemSunBeam->visible());
    EXPECT_FALSE(l.s.tappable(l.view.itemSunBeam->clip())) << "the beam takes no taps";
    const nlohmann::json record = l.view.getSaveData();
    // The same 19 as in the view's own list, so the record follows that list, and the spines,
    // which are outside it, leave no entry.
    EXPECT_EQ(record["items"].size(), 19u) << "the spines are not saved";
    EXPECT_EQ(record["id"], RoomsData::ROOMID_LIVING_1);
}

// The order of the pops: only the yellow balloon, popped last, tests for the
// other two, and the spine is lost inside it.
TEST(Living1Test, TheBlowpipeEarnsItsAchievementOnlyWhenTheYellowBalloonPopsLast) {
    struct Case {
        const char* name;
        // Balloons in the order they are shot, by field name. A name may come twice, as in the
        // last case.
        std::vector<const char*> pops;
        // How many times the achievement must be logged over the whole case, not just whether it
        // was.
        int achievements;
    };
    const Case cases[] = {
        {"blue, red, yellow", {"itemBalloonBlue", "itemBalloonRed", "itemBalloonYellow"}, 1},
        {"red, blue, yellow", {"itemBalloonRed", "itemBalloonBlue", "itemBalloonYellow"}, 1},
        {"yellow first", {"itemBalloonYellow", "itemBalloonBlue", "itemBalloonRed"}, 0},
        {"blue, yellow", {"itemBalloonBlue", "itemBalloonYellow"}, 0},
        {"red, yellow", {"itemBalloonRed", "itemBalloonYellow"}, 0},
        // A popped yellow balloon that is shot again tests again.
        {"blue, red, yellow, yellow",
         {"itemBalloonBlue", "itemBalloonRed", "itemBalloonYellow", "itemBalloonYellow"},
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs its own wall, since popped balloons stay popped and would meet the
        // condition for the next case.
        Living1 l;
        std::vector<std::string> all;
        int spinesBack = 0;
        for (const char* balloon : c.pops) {
            l.popWithLoadedStraw(l.object(balloon));
            // The log holds only the latest action's entries, so they are gathered after every
            // pop. Were it to keep older ones, the blue spine in "blue, red, yellow" would be
            // counted three times.
            for (const std::string& h : l.s.log) {
                all.push_back(h);
                if (h == "pickup:spine") ++spinesBack;
            }
        }
        // In the last case the second shot at the yellow balloon finds the other two still popped,
        // so the entry is logged twice. With yellow first the condition fails at its only test,
        // and the later pops do not test it.
        EXPECT_EQ(std::count(all.begin(), all.end(), POP), c.achievements) << joined(all);
        int yellows = 0, others = 0;
        // The conditional picks one of the two counters and the increment applies to that one.
        // "blue, red, yellow, yellow" gives yellows = 2 and others = 2, hence two spines back and
        // two times the empty straw selected.
        for (const char* b : c.pops) (std::string(b) == "itemBalloonYellow" ? yellows : others)++;
        EXPECT_EQ(spinesBack, others) << "the blue and the red balloon give the spine back, the yellow keeps it";
        EXPECT_EQ(std::count(all.begin(), all.end(), "select:straw"), yellows);
    }
}

TEST(Living1Test, ABalloonPlaysItsPopToTheFifthFrameAndStaysPopped) {
    Living1 l;
    // The casts give the braced list a single element type, without which the loop could not
    // deduce it.
    for (RoomItemBase* balloon :
         {static_cast<RoomItemBase*>(l.view.itemBalloonBlue), static_cast<RoomItemBase*>(l.view.itemBalloonRed),
          static_cast<RoomItemBase*>(l.view.itemBalloonYellow)}) {
        SCOPED_TRACE(balloon->clip()->name());
        Clip& clip = *balloon->clip();
        l.popWithLoadedStraw(balloon);
        // Checked before any time passes: the shot itself must move the clip to "pop", not a later
        // frame tick.
        EXPECT_EQ(clip.currentFrame(), clip.frameOfLabel("pop")) << "the run starts at once";
        EXPECT_TRUE(clip.isPlaying());
        l.s.stage.advance(1000);
        EXPECT_EQ(clip.currentFrame(), 5);
        // The run must end on the very frame labelled "popped", because a restored game goes
        // straight to that label. If the two differed, a balloon would look different after
        // loading.
        EXPECT_EQ(clip.currentFrame(), clip.frameOfLabel("popped"));
        EXPECT_FALSE(clip.isPlaying());
        EXPECT_EQ(balloon->status(), "popped");
        EXPECT_TRUE(l.s.tappable(&clip)) << "the popped balloon can still be shot";
    }
}

TEST(Living1Test, TheHairpinFallsIntoThePotOnlyWhenTheYellowBalloonPops) {
    Living1 l;
    Clip& pin = *l.view.itemHairpin->clip();
    // The pin is on the wall from the start, but its first frame offers nothing to hit.
    EXPECT_FALSE(l.s.tappable(&pin)) << "before its fall the pin shows nothing";
    l.popWithLoadedStraw(l.view.itemBalloonBlue);
    l.popWithLoadedStraw(l.view.itemBalloonRed);
    // Still on its first frame after two pops, so neither the blue nor the red balloon sets the
    // fall off.
    EXPECT_EQ(pin.currentFrame(), 1);
    l.popWithLoadedStraw(l.view.itemBalloonYellow);
    // The status runs ahead of the picture: it is already "fallen" while the clip shows "falling".
    // A game saved during the fall therefore records the pin as lying in the pot.
    EXPECT_EQ(l.view.itemHairpin->status(), "fallen") << "recorded at once";
    EXPECT_EQ(pin.currentLabel(), "falling");
    // 2000 ms are enough for the whole fall to frame 25, where the clip must stop by itself.
    l.s.stage.advance(2000);
    EXPECT_EQ(pin.currentFrame(), 25);
    EXPECT_EQ(pin.currentFrame(), pin.frameOfLabel("fallen"));
    EXPECT_FALSE(pin.isPlaying());
    EXPECT_TRUE(l.s.tappable(&pin));

    // Shot again, the yellow balloon drops the pin again.
    l.popWithLoadedStraw(l.view.itemBalloonYellow);
    // The status was "fallen" before this shot too, so the run has to start even though the status
    // does not change.
    EXPECT_TRUE(pin.isPlaying());
    l.s.stage.advance(2000);
    EXPECT_EQ(pin.currentFrame(), 25);
}

TEST(Living1Test, TheLocksmithHidesWithHisRunAndStaysHidden) {
    Living1 l;
    Clip& clip = *l.view.itemMainDoorLockSmith->clip();
    // The second round starts from "hidden". It shows that talking again plays the whole run from
    // "hide" once more and ends in the same place.
    for (int talk = 0; talk < 2; ++talk) {
        SCOPED_TRACE(talk == 0 ? "first talk" : "talking again");
        ASSERT_TRUE(l.apply(l.view.itemMainDoorLockSmith, "talk"));
        // As with the pin, the end status is set at once and the five frames of the run only catch
        // up with it.
        EXPECT_EQ(l.view.itemMainDoorLockSmith->status(), "hidden");
        EXPECT_EQ(clip.currentFrame(), clip.frameOfLabel("hide"));
        l.s.stage.advance(1000);
        EXPECT_EQ(clip.currentFrame(), 5);
        EXPECT_EQ(clip.currentFrame(), clip.frameOfLabel("hidden"));
        EXPECT_FALSE(clip.isPlaying());
    }
}

// The lens and the clock door: each step and what the game page hears.
TEST(Living1Test, TheLensCanBeTakenOnlyWhileTheClockDoorIsOpen) {
    // One action and the complete state expected after it. Door and lens are both checked at every
    // step because an action on the door can also change the lens.
    struct Step {
        const char* what;  // "door" uses the clock door, "key" the clock key on it, "push"/"take" the lens
        std::vector<std::string> signals;  // the view's own clock signals
        // Status of the clock door after the step: "locked", "closed" or "opened".
        const char* door;
        // Status of the lens after the step. Once pushed in, it is "pickable" while the door is
        // open and "pushed" while it is not; "gone" is final.
        const char* lens;
        // Whether a tap gets to the lens after the step. An unpushed lens is reachable even with
        // the door shut, a pushed one only through the open door, a taken one not at all.
        bool lensReachable;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    // In the first case the push on the locked clock gives "pushed", the key only takes the door
    // to "closed", and opening it turns the lens to "pickable". Shutting it turns the lens back to
    // "pushed", so the change goes both ways. The third case reaches the same result with the key,
    // which closes an open door as well.
    const Case cases[] = {
        {"push first, then unlock and open",
         {{"push", {"clockLensPushed"}, "locked", "pushed", false},
          {"key", {"clockDoorClosed"}, "closed", "pushed", false},
          {"door", {"clockDoorOpened"}, "opened", "pickable", true},
          {"door", {"clockDoorClosed"}, "closed", "pushed", false},
          {"door", {"clockDoorOpened"}, "opened", "pickable", true},
          {"take", {"clockLensTaken"}, "opened", "gone", false}}},
        {"open first, then push",
         {{"key", {"clockDoorClosed"}, "closed", "normal", true},
          {"door", {"clockDoorOpened"}, "opened", "normal", true},
          {"push", {"clockLensPushed"}, "opened", "pickable", true},
          {"push", {}, "opened", "pickable", true},
          {"take", {"clockLensTaken"}, "opened", "gone", false},
          {"door", {"clockDoorClosed"}, "closed", "gone", false}}},
        {"the key on the open door closes it over the lens",
         {{"key", {"clockDoorClosed"}, "closed", "normal", true},
          {"door", {"clockDoorOpened"}, "opened", "normal", true},
          {"push", {"clockLensPushed"}, "opened", "pickable", true},
          {"key", {"clockDoorClosed"}, "closed", "pushed", false}}},
        {"a closed clock keeps the lens",
         {{"push", {"clockLensPushed"}, "locked", "pushed", false},
          {"take", {}, "locked", "pushed", false},
          {"door", {}, "locked", "pushed", false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Living1 l;
        for (const Step& step : c.steps) {
            SCOPED_TRACE(step.what);
            const std::string what = step.what;
            if (what == "door") {
                // The result is not asserted, here and for push and take, because some steps are
                // meant to achieve nothing, such as using the locked door. The signals and
                // statuses below decide.
                l.apply(l.view.itemClockDoor, "use");
            } else if (what == "key") {
                // The key, in contrast, must be accepted whatever the door's status, so a refusal
                // ends the test.
                ASSERT_TRUE(l.apply(l.view.itemClockDoor, "item", "clockkey"));
            } else if (what == "push") {
                l.apply(l.view.itemLens, "use");
            } else {
                l.apply(l.view.itemLens, "take");
            }
            std::vector<std::string> own;
            // Drops replies, saves and pickups and keeps the signals. "used:clockkey" does not get
            // through, since the prefix has to stand at the very start of the entry.
            for (const std::string& h : l.s.log)
                if (h.rfind("clock", 0) == 0) own.push_back(h);
            // An empty list is a real expectation: a second push on a lens already in must not
            // signal again.
            EXPECT_EQ(own, step.signals);
            EXPECT_EQ(l.view.itemClockDoor->status(), step.door);
            EXPECT_EQ(l.view.itemLens->status(), step.lens);
            EXPECT_EQ(l.s.tappable(l.view.itemLens->clip()), step.lensReachable);
        }
    }
}

TEST(Living1Test, ThePetDoorShutsByItselfFiveSecondsAfterItOpens) {
    Living1 l;
    Item_MainDoorLatch& latch = *l.view.itemMainDoorLatch;
    // The assertion needs a function that returns nothing, and on failure it leaves only this
    // lambda. The status checks after each call catch a use that did not work.
    auto use = [&] { ASSERT_TRUE(l.apply(&latch, "use")); };

    use();
    EXPECT_EQ(latch.status(), "opened");
    // One millisecond short of the five seconds; the single one added below must then shut the
    // door. Together they pin the limit from both sides.
    l.s.stage.advance(4999);
    EXPECT_EQ(latch.status(), "opened");
    // Clears the entries of the opening, since advancing the stage does not empty the log. What
    // remains below comes from the automatic closing alone.
    l.s.log.clear();
    l.s.stage.advance(1);
    EXPECT_EQ(latch.status(), "closed");
    EXPECT_EQ(latch.clip()->currentLabel(), "closed");
    // A door shut by hand logs a reply and a save; one shut by the countdown logs the save only,
    // so the player gets no text for something he did not do.
    EXPECT_EQ(l.s.log, (std::vector<std::string>{"save"})) << "shut with no reply";
    EXPECT_FALSE(latch.closeTimer.running());

    // Shut by hand, it stays shut: the countdown is gone.
    use();
    l.s.stage.advance(3000);
    use();
    EXPECT_EQ(latch.status(), "closed");
    l.s.log.clear();
    // The old countdown had 2000 ms left when the door was shut by hand. Had it gone on, it would
    // have logged a save in this span.
    l.s.stage.advance(10000);
    EXPECT_TRUE(l.s.log.empty()) << joined(l.s.log);

    // Opened again, it gets the full five seconds from that moment.
    use();
    l.s.stage.advance(3000);
    // Shuts the door 3000 ms after it opened, and the next call opens it again at the same moment.
    // A countdown left over from the first opening would end 2000 ms later, well inside the 4999
    // ms that must find the door open.
    use();
    use();
    l.s.stage.advance(4999);
    EXPECT_EQ(latch.status(), "opened");
    l.s.stage.advance(1);
    EXPECT_EQ(latch.status(), "closed");

    // The countdown goes on while the player is elsewhere.
    use();
    // Hides the whole wall, as when another one is on screen. The countdown hangs on stage time
    // and must not depend on the wall being shown.
    l.view.clip()->setVisible(false);
    l.s.stage.advance(5000);
    EXPECT_EQ(latch.status(), "closed");
}

TEST(Living1Test, ANewGameDuringThePetDoorsCountdownLeavesNothingToHappenLater) {
    Living1 l;
    Item_MainDoorLatch& latch = *l.view.itemMainDoorLatch;
    ASSERT_TRUE(l.apply(&latch, "use"));
    l.s.stage.advance(2000);
    // Comes 2000 ms into the countdown, with 3000 ms to go. The 6000 ms advanced below pass the
    // moment at which it would have ended.
    l.view.reset();
    EXPECT_EQ(latch.status(), "closed");
    EXPECT_FALSE(latch.closeTimer.running());
    l.s.log.clear();
    l.s.stage.advance(6000);
    EXPECT_TRUE(l.s.log.empty()) << "nothing left of the old game's countdown: " << joined(l.s.log);

    // Opened in the new game, it runs its own full five seconds.
    l.s.stage.advance(1000);
    ASSERT_TRUE(l.apply(&latch, "use"));
    // Counted from the opening in the new game. The door shuts at exactly 5000 ms again, so the
    // cancelled countdown neither shortens nor blocks the next one.
    l.s.stage.advance(4999);
    EXPECT_EQ(latch.status(), "opened");
    l.s.stage.advance(1);
    EXPECT_EQ(latch.status(), "closed");
}

// A saved game comes back in every state, each picture straight on its
// label, with no run played again and no countdown.
TEST(Living1Test, ASavedWallComesBackStraightToEveryLabel) {
    using Snapshot = testsupport::Snapshot<Living1>;
    // Each snapshot plays a wall into a mix of statuses. Several are needed because one object can
    // be in only one state per save: the lens is "pickable", "pushed" and "gone" in turn.
    const Snapshot snapshots[] = {
        {"balloons popped, pin fallen, locksmith hidden, lens pickable, doors open",
         [](Living1& l) {
             l.popWithLoadedStraw(l.view.itemBalloonBlue);
             l.popWithLoadedStraw(l.view.itemBalloonRed);
             l.popWithLoadedStraw(l.view.itemBalloonYellow);
             l.apply(l.view.itemSpine, "take");
             l.apply(l.view.itemMainDoorLockSmith, "talk");
             // The order matters: the key unlocks the door but leaves it closed, the use opens it,
             // and only then does the push make the lens "pickable".
             l.apply(l.view.itemClockDoor, "item", "clockkey");
             l.apply(l.view.itemClockDoor, "use");
             l.apply(l.view.itemLens, "use");
             l.apply(l.view.itemMainDoorLatch, "use");
             l.apply(l.view.itemMainDoorPeek, "use");
             l.view.itemSunBeam->hidden(false);
         }},
        {"lens pushed behind the closed clock door, pin taken",
         [](Living1& l) {
             l.popWithLoadedStraw(l.view.itemBalloonYellow);
             // Lets the fall finish, so the pin is taken while lying in the pot and not in
             // mid-air.
             l.s.stage.advance(2000);
             l.apply(l.view.itemHairpin, "take");
             l.apply(l.view.itemClockDoor, "item", "clockkey");
             // The key has left the door closed, so this push ends in "pushed", unlike in the
             // other two snapshots.
             l.apply(l.view.itemLens, "use");
         }},
        {"lens gone",
         [](Living1& l) {
             l.apply(l.view.itemClockDoor, "item", "clockkey");
             l.apply(l.view.itemClockDoor, "use");
             l.apply(l.view.itemLens, "use");
             l.apply(l.view.itemLens, "take");
         }},
    };
    for (const Snapshot& snap : snapshots) {
        SCOPED_TRACE(snap.name);
        nlohmann::json record;
        std::vector<std::string> statuses;
        {
            // The played wall lives only in this block. The record and the list of statuses are
            // all that reaches the second wall, so nothing can be carried over by shared objects.
            Living1 played;
            snap.play(played);
            // Saved in the middle of every run.
            record = played.view.getSaveData();
            statuses = testsupport::statusesOf(played.view);
        }
        Living1 l;
        // A countdown running when the record is applied does not survive it.
        l.apply(l.view.itemMainDoorLatch, "use");
        // Applied to a wall whose pet door is already open and counting. The restore has to stop
        // that countdown, even when the record itself has the door open.
        l.view.restoreSavedData(record);
        // The clips must stand on the label of their status with none playing, although the runs
        // had barely begun when the game was saved.
        testsupport::expectOnTheirLabels(l.view, statuses, testsupport::nonePlay);
        EXPECT_EQ(l.view.getSaveData(), record) << "the record round-trips";
        EXPECT_FALSE(l.view.itemMainDoorLatch->closeTimer.running()) << "no countdown comes back";
        const int pinFrame = l.view.itemHairpin->clip()->currentFrame();
        // Longer than both the pin's fall and the five-second countdown, so a run or countdown
        // brought back by mistake would show in the two checks below.
        l.s.stage.advance(6000);
        EXPECT_EQ(l.view.itemHairpin->clip()->currentFrame(), pinFrame);
        // Index 14 has to be the pet door's place in the list of statuses. Adding or moving an
        // object ahead of it shifts the index, and the check would then compare with another
        // object.
        EXPECT_EQ(l.view.itemMainDoorLatch->status(), statuses[14]) << "an open pet door stays open";
    }
}

TEST(Living1Test, TheArtKeepsEachObjectWithinReachOnlyWhereItShows) {
    Living1 l;
    // A closed clock door lies over the fallen glass; an open one leaves it free.
    l.view.itemLens->status("pushed");
    EXPECT_FALSE(l.s.tappable(l.view.itemLens->clip()));
    l.view.itemClockDoor->status("closed");
    EXPECT_FALSE(l.s.tappable(l.view.itemLens->clip()));
    l.view.itemClockDoor->status("opened");
    l.view.itemLens->status("pickable");
    EXPECT_TRUE(l.s.tappable(l.view.itemLens->clip()));
    EXPECT_TRUE(l.s.tappable(l.view.itemClockDoor->clip())) << "the open door can be shut again";
    // Every object of the wall can be tapped somewhere in its start state
    // but the pin before its fall and the beam.
    Living1 fresh;
    for (RoomItemBase* item : fresh.view._allItems) {
        const std::string& f = item->clip()->name();
        // Compares two truth values, so it fails both when an object that should be in reach is
        // covered and when the pin or the beam can be tapped.
        EXPECT_EQ(fresh.s.tappable(item->clip()), f != "itemHairpin" && f != "itemSunBeam") << f;
    }
    // Checked apart from the loop, as the spines are not in the list it walks through.
    EXPECT_TRUE(fresh.s.tappable(fresh.view.itemSpines->clip()));
    for (BaseRoomMover* mover : fresh.view._allMovers)
        EXPECT_TRUE(fresh.s.tappable(mover->clip())) << mover->clip()->name();
}
