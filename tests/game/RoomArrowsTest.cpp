/*
 * Checks the arrows of the whole flat against one fixed table. The first test walks the manager's
 * views and their movers in order and matches them row by row with the table, so a missing, extra
 * or misplaced arrow shows up. The second test takes the same rows, fires each arrow's tap signal
 * and checks which view becomes current, where it starts its slide and that one save is asked for.
 * The last test covers an arrow whose picture has labelled frames, which must survive a save, a
 * reset and a restore. Everything runs on the RoomsStage of the fixture.
 */
#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "support/RoomsStage.h"

using namespace platform;

namespace {

// These also serve as the case labels in startOf, so they have to stay constant expressions.
constexpr unsigned LEFT = RoomsManager::DIRECTION_LEFT;
constexpr unsigned RIGHT = RoomsManager::DIRECTION_RIGHT;
constexpr unsigned UP = RoomsManager::DIRECTION_UP;
constexpr unsigned DOWN = RoomsManager::DIRECTION_DOWN;

// One expected arrow. The view and field names find the mover, the rest is what it must report.
// The strings are literals, so the plain pointers stay valid for the whole run.
struct Arrow {
    const char* view;
    const char* field;
    // Compared with the demangled runtime class, so a mover built as a plain base class fails even
    // when it leads to the right view.
    const char* cls;
    const char* leadsTo;
    unsigned direction;
};

// The map of the flat: every arrow, view by view in the rooms manager's order,
// each view's arrows in the order of its saved record.
const std::vector<Arrow> kArrows = {
    {"living_1", "moverLiving2", "MoverLiving1L2", "living_2", LEFT},
    {"living_1", "moverLiving4", "MoverLiving1L4", "living_4", RIGHT},
    {"living_1", "moverTable", "MoverLiving1Table", "table", UP},
    {"living_2", "moverLiving1", "MoverLiving2L1", "living_1", RIGHT},
    {"living_2", "moverLiving3", "MoverLiving2L3", "living_3", LEFT},
    {"living_2", "moverTable", "MoverLiving2Tab", "table", UP},
    {"living_2", "moverBedroom1", "MoverLiving2Bed1", "room_1", DOWN},
    {"living_2", "moverSafe", "MoverLiving2Safe", "safe", DOWN},
    {"living_3", "moverLiving2", "MoverLiving3L2", "living_2", RIGHT},
    {"living_3", "moverLiving4", "MoverLiving3L4", "living_4", LEFT},
    {"living_3", "moverTable", "MoverLiving3Tab", "table", UP},
    {"living_3", "moverBalcony", "MoverLiving3Balc", "balcony", DOWN},
    {"living_4", "moverLiving1", "MoverLiving4Liv1", "living_1", LEFT},
    {"living_4", "moverLiving3", "MoverLiving4Liv3", "living_3", RIGHT},
    {"living_4", "moverTable", "MoverLiving4Tab", "table", UP},
    {"living_4", "moverKitchen1", "MoverLiving4Kit1", "kitchen_1", DOWN},
    {"table", "moverLiving1", "MoverTableL1", "living_1", DOWN},
    {"table", "moverLiving2", "MoverTableL2", "living_2", DOWN},
    {"table", "moverLiving4", "MoverTableL4", "living_4", DOWN},
    {"table", "moverUnderTable", "MoverTableUT", "table_under", UP},
    {"table_under", "moverTable", "MoverUnderTableT", "table", DOWN},
    {"safe", "moverLiving2", "MoverSafeL1", "living_2", UP},
    {"balcony", "moverLiving1", "MoverBalconyL1", "living_1", UP},
    {"kitchen_1", "moverKitchen2", "MoverKitchen1Kit2", "kitchen_2", UP},
    {"kitchen_1", "moverKitchen3", "MoverKitchen1Kit3", "kitchen_3", RIGHT},
    {"kitchen_1", "moverCupboard", "MoverKitchen1Cupb", "cupboard", DOWN},
    {"kitchen_2", "moverKitchen1", "MoverKitchen2Kit1", "kitchen_1", UP},
    {"kitchen_2", "moverKitchen3", "MoverKitchen2Kit3", "kitchen_3", LEFT},
    {"kitchen_3", "moverKitchen1", "MoverKitchen3Kit1", "kitchen_1", LEFT},
    {"kitchen_3", "moverKitchen2", "MoverKitchen3Kit2", "kitchen_2", RIGHT},
    {"kitchen_3", "moverLiving2", "MoverKitchen3Liv2", "living_2", DOWN},
    {"washer_pannel", "moverKitchen2", "MoverWasherKit2", "kitchen_2", DOWN},
    {"cupboard", "moverKitchen1", "MoverCabinetKitchen1", "kitchen_1", UP},
    {"room_1", "moverBedroom2", "MoverBedroom1Bed2", "room_2", LEFT},
    {"room_1", "moverBedroom4", "MoverBedroom1Bed4", "room_4", RIGHT},
    {"room_2", "moverBedroom1", "MoverBedroom2Bed1", "room_1", RIGHT},
    {"room_2", "moverBedroom2", "MoverBedroom2Bed3", "room_3", LEFT},
    {"room_3", "moverBedroom2", "MoverBedroom3Bed2", "room_2", RIGHT},
    {"room_3", "moverBedroom4", "MoverBedroom3Bed4", "room_4", LEFT},
    {"room_3", "moverLiving4", "MoverBedroom3Liv4", "living_4", DOWN},
    {"room_4", "moverBedroom1", "MoverBedroom4Bed1", "room_1", LEFT},
    {"room_4", "moverBedroom3", "MoverBedroom4Bed3", "room_3", RIGHT},
    {"room_4", "moverBathroom1", "MoverBedroom4Bat1", "toilet_1", DOWN},
    {"safe2", "moverBedroom2", "MoverSafe2Bed2", "room_2", UP},
    {"toilet_1", "moverBathroom2", "MoverBathroom1Bat2", "toilet_2", RIGHT},
    {"toilet_1", "moverCurtain", "MoverBathroom1Curt", "toilet_up", DOWN},
    {"toilet_2", "moverBathroom1", "MoverBathroom2Bat1", "toilet_1", LEFT},
    {"toilet_2", "moverBedroom2", "MoverBathroom2Bed2", "room_2", DOWN},
    {"toilet_up", "moverBathroom1", "MoverCurtainBat1", "toilet_1", UP},
};

// Gives the class of the object behind the reference, not the declared type, because typeid looks
// at the runtime type of a polymorphic object. A class inside a namespace would come out with its
// qualifier and no longer match the bare names in the table.
std::string className(const BaseRoomMover& mover) {
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(mover).name(), nullptr, nullptr, &status);
    // Demangling returns null with a non-zero status when it fails; the raw name is used then, and
    // freeing null does nothing. On success the buffer comes from malloc, so it is copied before
    // being freed.
    std::string out = status == 0 ? name : typeid(mover).name();
    std::free(name);
    return out;
}

// Where a view that slides in with the direction starts.
Point startOf(unsigned direction) {
    // A view starts on the side opposite to its motion and moves to its home at 0, 0. With LEFT it
    // starts at x = 750 and moves left; with UP it starts at y = 408.6, below the screen, and
    // rises. DOWN is handled by the default branch.
    switch (direction) {
        case LEFT:
            return {750, 0};
        case RIGHT:
            return {-750, 0};
        case UP:
            return {0, 408.6f};
        default:
            return {0, -408.6f};
    }
}

}  // namespace

// The test framework builds a new fixture for each test, so a swap or a changed frame in one test
// does not reach the next.
class RoomArrowsTest : public ::testing::Test {
protected:
    testsupport::RoomsStage s;
};

TEST_F(RoomArrowsTest, EveryViewHoldsExactlyItsArrowsInOrder) {
    std::vector<const Arrow*> built;
    // Runs on across all views instead of restarting in each, so the table's order is checked both
    // between views and inside them.
    std::size_t row = 0;
    for (BaseRoom* room : s.manager.rooms()) {
        for (BaseRoomMover* mover : room->_allMovers) {
            // Has to stop the test here, since the next line would index past the end of the
            // table.
            ASSERT_LT(row, kArrows.size()) << "an arrow too many in " << room->id();
            const Arrow& a = kArrows[row++];
            SCOPED_TRACE(std::string(a.view) + " " + a.field);
            EXPECT_EQ(room->id(), a.view);
            EXPECT_EQ(mover->clip()->name(), a.field);
            EXPECT_EQ(className(*mover), a.cls);
            EXPECT_EQ(mover->destinationRoom(), a.leadsTo);
            EXPECT_EQ(mover->swapDirection(), a.direction);
            // This also holds for arrows behind a shut door: the door lies over them, it does not
            // switch them off.
            EXPECT_TRUE(mover->isActive());
            EXPECT_TRUE(mover->clip()->visible());
        }
    }
    // Too few arrows would end the loops without a complaint, so the number of rows used is
    // compared at the end.
    EXPECT_EQ(row, kArrows.size()) << "arrows missing";
}

TEST_F(RoomArrowsTest, EachArrowBringsItsViewInFromItsSideAndAsksForASave) {
    int saves = 0;
    s.manager.signalOnShouldSaveGame.add([&] { ++saves; });
    for (const Arrow& a : kArrows) {
        SCOPED_TRACE(std::string(a.view) + " " + a.field);
        s.show(a.view);
        // Cleared after the view is shown, so that the count below belongs to the tap alone.
        saves = 0;
        BaseRoomMover* mover = s.mover(a.view, a.field);
        // Fires the tap signal directly instead of tapping the stage, so arrows covered by a shut
        // door are exercised as well.
        mover->clip()->signalOnTap.dispatch(mover->clip());
        EXPECT_EQ(s.manager.getCurrentRoomId(), a.leadsTo);
        EXPECT_EQ(saves, 1);
        // Read before the clock moves, so this is still the start of the slide. For the arrow from
        // living_1 to the table, direction UP, that is 0, 408.6.
        const Clip* arriving = s.room(a.leadsTo).clip();
        EXPECT_NEAR(arriving->x(), startOf(a.direction).x, 0.01);
        EXPECT_NEAR(arriving->y(), startOf(a.direction).y, 0.01);
        // Lets the slide finish, so the next row does not begin in the middle of it.
        s.stage.advance(BaseRoom::SLIDE_MS);
    }
}

TEST_F(RoomArrowsTest, TheKitchenArrowOfTheTallCabinetWallShowsTheCabinetDoor) {
    BaseRoomMover* arrow = s.mover("kitchen_3", "moverKitchen1");
    Clip* clip = arrow->clip();
    EXPECT_EQ(clip->currentLabel(), "closed");
    EXPECT_FALSE(clip->isPlaying());

    // Sets the picture on the clip itself. The record then holds a frame number under "currFrame",
    // not a label, and the restore below has to get from that number back to "opened".
    clip->gotoAndStop("opened");
    const nlohmann::json saved = arrow->getSaveData();
    EXPECT_EQ(saved["currFrame"], clip->frameOfLabel("opened"));
    arrow->reset();
    EXPECT_EQ(clip->currentLabel(), "closed") << "a reset shows it closed again";
    arrow->restoreSavedData(saved);
    EXPECT_EQ(clip->currentLabel(), "opened") << "the frame number brings the picture back";

    // For contrast, an arrow from another view, which simply stands on its first frame.
    EXPECT_EQ(s.mover("living_2", "moverLiving1")->clip()->currentFrame(), 1);
}
