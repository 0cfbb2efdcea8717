/*
 * Plays the flat as a player would, with taps that have to reach an arrow through whatever lies
 * over it. A search from living_1 follows every arrow it can tap and collects the views reached
 * and the arrows that were covered. Two tests compare that result for a new game and for a flat
 * with its doors open. The others check the doors one at a time and the way back from the two
 * views that no arrow leads to.
 */
#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <string>

#include "support/RoomsStage.h"

using namespace platform;

// The player walks the flat by tapping the arrows on screen: where a tap
// reaches an arrow is the art's affair, and a closed door keeps the arrow
// that leads through it out of reach.
class RoomsWalkTest : public ::testing::Test {
protected:
    // The result of a walk. An arrow is listed as out of reach only if its own view was reached,
    // since arrows elsewhere are not tried.
    struct Walk {
        std::set<std::string> reached;
        std::set<std::string> arrowsOutOfReach;  // "view arrow"
    };

    // From a new game on living_1, every arrow of every view reached.
    Walk walk() {
        Walk w;
        // Views found but not yet searched, taken from the front, so nearer views come first.
        std::deque<std::string> todo = {"living_1"};
        w.reached.insert("living_1");
        while (!todo.empty()) {
            const std::string view = todo.front();
            todo.pop_front();
            for (BaseRoomMover* arrow : s.room(view)._allMovers) {
                SCOPED_TRACE(view + " " + arrow->clip()->name());
                // Shown again for each arrow, because the tap before it has led to another view.
                s.show(view);
                // A covered arrow is a result to be recorded, not a failure.
                if (!s.tap(arrow->clip())) {
                    w.arrowsOutOfReach.insert(view + " " + arrow->clip()->name());
                    continue;
                }
                const std::string to = arrow->destinationRoom();
                EXPECT_EQ(s.manager.getCurrentRoomId(), to);
                s.stage.advance(BaseRoom::SLIDE_MS);
                EXPECT_TRUE(s.room(to).clip()->visible());
                EXPECT_FLOAT_EQ(s.room(to).clip()->x(), 0);
                EXPECT_FLOAT_EQ(s.room(to).clip()->y(), 0);
                // An arrow back to its own view would rightly leave that view visible.
                if (to != view) {
                    EXPECT_FALSE(s.room(view).clip()->visible());
                }
                // The insert reports true only the first time, so a view is queued once and the
                // walk ends in spite of the circles in the map.
                if (w.reached.insert(to).second) todo.push_back(to);
            }
        }
        return w;
    }

    testsupport::RoomsStage s;
};

TEST_F(RoomsWalkTest, AtTheStartTheLockedDoorsAndThePaintingKeepTheWalkInTheLivingRoom) {
    const Walk w = walk();
    EXPECT_EQ(w.reached,
              (std::set<std::string>{"living_1", "living_2", "living_3", "living_4", "table", "table_under"}));
    // The four arrows that lead out of these six views, each with a shut door or the painting over
    // it.
    EXPECT_EQ(w.arrowsOutOfReach, (std::set<std::string>{"living_2 moverBedroom1", "living_2 moverSafe",
                                                         "living_3 moverBalcony", "living_4 moverKitchen1"}));
}

TEST_F(RoomsWalkTest, WithTheDoorsOpenAndThePaintingMovedEveryViewButTheTwoEnteredByObjectsIsReached) {
    // Set directly on the objects, without the keys and tools a player would need.
    s.item("living_2", "itemDoor")->status("opened");
    s.item("living_2", "itemPainting")->status("moved");
    s.item("living_3", "balconyDoor")->status("opened");
    s.item("living_4", "itemDoor")->status("opened");
    s.item("room_4", "itemDoor")->status("opened");
    const Walk w = walk();
    std::set<std::string> all;
    for (BaseRoom* room : s.manager.rooms()) all.insert(room->id());
    // No arrow in the map leads to these two, so the walk cannot get there whatever is open.
    all.erase("washer_pannel");
    all.erase("safe2");
    EXPECT_EQ(w.reached, all);
    // The first entry is read only when the check fails, and then the set is not empty.
    EXPECT_TRUE(w.arrowsOutOfReach.empty()) << *w.arrowsOutOfReach.begin();
}

TEST_F(RoomsWalkTest, EachDoorKeepsItsArrowOutOfReachUntilItOpens) {
    struct Door {
        const char* view;
        const char* door;
        const char* arrow;
    };
    const Door doors[] = {
        {"living_2", "itemDoor", "moverBedroom1"}, {"living_3", "balconyDoor", "moverBalcony"},
        {"living_4", "itemDoor", "moverKitchen1"}, {"room_4", "itemDoor", "moverBathroom1"},
        {"room_3", "itemDoor", "moverLiving4"},    {"toilet_2", "itemDoor", "moverBedroom2"},
    };
    for (const Door& d : doors) {
        SCOPED_TRACE(std::string(d.view) + " " + d.door);
        RoomItemBase* door = s.item(d.view, d.door);
        BaseRoomMover* arrow = s.mover(d.view, d.arrow);
        s.show(d.view);
        // Both shut states must cover the arrow, not just the one the door starts in.
        for (const char* shut : {"locked", "closed"}) {
            door->status(shut);
            EXPECT_FALSE(s.tappable(arrow->clip())) << shut;
            EXPECT_TRUE(s.tappable(door->clip())) << "the tap reaches the door instead";
        }
        door->status("opened");
        ASSERT_TRUE(s.tap(arrow->clip()));
        EXPECT_EQ(s.manager.getCurrentRoomId(), arrow->destinationRoom());
    }
}

TEST_F(RoomsWalkTest, TheTwoViewsEnteredThroughObjectsEachHaveTheirWayBack) {
    for (const auto& [view, back] :
         {std::pair<const char*, const char*>{"washer_pannel", "kitchen_2"}, {"safe2", "room_2"}}) {
        s.show(view);
        // Must hold before the first arrow is taken by index.
        ASSERT_EQ(s.room(view)._allMovers.size(), 1u);
        ASSERT_TRUE(s.tap(s.room(view)._allMovers[0]->clip())) << view;
        EXPECT_EQ(s.manager.getCurrentRoomId(), back);
    }
}
