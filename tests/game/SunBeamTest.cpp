// The sunbeam as data: for each state of the objects that steer it, which of
// the 17 segments show, with which status, and whether the matchbox can be
// taken; the same picture whatever order the player set things in; and no
// recompute on a new game or a restore.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "platform/Debug.h"
#include "support/GameScreen.h"
#include "view/rooms/Room_Balcony.h"
#include "view/rooms/Room_Kitchen1.h"
#include "view/rooms/Room_Kitchen2.h"
#include "view/rooms/Room_Kitchen3.h"
#include "view/rooms/Room_Living1.h"
#include "view/rooms/Room_Living2.h"
#include "view/rooms/Room_Living3.h"
#include "view/rooms/Room_Living4.h"
#include "view/rooms/Room_Safe1.h"

namespace {

// The state of everything the beam reads.
struct Steering {
    // The defaults together light the whole path up to the matchbox, as the MatchboxLit case
    // shows. A case therefore names only the inputs in which it differs.
    bool painted = true;
    std::string dish = "position3";
    std::string blinds = "opened";
    // The base and the plate belong to one object, the trophy: base is its position and plate its
    // status. They are set and signalled apart, so either may change first.
    int base = 1;
    std::string plate = "shiny";
    std::string painting = "normal";
    std::string mirror = "placed";
    std::string door = "opened";
    std::string cabinet = "closed";
    std::string peg = "mirror";
    std::string cabinetDoor1 = "closed";
};

// Segment number to its status; "normal" is a segment shown without a status
// of its own. Segments not listed are hidden.
using Lit = std::map<int, std::string>;

struct BeamCase {
    std::string name;
    Steering steering;
    Lit lit;
    // The cases that light segments 15 and 16 are the ones that put "pickable" here; wherever the
    // beam stops earlier, the matchbox stays dark.
    std::string matchbox = "dark";
};

// Cases print by their names.
void PrintTo(const BeamCase& c, std::ostream* os) { *os << c.name; }

// Works on its own fresh copy of the defaults and returns it, so a change made for one case can't
// leak into another.
Steering with(std::function<void(Steering&)> change) {
    Steering s;
    change(s);
    return s;
}

std::vector<BeamCase> beamCases() {
    const std::string normal = "normal";
    // Up to the mirror in the painting's corner, for a shiny plate at place 1.
    const Lit toPainting = {{1, "position3"}, {2, "position3"}, {3, "short"}, {6, normal}, {9, "position1"}};
    // Goes two segments further than toPainting, as the beam does once the painting hangs straight
    // with its mirror placed. What follows from 8 onwards depends on the kitchen door and is added
    // case by case.
    Lit toDoor = toPainting;
    toDoor.insert({{10, normal}, {11, normal}});
    auto plus = [](Lit base, const Lit& more) {
        for (const auto& [segment, status] : more) base[segment] = status;
        return base;
    };
    // An unpainted dish lights nothing, and closed blinds stop the beam after segment 1. Past the
    // blinds the dish's position picks the next stretch: segment 5 for position1, 4 for position2
    // and 3 for position3. Only the first and the third can meet the trophy's plate, each at a
    // different base.
    return {
        {"NotPainted", with([](Steering& s) { s.painted = false; }), {}},
        {"NotPaintedFirstPosition",
         with([](Steering& s) {
             // With paint, this position and base and the default shiny plate would reach segment
             // 17. The case shows that the paint is decided before anything else.
             s.painted = false;
             s.dish = "position1";
             s.base = 2;
         }),
         {}},
        {"BlindsClosed", with([](Steering& s) { s.blinds = "closed"; }), {{1, "position3"}}},
        {"BlindsClosedSecondPosition",
         with([](Steering& s) {
             s.blinds = "closed";
             s.dish = "position2";
         }),
         {{1, "position2"}}},
        {"FirstPositionBase1",
         with([](Steering& s) { s.dish = "position1"; }),
         {{1, "position1"}, {2, "position5"}, {5, "long"}}},
        {"FirstPositionBase1Rusty",
         with([](Steering& s) {
             // At base 1 the plate stands out of this beam's way, so rust changes nothing and
             // segment 5 stays long.
             s.dish = "position1";
             s.plate = "rusty";
         }),
         {{1, "position1"}, {2, "position5"}, {5, "long"}}},
        {"FirstPositionBase2Rusty",
         with([](Steering& s) {
             // At base 2 the plate is in the way: segment 5 turns short, and a rusty plate sends
             // the beam no further. The shiny one in the next case adds 7, 9 and 17.
             s.dish = "position1";
             s.base = 2;
             s.plate = "rusty";
         }),
         {{1, "position1"}, {2, "position5"}, {5, "short"}}},
        {"FirstPositionBase2ShinyLightsTheSummerSlot",
         with([](Steering& s) {
             s.dish = "position1";
             s.base = 2;
         }),
         {{1, "position1"}, {2, "position5"}, {5, "short"}, {7, normal}, {9, "position2"}, {17, normal}}},
        {"FirstPositionBase2NoPlate",
         with([](Steering& s) {
             // The trophy is at the right base but has no plate to stop the beam, so segment 5 is
             // long again, as at base 1.
             s.dish = "position1";
             s.base = 2;
             s.plate = "none";
         }),
         {{1, "position1"}, {2, "position5"}, {5, "long"}}},
        {"SecondPosition",
         with([](Steering& s) { s.dish = "position2"; }),
         {{1, "position2"}, {2, "position4"}, {4, normal}}},
        {"SecondPositionBase2",
         with([](Steering& s) {
             // Segment 4 passes the trophy by, so neither the other base nor the missing plate
             // alters the picture of SecondPosition.
             s.dish = "position2";
             s.base = 2;
             s.plate = "none";
         }),
         {{1, "position2"}, {2, "position4"}, {4, normal}}},
        {"ThirdPositionBase2",
         with([](Steering& s) { s.base = 2; }),
         {{1, "position3"}, {2, "position1"}, {3, "long"}}},
        {"ThirdPositionBase2Rusty",
         with([](Steering& s) {
             // The mirror image of the first position: here base 1 puts the plate in the beam and
             // base 2 takes it out, so the rust goes unnoticed and segment 3 is long.
             s.base = 2;
             s.plate = "rusty";
         }),
         {{1, "position3"}, {2, "position1"}, {3, "long"}}},
        {"ThirdPositionRusty",
         with([](Steering& s) { s.plate = "rusty"; }),
         {{1, "position3"}, {2, "position2"}, {3, "short"}}},
        {"ThirdPositionNoPlate",
         with([](Steering& s) { s.plate = "none"; }),
         {{1, "position3"}, {2, "position1"}, {3, "long"}}},
        {"ThirdPositionShinyPaintingMoved", with([](Steering& s) { s.painting = "moved"; }), toPainting},
        {"ThirdPositionShinyNoMirror", with([](Steering& s) { s.mirror = "normal"; }), toPainting},
        {"KitchenDoorClosed", with([](Steering& s) { s.door = "closed"; }), plus(toDoor, {{8, "short"}})},
        {"KitchenDoorLocked", with([](Steering& s) { s.door = "locked"; }), plus(toDoor, {{8, "short"}})},
        {"TallCabinetOpened", with([](Steering& s) { s.cabinet = "opened"; }),
         plus(toDoor, {{8, "long"}, {12, "short"}})},
        {"PegWithoutMirror", with([](Steering& s) { s.peg = "normal"; }),
         plus(toDoor, {{8, "long"}, {12, "longer"}, {14, "long"}})},
        {"MatchboxLit", Steering{},
         plus(toDoor, {{8, "long"}, {12, "long"}, {13, "long"}, {14, "short"}, {15, normal}, {16, normal}}),
         "pickable"},
        {"MatchboxLitCabinetDoor1Opened", with([](Steering& s) { s.cabinetDoor1 = "opened"; }),
         plus(toDoor, {{8, "long"}, {12, "long"}, {13, "short"}, {14, "short"}, {15, normal}, {16, normal}}),
         "pickable"},
        {"JammedBlindsSkull", with([](Steering& s) { s.blinds = "skull"; }),
         plus(toDoor, {{8, "long"}, {12, "long"}, {13, "long"}, {14, "short"}, {15, normal}, {16, normal}}),
         "pickable"},
        {"JammedBlindsStuck",
         with([](Steering& s) {
             // Blinds that are stuck let the beam through just as opened ones do, so the picture
             // is that of SecondPosition.
             s.blinds = "stuck";
             s.dish = "position2";
         }),
         {{1, "position2"}, {2, "position4"}, {4, normal}}},
    };
}

// What the path shows: each segment's flag and status, and the matchbox.
struct Picture {
    // Index 0 holds segment 1. An entry is the segment's status, "-" when it is hidden, or words
    // for a mismatch between its state and its clip.
    std::vector<std::string> segments;
    std::string matchbox;
    bool operator==(const Picture&) const = default;
};

// The order here is the numbering used by Lit: the element at index i is segment i + 1, so
// sunbeam2A at index 5 is segment 6. Moving an entry would shift the meaning of every expected
// picture.
std::vector<RoomItemBase*> segmentsOf(GamePage& p) {
    return {p.roomBalcony->itemSunbeam,   p.roomLiving3->sunBeam1,    p.roomLiving4->sunbeam1A,
            p.roomLiving4->sunbeam1B,     p.roomLiving4->sunbeam1C,   p.roomLiving4->sunbeam2A,
            p.roomLiving4->sunbeam2B,     p.roomLiving4->sunbeam2C,   p.roomLiving2->sunBeam1,
            p.roomLiving2->sunBeam2,      p.roomLiving1->itemSunBeam, p.roomKitchen3->itemSunbeam1,
            p.roomKitchen3->itemSunbeam2, p.roomKitchen2->sunbeam1,   p.roomKitchen2->sunbeam2,
            p.roomKitchen1->sunbeam,      p.roomSafe1->itemSunbeam};
}

Picture pictureOf(GamePage& p) {
    Picture picture;
    for (RoomItemBase* segment : segmentsOf(p)) {
        // The flag and the clip's visibility are read separately. If they disagree, the entry
        // becomes a text that no case expects, so the comparison fails and prints the reason.
        if (segment->hidden() != !segment->visible()) {
            picture.segments.push_back("hidden flag and visibility disagree");
        } else if (segment->hidden()) {
            picture.segments.push_back("-");
        } else {
            // The clip must show the status it has.
            const bool onLabel = segment->status() == ItemBase::STATUS_NORMAL
                                     ? segment->clip()->currentFrame() == 1
                                     : segment->clip()->currentLabel() == segment->status();
            // A normal segment must stand on frame 1 and the others on the label named like their
            // status. A segment with status "short" on another label is entered as "short off its
            // label", which matches no case.
            picture.segments.push_back(onLabel ? segment->status() : segment->status() + " off its label");
        }
    }
    picture.matchbox = p.roomKitchen1->itemMatchbox->status();
    return picture;
}

Picture expected(const BeamCase& c) {
    // Starts with all 17 segments hidden and then fills in the lit ones; {9, "position1"} goes to
    // index 8. The steering isn't looked at, so a caller may pass any.
    Picture picture{std::vector<std::string>(17, "-"), c.matchbox};
    for (const auto& [segment, status] : c.lit) picture.segments[static_cast<std::size_t>(segment - 1)] = status;
    return picture;
}

// Pictures are compared as one line of text, such as "1:position3 2:- ... matchbox:dark", so a
// failure shows the whole path and not just that two structs differ.
std::string describe(const Picture& p) {
    std::string out;
    for (std::size_t i = 0; i < p.segments.size(); ++i) out += std::to_string(i + 1) + ":" + p.segments[i] + " ";
    return out + "matchbox:" + p.matchbox;
}

// One input of the beam: set on its object, then its view's signal, as the
// object's own view would send it. The steering objects' pictures are their
// wings' own; only their statuses matter here.
struct Input {
    std::string name;
    std::function<void(GamePage&, const Steering&)> set;
};

// The place in this list is the index that steer() takes in its order, from 0 for the paint to 10
// for the first cabinet door. inOrder() follows the list's length, so an added input joins the
// orders by itself.
std::vector<Input> inputs() {
    return {
        {"painted",
         [](GamePage& p, const Steering& s) {
             // The value is written first and the signal sent after it. The signal carries no
             // value, so whoever hears it has to find the new one on the object.
             p.roomBalcony->itemSatelliteDish->painted = s.painted;
             p.roomBalcony->signalOnSatelliteDishPainted.dispatch();
         }},
        {"dish",
         [](GamePage& p, const Steering& s) {
             p.roomBalcony->itemSatelliteDish->setStatus(s.dish, false);
             p.roomBalcony->signalOnSatelliteDishMoved.dispatch();
         }},
        {"blinds",
         [](GamePage& p, const Steering& s) {
             p.roomLiving3->balconyBlinds->setStatus(s.blinds, false);
             // Only "closed" sends the closing signal. "opened", "skull" and "stuck" all go by the
             // opening one, which is how the jammed cases come to act as open blinds.
             if (s.blinds == ItemBase::STATUS_CLOSED)
                 p.roomLiving3->signalOnBlindsClose.dispatch();
             else
                 p.roomLiving3->signalOnBlindsOpen.dispatch();
         }},
        {"base",
         [](GamePage& p, const Steering& s) {
             p.roomLiving4->itemTrophy->position = s.base;
             // Base 1 goes with the plate's appearing and any other base with its disappearing,
             // whatever the plate's own status is; that is the next input's part.
             if (s.base == 1)
                 p.roomLiving4->signalOnTrophyPlateAppear.dispatch();
             else
                 p.roomLiving4->signalOnTrophyPlateDisappear.dispatch();
         }},
        {"plate",
         [](GamePage& p, const Steering& s) {
             p.roomLiving4->itemTrophy->setStatus(s.plate, false);
             // Unlike the other signals in this list, this one takes the new status along as its
             // argument.
             p.roomLiving4->signalOnTrophyPlateChangeState.dispatch(s.plate);
         }},
        {"painting",
         [](GamePage& p, const Steering& s) {
             p.roomLiving2->itemPainting->setStatus(s.painting, false);
             if (s.painting == ItemBase::STATUS_NORMAL)
                 p.roomLiving2->signalOnPaintingHang.dispatch();
             else
                 p.roomLiving2->signalOnPaintingRemoved.dispatch();
         }},
        {"mirror",
         [](GamePage& p, const Steering& s) {
             // Sent for "normal" as well as "placed", so that taking the mirror away in a later
             // steering is noticed too.
             p.roomLiving2->itemMirrorCorner->setStatus(s.mirror, false);
             p.roomLiving2->signalOnMirrorPlacedOnPainting.dispatch();
         }},
        {"door",
         [](GamePage& p, const Steering& s) {
             p.roomLiving4->itemDoor->setStatus(s.door, false);
             // "locked" goes the way of "closed", which is why the two kitchen door cases expect
             // the same picture.
             if (s.door == ItemBase::STATUS_OPENED)
                 p.roomLiving4->signalOnDoorOpened.dispatch();
             else
                 p.roomLiving4->signalOnDoorClosed.dispatch();
         }},
        {"cabinet",
         [](GamePage& p, const Steering& s) {
             p.roomKitchen3->itemCabinetDoor->setStatus(s.cabinet, false);
             if (s.cabinet == ItemBase::STATUS_OPENED)
                 p.roomKitchen3->signalOnCabinetOpened.dispatch();
             else
                 p.roomKitchen3->signalOnCabinetClosed.dispatch();
         }},
        {"peg",
         [](GamePage& p, const Steering& s) {
             p.roomKitchen2->itemPeg->setStatus(s.peg, false);
             if (s.peg == ItemBase::STATUS_MIRROR)
                 p.roomKitchen2->signalOnMirrorHanged.dispatch();
             else
                 p.roomKitchen2->signalOnMirrorUnhanged.dispatch();
         }},
        {"cabinetDoor1",
         [](GamePage& p, const Steering& s) {
             p.roomKitchen1->itemCabinetDoor1->setStatus(s.cabinetDoor1, false);
             if (s.cabinetDoor1 == ItemBase::STATUS_OPENED)
                 p.roomKitchen1->signalOnCabinet1DoorOpened.dispatch();
             else
                 p.roomKitchen1->signalOnCabinet1DoorClosed.dispatch();
         }},
    };
}

// The order lists indices into inputs(). Each input runs as an event of its own, so on the way the
// beam is worked out from a mixture of old and new values; only the picture after the last one is
// judged.
void steer(testsupport::GameScreen& s, const Steering& steering, const std::vector<std::size_t>& order) {
    const std::vector<Input> all = inputs();
    for (std::size_t i : order) s.event([&] { all[i].set(*s.page, steering); });
}

std::vector<std::size_t> inOrder() {
    std::vector<std::size_t> order(inputs().size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    return order;
}

class SunBeamTest : public ::testing::TestWithParam<BeamCase> {
protected:
    void SetUp() override { s.newGame(); }
    testsupport::GameScreen s;
};

TEST_P(SunBeamTest, TheSteeringGivesItsSegmentsAndMatchbox) {
    const BeamCase& c = GetParam();
    steer(s, c.steering, inOrder());
    // The message after << is evaluated only when the check fails, so front() isn't called on an
    // empty list of errors.
    EXPECT_TRUE(s.stage.errors().empty()) << s.stage.errors().front();
    EXPECT_EQ(describe(pictureOf(*s.page)), describe(expected(c)));
}

TEST_P(SunBeamTest, TheSamePictureWhateverTheOrderAndWhateverCameBefore) {
    const BeamCase& c = GetParam();
    // From the fully lit path, and from the dark one after a new game.
    std::vector<std::vector<std::size_t>> orders;
    std::vector<std::size_t> order = inOrder();
    orders.push_back(order);
    std::reverse(order.begin(), order.end());
    orders.push_back(order);
    // The seed comes from the case's name, so a case gets the same shuffles each time it runs and
    // a failing order can be repeated.
    std::mt19937 shuffler(static_cast<unsigned>(c.name.size()));
    for (int i = 0; i < 4; ++i) {
        // Each shuffle starts from the arrangement before it, the first from the reversed one.
        // With the two fixed orders that makes six.
        std::shuffle(order.begin(), order.end(), shuffler);
        orders.push_back(order);
    }
    for (std::size_t i = 0; i < orders.size(); ++i) {
        SCOPED_TRACE("order " + std::to_string(i));
        // Orders 0, 2 and 4 start with every default input set, so segments have to go out; orders
        // 1, 3 and 5 start after a new game, so they have to light up. A segment that is lit but
        // never put out would show in the first group.
        if (i % 2 == 0) {
            steer(s, Steering{}, inOrder());
        } else {
            s.newGame();
        }
        steer(s, c.steering, orders[i]);
        EXPECT_EQ(describe(pictureOf(*s.page)), describe(expected(c)));
    }
}

// The case's name becomes part of the test's name, so it has to be unique in the list and made of
// letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(EveryOutcome, SunBeamTest, ::testing::ValuesIn(beamCases()),
                         [](const ::testing::TestParamInfo<BeamCase>& info) { return info.param.name; });

class SunBeamLifeTest : public ::testing::Test {
protected:
    void SetUp() override { s.newGame(); }
    // Lights the full path and returns its picture. Some tests call it just for the state it
    // leaves.
    Picture lit() {
        steer(s, Steering{}, inOrder());
        return pictureOf(*s.page);
    }
    testsupport::GameScreen s;
};

TEST_F(SunBeamLifeTest, ANewGameDarkensThePathByTheSegmentsOwnResetsWithoutARecompute) {
    ASSERT_EQ(lit().matchbox, "pickable");
    int matchboxSaves = 0;
    // Added after the path was lit, so the saves made by the steering aren't counted, only those
    // of the reset.
    s.page->roomKitchen1->itemMatchbox->signalOnShouldSave.add([&] { ++matchboxSaves; });
    s.page->resetPage();
    // Nothing is listed as lit and the matchbox keeps its default, so this expects 17 hidden
    // segments and "dark".
    EXPECT_EQ(describe(pictureOf(*s.page)), describe(expected({"dark", Steering{}, {}})));
    // Its own reset sets "dark" once; a recompute would have set it again.
    EXPECT_EQ(matchboxSaves, 1);
}

TEST_F(SunBeamLifeTest, ARestoreShowsThePathAsSavedEvenWhereItsSteeringWouldNot) {
    const Picture saved = lit();
    nlohmann::json record = s.page->getSaveData();
    // The dish of the record unpainted: a recompute would put every segment out.
    nlohmann::json& dish = record["roomsData"]["7"]["items"]["6"];
    // Indexing a json object with a key it lacks adds a null instead of failing. This check makes
    // sure the two numbers really lead to the painted dish before the record is changed.
    ASSERT_EQ(dish["painted"], true);
    dish["painted"] = false;
    // The path must be dark before the restore, or the lit picture could be a leftover of the play
    // above.
    s.page->resetPage();
    s.page->restoreSavedData(record);
    // The dish comes back unpainted while the path is lit: the two can stand together only if each
    // segment took its state from the record.
    EXPECT_FALSE(s.page->roomBalcony->itemSatelliteDish->painted);
    EXPECT_EQ(describe(pictureOf(*s.page)), describe(saved));
}

TEST_F(SunBeamLifeTest, ATakenMatchboxFollowsThePathButStaysTakenAndUnseen) {
    lit();
    RoomItemBase* matchbox = s.page->roomKitchen1->itemMatchbox;
    matchbox->taken(true);
    // An open tall cabinet cuts the beam at segment 12, as in the TallCabinetOpened case, so the
    // matchbox falls back to dark. The change must touch its status alone and not bring the taken
    // box back into view.
    s.event([&] {
        s.page->roomKitchen3->itemCabinetDoor->setStatus(ItemBase::STATUS_OPENED, false);
        s.page->roomKitchen3->signalOnCabinetOpened.dispatch();
    });
    EXPECT_EQ(matchbox->status(), ItemBase::STATUS_DARK);
    EXPECT_TRUE(matchbox->taken());
    EXPECT_FALSE(matchbox->visible());
}

TEST_F(SunBeamLifeTest, ADishInNoneOfItsPositionsLightsTheBalconyAloneAndSaysSo) {
    lit();
    // The log is one instance for the whole program, so it is emptied first; the message found
    // below then comes from this event.
    platform::DebugLog::instance().clear();
    s.event([&] {
        s.page->roomBalcony->itemSatelliteDish->setStatus(ItemBase::STATUS_NORMAL, false);
        s.page->roomBalcony->signalOnSatelliteDishMoved.dispatch();
    });
    // "normal" is none of position1 to position3. Segment 1 still takes it over as its status, and
    // everything beyond goes out, the matchbox included.
    EXPECT_EQ(describe(pictureOf(*s.page)), describe(expected({"odd", Steering{}, {{1, "normal"}}})));
    EXPECT_TRUE(platform::DebugLog::instance().contains("something is wrong with the position of the satellite dish"));
}

TEST_F(SunBeamLifeTest, EachLitSegmentTakesNoTaps) {
    lit();
    for (RoomItemBase* segment : segmentsOf(*s.page)) {
        // The full path lights 13 segments; 4, 5, 7 and 17 belong to other routes and are passed
        // over here.
        if (segment->hidden()) continue;
        EXPECT_EQ(segment->type(), ItemBase::TYPE_BACKGROUND) << segment->clip()->name();
        EXPECT_FALSE(segment->clip()->tapEnabled()) << segment->clip()->name();
    }
}

}  // namespace
