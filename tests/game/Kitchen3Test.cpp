/*
 * Checks the third kitchen wall first by itself and then as part of the light path that runs
 * across several rooms. The tests on Kitchen3 cover the verbs, the copies that must ignore taps,
 * and the way back from a reset or a saved game. LitKitchen builds the whole game page, sets the
 * living-room end of the path by hand and plays short lists of acts. The last test reads the
 * resulting beam segments, the matchbox and the copies, which together show whether the page
 * passed each change on to the other rooms.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/RoomsData.h"
#include "support/GameScreen.h"
#include "support/VerbTable.h"
#include "view/items/Kitchen3Replies.h"
#include "view/rooms/Room_Balcony.h"
#include "view/rooms/Room_Kitchen1.h"
#include "view/rooms/Room_Kitchen2.h"
#include "view/rooms/Room_Kitchen3.h"
#include "view/rooms/Room_Living2.h"
#include "view/rooms/Room_Living3.h"
#include "view/rooms/Room_Living4.h"

using namespace platform;
using namespace Kitchen3Replies;
using testsupport::joined;

using testsupport::said;

namespace {

// The third kitchen wall on screen, with its own two signals in the log.
struct Kitchen3 : testsupport::OneView<Room_Kitchen3> {
    // Gives the signals the names that the cabinet door's rows expect last in the log, after the
    // save. Anything that listens to them finds the new state already saved.
    Kitchen3() {
        visibleUnlessTaken = true;
        hear(view.signalOnCabinetOpened, "cabinetOpened");
        hear(view.signalOnCabinetClosed, "cabinetClosed");
    }
};

using Row = testsupport::VerbRowOn<Kitchen3>;
using testsupport::AlsoAfter;
using testsupport::offTheTap;

// Taking the paint or the tape leaves the status at "normal"; the true at the end of those rows is
// what marks the object as taken. The cabinet door is the one object here that changes status, and
// its two use rows lead into each other.
const std::vector<Row> kRows = {
    {"itemLightSwitch", "look", "", "", {said(SWITCH_LOOK)}, "normal"},
    {"itemLightSwitch", "use", "", "", {said(SWITCH_USE)}, "normal"},
    {"itemLightSwitch", "take", "", "", {"write:cant_take*"}, "normal"},
    {"itemLightSwitch", "talk", "", "", {"write:cant_talk*"}, "normal"},
    {"itemCabinetDoor", "look", "", "", {said(CABINET_DOOR_LOOK)}, "closed"},
    {"itemCabinetDoor", "look", "", "opened", {said(CABINET_DOOR_LOOK)}, "opened"},
    {"itemCabinetDoor", "use", "", "", {said(CABINET_OPEN), "save", "cabinetOpened"}, "opened"},
    {"itemCabinetDoor", "use", "", "opened", {said(CABINET_CLOSE), "save", "cabinetClosed"}, "closed"},
    {"itemCabinetDoor", "take", "", "", {"write:cant_take*"}, "closed"},
    {"itemCabinetDoor", "item", "tape", "", {"write:cant_do*"}, "closed"},
    {"itemCabinet", "look", "", "", {"write:look_tallcabinet"}, "normal"},
    {"itemCabinet", "use", "", "", {"write:cant_use*"}, "normal"},
    {"itemCabinet", "take", "", "", {"write:cant_take*"}, "normal"},
    {"itemSilverPaint", "look", "", "", {said(PAINT_LOOK)}, "normal"},
    {"itemSilverPaint", "take", "", "", {said(PAINT_TAKE), "pickup:silverpaint", "save"}, "normal", true},
    {"itemSilverPaint", "use", "", "", {"write:cant_use*"}, "normal"},
    {"itemSilverPaint", "item", "knife", "", {"write:cant_do*"}, "normal"},
    {"itemDuctTape", "look", "", "", {said(TAPE_LOOK)}, "normal"},
    {"itemDuctTape", "take", "", "", {said(TAPE_TAKE), "pickup:tape", "save"}, "normal", true},
    {"itemDuctTape", "use", "", "", {"write:cant_use*"}, "normal"},
    {"itemDuctTape", "talk", "", "", {"write:cant_talk*"}, "normal"},
};

}  // namespace

TEST(Kitchen3Test, EveryObjectAnswersEveryVerbInEveryState) { testsupport::runVerbTable(kRows); }

// The copies of other views' objects take no taps in any state they are shown in:
// a tap on the peg's copy would give a second peg or mirror and leave the beam wrong.
TEST(Kitchen3Test, TheCopiesTakeNoTapsSoNothingIsHandedOutTwice) {
    // Names a copy by the field the fixture looks it up with, together with the statuses to show
    // it in.
    struct Copy {
        const char* field;
        std::vector<const char*> states;
    };
    // The statuses add up to 17, and each is tried with five verbs, which makes 85 views built and
    // tapped. A status that a copy can newly take has to be added here, or it goes untested.
    const Copy copies[] = {{"itemSidePeg", {"normal", "mirror"}},
                           {"itemSideSink", {"normal", "coke", "soda"}},
                           {"itemSideCabinetDoor1", {"closed", "opened"}},
                           {"itemSideCabinetDoor2", {"closed", "opened"}},
                           {"itemDoorBackground", {"normal", "opened", "closed"}},
                           {"itemSunbeam1", {"short", "longer", "long"}},
                           {"itemSunbeam2", {"short", "long"}}};
    for (const Copy& copy : copies) {
        for (const char* state : copy.states) {
            for (const char* verb : {"look", "take", "use", "talk", "item"}) {
                SCOPED_TRACE(std::string(copy.field) + " " + state + " " + verb);
                Kitchen3 k;
                RoomItemBase* item = k.object(copy.field);
                item->status(state);
                // The beams start hidden, and a hidden clip takes no taps anyway. Showing the copy
                // first makes sure that the result comes from the copy itself.
                item->hidden(false);
                EXPECT_FALSE(k.s.tappable(item->clip()));
                // A tap where the copy is drawn reaches nothing of it.
                k.s.verb(verb, "mirror2");
                // Emptied after the verb is chosen, so that whatever the choice wrote does not
                // count against the tap.
                k.s.log.clear();
                // The point is worked out from the clip's own position, because a clip that takes
                // no taps has no tap point to be asked for.
                const Clip& c = *item->clip();
                k.s.stage.tapAt(c.x() + 8, c.y() + 12);
                EXPECT_TRUE(k.s.log.empty()) << joined(k.s.log);
                EXPECT_EQ(item->status(), state);
                EXPECT_TRUE(item->visible());
            }
        }
    }
}

TEST(Kitchen3Test, ThePaintAndTheTapeAreTakenOnceAndTheSwitchChangesNothing) {
    Kitchen3 k;
    // The two members are pointers to their own item types, and a braced list in a range-for needs
    // a single type, hence the casts.
    for (RoomItemBase* item :
         {static_cast<RoomItemBase*>(k.view.itemSilverPaint), static_cast<RoomItemBase*>(k.view.itemDuctTape)}) {
        ASSERT_TRUE(k.apply(item, "take"));
        EXPECT_FALSE(k.s.tappable(item->clip())) << item->clip()->name() << " is gone";
    }
    // Taken after the paint and the tape are gone, so the comparison concerns the light switch
    // alone.
    const nlohmann::json before = k.view.getSaveData();
    ASSERT_TRUE(k.apply(k.view.itemLightSwitch, "use"));
    ASSERT_TRUE(k.apply(k.view.itemLightSwitch, "use"));
    EXPECT_EQ(k.view.getSaveData(), before);
    // The log is expected to hold one line, the reply to the second use. There is no save in it,
    // which fits a switch that changes nothing.
    EXPECT_EQ(k.s.log, std::vector<std::string>{said(SWITCH_USE)});
}

TEST(Kitchen3Test, ANewGameAndASavedGameBringEveryObjectAndTheArrowBack) {
    Kitchen3 k;
    auto expectStart = [&](const std::string& when) {
        SCOPED_TRACE(when);
        testsupport::expectAtStart(
            k.view,
            [](const std::string& f) {
                // Three doors start at "closed". The door in the background is not one of them: it
                // starts at "normal", although it can also be shown closed.
                const bool closed =
                    f == "itemCabinetDoor" || f == "itemSideCabinetDoor1" || f == "itemSideCabinetDoor2";
                return closed ? "closed" : "normal";
            },
            [](const std::string& f) { return f == "itemSunbeam1" || f == "itemSunbeam2"; });
        // The arrow is not among the room's items, so the status checks above pass it by. Its
        // state is the frame it stands on, and that is compared with the frame of its label.
        Clip& arrow = *k.view.moverKitchen1->clip();
        EXPECT_EQ(arrow.currentFrame(), arrow.frameOfLabel("closed"));
        EXPECT_EQ(k.view._allItems.size(), 12u);
        EXPECT_EQ(k.view._allMovers.size(), 3u);
    };
    expectStart("built");

    // Played some way, as the player and the links would leave it.
    k.apply(k.view.itemCabinetDoor, "use");
    k.apply(k.view.itemSilverPaint, "take");
    k.apply(k.view.itemDuctTape, "take");
    // The copies take no taps, so their statuses are written directly, as the page would do when
    // the original changes.
    k.view.itemSidePeg->status("mirror");
    k.view.itemDoorBackground->status("opened");
    k.view.itemSideSink->status("soda");
    k.view.itemSideCabinetDoor1->status("opened");
    k.view.moverKitchen1->clip()->gotoAndStop("opened");
    k.view.itemSunbeam1->status("short");
    k.view.itemSunbeam1->hidden(false);
    const nlohmann::json played = k.view.getSaveData();
    // The statuses are kept outside the record and gathered before the reset, so the restored view
    // is also compared with something that the save code did not write.
    std::vector<std::string> statuses;
    for (RoomItemBase* i : k.view._allItems) statuses.push_back(i->status());

    k.view.reset();
    expectStart("after a new game");

    // Restores onto the view that was just reset, so every difference from the start has to come
    // out of the record.
    k.view.restoreSavedData(played);
    EXPECT_EQ(k.view.getSaveData(), played) << "the record round-trips";
    for (std::size_t i = 0; i < k.view._allItems.size(); ++i) {
        RoomItemBase* item = k.view._allItems[i];
        const std::string& f = item->clip()->name();
        EXPECT_EQ(item->status(), statuses[i]) << f;
        // "normal" is taken to be frame 1 and is not looked up as a label. The peg's copy, saved
        // at "mirror", must stand on that label's frame, while the light switch stands on frame 1.
        EXPECT_EQ(item->clip()->currentFrame(), statuses[i] == "normal" ? 1 : item->clip()->frameOfLabel(statuses[i]))
            << f;
    }
    EXPECT_FALSE(k.view.itemSilverPaint->visible());
    EXPECT_FALSE(k.view.itemDuctTape->visible());
    // This beam starts hidden, so its being in view shows that the hidden flag was saved and
    // restored too, and not just the status "short".
    EXPECT_TRUE(k.view.itemSunbeam1->visible());
    Clip& arrow = *k.view.moverKitchen1->clip();
    EXPECT_EQ(arrow.currentFrame(), arrow.frameOfLabel("opened")) << "the arrow comes back on its saved frame";
}

namespace {

// The light path up to the kitchen, as the living room's wings would leave it:
// the painted dish, the open blinds, the shiny trophy, the mirror in the
// painting and the kitchen door open. Then the player in the kitchen.
struct LitKitchen {
    // All the statuses are set inside one event, and the door's signal comes last, so whatever
    // answers the signal finds the rest of the path already in place.
    LitKitchen() {
        s.newGame();
        GamePage& p = *s.page;
        s.event([&] {
            p.roomBalcony->itemSatelliteDish->painted = true;
            p.roomBalcony->itemSatelliteDish->setStatus(ItemBase::STATUS_POSITION3, false);
            p.roomLiving3->balconyBlinds->setStatus(ItemBase::STATUS_OPENED, false);
            p.roomLiving4->itemTrophy->position = 1;
            p.roomLiving4->itemTrophy->setStatus(ItemBase::STATUS_SHINY, false);
            p.roomLiving2->itemPainting->setStatus(ItemBase::STATUS_NORMAL, false);
            p.roomLiving2->itemMirrorCorner->setStatus(ItemBase::STATUS_PLACED, false);
            p.roomLiving4->itemDoor->setStatus(ItemBase::STATUS_OPENED, false);
            p.roomLiving4->signalOnDoorOpened.dispatch();
        });
        // Puts the mirror in the bag for the "mirror" act. The peg is not given here, so a case
        // can use "hangpeg" only after "takepeg".
        s.page->inventory->onItemPickedUp("mirror2");
    }
    void goTo(const std::string& roomId) {
        // Two acts in a row often share a room, and then no swap is asked for and no time passes.
        if (s.page->roomsManager.getCurrentRoomId() == roomId) return;
        s.event([&] { s.page->roomsManager.onShouldSwapRoom(roomId); });
        s.stage.advance(600);
    }
    void tap(const std::string& verb, RoomItemBase* item) {
        s.chooseVerb(verb);
        s.tap(item->clip());
    }
    void use(const std::string& carried, RoomItemBase* item) {
        s.chooseVerb("take");
        s.openBag();
        s.tap(s.page->inventory->getItemByItemId(carried).clip());
        s.tap(s.page->actionsPanel->bagButton->clip());
        s.tap(item->clip());
    }
    // What the player does in the laundry corner and by the tall cabinet.
    void act(const std::string& what) {
        // The acts add up, so a case is a short play. "cabinet" uses the door whichever way it
        // stands, and giving it twice opens and shuts it again.
        Room_Kitchen2& k2 = *s.page->roomKitchen2;
        if (what == "cabinet") {
            goTo(RoomsData::ROOMID_KITCHEN_3);
            tap("use", s.page->roomKitchen3->itemCabinetDoor);
        } else if (what == "door1") {
            // The sink wall's first cabinet, as its own view reports it.
            s.event([&] {
                // The door is not tapped here, so both halves of its answer are given by hand: the
                // status first, then the signal that tells the page about it.
                s.page->roomKitchen1->itemCabinetDoor1->setStatus(ItemBase::STATUS_OPENED, false);
                s.page->roomKitchen1->signalOnCabinet1DoorOpened.dispatch();
            });
        } else {
            goTo(RoomsData::ROOMID_KITCHEN_2);
            if (what == "mirror") use("mirror2", k2.itemPeg);
            // Both names make the same tap, and the peg's status decides the result. With the
            // mirror on it the mirror comes off; bare, the peg itself is taken.
            if (what == "unmirror" || what == "takepeg") tap("take", k2.itemPeg);
            if (what == "hangpeg") use("peg", k2.itemClothesLine);
        }
    }

    testsupport::GameScreen s;
};

// "-" for a hidden segment or copy, else its status.
std::string shown(RoomItemBase* item) { return item->visible() ? item->status() : "-"; }

}  // namespace

// The peg, its mirror and the tall cabinet steer the beam through the two
// kitchen walls to the matchbox; the game page keeps the copies in step.
TEST(Kitchen3Test, ThePegTheMirrorAndTheTallCabinetSteerTheBeamThroughTheLinks) {
    // The picture lists seven entries in a fixed order, which must match the order in which the
    // test gathers them below.
    struct Case {
        const char* name;
        std::vector<std::string> acts;
        // kitchen_3's two segments, kitchen_2's two, the matchbox, the peg's copy, the cabinet's copy
        std::vector<std::string> picture;
    };
    // With the bare peg the light runs past it: "longer" on this wall, "long" on the other, and a
    // "dark" matchbox. The mirror turns it, which lights both second segments and makes the
    // matchbox "pickable". Opening the sink wall's first cabinet then shortens just the second
    // segment here, from "long" to "short". The open tall cabinet cuts the beam at its first
    // segment, and nothing beyond it is lit.
    const Case cases[] = {
        {"the bare peg on the line", {}, {"longer", "-", "long", "-", "dark", "normal", "closed"}},
        {"the mirror on the peg", {"mirror"}, {"long", "long", "short", "normal", "pickable", "mirror", "closed"}},
        {"the mirror, and the sink wall's first cabinet open",
         {"mirror", "door1"},
         {"long", "short", "short", "normal", "pickable", "mirror", "closed"}},
        {"the mirror, and the tall cabinet open",
         {"mirror", "cabinet"},
         {"short", "-", "-", "-", "dark", "mirror", "opened"}},
        {"the tall cabinet open and shut again",
         {"mirror", "cabinet", "cabinet"},
         {"long", "long", "short", "normal", "pickable", "mirror", "closed"}},
        {"the mirror taken back", {"mirror", "unmirror"}, {"longer", "-", "long", "-", "dark", "normal", "closed"}},
        {"the bare peg taken", {"takepeg"}, {"longer", "-", "long", "-", "dark", "-", "closed"}},
        {"the peg taken and hung again",
         {"takepeg", "hangpeg"},
         {"longer", "-", "long", "-", "dark", "normal", "closed"}},
        {"the peg hung again takes the mirror",
         {"takepeg", "hangpeg", "mirror"},
         {"long", "long", "short", "normal", "pickable", "mirror", "closed"}},
        {"the tall cabinet open, no mirror", {"cabinet"}, {"short", "-", "-", "-", "dark", "normal", "opened"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LitKitchen lit;
        for (const std::string& what : c.acts) lit.act(what);
        GamePage& p = *lit.s.page;
        // The matchbox and the cabinet's copy are read by status alone, so "-" can't stand for
        // either of them; the other five entries also tell whether the object is in view.
        const std::vector<std::string> picture = {
            shown(p.roomKitchen3->itemSunbeam1),      shown(p.roomKitchen3->itemSunbeam2),
            shown(p.roomKitchen2->sunbeam1),          shown(p.roomKitchen2->sunbeam2),
            p.roomKitchen1->itemMatchbox->status(),   shown(p.roomKitchen3->itemSidePeg),
            p.roomKitchen2->itemSideCabinet->status()};
        EXPECT_EQ(picture, c.picture) << joined(picture);
        // Each segment shows the label of its status.
        for (RoomItemBase* beam : {static_cast<RoomItemBase*>(p.roomKitchen3->itemSunbeam1),
                                   static_cast<RoomItemBase*>(p.roomKitchen3->itemSunbeam2),
                                   static_cast<RoomItemBase*>(p.roomKitchen2->sunbeam1)}) {
            // A hidden segment may keep an old status or frame, so only those in view are
            // compared.
            if (beam->visible()) {
                EXPECT_EQ(beam->clip()->currentLabel(), beam->status()) << beam->clip()->name();
            }
        }
        // The peg in the laundry corner and its copy agree.
        Item_Peg& peg = *p.roomKitchen2->itemPeg;
        // Whether the two are in view must agree in every case, but their statuses only matter
        // while the peg is on the line.
        EXPECT_EQ(peg.visible(), p.roomKitchen3->itemSidePeg->visible());
        if (peg.visible()) {
            EXPECT_EQ(peg.status(), p.roomKitchen3->itemSidePeg->status());
        }
    }
}
