// The achievements the game page decides across views: the six things
// licked, the animals talked to, the four strange keys; the three questions
// of the game's end; and the crossword order the sheet and the tiles share.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "config/GameServicesSettings.h"
#include "model/AchievementsData.h"
#include "platform/LocalGameServices.h"
#include "platform/Random.h"
#include "support/GameScreen.h"
#include "support/ShellHarness.h"
#include "view/rooms/Room_Balcony.h"
#include "view/rooms/Room_Bathroom1.h"
#include "view/rooms/Room_Bathroom2.h"
#include "view/rooms/Room_Bedroom1.h"
#include "view/rooms/Room_Bedroom4.h"
#include "view/rooms/Room_Kitchen1.h"
#include "view/rooms/Room_Living1.h"
#include "view/rooms/Room_Living3.h"
#include "view/rooms/Room_Table.h"
#include "view/rooms/Room_UnderTable.h"

namespace {

// One condition of a check: makes it true on the page, then sends the signal
// its view sends when the player does it.
struct Condition {
    std::string name;
    // Changes only the page's state. The check has to stay silent until a signal is sent, so the
    // two steps are kept as separate functions.
    std::function<void(GamePage&)> meet;
    std::function<void(GamePage&)> signal;
};

// Six conditions share three signals: the gums use the table's underside, the sink uses the
// kitchen, and the bowl and the bidet use the second bathroom. Each lambda takes the page as an
// argument, so the list can be built before a page exists and used again on another one.
std::vector<Condition> licks() {
    auto underTable = [](GamePage& p) { p.roomUnderTable->signalOnCheckDisgustingThingsLicked.dispatch(); };
    auto kitchen = [](GamePage& p) { p.roomKitchen1->signalOnCheckDisgustingThingsLicked.dispatch(); };
    auto toilet = [](GamePage& p) { p.roomBathroom2->signalOnCheckDisgustingThingsLicked.dispatch(); };
    return {
        {"blue gum", [](GamePage& p) { p.roomUnderTable->itemGumBlue->wasLicked = true; }, underTable},
        {"pink gum", [](GamePage& p) { p.roomUnderTable->itemGumPink->wasLicked = true; }, underTable},
        {"green gum", [](GamePage& p) { p.roomUnderTable->itemGumGreen->wasLicked = true; }, underTable},
        {"sink", [](GamePage& p) { p.roomKitchen1->itemSink->wasLicked = true; }, kitchen},
        {"toilet bowl", [](GamePage& p) { p.roomBathroom2->itemToiletBowl->wasLicked = true; }, toilet},
        {"bidet", [](GamePage& p) { p.roomBathroom2->itemBidet->wasLicked = true; }, toilet},
    };
}

// Two keys count by being taken. The other two count by the status of the object that held them:
// the plant pot at STATUS_DUG3 and the lemons at STATUS_TAKEN. The last two conditions share one
// signal because both sit in the same view.
std::vector<Condition> strangeKeys() {
    auto living3 = [](GamePage& p) { p.roomLiving3->signalOnStrangeKeyPickedUp.dispatch(); };
    return {
        {"winter key dug out",
         [](GamePage& p) { p.roomBalcony->itemPlantPot->setStatus(ItemBase::STATUS_DUG3, false); },
         [](GamePage& p) { p.roomBalcony->signalOnStrangeKeyPickedUp.dispatch(); }},
        {"summer key", [](GamePage& p) { p.roomTable->itemSummerKey->taken(true); },
         [](GamePage& p) { p.roomTable->signalOnStrangeKeyPickedUp.dispatch(); }},
        {"spring key", [](GamePage& p) { p.roomLiving3->springKey->taken(true); }, living3},
        {"fall key from the lemons",
         [](GamePage& p) { p.roomLiving3->lemons->setStatus(ItemBase::STATUS_TAKEN, false); }, living3},
    };
}

// One achievement with the full set of conditions it needs. A condition left out of the list would
// never be met by the test, so the last one listed would grant nothing.
struct Check {
    std::string name;
    std::vector<Condition> conditions;
    std::string achievement;
};

// Cases print by their names.
void PrintTo(const Check& c, std::ostream* os) { *os << c.name; }

class CrossViewCheckTest : public ::testing::TestWithParam<Check> {
protected:
    void SetUp() override { s.newGame(); }
    // Counts the entries instead of looking for one, so a second grant of the same achievement
    // shows as 2.
    int granted() const {
        return static_cast<int>(std::count(s.achievements.begin(), s.achievements.end(), GetParam().achievement));
    }
    testsupport::GameScreen s;
};

// Takes each condition in turn as the missing one. With four conditions and last = 2, the inner
// loop meets numbers 3, 0 and 1, and number 2 is met only after nothing has been granted.
TEST_P(CrossViewCheckTest, EachMissingConditionBlocksTheLastOneGrantsARepeatGrantsAgain) {
    const std::vector<Condition>& conditions = GetParam().conditions;
    // Each condition comes last once; every signal of the check is tried while one is missing.
    for (std::size_t last = 0; last < conditions.size(); ++last) {
        SCOPED_TRACE("last: " + conditions[last].name);
        s.newGame();
        // The list is emptied after the new game starts, so the counts below begin at zero in each
        // round.
        s.achievements.clear();
        for (std::size_t i = 1; i < conditions.size(); ++i) {
            // Starting at i = 1 and wrapping round leaves out exactly the condition at last, since
            // i = 0 would be that one.
            const Condition& c = conditions[(last + i) % conditions.size()];
            s.event([&] { c.meet(*s.page); });
            // Sends the signals of all conditions, the missing one's included, after each
            // condition met. For the six licks that makes 5 times 6 = 30 signals in a round, and
            // none of them may grant anything.
            for (const Condition& any : conditions) s.event([&] { any.signal(*s.page); });
        }
        EXPECT_EQ(granted(), 0);
        // The missing condition is met and signalled within one event, as when the player's act
        // does both at once.
        s.event([&] {
            conditions[last].meet(*s.page);
            conditions[last].signal(*s.page);
        });
        EXPECT_EQ(granted(), 1);
        // Nothing changes on the page here, only the signal is sent again. The check looks at the
        // present state and keeps no note of an earlier grant, so the count goes to 2.
        s.event([&] { conditions[last].signal(*s.page); });
        EXPECT_EQ(granted(), 2);
        // The size of the whole list shows that no other achievement came along with the two
        // expected grants.
        EXPECT_EQ(s.achievements.size(), 2u);
    }
}

// The text before each list doubles as the test's name, and GoogleTest accepts only letters,
// digits and underscores there, without duplicates.
INSTANTIATE_TEST_SUITE_P(Checks, CrossViewCheckTest,
                         ::testing::Values(Check{"SixThingsLicked", licks(), AchievementsData::achievementYuckityYuck},
                                           Check{"StrangeKeys", strangeKeys(), AchievementsData::achievementKeyHunt}),
                         [](const ::testing::TestParamInfo<Check>& info) { return info.param.name; });

// The animals: who was talked to, and whether the set earns the achievement.
struct AnimalsCase {
    std::string name;
    // The rows below fill these flags by position, so a change of their order here silently
    // changes what each row means.
    bool bagSnake, roomSnake, bird, perchingBird, piranha, cockroach;
    bool granted;
};

// Cases print by their names.
void PrintTo(const AnimalsCase& c, std::ostream* os) { *os << c.name; }

class AnimalsTalkedToTest : public ::testing::TestWithParam<AnimalsCase> {
protected:
    testsupport::GameScreen s;
};

// Sets the six flags straight on the objects and then sends the signal of each of the five views.
// Whichever view asks, the answer depends on the whole set and not on that view's own animal.
TEST_P(AnimalsTalkedToTest, EitherSnakeAndEitherBirdCountWithThePiranhaAndTheCockroach) {
    const AnimalsCase& c = GetParam();
    GamePage& p = *s.page;
    s.newGame();
    // All six flags are written, the false ones too, so a row depends on nothing left from before.
    p.inventory->item_snake_graph->talkedTo = c.bagSnake;
    p.roomBedroom4->itemSnake->talkedTo = c.roomSnake;
    p.roomBalcony->itemBird->talkedTo = c.bird;
    p.roomBalcony->itemBirdPerch->talkedTo = c.perchingBird;
    p.roomBedroom1->itemPiranha->talkedTo = c.piranha;
    p.roomBathroom1->itemCockroach->talkedTo = c.cockroach;
    const std::vector<std::function<void()>> signals = {
        [&] { p.inventory->signalOnShouldCheckAnimalsTalkedTo.dispatch(); },
        [&] { p.roomBalcony->signalOnShouldCheckAnimalsTalkedTo.dispatch(); },
        [&] { p.roomBedroom1->signalOnShouldCheckAnimalsTalkedTo.dispatch(); },
        [&] { p.roomBedroom4->signalOnShouldCheckAnimalsTalkedTo.dispatch(); },
        [&] { p.roomBathroom1->signalOnShouldCheckAnimalsTalkedTo.dispatch(); },
    };
    for (const auto& signal : signals) s.event(signal);
    // A set that earns the achievement earns it once per signal, so five equal entries are
    // expected. For a row such as NoBird the count is 0 and the expected list is empty.
    const std::vector<std::string> expected(c.granted ? signals.size() : 0,
                                            AchievementsData::achievementBeastWhisperer);
    EXPECT_EQ(s.achievements, expected);
}

// The first two rows use opposite snakes and birds, so neither kind is tied to one of its two
// objects. Each row from NoSnake to NoCockroach takes away one kind and leaves the rest talked to,
// which shows that each kind is needed.
INSTANTIATE_TEST_SUITE_P(
    Animals, AnimalsTalkedToTest,
    ::testing::Values(AnimalsCase{"BagSnakeAndFlyingBird", true, false, true, false, true, true, true},
                      AnimalsCase{"RoomSnakeAndPerchingBird", false, true, false, true, true, true, true},
                      AnimalsCase{"Everyone", true, true, true, true, true, true, true},
                      AnimalsCase{"NoSnake", false, false, true, true, true, true, false},
                      AnimalsCase{"NoBird", true, true, false, false, true, true, false},
                      AnimalsCase{"NoPiranha", true, true, true, true, false, true, false},
                      AnimalsCase{"NoCockroach", true, true, true, true, true, false, false},
                      AnimalsCase{"NoOne", false, false, false, false, false, false, false}),
    [](const ::testing::TestParamInfo<AnimalsCase>& info) { return info.param.name; });

// The other tests set the flag and send the signal themselves. Here the bag's snake is left
// untalked to, so onItemTalkedTo has to record the talk before it asks for the check, or the list
// would stay empty.
TEST(AnimalsTalkedTo, TalkingToTheSnakeInTheBagRunsTheCheck) {
    testsupport::GameScreen s;
    GamePage& p = *s.page;
    s.newGame();
    p.roomBalcony->itemBirdPerch->talkedTo = true;
    p.roomBedroom1->itemPiranha->talkedTo = true;
    p.roomBathroom1->itemCockroach->talkedTo = true;
    s.event([&] { p.inventory->item_snake_graph->onItemTalkedTo(); });
    EXPECT_EQ(s.achievements, std::vector<std::string>{AchievementsData::achievementBeastWhisperer});
}

// --- the end's questions

TEST(EndQuestions, RecordTimeFishAndLocksmith) {
    testsupport::GameScreen s;
    GamePage& p = *s.page;
    s.newGame();
    struct TimeCase {
        double seconds;
        bool record;
    };
    // The limit lies between 671 and 672 seconds: 671 is still a record and 672 is not. Zero
    // counts as a record too.
    for (TimeCase c : {TimeCase{0, true}, TimeCase{671, true}, TimeCase{672, false}, TimeCase{3600, false}}) {
        p.timerManager.setCurrentTimeInSeconds(c.seconds);
        EXPECT_EQ(p.wasRecordTime(), c.record) << c.seconds << " s";
    }

    EXPECT_TRUE(p.checkFishAlive());
    // The answer follows the piranha's present status, so it can turn back to true and is not
    // fixed at the first death.
    p.roomBedroom1->itemPiranha->status(ItemBase::STATUS_DEADPIRANHA);
    EXPECT_FALSE(p.checkFishAlive());
    // Revived once the pump runs again.
    p.roomBedroom1->itemPiranha->status(ItemBase::STATUS_ALIVE);
    EXPECT_TRUE(p.checkFishAlive());

    EXPECT_FALSE(p.checkIsLocksmithHidden());
    p.roomLiving1->itemMainDoorLockSmith->status(ItemBase::STATUS_HIDDEN);
    EXPECT_TRUE(p.checkIsLocksmithHidden());
    // A new game brings the locksmith back into view, so an answer from the last game does not
    // carry over.
    s.newGame();
    EXPECT_FALSE(p.checkIsLocksmithHidden());
    EXPECT_TRUE(p.checkFishAlive());
}

// Lets the clock cross the limit instead of setting the time on either side of it. From 670, one
// step of 1000 ms gives 671, still a record, and the next gives 672, which is not.
TEST(EndQuestions, PlayedSecondsDecideTheRecordAsTheTimerCountsThem) {
    testsupport::GameScreen s;
    s.newGame();
    // The timer runs since the page was shown; a restored game starts it at its saved seconds.
    s.page->timerManager.setCurrentTimeInSeconds(670);
    s.stage.advance(1000);
    EXPECT_EQ(s.page->timerManager.getCurrentTimeInSeconds(), 671u);
    EXPECT_TRUE(s.page->wasRecordTime());
    s.stage.advance(1000);
    EXPECT_FALSE(s.page->wasRecordTime());
}

// --- the crossword order

struct OrderCase {
    // Seven draws, one per place. A draw times the count of numbers left, rounded down, is the
    // index into those left: 0.999 * 7 = 6.993 picks index 6, the number 7.
    std::vector<double> draws;
    std::string order;
};

// The static list is built once and stays in place, so references to its rows remain valid and a
// row's index can be worked out from its address.
const std::vector<OrderCase>& orderCases() {
    static const std::vector<OrderCase> cases = {
        {{0, 0, 0, 0, 0, 0, 0}, "1,2,3,4,5,6,7"},
        {{0.999, 0.999, 0.999, 0.999, 0.999, 0.999, 0.999}, "7,6,5,4,3,2,1"},
        // 3.5 -> 4 of 1..7; 3 -> 5 of 1,2,3,5,6,7; 2.5 -> 3; 2 -> 6; 1.5 -> 2; 1 -> 7; then 1.
        {{0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5}, "4,5,3,6,2,7,1"},
        // 2.1 -> 3; 5.4 -> 7; 0.5 -> 1; 2.4 -> 5; 0.6 -> 2; 1.98 -> 6; then 4.
        {{0.3, 0.9, 0.1, 0.6, 0.2, 0.99, 0.4}, "3,7,1,5,2,6,4"},
    };
    return cases;
}

void script(const std::vector<double>& d) {
    // An ASSERT leaves only the function it stands in, and that function must return void. It also
    // keeps the seven indexes below within the list.
    ASSERT_EQ(d.size(), 7u);
    platform::Random::instance().script({d[0], d[1], d[2], d[3], d[4], d[5], d[6]});
}

// A page being built: the balcony's two clouds draw their speed, place, height, look and
// step count first, then the page draws the order.
void scriptPageBuild(const std::vector<double>& d) {
    // Ten values for two clouds of five draws each. They are queued ahead of the order's seven,
    // and with fewer of them the clouds would use up draws meant for the order.
    platform::Random::instance().script({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    script(d);
}

// The sheet shows at tile n's number the place of n in the order; the tiles expect the text itself.
void expectHandedOn(GamePage& p, const std::string& order) {
    EXPECT_EQ(p.crosswordsTiles, order);
    EXPECT_EQ(p.roomBathroom2->tilesSolution, order);
    for (std::size_t place = 0; place < 7; ++place) {
        // The digits sit at the even positions, with commas between them. For "4,5,3,6,2,7,1",
        // place 0 reads tile 4, so numbers[3] has to show frame 1.
        const int tile = order[place * 2] - '0';
        EXPECT_EQ(p.overlayCrossword->numbers[static_cast<std::size_t>(tile - 1)]->currentFrame(),
                  static_cast<int>(place) + 1)
            << "tile " << tile;
    }
}

TEST(CrosswordOrder, DrawnWhenThePageIsBuiltAndAtEveryNewGame) {
    for (const OrderCase& c : orderCases()) {
        SCOPED_TRACE(c.order);
        // The draws have to be queued before the screen is made, because building the page already
        // uses them.
        scriptPageBuild(c.draws);
        testsupport::GameScreen s;
        expectHandedOn(*s.page, c.order);
        // The row after this one, wrapping from index 3 to 0, so the new game's order differs from
        // the built one. The subtraction needs c to be a reference into the list; a copy would
        // have an unrelated address.
        const OrderCase& next = orderCases()[(&c - &orderCases()[0] + 1) % orderCases().size()];
        script(next.draws);
        s.page->resetPage();
        expectHandedOn(*s.page, next.order);
    }
}

TEST(CrosswordOrder, EveryDrawIsThe7NumbersOnceAndTheDrawsDiffer) {
    // The random source is shared by the whole program, so draws left by another test would make
    // these orders fixed ones.
    platform::Random::instance().clearScript();
    testsupport::GameScreen s;
    std::set<std::string> seen;
    for (int i = 0; i < 40; ++i) {
        s.page->resetPage();
        const std::string& order = s.page->crosswordsTiles;
        // Seven digits and six commas make 13 characters. The ASSERT stops the test before the
        // loop reads an order of another shape.
        ASSERT_EQ(order.size(), 13u) << order;
        std::string digits;
        for (std::size_t k = 0; k < order.size(); ++k) {
            if (k % 2 == 1)
                EXPECT_EQ(order[k], ',') << order;
            else
                digits += order[k];
        }
        // Sorting removes the order and leaves the set, so a number missing or drawn twice shows
        // as a difference from "1234567".
        std::sort(digits.begin(), digits.end());
        EXPECT_EQ(digits, "1234567") << order;
        seen.insert(order);
    }
    // 5040 orders: forty draws in a row that gave fewer than thirty would be no draw at all.
    EXPECT_GT(seen.size(), 30u);
}

TEST(CrosswordOrder, ARestoredGameKeepsItsOrderAndHandsItOnAgain) {
    scriptPageBuild(orderCases()[3].draws);
    testsupport::GameScreen s;
    const nlohmann::json saved = s.page->getSaveData();
    script(orderCases()[0].draws);
    // Replaces the saved order with another one first. Without this step the page would still hold
    // the saved order, and a restore that did nothing would pass.
    s.page->resetPage();
    expectHandedOn(*s.page, orderCases()[0].order);
    s.page->restoreSavedData(saved);
    expectHandedOn(*s.page, orderCases()[3].order);
}

// --- through the main class to the local provider

TEST(CrossViewAchievements, ReachTheLocalProviderWhenSignedIn) {
    // Declared before the harness, which is given its address, so the provider is destroyed after
    // it.
    platform::LocalGameServices local{GameServicesSettings::achievementList()};
    testsupport::ShellHarness h{&local};
    h.start();
    ASSERT_TRUE(h.tap("language/englishButton"));
    h.settle();
    ASSERT_TRUE(h.tap("menu/googleGamesButton"));
    h.wait(10);
    // Later unlocks depend on the sign-in, so the test stops here if it did not take hold.
    ASSERT_TRUE(local.isSignedIn());

    GamePage& p = *h.game->gamePage;
    h.stage->runEvent("licks", [&] {
        for (const Condition& c : licks()) c.meet(p);
        // With all six met, one signal is enough. The last condition is the bidet, so the second
        // bathroom sends it.
        licks().back().signal(p);
    });
    h.stage->runEvent("keys", [&] {
        for (const Condition& c : strangeKeys()) c.meet(p);
        strangeKeys().front().signal(p);
    });
    h.stage->runEvent("animals", [&] {
        p.roomBedroom4->itemSnake->talkedTo = true;
        p.roomBalcony->itemBird->talkedTo = true;
        p.roomBedroom1->itemPiranha->talkedTo = true;
        p.roomBathroom1->itemCockroach->talkedTo = true;
        p.roomBathroom1->signalOnShouldCheckAnimalsTalkedTo.dispatch();
    });
    h.wait(10);
    EXPECT_TRUE(local.isUnlocked(AchievementsData::achievementYuckityYuck));
    EXPECT_TRUE(local.isUnlocked(AchievementsData::achievementKeyHunt));
    EXPECT_TRUE(local.isUnlocked(AchievementsData::achievementBeastWhisperer));
    // An achievement that nothing here earned stays locked, so the three above are not the result
    // of unlocking everything.
    EXPECT_FALSE(local.isUnlocked(AchievementsData::achievementSpeedrun));
}

}  // namespace
