/*
 * Checks an arrow by tapping it and by passing it save records. A tap goes in through the stage,
 * the mover answers with signalOnShouldSwapRoom, and the fixture collects each view and direction
 * in a list the tests compare. The active flag and the clip's visibility are checked apart, since
 * disabling changes both while a reset or a restore leaves the visibility alone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Stage.h"
#include "support/GameScreenArt.h"
#include "view/BaseRoomMover.h"

using namespace platform;

// An arrow on the stage, tapped through the stage.
class BaseRoomMoverTest : public ::testing::Test {
protected:
    BaseRoomMoverTest() {
        mover.signalOnShouldSwapRoom.add(
            [this](const std::string& room, unsigned direction) { swaps.emplace_back(room, direction); });
    }

    void tap() {
        Point p;
        // A failed ASSERT returns from tap() only, so the test that called it still runs on to its
        // next line.
        ASSERT_TRUE(stage.findTapPoint(clip, p)) << "the arrow shows nowhere";
        stage.tapAt(p.x, p.y);
    }

    testsupport::GameScreenArt art;
    Stage stage;
    Clip* clip = stage.root().add(std::make_unique<Clip>("moverSomewhere", art.object("Arrow", 3, {})));
    // Members are built in the order they stand: the stage before the clip added to it, the clip
    // before the mover that takes it.
    BaseRoomMover mover{clip, "table", 2};
    std::vector<std::pair<std::string, unsigned>> swaps;
};

TEST_F(BaseRoomMoverTest, ATapWhileActiveAsksForItsViewAndDirection) {
    EXPECT_TRUE(mover.isActive());
    tap();
    tap();
    EXPECT_EQ(swaps, (std::vector<std::pair<std::string, unsigned>>{{"table", 2}, {"table", 2}}));
}

TEST_F(BaseRoomMoverTest, AnInactiveArrowIgnoresTapsEvenWhileVisible) {
    mover.restoreSavedData({{"isActive", false}});
    // A hidden clip has no tap point, so the tap below tests the flag only while the arrow is
    // still shown.
    ASSERT_TRUE(clip->visible());
    tap();
    EXPECT_TRUE(swaps.empty());
}

TEST_F(BaseRoomMoverTest, DisableHidesAndEnableShowsAndAResetOnlyMakesItActive) {
    mover.disable();
    EXPECT_FALSE(mover.isActive());
    EXPECT_FALSE(clip->visible());
    Point p;
    EXPECT_FALSE(stage.findTapPoint(clip, p)) << "a disabled arrow cannot be tapped";

    mover.reset();
    EXPECT_TRUE(mover.isActive());
    EXPECT_FALSE(clip->visible()) << "a reset leaves a disabled arrow invisible";

    mover.enable();
    EXPECT_TRUE(mover.isActive());
    EXPECT_TRUE(clip->visible());
    tap();
    EXPECT_EQ(swaps.size(), 1u);
}

TEST_F(BaseRoomMoverTest, TheSaveRecordIsOneObjectRefilledWithTheActiveFlagAndTheFrame) {
    const nlohmann::json* first = &mover.getSaveData();
    // This comparison has to come before the second getSaveData call: both pointers name one
    // record, so afterwards *first would also read false and frame 3.
    EXPECT_EQ(*first, (nlohmann::json{{"isActive", true}, {"currFrame", 1}}));
    clip->gotoAndStop(3);
    mover.disable();
    const nlohmann::json* second = &mover.getSaveData();
    EXPECT_EQ(first, second);
    EXPECT_EQ(*second, (nlohmann::json{{"isActive", false}, {"currFrame", 3}}));
}

TEST_F(BaseRoomMoverTest, RestoringGoesToTheSavedFrameAndFlagButLeavesTheVisibility) {
    mover.disable();
    mover.restoreSavedData({{"isActive", true}, {"currFrame", 2}});
    EXPECT_TRUE(mover.isActive());
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_FALSE(clip->visible());

    // A record without a key leaves that part as it is.
    mover.restoreSavedData({{"currFrame", 3}});
    EXPECT_TRUE(mover.isActive());
    EXPECT_EQ(clip->currentFrame(), 3);
    mover.restoreSavedData(nlohmann::json::object());
    EXPECT_EQ(clip->currentFrame(), 3);
}

TEST_F(BaseRoomMoverTest, TheExtraSaveHooksRunInsideTheirOwnRecord) {
    class CountingMover : public BaseRoomMover {
    public:
        using BaseRoomMover::BaseRoomMover;
        // Adds to the record getSaveData hands out, so the extra key travels beside isActive and
        // currFrame.
        void getExtraSaveData() override { _saveData["seen"] = true; }
        void restoreExtraSavedData(const nlohmann::json& record) override { restored = record.value("seen", false); }
        bool restored = false;
    };
    Clip* other = stage.root().add(std::make_unique<Clip>("moverOther", art.object("Arrow2", 1, {})));
    CountingMover counting(other, "safe", 3);
    EXPECT_EQ(counting.getSaveData().value("seen", false), true);
    counting.restoreSavedData({{"isActive", true}, {"currFrame", 1}, {"seen", true}});
    EXPECT_TRUE(counting.restored);
}
