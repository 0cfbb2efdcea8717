// The balcony: every object's answers, the bird that the crumbs bring to the
// railing, the pot holder's one thing at a time, the dish that steers the
// beam, the drifting clouds, and the view's record.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "model/AchievementsData.h"
#include "model/RoomsData.h"
#include "platform/Random.h"
#include "support/GameScreen.h"
#include "support/VerbTable.h"
#include "view/items/BalconyReplies.h"
#include "view/rooms/Room_Balcony.h"
#include "view/rooms/Room_Living3.h"

using testsupport::joined;
namespace R = BalconyReplies;

using testsupport::said;

namespace {

const std::string SQUEAK = "achievement:" + AchievementsData::achievementASqueakForHelp;
const std::string HELIOS = "achievement:" + AchievementsData::achievementHeliosTheAlmighty;
const std::string CRUELTY = "achievement:" + AchievementsData::achievementStopTheAnimalCruelty;
const std::string TONGUE = "achievement:" + AchievementsData::achievementBurntTongue;

// The balcony on screen, its own signals in the log. Random numbers scripted
// here are drawn as the view is built (by the clouds).
struct Balcony : testsupport::OneView<Room_Balcony> {
    explicit Balcony(const std::vector<double>& draws = {})
        : OneView([&draws] {
              for (double d : draws) platform::Random::instance().script({d});
          }) {
        showsStatusAfter = true;
        hear(view.signalOnSatelliteDishMoved, "dishMoved");
        hear(view.signalOnSatelliteDishPainted, "dishPainted");
        hear(view.signalOnBirdPerched, "birdPerched");
        hear(view.signalOnPlantPotHolderStatusChanged, "holder:");
        hear(view.signalOnVioletTaken, "violetTaken");
        hear(view.signalOnStrangeKeyPickedUp, "strangeKey");
        hear(view.signalOnShouldCheckAnimalsTalkedTo, "animals");
    }
    // The verb, then a tap on the object where the player can reach it.
    bool apply(RoomItemBase* item, const std::string& verb, const std::string& carried = "") {
        const bool reached = OneView::apply(item, verb, carried);
        EXPECT_TRUE(reached) << item->clip()->name() << " cannot be reached";
        return reached;
    }
    // Whole displayed frames of the stage clock.
    void frames(int n) {
        const auto target = s.stage.frameCount() + n;
        while (s.stage.frameCount() < target) s.stage.advance(1);
    }
    // The perching bird at the railing, as five seconds after its flight in.
    void perched() {
        view.itemBirdPerch->hidden(false);
        view.itemBirdPerch->clip()->setPosition(Item_Bird::PERCH_X, Item_Bird::PERCH_Y);
        view.itemBirdPerch->status(ItemBase::STATUS_PERCHED);
    }
    // Crumbs on the plate, with the flying bird that far from the end of its pass.
    void crumbsWithTheBirdAt(float x) {
        view.itemPotHolder->status(ItemBase::STATUS_CHINA);
        view.itemBird->clip()->setX(x);
        apply(view.itemPotHolder, "item", "crumbs");
    }
};

using Setup = std::function<void(Balcony&)>;

using Row = testsupport::VerbRowOn<Balcony>;

void perchedBird(Balcony& b) { b.perched(); }
void paintedDish(Balcony& b) { b.view.itemSatelliteDish->painted = true; }

// Every object but the clouds and the beam, which take no taps.
const std::vector<Row> kRows = {
    // The flying bird: out of reach.
    {"itemBird", "look", "", "", {"write:look_bird"}, "flying"},
    {"itemBird", "take", "", "", {"write:take_bird"}, "flying"},
    {"itemBird", "use", "", "", {"write:use_bird"}, "flying"},
    {"itemBird", "talk", "", "", {"write:talkto_bird", "animals", "save"}, "flying"},
    {"itemBird", "item", "knife", "", {"write:cant_reach"}, "flying"},
    {"itemBird", "item", "snake", "", {"write:cant_reach"}, "flying"},
    {"itemBird", "item", "crumbs", "attracted", {"write:cant_reach"}, "attracted"},
    // The perching bird at the railing: one feather.
    {"itemBirdPerch", "look", "", "", {"write:look_bird"}, "perched", false, perchedBird},
    {"itemBirdPerch", "use", "", "", {"write:use_bird"}, "perched", false, perchedBird},
    {"itemBirdPerch",
     "take",
     "",
     "",
     {said(R::BIRD_FEATHER), "pickup:feather", "save", "save"},
     "taken",
     false,
     perchedBird},
    {"itemBirdPerch",
     "take",
     "",
     "flying",
     {said(R::BIRD_FEATHER), "pickup:feather", "save", "save"},
     "taken",
     false,
     perchedBird},
    {"itemBirdPerch", "take", "", "taken", {said(R::BIRD_ENOUGH)}, "taken", false, perchedBird},
    {"itemBirdPerch", "talk", "", "", {said(R::BIRD_TALK), "animals", "save"}, "perched", false, perchedBird},
    {"itemBirdPerch", "item", "knife", "", {said(R::BIRD_SCOLD)}, "perched", false, perchedBird},
    {"itemBirdPerch", "item", "flamethrower", "taken", {said(R::BIRD_SCOLD)}, "taken", false, perchedBird},
    {"itemBirdPerch", "item", "snake", "", {said(R::BIRD_SNAKE), CRUELTY}, "perched", false, perchedBird},
    {"itemBirdPerch", "item", "lens", "", {"write:cant_do*"}, "perched", false, perchedBird},
    // The violet.
    {"itemViolet", "look", "", "", {said(R::VIOLET_LOOK)}, "normal"},
    {"itemViolet", "take", "", "", {said(R::VIOLET_TAKE), "pickup:violet", "save", "violetTaken"}, "normal", true},
    {"itemViolet", "use", "", "", {"write:cant_use*"}, "normal"},
    {"itemViolet", "talk", "", "", {"write:cant_talk*"}, "normal"},
    {"itemViolet", "item", "spoon", "", {"write:cant_do*"}, "normal"},
    // The plant gives one leaf.
    {"itemPlant", "look", "", "", {said(R::PLANT_LOOK)}, "normal"},
    {"itemPlant", "take", "", "", {said(R::PLANT_TAKE), "pickup:leaf", "save", "save"}, "taken"},
    {"itemPlant", "take", "", "taken", {said(R::PLANT_ENOUGH)}, "taken"},
    {"itemPlant", "look", "", "taken", {said(R::PLANT_LOOK)}, "taken"},
    {"itemPlant", "use", "", "", {"write:cant_use*"}, "normal"},
    {"itemPlant", "item", "lens", "", {"write:cant_do*"}, "normal"},
    // The plant pot: three digs with the spoon for the winter key.
    {"itemPlantPot", "look", "", "", {said(R::POT_LOOK)}, "normal"},
    {"itemPlantPot", "look", "", "dug2", {said(R::POT_LOOK)}, "dug2"},
    {"itemPlantPot", "look", "", "dug3", {said(R::POT_LOOK)}, "dug3"},
    {"itemPlantPot", "use", "", "", {said(R::POT_USE)}, "normal"},
    {"itemPlantPot", "use", "", "dug1", {said(R::POT_USE)}, "dug1"},
    {"itemPlantPot", "take", "", "", {"write:cant_take*"}, "normal"},
    {"itemPlantPot", "talk", "", "", {"write:cant_talk*"}, "normal"},
    {"itemPlantPot", "item", "spoon", "", {said(R::POT_DIG1), "save"}, "dug1"},
    {"itemPlantPot", "item", "spoon", "dug1", {said(R::POT_DIG2), "save"}, "dug2"},
    {"itemPlantPot",
     "item",
     "spoon",
     "dug2",
     {said(R::POT_DIG3), "save", "used:spoon", "save", "pickup:winterkey", "save", "strangeKey"},
     "dug3"},
    {"itemPlantPot", "item", "knife", "", {"write:cant_do*"}, "normal"},
    {"itemPlantPot", "item", "knife", "dug2", {"write:cant_do*"}, "dug2"},
    // The dish: turned through its three positions, painted once.
    {"itemSatelliteDish", "look", "", "", {said(R::DISH_LOOK)}, "position1"},
    {"itemSatelliteDish", "look", "", "position3", {said(R::DISH_LOOK_PAINTED)}, "position3", false, paintedDish},
    {"itemSatelliteDish", "use", "", "", {said(R::DISH_TURN), "save", "dishMoved"}, "position2"},
    {"itemSatelliteDish", "use", "", "position2", {said(R::DISH_TURN), "save", "dishMoved"}, "position3"},
    {"itemSatelliteDish", "use", "", "position3", {said(R::DISH_TURN), "save", "dishMoved"}, "position1"},
    {"itemSatelliteDish",
     "use",
     "",
     "position2",
     {said(R::DISH_TURN), "save", "dishMoved"},
     "position3",
     false,
     paintedDish},
    {"itemSatelliteDish",
     "item",
     "silverpaint",
     "position2",
     {said(R::DISH_PAINT), "used:silverpaint", "save", "dishPainted"},
     "position2"},
    {"itemSatelliteDish", "item", "knife", "", {"write:cant_do*"}, "position1"},
    {"itemSatelliteDish", "take", "", "", {"write:cant_take*"}, "position1"},
    {"itemSatelliteDish", "talk", "", "", {"write:cant_talk*"}, "position1"},
    // The sun.
    {"itemSun", "look", "", "", {"write:look_sun"}, "normal"},
    {"itemSun", "take", "", "", {"write:take_sun"}, "normal"},
    {"itemSun", "use", "", "", {"write:use_sun"}, "normal"},
    {"itemSun", "talk", "", "", {"write:talkto_sun", TONGUE}, "normal"},
    {"itemSun", "item", "lens", "", {"write:use__with_sun"}, "normal"},
    {"itemSun", "item", "silverpaint", "", {"write:use__with_sun"}, "normal"},
};

// The pot holder: what it holds, and what each verb and each carried object does to it.
const std::vector<Row> kHolderRows = {
    // Empty: only the china plate goes in, and it stays.
    {"itemPotHolder", "look", "", "", {said(R::HOLDER_LOOK_EMPTY)}, "normal"},
    {"itemPotHolder", "take", "", "", {"write:cant_take*"}, "normal"},
    {"itemPotHolder", "use", "", "", {"write:cant_use*"}, "normal"},
    {"itemPotHolder", "talk", "", "", {"write:cant_talk*"}, "normal"},
    {"itemPotHolder",
     "item",
     "china",
     "",
     {said(R::HOLDER_PUT_CHINA), "used:china", "save", "save", "holder:china"},
     "china"},
    {"itemPotHolder", "item", "frozenbread", "", {"write:cant_do*"}, "normal"},
    {"itemPotHolder", "item", "crumbs", "", {"write:cant_do*"}, "normal"},
    {"itemPotHolder", "item", "leaf", "", {"write:cant_do*"}, "normal"},
    {"itemPotHolder", "item", "lens", "", {"write:cant_do*"}, "normal"},
    // The bare plate takes one thing at a time.
    {"itemPotHolder", "look", "", "china", {said(R::HOLDER_LOOK_CHINA)}, "china"},
    {"itemPotHolder", "take", "", "china", {said(R::HOLDER_TAKE_CHINA)}, "china"},
    {"itemPotHolder", "use", "", "china", {"write:cant_use*"}, "china"},
    {"itemPotHolder",
     "item",
     "frozenbread",
     "china",
     {said(R::HOLDER_PUT_FROZENBREAD), "used:frozenbread", "save", "save", "holder:frozenbread"},
     "frozenbread"},
    {"itemPotHolder",
     "item",
     "leaf",
     "china",
     {said(R::HOLDER_PUT_LEAF), "used:leaf", "save", "save", "holder:leaf"},
     "leaf"},
    // The crumbs: the flying bird is attracted and the perching one set to perch, both recorded only.
    {"itemPotHolder",
     "item",
     "crumbs",
     "china",
     {said(R::HOLDER_PUT_CRUMBS), "used:crumbs", "save", "save", "holder:crumbs", "save", "save", SQUEAK},
     "crumbs"},
    {"itemPotHolder", "item", "bread", "china", {said(R::HOLDER_NO_NEED)}, "china"},
    {"itemPotHolder", "item", "leafdry", "china", {said(R::HOLDER_NO_NEED)}, "china"},
    {"itemPotHolder", "item", "china", "china", {"write:cant_do*"}, "china"},
    {"itemPotHolder", "item", "lens", "china", {"write:cant_do*"}, "china"},
    {"itemPotHolder", "item", "cheese", "china", {"write:cant_do*"}, "china"},
    // The frozen bread: thawed by the lens in the sun, or taken back frozen.
    {"itemPotHolder", "look", "", "frozenbread", {said(R::HOLDER_LOOK_FROZENBREAD)}, "frozenbread"},
    {"itemPotHolder",
     "take",
     "",
     "frozenbread",
     {said(R::HOLDER_TAKE_FROZENBREAD), "pickup:frozenbread", "save", "save", "holder:china"},
     "china"},
    {"itemPotHolder",
     "item",
     "lens",
     "frozenbread",
     {said(R::HOLDER_THAW), "save", "holder:bread", "change:frozenbread:unfrozen:later", "save"},
     "bread"},
    {"itemPotHolder", "item", "crumbs", "frozenbread", {"write:cant_do*"}, "frozenbread"},
    {"itemPotHolder", "item", "leaf", "frozenbread", {"write:cant_do*"}, "frozenbread"},
    // The thawed bread comes back as "bread".
    {"itemPotHolder", "look", "", "bread", {said(R::HOLDER_LOOK_BREAD)}, "bread"},
    {"itemPotHolder",
     "take",
     "",
     "bread",
     {said(R::HOLDER_TAKE_BREAD), "pickup:bread", "save", "save", "holder:china"},
     "china"},
    {"itemPotHolder", "item", "lens", "bread", {"write:cant_do*"}, "bread"},
    {"itemPotHolder", "item", "crumbs", "bread", {"write:cant_do*"}, "bread"},
    // The crumbs stay put.
    {"itemPotHolder", "look", "", "crumbs", {said(R::HOLDER_LOOK_CRUMBS)}, "crumbs"},
    {"itemPotHolder", "take", "", "crumbs", {said(R::HOLDER_TAKE_CRUMBS)}, "crumbs"},
    {"itemPotHolder", "item", "leaf", "crumbs", {"write:cant_do*"}, "crumbs"},
    {"itemPotHolder", "item", "lens", "crumbs", {"write:cant_do*"}, "crumbs"},
    // The fresh leaf: taken back as often as wished, or burnt dry with the lens.
    {"itemPotHolder", "look", "", "leaf", {said(R::HOLDER_LOOK_LEAF)}, "leaf"},
    {"itemPotHolder",
     "take",
     "",
     "leaf",
     {said(R::HOLDER_TAKE_LEAF), "pickup:leaf", "save", "save", "holder:china"},
     "china"},
    {"itemPotHolder",
     "item",
     "lens",
     "leaf",
     {said(R::HOLDER_BURN), "save", "holder:dryleaf", "change:leaf:dry:later", "save", HELIOS},
     "dryleaf"},
    {"itemPotHolder", "item", "crumbs", "leaf", {"write:cant_do*"}, "leaf"},
    {"itemPotHolder", "item", "frozenbread", "leaf", {"write:cant_do*"}, "leaf"},
    // The dry leaf comes back as "leafdry".
    {"itemPotHolder", "look", "", "dryleaf", {said(R::HOLDER_LOOK_LEAF)}, "dryleaf"},
    {"itemPotHolder",
     "take",
     "",
     "dryleaf",
     {said(R::HOLDER_TAKE_DRYLEAF), "pickup:leafdry", "save", "save", "holder:china"},
     "china"},
    {"itemPotHolder", "item", "lens", "dryleaf", {"write:cant_do*"}, "dryleaf"},
    // Cheese is never put there, but a holder found holding it gives it back.
    {"itemPotHolder", "look", "", "cheese", {said(R::HOLDER_LOOK_CHEESE)}, "cheese"},
    {"itemPotHolder",
     "take",
     "",
     "cheese",
     {said(R::HOLDER_TAKE_CHEESE), "pickup:cheese", "save", "save", "holder:china"},
     "china"},
    {"itemPotHolder", "item", "lens", "cheese", {"write:cant_do*"}, "cheese"},
};

}  // namespace

TEST(BalconyTest, EveryObjectAnswersEveryVerbInEveryState) { testsupport::runVerbTable(kRows); }

TEST(BalconyTest, ThePotHolderHoldsOneThingAtATimeOnThePlate) { testsupport::runVerbTable(kHolderRows); }

TEST(BalconyTest, TheTakenVioletIsGoneAndTheCloudsAndTheBeamTakeNoTaps) {
    Balcony b;
    b.apply(b.view.itemViolet, "take");
    EXPECT_TRUE(b.view.itemViolet->taken());
    EXPECT_FALSE(b.s.tappable(b.view.itemViolet->clip()));
    b.view.itemSunbeam->hidden(false);
    for (RoomItemBase* still :
         {static_cast<RoomItemBase*>(b.view.itemCloud1), static_cast<RoomItemBase*>(b.view.itemCloud2),
          static_cast<RoomItemBase*>(b.view.itemSunbeam)}) {
        EXPECT_TRUE(still->visible()) << still->clip()->name();
        EXPECT_FALSE(b.s.tappable(still->clip())) << still->clip()->name();
    }
}

TEST(BalconyTest, TheLeafBurnsInASmokeThatIsGoneWhenItEnds) {
    Balcony b;
    platform::Clip& smoke = *b.view.itemPotHolder->smokeAnimation;
    EXPECT_EQ(smoke.currentFrame(), 1);
    b.view.itemPotHolder->status(ItemBase::STATUS_LEAF);
    b.apply(b.view.itemPotHolder, "item", "lens");
    EXPECT_EQ(smoke.currentFrame(), smoke.frameOfLabel("smoke"));
    EXPECT_TRUE(smoke.isPlaying());
    b.s.stage.advance(2000);
    EXPECT_FALSE(smoke.isPlaying());
    EXPECT_FALSE(b.s.tappable(&smoke)) << "the last frame of the smoke draws nothing";
    EXPECT_EQ(b.view.itemPotHolder->status(), "dryleaf");
}

// The crumbs: the flying bird goes on to the end of its pass, and only then
// does the perching bird fly in, five seconds to the railing.
TEST(BalconyTest, TheCrumbsBringTheBirdToTheRailingAtItsNextPassOfTheEnd) {
    Balcony b;
    Item_Bird& flying = *b.view.itemBird;
    Item_Bird& perching = *b.view.itemBirdPerch;
    b.crumbsWithTheBirdAt(590);
    EXPECT_EQ(flying.status(), "attracted");
    EXPECT_TRUE(flying.clip()->isPlaying()) << "the flight loop goes on";
    EXPECT_EQ(perching.status(), "perched");
    EXPECT_TRUE(perching.hidden()) << "recorded only";

    b.s.log.clear();
    b.frames(5);
    EXPECT_FLOAT_EQ(flying.clip()->x(), 600);
    EXPECT_TRUE(flying.visible()) << "not before it passes x 600";
    EXPECT_EQ(b.count("birdPerched"), 0);
    b.frames(1);
    EXPECT_EQ(b.s.log, (std::vector<std::string>{"save", "birdPerched"})) << joined(b.s.log);
    EXPECT_TRUE(flying.hidden());
    EXPECT_TRUE(perching.visible());
    EXPECT_EQ(perching.status(), "flying");
    EXPECT_EQ(perching.clip()->currentLabel(), "flying");
    EXPECT_FLOAT_EQ(perching.clip()->x(), Item_Bird::PERCH_FROM_X);
    EXPECT_FLOAT_EQ(perching.clip()->y(), Item_Bird::PERCH_FROM_Y);
    b.frames(1);
    EXPECT_FALSE(flying.flying()) << "the hidden bird's flight ends at the next frame";

    b.s.stage.advance(Item_Bird::PERCH_MS - 100);
    EXPECT_EQ(perching.status(), "flying");
    EXPECT_LT(perching.clip()->x(), Item_Bird::PERCH_FROM_X);
    b.s.log.clear();
    b.s.stage.advance(100);
    EXPECT_FLOAT_EQ(perching.clip()->x(), Item_Bird::PERCH_X);
    EXPECT_FLOAT_EQ(perching.clip()->y(), Item_Bird::PERCH_Y);
    EXPECT_EQ(perching.status(), "perched");
    EXPECT_EQ(perching.clip()->currentFrame(), perching.clip()->frameOfLabel("perched"));
    // Perched, the bird has eaten the crumbs: the plate is bare again.
    EXPECT_EQ(b.s.log, (std::vector<std::string>{"save", "save", "holder:china"})) << joined(b.s.log);
    EXPECT_EQ(b.view.itemPotHolder->status(), "china");

    // The bird came once: the sky stays empty.
    b.s.log.clear();
    b.s.stage.advance(60000);
    EXPECT_TRUE(flying.hidden());
    EXPECT_EQ(b.count("birdPerched"), 0);
    EXPECT_FLOAT_EQ(perching.clip()->x(), Item_Bird::PERCH_X);
}

TEST(BalconyTest, WithoutCrumbsTheBirdCrossesTheSkyAgainAndAgain) {
    Balcony b;
    Item_Bird& flying = *b.view.itemBird;
    flying.clip()->setX(599);
    platform::Random::instance().script({1.0 / 16});
    b.frames(1);
    EXPECT_FLOAT_EQ(flying.clip()->x(), Item_Bird::FLIGHT_START_X);
    EXPECT_FLOAT_EQ(flying.clip()->y(), 8) << "7.5 of 0 to 120 rounds up";
    EXPECT_TRUE(flying.visible());
    EXPECT_TRUE(b.view.itemBirdPerch->hidden());
    b.frames(10);
    EXPECT_FLOAT_EQ(flying.clip()->x(), Item_Bird::FLIGHT_START_X + 20);
    // Its wings loop through frames 1 to 23 for as long as it flies.
    for (int i = 0; i < 60; ++i) {
        b.frames(1);
        EXPECT_LT(flying.clip()->currentFrame(), Item_Bird::LOOP_LAST_FRAME);
        EXPECT_TRUE(flying.clip()->isPlaying());
    }
}

// The feather is plucked once, at whatever moment of the bird's stay.
TEST(BalconyTest, TheFeatherIsPluckedOnceDuringTheFlightInAfterItOrAfterARestore) {
    struct Case {
        const char* when;
        double msAfterThePass;
        bool restored;
    };
    const Case cases[] = {{"during the flight in", 2000, false},
                          {"at the railing", 6000, false},
                          {"after a restore cut the flight in short", 2000, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        Balcony b;
        b.crumbsWithTheBirdAt(598);
        b.frames(2);
        ASSERT_TRUE(b.view.itemBirdPerch->visible());
        b.s.stage.advance(c.msAfterThePass);
        if (c.restored) {
            const nlohmann::json record = b.view.getSaveData();
            b.view.reset();
            b.view.restoreSavedData(record);
            EXPECT_FLOAT_EQ(b.view.itemBirdPerch->clip()->x(), Item_Bird::PERCH_X) << "at the perch at once";
        }
        int feathers = 0;
        for (int take = 0; take < 3; ++take) {
            b.apply(b.view.itemBirdPerch, "take");
            feathers += b.count("pickup:feather");
            if (take > 0) {
                EXPECT_EQ(b.s.log, (std::vector<std::string>{said(R::BIRD_ENOUGH)}));
            }
        }
        b.s.stage.advance(6000);
        EXPECT_EQ(feathers, 1);
        EXPECT_EQ(b.view.itemBirdPerch->status(), "taken") << "the end of the flight in keeps it taken";
        EXPECT_EQ(b.view.itemBirdPerch->clip()->currentFrame(), b.view.itemBirdPerch->clip()->frameOfLabel("taken"));
    }
}

// Crumbs put down before a leaf was dried would have kept the plate full for
// good, and the fall key with it: the perched bird eats them.
TEST(BalconyTest, ThePerchedBirdHasEatenTheCrumbsSoALeafCanStillBeDried) {
    Balcony b;
    b.crumbsWithTheBirdAt(598);
    b.frames(2);
    b.s.stage.advance(Item_Bird::PERCH_MS);
    ASSERT_EQ(b.view.itemPotHolder->status(), "china");
    b.apply(b.view.itemPotHolder, "item", "leaf");
    EXPECT_EQ(b.view.itemPotHolder->status(), "leaf");
    b.apply(b.view.itemPotHolder, "item", "lens");
    EXPECT_EQ(b.view.itemPotHolder->status(), "dryleaf");
    b.apply(b.view.itemPotHolder, "take");
    EXPECT_EQ(b.count("pickup:leafdry"), 1);

    // A game saved with the bird perched and the crumbs still there comes back bare.
    Balcony saved;
    saved.perched();
    saved.view.itemPotHolder->status(ItemBase::STATUS_CRUMBS);
    const nlohmann::json record = saved.view.getSaveData();
    Balcony restored;
    restored.s.log.clear();
    restored.view.restoreSavedData(record);
    EXPECT_EQ(restored.view.itemPotHolder->status(), "china");
    EXPECT_EQ(restored.view.itemPotHolder->clip()->currentFrame(),
              restored.view.itemPotHolder->clip()->frameOfLabel("china"));
    EXPECT_EQ(restored.count("holder:china"), 1) << "the window's copy hears of it";

    // Crumbs with the bird still on its way stay for it.
    Balcony waiting;
    waiting.view.itemPotHolder->status(ItemBase::STATUS_CRUMBS);
    const nlohmann::json before = waiting.view.getSaveData();
    Balcony again;
    again.view.restoreSavedData(before);
    EXPECT_EQ(again.view.itemPotHolder->status(), "crumbs");
}

TEST(BalconyTest, ANewGameStopsAFlightInOnItsWay) {
    Balcony b;
    b.crumbsWithTheBirdAt(598);
    b.frames(2);
    b.s.stage.advance(2000);
    b.view.reset();
    b.s.log.clear();
    b.s.stage.advance(6000);
    Item_Bird& perching = *b.view.itemBirdPerch;
    EXPECT_TRUE(perching.hidden());
    EXPECT_EQ(perching.status(), "normal") << "never set perched later";
    EXPECT_FLOAT_EQ(perching.clip()->x(), Item_Bird::PERCH_FROM_X);
    EXPECT_FLOAT_EQ(perching.clip()->y(), Item_Bird::PERCH_FROM_Y);
    EXPECT_EQ(b.count("holder:china"), 0);
}

TEST(BalconyTest, ANewGamePutsEveryObjectBackAndTheFlyingBirdAtItsStart) {
    Balcony b;
    auto expectStart = [&](const std::string& when) {
        SCOPED_TRACE(when);
        for (RoomItemBase* item : b.view._allItems) {
            const std::string& f = item->clip()->name();
            const std::string start = f == "itemBird" ? "flying" : f == "itemSatelliteDish" ? "position1" : "normal";
            EXPECT_EQ(item->status(), start) << f;
            EXPECT_FALSE(item->taken()) << f;
            EXPECT_EQ(item->hidden(), f == "itemBirdPerch" || f == "itemSunbeam") << f;
        }
        EXPECT_FALSE(b.view.itemSatelliteDish->painted);
        EXPECT_FALSE(b.view.itemBird->talkedTo);
        EXPECT_FALSE(b.view.itemBirdPerch->talkedTo);
        EXPECT_FLOAT_EQ(b.view.itemBird->clip()->x(), Item_Bird::START_X);
        EXPECT_FLOAT_EQ(b.view.itemBird->clip()->y(), Item_Bird::START_Y);
        EXPECT_TRUE(b.view.itemBird->flying());
        EXPECT_FALSE(b.view.itemBirdPerch->flying());
        EXPECT_EQ(b.view.itemPlantPot->clip()->currentFrame(), 1);
    };
    // A game played all the way: bird perched and plucked, everything taken, dug and painted.
    b.apply(b.view.itemBird, "talk");
    b.crumbsWithTheBirdAt(598);
    b.frames(2);
    b.s.stage.advance(Item_Bird::PERCH_MS);
    b.apply(b.view.itemBirdPerch, "take");
    b.apply(b.view.itemBirdPerch, "talk");
    b.apply(b.view.itemViolet, "take");
    b.apply(b.view.itemPlant, "take");
    for (int dig = 0; dig < 3; ++dig) b.apply(b.view.itemPlantPot, "item", "spoon");
    b.apply(b.view.itemSatelliteDish, "item", "silverpaint");
    b.apply(b.view.itemSatelliteDish, "use");
    b.view.itemSunbeam->status(ItemBase::STATUS_POSITION2);
    b.view.itemSunbeam->hidden(false);
    b.view.reset();
    expectStart("after a new game");
    // Nothing of the old game goes on in the new one.
    b.frames(20);
    EXPECT_FLOAT_EQ(b.view.itemBird->clip()->x(), Item_Bird::START_X + 40);
    EXPECT_TRUE(b.view.itemBirdPerch->hidden());
}

// However often the view is built, reset and restored, each step runs once a
// frame: the bird moves by its speed, not twice it.
TEST(BalconyTest, TheFlightAndTheDriftRunOnceAFrameHoweverOftenTheyAreAsked) {
    Balcony b;
    auto listeners = [](RoomItemBase* item) { return item->clip()->signalOnEnterFrame.numListeners(); };
    // The bird's wings and its flight; each cloud's drift.
    EXPECT_EQ(listeners(b.view.itemBird), 2u);
    EXPECT_EQ(listeners(b.view.itemCloud1), 1u);
    EXPECT_EQ(listeners(b.view.itemCloud2), 1u);
    const nlohmann::json record = b.view.getSaveData();
    for (int round = 0; round < 3; ++round) {
        b.view.reset();
        b.view.restoreSavedData(record);
    }
    EXPECT_EQ(listeners(b.view.itemBird), 2u);
    EXPECT_EQ(listeners(b.view.itemBirdPerch), 1u) << "the perching bird keeps only its wings";
    EXPECT_EQ(listeners(b.view.itemCloud1), 1u);
    EXPECT_EQ(listeners(b.view.itemCloud2), 1u);
    const float cloud = b.view.itemCloud1->clip()->x();
    const float speed = b.view.itemCloud1->speed;
    b.frames(10);
    EXPECT_FLOAT_EQ(b.view.itemBird->clip()->x(), Item_Bird::START_X + 10 * b.view.itemBird->speed);
    EXPECT_FLOAT_EQ(b.view.itemCloud1->clip()->x(), cloud + 10 * speed);

    // Hidden, the bird ends its own flight during a frame; the others go on.
    b.view.itemBird->hidden(true);
    b.frames(1);
    EXPECT_FALSE(b.view.itemBird->flying());
    EXPECT_EQ(listeners(b.view.itemBird), 1u);
    EXPECT_TRUE(b.s.stage.errors().empty());
    EXPECT_FLOAT_EQ(b.view.itemCloud1->clip()->x(), cloud + 11 * speed);
}

// Random whole numbers: scaled to the range and rounded to the nearest, halves up.
TEST(BalconyTest, TheCloudsDrawTheirSpeedPlaceHeightLookAndStepsHalvesUp) {
    // Cloud 1, then cloud 2: speed 1-3, x 0-400, y, look, steps 20-50.
    Balcony b({0.25, 1.0 / 32, 1.0 / 16, 0.25, 0.25, 0.2499, 0.375, 1.0 / 16, 0.5, 0});
    Item_Cloud1& one = *b.view.itemCloud1;
    Item_Cloud2& two = *b.view.itemCloud2;
    EXPECT_FLOAT_EQ(one.speed, 2) << "1 + 0.5 rounds up";
    EXPECT_FLOAT_EQ(one.clip()->x(), 13) << "12.5";
    EXPECT_FLOAT_EQ(one.clip()->y(), 8) << "7.5";
    EXPECT_EQ(one.clip()->currentFrame(), 2) << "1 + 0.5";
    EXPECT_EQ(one.steps, 28u) << "20 + 7.5";
    EXPECT_FLOAT_EQ(two.speed, 1) << "just under a half rounds down";
    EXPECT_FLOAT_EQ(two.clip()->x(), 150);
    EXPECT_FLOAT_EQ(two.clip()->y(), 98) << "90 + 7.5";
    EXPECT_EQ(two.clip()->currentFrame(), 2) << "1 + 0.5";
    EXPECT_EQ(two.steps, 20u);

    // Cloud 2 finds its count at 0 on the 21st frame: a new speed of 1 to 6, new steps.
    b.frames(20);
    EXPECT_FLOAT_EQ(two.speed, 1);
    EXPECT_EQ(two.steps, 0u);
    EXPECT_FLOAT_EQ(two.clip()->x(), 130);
    platform::Random::instance().script({0.5, 0.25});
    b.frames(1);
    EXPECT_FLOAT_EQ(two.speed, 4) << "1 + 2.5 rounds up";
    EXPECT_EQ(two.steps, 28u);
    EXPECT_FLOAT_EQ(two.clip()->x(), 126) << "moved at its new speed";
    EXPECT_FLOAT_EQ(one.clip()->x(), 13 + 21 * 2) << "cloud 1 still on its first count";
}

TEST(BalconyTest, ACloudPastTheEdgeOfTheSkyComesBackFromTheOtherSide) {
    struct Case {
        const char* cloud;
        float from, speed;
        float backX;
        double yDraw;
        float y;
        int frame;  // the look drawn with 0.75
    };
    const Case cases[] = {{"itemCloud1", 549, 2, -300, 1.0 / 16, 8, 3}, {"itemCloud2", -299, 2, 850, 1.0 / 16, 98, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cloud);
        Balcony b;
        auto& cloud = static_cast<BalconyCloud&>(*b.object(c.cloud));
        cloud.clip()->setX(c.from);
        cloud.speed = c.speed;
        cloud.steps = 10;
        // The view need not be shown for the sky to move.
        b.view.clip()->setVisible(false);
        // New y, speed 1-3, look.
        platform::Random::instance().script({c.yDraw, 0.75, 0.75});
        b.frames(1);
        EXPECT_FLOAT_EQ(cloud.clip()->x(), c.backX);
        EXPECT_FLOAT_EQ(cloud.clip()->y(), c.y);
        EXPECT_FLOAT_EQ(cloud.speed, 3) << "1 + 1.5";
        EXPECT_EQ(cloud.clip()->currentFrame(), c.frame);
        EXPECT_EQ(cloud.steps, 9u) << "the count runs on";
    }
}

// A saved balcony comes back in every state, each picture straight on its
// label, the birds where they stand, no run played again.
TEST(BalconyTest, ASavedBalconyComesBackStraightToEveryLabel) {
    struct Snapshot {
        const char* name;
        std::function<void(Balcony&)> play;
        std::vector<std::pair<const char*, const char*>> afterRestore;  // statuses a restore changes
    };
    const Snapshot snapshots[] = {
        {"a new game", [](Balcony& b) { b.view.reset(); }, {{"itemBirdPerch", "flying"}}},
        {"plate in, pot dug once, dish turned and painted, leaf picked",
         [](Balcony& b) {
             b.apply(b.view.itemPotHolder, "item", "china");
             b.apply(b.view.itemPlantPot, "item", "spoon");
             b.apply(b.view.itemSatelliteDish, "use");
             b.apply(b.view.itemSatelliteDish, "item", "silverpaint");
             b.apply(b.view.itemPlant, "take");
             b.view.itemSunbeam->status(ItemBase::STATUS_POSITION2);
             b.view.itemSunbeam->hidden(false);
         },
         {}},
        {"crumbs down, the bird on its way across the sky",
         [](Balcony& b) {
             b.apply(b.view.itemBird, "talk");
             b.crumbsWithTheBirdAt(300);
         },
         {{"itemBirdPerch", "flying"}}},
        {"the bird halfway down to the railing",
         [](Balcony& b) {
             b.crumbsWithTheBirdAt(598);
             b.frames(2);
             b.s.stage.advance(2500);
         },
         {{"itemBirdPerch", "perched"}, {"itemPotHolder", "china"}}},
        {"bird plucked, violet taken, leaf burnt, key dug out",
         [](Balcony& b) {
             b.crumbsWithTheBirdAt(598);
             b.frames(2);
             b.s.stage.advance(Item_Bird::PERCH_MS);
             b.apply(b.view.itemBirdPerch, "take");
             b.apply(b.view.itemBirdPerch, "talk");
             b.apply(b.view.itemViolet, "take");
             b.apply(b.view.itemPotHolder, "item", "leaf");
             b.apply(b.view.itemPotHolder, "item", "lens");
             for (int dig = 0; dig < 3; ++dig) b.apply(b.view.itemPlantPot, "item", "spoon");
         },
         {}},
    };
    for (const Snapshot& snap : snapshots) {
        SCOPED_TRACE(snap.name);
        nlohmann::json record;
        std::vector<std::string> statuses;
        {
            Balcony played;
            snap.play(played);
            record = played.view.getSaveData();
            for (RoomItemBase* i : played.view._allItems) statuses.push_back(i->status());
        }
        Balcony b;
        // Something running when the record is applied does not survive it.
        b.crumbsWithTheBirdAt(598);
        b.frames(2);
        b.view.restoreSavedData(record);
        for (std::size_t i = 0; i < b.view._allItems.size(); ++i) {
            RoomItemBase* item = b.view._allItems[i];
            const std::string& f = item->clip()->name();
            std::string expected = statuses[i];
            for (const auto& [field, status] : snap.afterRestore)
                if (f == field) expected = status;
            EXPECT_EQ(item->status(), expected) << f;
            if (f == "itemCloud1" || f == "itemCloud2") {
                EXPECT_EQ(item->clip()->currentFrame(), 1) << f;
                continue;
            }
            const int frame = expected == "normal" ? 1 : item->clip()->frameOfLabel(expected);
            const bool loops = ItemBase::isLoopingStatus(expected);
            if (!loops) {
                EXPECT_EQ(item->clip()->currentFrame(), frame) << f;
            }
            EXPECT_EQ(item->clip()->isPlaying(), loops) << f;
        }
        EXPECT_FALSE(b.view.itemPotHolder->smokeAnimation->isPlaying()) << "no smoke again";
        EXPECT_EQ(b.view.itemPotHolder->smokeAnimation->currentFrame(), 1);
        EXPECT_EQ(b.view.itemSatelliteDish->painted.get(), record["items"]["6"]["painted"].get<bool>());
        EXPECT_EQ(b.view.itemBird->talkedTo.get(), record["items"]["0"]["talkedTo"].get<bool>());
        EXPECT_EQ(b.view.itemBirdPerch->talkedTo.get(), record["items"]["1"]["talkedTo"].get<bool>());
        if (b.view.itemBird->visible()) {
            EXPECT_FLOAT_EQ(b.view.itemBird->clip()->x(), Item_Bird::START_X);
            EXPECT_TRUE(b.view.itemBird->flying());
        }
        if (b.view.itemBirdPerch->visible()) {
            EXPECT_FLOAT_EQ(b.view.itemBirdPerch->clip()->x(), Item_Bird::PERCH_X);
            EXPECT_FLOAT_EQ(b.view.itemBirdPerch->clip()->y(), Item_Bird::PERCH_Y);
        }
        // The flight in that was under way when the record was applied lands nowhere.
        const std::string perch = b.view.itemBirdPerch->status();
        b.s.stage.advance(Item_Bird::PERCH_MS);
        EXPECT_EQ(b.view.itemBirdPerch->status(), perch);
    }
}

// The dish steers the first stretch of the sunbeam, as the game page's light
// path reads it: painted, the balcony's stretch shows at the dish's position;
// with the blinds up, the window wall's stretch too.
TEST(BalconySunbeamTest, TheDishPaintedAndTurnedSendsTheBeamIn) {
    struct Case {
        const char* name;
        int turnsBefore;  // uses of the dish before the paint
        bool painted;
        int turnsAfter;
        bool blindsUp;
        const char* balcony;  // the balcony's stretch, "" for none
        const char* window;   // the window wall's stretch, "" for none
    };
    const Case cases[] = {
        {"bare dish", 0, false, 0, true, "", ""},
        {"bare dish turned", 2, false, 0, true, "", ""},
        {"painted, blinds down", 0, true, 0, false, "position1", ""},
        {"painted, blinds down, turned", 0, true, 1, false, "position2", ""},
        {"painted, blinds up", 0, true, 0, true, "position1", "position5"},
        {"turned once, then painted", 1, true, 0, true, "position2", "position4"},
        {"painted, turned twice: onto the trophy's rusty plate", 0, true, 2, true, "position3", "position2"},
        {"painted, turned all the way round", 0, true, 3, true, "position1", "position5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::GameScreen s;
        s.newGame();
        GamePage& p = *s.page;
        auto go = [&](const std::string& room) {
            s.event([&] { p.roomsManager.onShouldSwapRoom(room, RoomsManager::DIRECTION_DOWN, false); });
            s.stage.advance(1000);
        };
        if (c.blindsUp) {
            go(RoomsData::ROOMID_LIVING_3);
            s.chooseVerb("use");
            s.tap(p.roomLiving3->blindsStrap->clip());
            ASSERT_EQ(p.roomLiving3->balconyBlinds->status(), "opened");
        }
        go(RoomsData::ROOMID_BALCONY);
        auto turn = [&](int times) {
            for (int i = 0; i < times; ++i) {
                s.chooseVerb("use");
                s.tap(p.roomBalcony->itemSatelliteDish->clip());
            }
        };
        turn(c.turnsBefore);
        if (c.painted) {
            s.event([&] { p.inventory->onItemPickedUp("silverpaint"); });
            s.tap(p.roomBalcony->itemSatelliteDish->clip());
            EXPECT_TRUE(p.roomBalcony->itemSatelliteDish->painted);
        }
        turn(c.turnsAfter);
        auto expectStretch = [](RoomItemBase* beam, const std::string& status) {
            SCOPED_TRACE(beam->clip()->name());
            EXPECT_EQ(beam->hidden(), status.empty());
            if (!status.empty()) {
                EXPECT_EQ(beam->status(), status);
                EXPECT_EQ(beam->clip()->currentFrame(), beam->clip()->frameOfLabel(status));
            }
        };
        expectStretch(p.roomBalcony->itemSunbeam, c.balcony);
        expectStretch(p.roomLiving3->sunBeam1, c.window);
    }
}

// The window wall's copy follows the holder even when the bird empties it.
TEST(BalconySunbeamTest, TheWindowsCopyOfThePlateFollowsTheBirdsMeal) {
    testsupport::GameScreen s;
    s.newGame();
    GamePage& p = *s.page;
    Item_BalconyView& window = *p.roomLiving3->balconyView;
    s.event([&] { p.roomsManager.onShouldSwapRoom(RoomsData::ROOMID_BALCONY, RoomsManager::DIRECTION_DOWN, false); });
    s.stage.advance(1000);
    s.event([&] {
        p.roomBalcony->itemPotHolder->status(ItemBase::STATUS_CHINA);
        p.roomBalcony->itemBird->clip()->setX(598);
        p.inventory->onItemPickedUp("crumbs");
    });
    s.tap(p.roomBalcony->itemPotHolder->clip());
    EXPECT_EQ(window.itemPlantHolder->status(), "crumbs");
    s.stage.advance(200 + Item_Bird::PERCH_MS);
    EXPECT_EQ(window.itemPlantHolder->status(), "china");
    EXPECT_TRUE(window.itemBirdPerched->visible());

    // A game saved before the meal was cleared comes back cleared in both views.
    nlohmann::json saved = p.getSaveData();
    saved["roomsData"]["7"]["items"]["2"]["status"] = "crumbs";
    saved["roomsData"]["2"]["items"]["10"]["plantHolderStatus"] = "crumbs";
    p.restoreSavedData(saved);
    EXPECT_EQ(p.roomBalcony->itemPotHolder->status(), "china");
    EXPECT_EQ(window.itemPlantHolder->status(), "china");
    EXPECT_EQ(window.plantHolderStatus.get(), "china");
}
