// The road to the outro: the final coin plays the hit animation, whose end
// asks for the outro and pauses the play time, once however often the coin
// is taken; and the questions the main class asks at the end.
#include <gtest/gtest.h>

#include "model/PagesData.h"
#include "support/GameScreen.h"
#include "view/rooms/Room_Bedroom1.h"
#include "view/rooms/Room_Living1.h"
#include "view/rooms/Room_Safe2.h"

using testsupport::GameScreen;

namespace {

class GameEndingTest : public ::testing::Test {
protected:
    void SetUp() override { s.newGame(); }
    void takeTheCoin() {
        s.event([this] { s.page->roomSafe2->signalOnCoinTaken.dispatch(); });
    }
    int outroRequests() const {
        int n = 0;
        for (const std::string& r : s.pageRequests) n += r == PagesData::PAGEID_OUTRO;
        return n;
    }

    GameScreen s;
};

TEST_F(GameEndingTest, TheCoinPlaysTheHitAnimationAndItsEndAsksForTheOutro) {
    s.stage.advance(2000);
    takeTheCoin();
    EXPECT_TRUE(s.page->outroHitAnimation->clip()->visible());
    EXPECT_EQ(outroRequests(), 0);
    s.stage.advance(2000);
    EXPECT_EQ(outroRequests(), 1);
    // The time counted stops with the animation's end.
    const unsigned seconds = s.page->timerManager.getCurrentTimeInSeconds();
    s.stage.advance(5000);
    EXPECT_EQ(s.page->timerManager.getCurrentTimeInSeconds(), seconds);
}

TEST_F(GameEndingTest, TheCoinTakenAgainDoesNotStartTheEndingTwice) {
    takeTheCoin();
    s.stage.advance(300);
    takeTheCoin();
    takeTheCoin();
    s.stage.advance(2000);
    EXPECT_EQ(outroRequests(), 1);
    // Nor once the animation is over and the page still shows.
    takeTheCoin();
    s.stage.advance(2000);
    EXPECT_EQ(outroRequests(), 1);
    EXPECT_TRUE(s.stage.errors().empty());
}

TEST_F(GameEndingTest, TheNextAppearanceRewindsAndHidesTheAnimation) {
    takeTheCoin();
    s.stage.advance(2000);
    s.page->disappear();
    s.page->appear();
    EXPECT_FALSE(s.page->outroHitAnimation->clip()->visible());
    EXPECT_EQ(s.page->outroHitAnimation->clip()->currentFrame(), 1);
    // A later game can end again.
    takeTheCoin();
    s.stage.advance(2000);
    EXPECT_EQ(outroRequests(), 2);
}

TEST_F(GameEndingTest, TheQuestionsOfTheEnd) {
    GamePage& p = *s.page;
    p.timerManager.setCurrentTimeInSeconds(671);
    EXPECT_TRUE(p.wasRecordTime());
    p.timerManager.setCurrentTimeInSeconds(672);
    EXPECT_FALSE(p.wasRecordTime());

    EXPECT_TRUE(p.checkFishAlive());
    p.roomBedroom1->itemPiranha->status(ItemBase::STATUS_DEADPIRANHA);
    EXPECT_FALSE(p.checkFishAlive());

    EXPECT_FALSE(p.checkIsLocksmithHidden());
    p.roomLiving1->itemMainDoorLockSmith->setStatus(ItemBase::STATUS_HIDDEN, false);
    EXPECT_TRUE(p.checkIsLocksmithHidden());
}

}  // namespace
