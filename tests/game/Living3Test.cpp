// The window wall: every object's answers, the blinds and their strap, the
// spring painting and its key, the lemons, the balcony door that opens for
// good, the copies that take no taps, and the wall's record.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "model/AchievementsData.h"
#include "model/RoomsData.h"
#include "support/VerbTable.h"
#include "view/items/Living3Replies.h"
#include "view/rooms/Room_Living3.h"

namespace R = Living3Replies;

using testsupport::said;

namespace {

// The log entry expected when the fresh-air achievement is given. It has to stay above kRows: both
// are built at startup in the order they are written here, and kRows copies this string.
const std::string FRESH_AIR = "achievement:" + AchievementsData::achievementInNeedOfFreshAir;

// The window wall on screen, its own three signals in the log.
struct Living3 : testsupport::OneView<Room_Living3> {
    // The names given here are the entries the signals leave in the log, and the tests match them
    // as text. The strap test picks out the two blinds entries by their shared "blinds" prefix, so
    // renaming one means changing the tests too.
    Living3() {
        handleUnreached = true;
        hear(view.signalOnBlindsOpen, "blindsOpen");
        hear(view.signalOnBlindsClose, "blindsClose");
        hear(view.signalOnStrangeKeyPickedUp, "strangeKey");
    }
};

using Setup = std::function<void(Living3&)>;

using Row = testsupport::VerbRowOn<Living3>;
using testsupport::AlsoAfter;
using testsupport::offTheTap;

// Sets the status of the blinds directly and leaves the strap alone. The row that lowers the
// blinds therefore also gives the strap its own "opened" state, so that the two agree before the
// strap is used.
void blindsUp(Living3& l) { l.view.balconyBlinds->status(ItemBase::STATUS_OPENED); }
// Builds a setup that pretends the painting has already been shifted n times, without moving the
// key. The lambda keeps its own copy of n because it outlives this call inside kRows. With
// movedTimes(2) the next use counts as the third shift, so that row expects SPRING_MOVE3.
Setup movedTimes(unsigned n) {
    return [n](Living3& l) { l.view.paintingSpring->movedCounter = n; };
}

// Each row reads: object, verb, item used on it, state to start from, expected log entries in
// order, status afterwards, then optionally whether the object ends up taken and an extra setup.
// An empty state means the object's state in a new game. For example, "use" on a "closed" balcony
// door expects the message, a save, the achievement and another save, and leaves the door
// "opened". The taken flag is true just for the spring key picked up from the floor.
const std::vector<Row> kRows = {
    // The balcony door: locked, unlocked by its key, then open for good.
    {"balconyDoor", "look", "", "", {"write:look_lockeddoor"}, "locked"},
    {"balconyDoor", "look", "", "closed", {"write:look_door"}, "closed"},
    {"balconyDoor", "look", "", "opened", {"write:look_door"}, "opened"},
    {"balconyDoor", "use", "", "", {"write:use_lockeddoor"}, "locked"},
    {"balconyDoor", "use", "", "closed", {"write:use_closeddoor", "save", FRESH_AIR, "save"}, "opened"},
    {"balconyDoor", "use", "", "opened", {"write:use_jammeddoor"}, "opened"},
    {"balconyDoor", "item", "balconykey", "", {"write:use_key_with_door", "used:balconykey", "save", "save"}, "closed"},
    {"balconyDoor", "item", "roomkey", "", {"write:wrong_key"}, "locked"},
    {"balconyDoor", "item", "clockkey", "", {"write:wrong_key"}, "locked"},
    {"balconyDoor", "item", "closetkey", "", {"write:wrong_key"}, "locked"},
    {"balconyDoor", "item", "fallkey", "", {"write:wrong_key"}, "locked"},
    {"balconyDoor", "item", "kitchenkey", "", {"write:wrong_key"}, "locked"},
    {"balconyDoor", "item", "smallsafekey", "", {"write:wrong_key"}, "locked"},
    {"balconyDoor", "item", "springkey", "", {"write:wrong_key"}, "locked"},
    {"balconyDoor", "item", "summerkey", "closed", {"write:wrong_key"}, "closed"},
    {"balconyDoor", "item", "toiletkey", "", {"write:wrong_key"}, "locked"},
    {"balconyDoor", "item", "winterkey", "", {"write:wrong_key"}, "locked"},
    {"balconyDoor", "item", "knife", "", {"write:cant_do*"}, "locked"},
    {"balconyDoor", "take", "", "", {"write:cant_take*"}, "locked"},
    {"balconyDoor", "talk", "", "", {"write:cant_talk*"}, "locked"},
    // The strap: up, down, jammed by the skull, cut by the knife.
    {"blindsStrap", "look", "", "", {said(R::STRAP_LOOK)}, "closed"},
    {"blindsStrap", "look", "", "stuck", {said(R::STRAP_LOOK)}, "stuck"},
    {"blindsStrap", "look", "", "cut", {said(R::STRAP_LOOK_CUT)}, "cut"},
    {"blindsStrap", "use", "", "", {said(R::STRAP_UP), "save", "save", "blindsOpen", "save"}, "opened"},
    {"blindsStrap",
     "use",
     "",
     "opened",
     {said(R::STRAP_DOWN), "save", "save", "blindsClose", "save"},
     "closed",
     false,
     blindsUp},
    {"blindsStrap", "use", "", "stuck", {said(R::STRAP_STUCK)}, "stuck"},
    {"blindsStrap", "use", "", "cut", {said(R::STRAP_USELESS)}, "cut"},
    {"blindsStrap", "item", "knife", "stuck", {"save", "save", said(R::STRAP_CUT), "pickup:strap", "save"}, "cut"},
    {"blindsStrap", "item", "knife", "cut", {said(R::STRAP_CUT_ALREADY)}, "cut"},
    {"blindsStrap", "item", "knife", "", {said(R::STRAP_DONT_CUT)}, "closed"},
    {"blindsStrap", "item", "knife", "opened", {said(R::STRAP_DONT_CUT)}, "opened"},
    {"blindsStrap", "item", "skull", "", {"write:cant_do*"}, "closed"},
    {"blindsStrap", "take", "", "", {"write:cant_take*"}, "closed"},
    {"blindsStrap", "talk", "", "", {"write:cant_talk*"}, "closed"},
    // The blinds: moved by the strap alone, jammed by the skull while up.
    {"balconyBlinds", "look", "", "", {"write:look_blindsclosed"}, "closed"},
    {"balconyBlinds", "look", "", "opened", {"write:look_blindsopened"}, "opened"},
    {"balconyBlinds", "look", "", "skull", {"write:look_blindsjammed"}, "skull"},
    {"balconyBlinds", "look", "", "stuck", {"write:look_blindsjammed"}, "stuck"},
    {"balconyBlinds",
     "item",
     "skull",
     "opened",
     {said(R::BLINDS_SKULL), "save", "used:skull", "save", "save"},
     "skull"},
    {"balconyBlinds", "item", "skull", "", {"write:cant_do*"}, "closed"},
    {"balconyBlinds", "item", "skull", "skull", {"write:cant_do*"}, "skull"},
    {"balconyBlinds", "item", "skull", "stuck", {"write:cant_do*"}, "stuck"},
    {"balconyBlinds", "item", "knife", "opened", {"write:cant_do*"}, "opened"},
    {"balconyBlinds", "use", "", "", {"write:cant_use*"}, "closed"},
    {"balconyBlinds", "take", "", "opened", {"write:cant_take*"}, "opened"},
    {"balconyBlinds", "talk", "", "", {"write:cant_talk*"}, "closed"},
    // The spring key: out of sight and silent until it lies on the floor.
    offTheTap(Row{"springKey", "look", "", "", {}, "position1"}),
    offTheTap(Row{"springKey", "take", "", "", {}, "position1"}),
    {"springKey", "look", "", "position3", {}, "position3"},
    {"springKey", "take", "", "position2", {}, "position2"},
    {"springKey", "look", "", "floor", {said(R::SPRING_KEY_LOOK)}, "floor"},
    {"springKey",
     "take",
     "",
     "floor",
     {said(R::SPRING_KEY_TAKE), "pickup:springkey", "save", "strangeKey"},
     "floor",
     true},
    {"springKey", "use", "", "floor", {"write:cant_use*"}, "floor"},
    {"springKey", "item", "knife", "floor", {"write:cant_do*"}, "floor"},
    // The spring painting shifts three times; the other three never move.
    {"paintingSpring", "look", "", "", {said(R::SPRING_LOOK)}, "normal"},
    {"paintingSpring", "use", "", "", {said(R::SPRING_MOVE1), "save"}, "normal"},
    {"paintingSpring", "use", "", "", {said(R::SPRING_MOVE2), "save"}, "normal", false, movedTimes(1)},
    {"paintingSpring", "use", "", "", {said(R::SPRING_MOVE3), "save"}, "normal", false, movedTimes(2)},
    {"paintingSpring", "use", "", "", {said(R::PAINTING_STAYS)}, "normal", false, movedTimes(3)},
    {"paintingSpring", "take", "", "", {"write:cant_take*"}, "normal"},
    {"paintingSpring", "talk", "", "", {"write:cant_talk*"}, "normal"},
    {"paintingSummer", "look", "", "", {said(R::SUMMER_LOOK)}, "normal"},
    {"paintingSummer", "use", "", "", {said(R::PAINTING_STAYS)}, "normal"},
    {"paintingFall", "look", "", "", {said(R::FALL_LOOK)}, "normal"},
    {"paintingFall", "use", "", "", {said(R::PAINTING_STAYS)}, "normal"},
    {"paintingFall", "take", "", "", {"write:cant_take*"}, "normal"},
    {"paintingWinter", "look", "", "", {said(R::WINTER_LOOK)}, "normal"},
    {"paintingWinter", "use", "", "", {said(R::PAINTING_STAYS)}, "normal"},
    {"paintingWinter", "item", "knife", "", {"write:cant_do*"}, "normal"},
    // The lemons: one is noticed at the first look, and that one is a key.
    {"lemons", "look", "", "", {said(R::LEMONS_NOTICE), "save"}, "looked"},
    {"lemons", "look", "", "looked", {said(R::LEMONS_ODD)}, "looked"},
    {"lemons", "look", "", "taken", {said(R::LEMONS_LOOK)}, "taken"},
    {"lemons", "take", "", "", {said(R::LEMONS_NO_USE)}, "normal"},
    {"lemons", "take", "", "looked", {said(R::LEMONS_TAKE), "save", "pickup:fallkey", "save", "strangeKey"}, "taken"},
    {"lemons", "take", "", "taken", {said(R::LEMONS_NO_USE)}, "taken"},
    {"lemons", "use", "", "", {"write:cant_use*"}, "normal"},
    {"lemons", "talk", "", "", {"write:cant_talk*"}, "normal"},
    {"lemons", "item", "knife", "looked", {"write:cant_do*"}, "looked"},
    {"tree", "look", "", "", {said(R::TREE_LOOK)}, "normal"},
    {"tree", "talk", "", "", {said(R::TREE_TALK)}, "normal"},
    {"tree", "take", "", "", {"write:cant_take*"}, "normal"},
    {"tree", "use", "", "", {"write:cant_use*"}, "normal"},
    // The balcony through the raised blinds answers as any plain object.
    {"balconyView", "look", "", "", {"write:cant_look"}, "normal", false, blindsUp},
    {"balconyView", "take", "", "", {"write:cant_take*"}, "normal", false, blindsUp},
    {"balconyView", "use", "", "", {"write:cant_use*"}, "normal", false, blindsUp},
    {"balconyView", "talk", "", "", {"write:cant_talk*"}, "normal", false, blindsUp},
    {"balconyView", "item", "crumbs", "", {"write:cant_do*"}, "normal", false, blindsUp},
};

}  // namespace

// A row covers one action from one state. Behaviour that builds up over several actions, such as
// the jammed strap or the falling key, is left to the tests below.
TEST(Living3Test, EveryObjectAnswersEveryVerbInEveryState) { testsupport::runVerbTable(kRows); }

// The strap and the blinds through a whole game: the light path hears of
// every raise and every lowering, and nothing else.
TEST(Living3Test, TheStrapWorksTheBlindsUntilTheSkullJamsThemAndTheKnifeCutsItOff) {
    struct Step {
        const char* what;  // "strap" uses it, else the object used on the strap or the blinds
        // The statuses expected after the step, first the strap's and then the blinds'. They stop
        // matching once the skull is in: the strap is then "stuck" while the blinds are "skull",
        // and the knife turns the pair into "cut" and "stuck".
        const char* strap;
        const char* blinds;
        std::vector<std::string> signals;  // the view's own
    };
    // Each step starts from the state the one before it left, so the order matters. The skull is
    // tried on lowered blinds before it is tried on raised ones, and the knife on a working strap
    // before a stuck one, to show that neither does anything too early. The last three steps show
    // that nothing changes after the cut.
    const std::vector<Step> steps = {
        {"knife", "closed", "closed", {}},
        {"strap", "opened", "opened", {"blindsOpen"}},
        {"strap", "closed", "closed", {"blindsClose"}},
        {"skull", "closed", "closed", {}},
        {"strap", "opened", "opened", {"blindsOpen"}},
        {"knife", "opened", "opened", {}},
        {"skull", "stuck", "skull", {}},
        {"strap", "stuck", "skull", {}},
        {"knife", "cut", "stuck", {}},
        {"strap", "cut", "stuck", {}},
        {"knife", "cut", "stuck", {}},
        {"skull", "cut", "stuck", {}},
    };
    Living3 l;
    // Totals over the whole game, added up step by step because each step's log is looked at
    // separately.
    int straps = 0, skulls = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what + std::string(" -> ") + step.strap);
        // As a std::string, the comparisons below look at the text; on the plain pointer they
        // would compare addresses.
        const std::string what = step.what;
        // The action has to be accepted even in the steps that change nothing, such as pulling a
        // stuck strap. A true result therefore says that the object answered, not that its status
        // moved.
        if (what == "strap")
            EXPECT_TRUE(l.apply(l.view.blindsStrap, "use"));
        else if (what == "knife")
            EXPECT_TRUE(l.apply(l.view.blindsStrap, "item", "knife"));
        else
            EXPECT_TRUE(l.apply(l.view.balconyBlinds, "item", "skull"));
        // Only this step's signals are expected here: the step that lowers the blinds lists
        // "blindsClose" alone, although "blindsOpen" was heard one step earlier. This relies on
        // the log starting afresh with each apply.
        std::vector<std::string> own;
        // rfind with position 0 can match only at the very start, so this is a prefix test. Saves,
        // messages and pickups are left out of the comparison.
        for (const std::string& h : l.s.log)
            if (h.rfind("blinds", 0) == 0) own.push_back(h);
        EXPECT_EQ(own, step.signals);
        straps += l.count("pickup:strap");
        skulls += l.count("used:skull");
        EXPECT_EQ(l.view.blindsStrap->status(), step.strap);
        EXPECT_EQ(l.view.balconyBlinds->status(), step.blinds);
        // The picture is checked apart from the status, since a status could change while the clip
        // stayed on its old frame.
        EXPECT_EQ(l.view.balconyBlinds->clip()->currentFrame(),
                  l.view.balconyBlinds->clip()->frameOfLabel(step.blinds));
    }
    // The knife is used four times and the skull three times, yet each counts once: the skull in
    // the seventh step, when the blinds are up, and the knife in the ninth, when the strap is
    // stuck.
    EXPECT_EQ(straps, 1);
    EXPECT_EQ(skulls, 1);
}

TEST(Living3Test, TheSpringPaintingsThirdShiftDropsTheKeyToTheFloor) {
    Living3 l;
    Item_SpringKey& key = *l.view.springKey;
    // The key's status after each of four uses of the painting. The fourth repeats "floor" because
    // the painting has stopped shifting by then.
    const std::vector<const char*> afterUse = {"position2", "position3", "floor", "floor"};
    for (std::size_t use = 0; use < afterUse.size(); ++use) {
        SCOPED_TRACE("use " + std::to_string(use + 1));
        l.apply(l.view.paintingSpring, "use");
        // The counter stops at 3: the fourth use gives min(4, 3) = 3. The type is spelled out
        // because use + 1 and 3 have different types, and std::min could not deduce a common one.
        EXPECT_EQ(l.view.paintingSpring->movedCounter.get(), std::min<unsigned>(use + 1, 3));
        EXPECT_EQ(key.status(), afterUse[use]);
        EXPECT_EQ(l.view.paintingSpring->clip()->currentFrame(), 1) << "the painting's picture never changes";
        // The first two shifts put the key's picture straight on the label of its new status. The
        // third is different: the status is already "floor" while the picture is still on
        // "falling".
        if (use < 2) {
            EXPECT_EQ(key.clip()->currentFrame(), key.clip()->frameOfLabel(afterUse[use]));
        }
        if (use == 2) {
            EXPECT_EQ(key.clip()->currentFrame(), key.clip()->frameOfLabel("falling")) << "the fall plays";
            EXPECT_TRUE(key.clip()->isPlaying());
            // Taken while it is still falling: it already counts as on the floor.
            EXPECT_TRUE(l.apply(&key, "take"));
            EXPECT_EQ(l.count("pickup:springkey"), 1);
            // The loop goes on to a fourth use with the key taken, and its status is still
            // expected to be "floor". Being taken is kept apart from the status.
            EXPECT_TRUE(key.taken());
        }
    }
    // Untaken, the fall holds at frame 11, the key on the floor.
    Living3 other;
    // A second wall is needed because the key of the first one has been taken. No time passes
    // between the three uses, so the fall has only just begun when the stage is advanced.
    for (int use = 0; use < 3; ++use) other.apply(other.view.paintingSpring, "use");
    other.s.stage.advance(2000);
    EXPECT_EQ(other.view.springKey->clip()->currentFrame(), 11);
    EXPECT_FALSE(other.view.springKey->clip()->isPlaying());
    // Once the fall has come to rest the key must be reachable by a real tap, which a check of its
    // status alone would not show.
    EXPECT_TRUE(other.s.tappable(other.view.springKey->clip()));
}

TEST(Living3Test, TheBalconyDoorOpensOnceForGoodOverTheArrowToTheBalcony) {
    Living3 l;
    platform::Clip* arrow = l.view.moverBalcony->clip();
    EXPECT_FALSE(l.s.tappable(arrow)) << "the locked door covers the way out";
    // Using the door without its key must leave it locked. The key then only unlocks it, to
    // "closed", and it takes a further use to open it.
    l.apply(l.view.balconyDoor, "use");
    EXPECT_EQ(l.view.balconyDoor->status(), "locked");
    l.apply(l.view.balconyDoor, "item", "balconykey");
    EXPECT_FALSE(l.s.tappable(arrow)) << "the closed door covers it too";
    int freshAir = 0;
    // The first use opens the door and gives the achievement; the other three meet a door that is
    // already open. Adding up the counts of all four shows that the achievement is not given
    // again.
    for (int use = 0; use < 4; ++use) {
        l.apply(l.view.balconyDoor, "use");
        freshAir += l.count(FRESH_AIR);
        EXPECT_EQ(l.view.balconyDoor->status(), "opened");
    }
    EXPECT_EQ(freshAir, 1);
    EXPECT_TRUE(l.s.tappable(l.view.balconyDoor->clip())) << "the open door still answers";
    // An assertion that ends the test here, because the tap below proves nothing if the arrow is
    // still covered.
    ASSERT_TRUE(l.s.tappable(arrow));
    // The arrow is tapped directly rather than through apply, so entries left by the last use of
    // the door have to be removed first. The comparison below is with the whole log, so the tap
    // may cause the swap and nothing else.
    l.s.log.clear();
    l.s.tap(arrow);
    EXPECT_EQ(l.s.log, (std::vector<std::string>{"swap:balcony:3"}));
}

// Copies of another view's objects take no taps: a tap there would change the
// copy alone (the trophy's plate would be taken twice). The balcony seen
// through the window answers for all it shows, the bird, the pot holder and
// the violet on it, which have no answers of their own.
TEST(Living3Test, TheCopiesOfTheTrophyTheSpeakerAndTheBalconyTakeNoTaps) {
    Living3 l;
    // The blinds are raised first because, while they are down, the balcony view behind them
    // cannot be tapped, and the checks on it below would fail.
    l.apply(l.view.blindsStrap, "use");
    ASSERT_EQ(l.view.balconyBlinds->status(), "opened");
    // The bird is hidden in a new game. Without this call its copy would be untappable merely for
    // being out of sight.
    l.view.onBirdPerched();
    Item_BalconyView& window = *l.view.balconyView;
    // The casts give the pointers one common type, which the loop needs to accept the braced list.
    for (RoomItemBase* copy :
         {static_cast<RoomItemBase*>(l.view.itemSideTrophy), static_cast<RoomItemBase*>(l.view.itemSideSpeaker),
          static_cast<RoomItemBase*>(window.itemBirdPerched), static_cast<RoomItemBase*>(window.itemPlantHolder),
          static_cast<RoomItemBase*>(window.itemViolet)}) {
        SCOPED_TRACE(copy->clip()->name());
        // Visibility is checked first, so that the failed tap is down to the copy refusing taps
        // and not to its being hidden.
        EXPECT_TRUE(copy->visible());
        EXPECT_FALSE(l.s.tappable(copy->clip()));
    }
    EXPECT_TRUE(l.s.tappable(window.clip()));
    for (RoomItemBase* shown :
         {static_cast<RoomItemBase*>(window.itemBirdPerched), static_cast<RoomItemBase*>(window.itemPlantHolder),
          static_cast<RoomItemBase*>(window.itemViolet)}) {
        SCOPED_TRACE(shown->clip()->name());
        // A tap in the middle of a copy lands on the balcony view behind it, so the answer is the
        // one the table expects for looking at "balconyView".
        l.tapMiddleOf(shown, "look");
        EXPECT_EQ(l.s.log, std::vector<std::string>{"write:cant_look"});
    }
    EXPECT_FLOAT_EQ(l.view.itemSideTrophy->clip()->x(), 517.2f);
    EXPECT_FLOAT_EQ(l.view.itemSideTrophy->clip()->y(), 136.75f);
    // Every other object of the wall can be tapped in its start state, but the
    // key behind its painting, the balcony behind the lowered blinds and the beam.
    Living3 fresh;
    // This needs the untouched second wall, since the first has its blinds raised. The comparison
    // works both ways: an object named in the exceptions must not be tappable, and one that is not
    // named must be.
    for (RoomItemBase* item : fresh.view._allItems) {
        const std::string& f = item->clip()->name();
        const bool copyOrHidden = f == "itemSideTrophy" || f == "itemSideSpeaker" || f == "balconyView" ||
                                  f == "springKey" || f == "sunBeam1";
        EXPECT_EQ(fresh.s.tappable(item->clip()), !copyOrHidden) << f;
    }
}

TEST(Living3Test, TheKeyHuntCountsThisWallOnceBothKeysAreTaken) {
    Living3 l;
    EXPECT_FALSE(l.view.checkStrangeKeysTaken());
    // The lemons have to be looked at before they can be taken; taking them at once only gives a
    // refusal and no key.
    l.apply(l.view.lemons, "look");
    l.apply(l.view.lemons, "take");
    EXPECT_EQ(l.count("strangeKey"), 1);
    EXPECT_FALSE(l.view.checkStrangeKeysTaken()) << "the spring key is still behind its painting";
    // The spring key can be taken only once its status is "floor", which needs all three shifts.
    // The signal is sent for each key picked up, while the check on the wall turns true only with
    // the second.
    for (int use = 0; use < 3; ++use) l.apply(l.view.paintingSpring, "use");
    l.apply(l.view.springKey, "take");
    EXPECT_EQ(l.count("strangeKey"), 1);
    EXPECT_TRUE(l.view.checkStrangeKeysTaken());
}

TEST(Living3Test, ANewViewAndANewGameStartTheSame) {
    Living3 l;
    // The same checks run on a wall just built and on one that was played and then reset, so the
    // two cannot drift apart unnoticed.
    auto expectStart = [&](const std::string& when) {
        SCOPED_TRACE(when);
        // The objects whose first status is not "normal". A new object with a first status of its
        // own has to be added here, or it will be expected to be "normal".
        const std::vector<std::pair<const char*, const char*>> starts = {{"balconyDoor", "locked"},
                                                                         {"blindsStrap", "closed"},
                                                                         {"balconyBlinds", "closed"},
                                                                         {"springKey", "position1"},
                                                                         {"itemSideTrophy", "rusty"}};
        // The first function gives the status expected for an object's name, and the second picks
        // out the one object that starts hidden, the beam.
        testsupport::expectAtStart(
            l.view,
            [&](const std::string& f) {
                for (const auto& [field, status] : starts)
                    if (f == field) return status;
                return "normal";
            },
            [](const std::string& f) { return f == "sunBeam1"; });
        EXPECT_EQ(l.view.paintingSpring->movedCounter.get(), 0u);
        Item_BalconyView& w = *l.view.balconyView;
        EXPECT_FALSE(w.birdPerched);
        EXPECT_FALSE(w.violetTaken);
        EXPECT_EQ(w.plantHolderStatus.get(), "normal");
        EXPECT_FALSE(w.itemBirdPerched->visible());
        EXPECT_TRUE(w.itemViolet->visible());
        EXPECT_EQ(w.itemPlantHolder->clip()->currentFrame(), 1);
    };
    expectStart("built");
    // Play moves the wall as far from its start as it goes, and the order is what makes each
    // action count: key before door, raised blinds before skull, skull before knife, third shift
    // before taking the key, look before taking the lemons.
    l.apply(l.view.balconyDoor, "item", "balconykey");
    l.apply(l.view.balconyDoor, "use");
    l.apply(l.view.blindsStrap, "use");
    l.apply(l.view.balconyBlinds, "item", "skull");
    l.apply(l.view.blindsStrap, "item", "knife");
    for (int use = 0; use < 3; ++use) l.apply(l.view.paintingSpring, "use");
    l.apply(l.view.springKey, "take");
    l.apply(l.view.lemons, "look");
    l.apply(l.view.lemons, "take");
    // Nothing done to this wall's objects above moves the beam or the balcony's copies, so they
    // are changed directly.
    l.view.sunBeam1->status(ItemBase::STATUS_POSITION3);
    l.view.sunBeam1->hidden(false);
    l.view.onBirdPerched();
    l.view.onVioletTaken();
    l.view.onPlantPotStatusChanged(ItemBase::STATUS_DRYLEAF);
    l.view.reset();
    expectStart("after a new game");
    // The stage has not advanced since the third shift. If the reset left the fall running, the
    // key's picture would move off "position1" during this time.
    l.s.stage.advance(2000);
    EXPECT_EQ(l.view.springKey->clip()->currentFrame(), l.view.springKey->clip()->frameOfLabel("position1"));
}

// A saved wall comes back in every state, each picture straight on its label,
// with no fall played again.
TEST(Living3Test, ASavedWallComesBackStraightToEveryLabel) {
    using Snapshot = testsupport::Snapshot<Living3>;
    // Each entry has a name for failure messages and a function that plays a fresh wall into the
    // state to be saved.
    const Snapshot snapshots[] = {
        {"the start", [](Living3&) {}},
        {"door unlocked, painting shifted twice, lemons looked at",
         [](Living3& l) {
             l.apply(l.view.balconyDoor, "item", "balconykey");
             l.apply(l.view.paintingSpring, "use");
             l.apply(l.view.paintingSpring, "use");
             l.apply(l.view.lemons, "look");
         }},
        {"the key fallen mid-fall, the blinds up with the light in, the bird perched outside",
         [](Living3& l) {
             // The stage is not advanced after the third shift, so the record is made during the
             // fall. The restored key must nevertheless stand still on the label of its saved
             // status.
             for (int use = 0; use < 3; ++use) l.apply(l.view.paintingSpring, "use");
             l.apply(l.view.blindsStrap, "use");
             l.view.sunBeam1->status(ItemBase::STATUS_POSITION5);
             l.view.sunBeam1->hidden(false);
             l.view.onBirdPerched();
             l.view.onPlantPotStatusChanged(ItemBase::STATUS_CRUMBS);
         }},
        {"door open, strap cut and blinds stuck, both keys taken, violet taken outside",
         [](Living3& l) {
             l.apply(l.view.balconyDoor, "item", "balconykey");
             l.apply(l.view.balconyDoor, "use");
             l.apply(l.view.blindsStrap, "use");
             l.apply(l.view.balconyBlinds, "item", "skull");
             l.apply(l.view.blindsStrap, "item", "knife");
             for (int use = 0; use < 3; ++use) l.apply(l.view.paintingSpring, "use");
             // Here the fall is allowed to finish before the key is taken, unlike in the test of
             // the third shift, which takes it in mid-air.
             l.s.stage.advance(2000);
             l.apply(l.view.springKey, "take");
             l.apply(l.view.lemons, "look");
             l.apply(l.view.lemons, "take");
             l.view.onVioletTaken();
             l.view.onPlantPotStatusChanged(ItemBase::STATUS_DRYLEAF);
         }},
    };
    for (const Snapshot& snap : snapshots) {
        SCOPED_TRACE(snap.name);
        nlohmann::json record;
        std::vector<std::string> statuses;
        {
            // The played wall lives only inside this block. It is gone before the next one is
            // built, so the record and the list of statuses are all that carries over.
            Living3 played;
            snap.play(played);
            record = played.view.getSaveData();
            statuses = testsupport::statusesOf(played.view);
        }
        Living3 l;
        // A fall under way when the record is applied does not survive it.
        for (int use = 0; use < 3; ++use) l.apply(l.view.paintingSpring, "use");
        l.view.restoreSavedData(record);
        // The statuses come from the played wall itself, so the restored one is compared with what
        // was really there and not with a second list kept by hand.
        testsupport::expectOnTheirLabels(l.view, statuses, testsupport::nonePlay);
        EXPECT_EQ(l.view.getSaveData(), record) << "the record round-trips";
        Item_BalconyView& w = *l.view.balconyView;
        // The balcony view keeps its copies' state in its own entry of the record, under "10". The
        // copies on screen are checked against it because matching records alone would not show
        // that the pictures followed.
        const nlohmann::json& window = record["items"]["10"];
        EXPECT_EQ(w.itemBirdPerched->visible(), window["birdPerched"].get<bool>());
        EXPECT_EQ(w.itemViolet->visible(), !window["violetTaken"].get<bool>());
        const std::string holder = window["plantHolderStatus"];
        // A "normal" holder is shown by frame 1 and not looked up by label. With STATUS_CRUMBS, as
        // in the third snapshot, the frame of that label is expected instead.
        EXPECT_EQ(w.itemPlantHolder->clip()->currentFrame(),
                  holder == "normal" ? 1 : w.itemPlantHolder->clip()->frameOfLabel(holder));
    }
}
