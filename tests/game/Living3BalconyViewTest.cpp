// The balcony seen through the window of "living_3": its copies of the
// perched bird, the violet and the pot holder follow the balcony's signals,
// come back from the saved game as they were, and a new game clears them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "model/RoomsData.h"
#include "support/GameScreen.h"
#include "support/RestoredRecord.h"
#include "view/items/Living3Items.h"
#include "view/rooms/Room_Balcony.h"
#include "view/rooms/Room_Living3.h"

namespace {

// What the window shows of the balcony.
struct Seen {
    bool birdPerched;
    bool violetTaken;
    std::string holder;
};

std::ostream& operator<<(std::ostream& os, const Seen& s) {
    return os << "bird " << (s.birdPerched ? "perched" : "away") << ", violet " << (s.violetTaken ? "taken" : "there")
              << ", holder " << s.holder;
}

const Seen kStart{false, false, ItemBase::STATUS_NORMAL};

class Living3BalconyViewTest : public ::testing::Test {
protected:
    void SetUp() override { s.newGame(); }

    Item_BalconyView& window() { return *s.page->roomLiving3->balconyView; }

    // The window view's own record inside a game record.
    static nlohmann::json& windowRecord(nlohmann::json& game) { return game["roomsData"]["2"]["items"]["10"]; }

    // The balcony's signals as the balcony sends them.
    void play(const Seen& seen) {
        s.event([&] {
            Room_Balcony& balcony = *s.page->roomBalcony;
            if (seen.birdPerched) balcony.signalOnBirdPerched.dispatch();
            if (seen.violetTaken) balcony.signalOnVioletTaken.dispatch();
            if (seen.holder != ItemBase::STATUS_NORMAL)
                balcony.signalOnPlantPotHolderStatusChanged.dispatch(seen.holder);
        });
    }

    // The flags, the copies on screen and the pictures all tell the same story.
    void expectShows(const Seen& seen) {
        SCOPED_TRACE(::testing::PrintToString(seen));
        Item_BalconyView& w = window();
        EXPECT_EQ(w.birdPerched.get(), seen.birdPerched);
        EXPECT_EQ(w.violetTaken.get(), seen.violetTaken);
        EXPECT_EQ(w.plantHolderStatus.get(), seen.holder);

        Item_Bird& bird = *w.itemBirdPerched;
        EXPECT_EQ(bird.visible(), seen.birdPerched);
        EXPECT_EQ(bird.status(), ItemBase::STATUS_PERCHED);
        EXPECT_FALSE(bird.flying());
        if (seen.birdPerched) {
            EXPECT_EQ(bird.clip()->currentFrame(), bird.clip()->frameOfLabel(ItemBase::STATUS_PERCHED));
            EXPECT_FLOAT_EQ(bird.clip()->x(), Item_BalconyView::BIRD_PERCHED_X);
            EXPECT_FLOAT_EQ(bird.clip()->y(), Item_BalconyView::BIRD_PERCHED_Y);
        }
        EXPECT_EQ(w.itemViolet->visible(), !seen.violetTaken);
        EXPECT_EQ(w.itemPlantHolder->status(), seen.holder);
        platform::Clip* holder = w.itemPlantHolder->clip();
        EXPECT_EQ(holder->currentFrame(),
                  seen.holder == ItemBase::STATUS_NORMAL ? 1 : holder->frameOfLabel(seen.holder));
        // The view object itself stays on the wall whatever its copies show.
        EXPECT_TRUE(w.visible());
    }

    testsupport::GameScreen s;
};

TEST_F(Living3BalconyViewTest, StartsWithNoBirdTheVioletAndAnEmptyHolderAndTheBirdNeverFlies) {
    expectShows(kStart);
    const float x = window().itemBirdPerched->clip()->x();
    s.stage.advance(2000);
    EXPECT_FLOAT_EQ(window().itemBirdPerched->clip()->x(), x);
}

TEST_F(Living3BalconyViewTest, ThePerchedBirdStaysStillAtItsPerch) {
    window().itemBirdPerched->clip()->setX(5);
    play({true, false, ItemBase::STATUS_NORMAL});
    s.stage.advance(2000);
    expectShows({true, false, ItemBase::STATUS_NORMAL});
}

TEST_F(Living3BalconyViewTest, TheCopiesTakeNoTapsThroughTheOpenWindow) {
    s.event([&] { s.page->roomsManager.setCurrentRoom(RoomsData::ROOMID_LIVING_3); });
    s.stage.advance(1000);
    s.page->roomLiving3->balconyBlinds->hidden(true);
    play({true, false, ItemBase::STATUS_CRUMBS});
    Item_BalconyView& w = window();
    platform::Point p;
    for (ItemBase* copy : std::vector<ItemBase*>{w.itemBirdPerched, w.itemPlantHolder, w.itemViolet}) {
        EXPECT_TRUE(copy->visible()) << copy->clip()->name();
        EXPECT_EQ(copy->actionsPanel(), nullptr) << copy->clip()->name();
        EXPECT_FALSE(s.stage.findTapPoint(copy->clip(), p)) << copy->clip()->name();
    }
}

// Each record is saved, a new game is started, and the record restored: once
// onto the fresh game and once onto a game where the window shows the opposite.
TEST_F(Living3BalconyViewTest, TheRecordBringsBackWhatTheWindowShowedAndANewGameClearsIt) {
    const std::vector<Seen> cases = {
        {false, false, ItemBase::STATUS_NORMAL},
        {true, false, ItemBase::STATUS_CRUMBS},
        {false, true, ItemBase::STATUS_DRYLEAF},
        {true, true, ItemBase::STATUS_CHINA},
    };
    for (const Seen& seen : cases) {
        SCOPED_TRACE(::testing::PrintToString(seen));
        s.newGame();
        play(seen);
        nlohmann::json saved = s.page->getSaveData();
        const nlohmann::json& record = windowRecord(saved);
        EXPECT_EQ(record["birdPerched"], seen.birdPerched);
        EXPECT_EQ(record["violetTaken"], seen.violetTaken);
        EXPECT_EQ(record["plantHolderStatus"], seen.holder);

        s.newGame();
        expectShows(kStart);
        s.page->restoreSavedData(saved);
        expectShows(seen);

        s.newGame();
        play({!seen.birdPerched, !seen.violetTaken, ItemBase::STATUS_LEAF});
        s.page->restoreSavedData(saved);
        expectShows(seen);
        EXPECT_EQ(s.page->getSaveData(), testsupport::restoredRecord(saved));
    }
}

TEST_F(Living3BalconyViewTest, ItsRecordsTakenAndHiddenAreNotApplied) {
    nlohmann::json saved = s.page->getSaveData();
    windowRecord(saved)["taken"] = true;
    windowRecord(saved)["hidden"] = true;
    s.page->restoreSavedData(saved);
    EXPECT_FALSE(window().taken());
    EXPECT_FALSE(window().hidden());
    expectShows(kStart);
}

TEST_F(Living3BalconyViewTest, ARecordWithoutTheKeysShowsTheStart) {
    play({true, true, ItemBase::STATUS_BREAD});
    nlohmann::json saved = s.page->getSaveData();
    nlohmann::json& record = windowRecord(saved);
    for (const char* key : {"birdPerched", "violetTaken", "plantHolderStatus"}) record.erase(key);
    s.page->restoreSavedData(saved);
    expectShows(kStart);
}

TEST_F(Living3BalconyViewTest, ABirdPerchedOnTheBalconyPerchesInTheWindowAfterARestore) {
    // A record whose window missed the perch: the balcony's own bird settles it.
    nlohmann::json saved = s.page->getSaveData();
    saved["roomsData"]["7"]["items"]["1"]["hidden"] = false;
    s.page->restoreSavedData(saved);
    expectShows({true, false, ItemBase::STATUS_NORMAL});
}

}  // namespace
