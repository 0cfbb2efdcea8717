/*
 * Checks the views and their objects on a RoomsStage: the order in which they register and are
 * saved, the states they are built with and return to, the way through save and restore, and what
 * a tap can reach. The position of a view or object is its key in a saved game, so kObjects holds
 * the known order and the order tests compare it with the front of what is built: additions at the
 * end pass, while insertions and swaps fail. The reset test takes a snapshot of all objects,
 * disturbs them and compares again after the manager's reset. The tap tests show a view first and
 * then tap its objects, since the result depends on what lies above them.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "model/AchievementsData.h"
#include "model/ActionsData.h"
#include "model/RoomsData.h"
#include "model/RoomsList.h"
#include "support/RoomsStage.h"
#include "view/items/PlainRoomItem.h"
#include "view/rooms/Room_Table.h"

using namespace platform;

namespace {

// One view with the names of its objects in a single text, which words() splits at the spaces.
struct ViewObjects {
    const char* view;
    const char* fields;  // in the order of the view's saved record
};

// The keys of the objects' records in saved games: an object added later to
// a view comes after these, and a view added later after these views.
const std::vector<ViewObjects> kObjects = {
    {"living_1",
     "itemBalloonBlue itemBalloonRed itemBalloonYellow itemCactus itemCactusPot itemClock "
     "itemClockDoor itemClockFront itemHairpin itemLens itemLightSwitch itemMainDoor "
     "itemMainDoorHandle itemMainDoorKeyhole itemMainDoorLatch itemMainDoorLockSmith "
     "itemMainDoorPeek itemSpine itemSunBeam"},
    {"living_2",
     "itemDoor itemMirrorCorner itemDrawerTop itemDrawerBottom itemClockKey itemKitchenKey "
     "itemPainting itemSafe itemBedroomKey itemSideClock itemSideClockDoor itemSafeSlot1 "
     "itemSafeSlot3 itemSafeSlot4 itemSafeLock1 itemSafeLock2 itemSafeLock3 itemSafeLock4 "
     "itemSafeCover1 itemSafeCover2 itemSafeCover3 itemSafeCover4 itemSafeSlotsBack sunBeam1 "
     "sunBeam2"},
    {"living_3",
     "balconyDoor blindsStrap balconyBlinds springKey lemons tree paintingSummer paintingFall "
     "paintingWinter paintingSpring balconyView itemSideTrophy itemSideSpeaker sunBeam1"},
    {"living_4",
     "itemTrophy itemBook1 itemSpeakerLeft itemSpeakerRight itemDoor itemStereo "
     "itemKitchenBackground itemMagnet sunbeam1A sunbeam1B sunbeam1C sunbeam2A sunbeam2B "
     "sunbeam2C"},
    {"table",
     "itemChampagneBottle itemDeckOfCards itemPokerChips itemSingleCard itemSummerKey "
     "itemTableBulge itemBalconyKey"},
    {"table_under", "itemGumBlue itemGumPink itemGumGreen itemStraw itemTableStaples"},
    {"safe",
     "itemWinterDoor itemSpringDoor itemSummerDoor itemFallDoor itemWinterSlot itemSpringSlot "
     "itemSummerSlot itemFallSlot itemWinterLock itemSpringLock itemSummerLock itemFallLock "
     "itemSunbeam"},
    {"balcony",
     "itemBird itemBirdPerch itemPotHolder itemViolet itemPlant itemPlantPot "
     "itemSatelliteDish itemCloud1 itemCloud2 itemSun itemSunbeam"},
    {"kitchen_1",
     "itemMatchbox itemCabinetDoor1 itemCabinetDoor2 itemSpoon itemBlender itemFreezerDoor "
     "itemDarkness itemPipes itemSink itemPlug itemDrawer1 itemDrawer2 itemDrawer3 itemKnife "
     "itemOvenDoor itemFridgeDoor itemTaps itemFaucet itemSocket itemOven itemFridge "
     "itemIcicles itemBread itemCoke itemCheese itemFridgeDrawer sunbeam"},
    {"kitchen_2",
     "itemWasherDoor itemWasherInstructions itemWasherDial itemWasher itemDirtyLaundry "
     "itemPeg itemWasherContainer itemLaundryBasket itemClothesLine itemSideCabinet "
     "itemWasherSideCover sunbeam1 sunbeam2"},
    {"kitchen_3",
     "itemLightSwitch itemCabinetDoor itemSilverPaint itemDuctTape itemCabinet itemSidePeg "
     "itemDoorBackground itemSideSink itemSideCabinetDoor1 itemSideCabinetDoor2 itemSunbeam1 "
     "itemSunbeam2"},
    {"washer_pannel", "itemScrews itemCover itemGears itemPipe"},
    {"cupboard",
     "itemDoor1 itemDoor2 itemDoor3 itemPlates itemMiscJars itemBakingSoda itemCabinet "
     "itemToiletKey"},
    {"room_1",
     "itemClosetDoors itemRobe itemPiranha itemRespirator itemClosetKey itemExtinguisher "
     "itemCloset itemSidePadlockDebris itemSidePadlock itemSideChest itemFishbowl"},
    {"room_2",
     "itemPadlock itemBedsideLamp itemDrawer itemLampCable itemLampAdaptor itemPadlockDebris "
     "itemChest itemBedsideTable itemSideBed"},
    {"room_3",
     "itemDoor itemPillow itemBedsheet itemBedsheetCorner1 itemBedsheetCorner2 itemDoll "
     "itemSwitch itemSideDoor itemPoster"},
    {"room_4", "itemDoor itemMiscBooks itemSkull itemSnake itemBook2"},
    {"safe2",
     "itemSlot1 itemSlot2 itemSlot3 itemSlot4 itemSlot5 itemSlot6 itemSlot7 itemSlot1Hint "
     "itemSlot2Hint itemSlot3Hint itemSlot4Hint itemSlot5Hint itemSlot6Hint itemSlot7Hint "
     "itemBigButton itemCorrectLights itemSmallPrint itemSafe2Back itemSafe2TopBorder "
     "itemSafe2Animation itemSecretCompartment itemCoin itemCrosswords"},
    {"toilet_1",
     "itemCockroach itemShowerCurtain itemTaps itemFaucet itemMirror itemMirrorPiece1 "
     "itemMirrorPiece2 itemMirrorPiece3 itemMirrorPieces itemLavatory itemFirstAidKit "
     "itemShowerCloud"},
    {"toilet_2",
     "itemDoor itemToiletCover itemBidetTaps itemBidet itemToiletBowl itemToiletPaperHolder "
     "itemToiletFlushButton itemAirFreshener itemTile1 itemTile2 itemTile3 itemTile4 "
     "itemTile5 itemTile6 itemTile7 itemSecretPanel"},
    {"toilet_up", "itemRings itemCurtain"},
};

// Splits at any run of spaces. Neighbouring literals in kObjects are joined without a gap, so a
// list that runs over several lines needs a space at each break; without it two names would become
// one and the order test would fail.
std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// The part of an object's state that a new game must bring back. It holds copies of the values, so
// a snapshot does not change with the objects afterwards.
struct State {
    std::string status;
    bool taken, hidden, visible;
    int frame;
    // Compares all five values, so a difference in the frame alone is enough to fail a test.
    bool operator==(const State&) const = default;
};
// Lets GoogleTest print a readable state when a comparison fails. Only what is out of the ordinary
// is named: a hidden object reads "normal hidden invisible frame 1", a plain one "normal frame 1".
std::ostream& operator<<(std::ostream& o, const State& s) {
    return o << s.status << (s.taken ? " taken" : "") << (s.hidden ? " hidden" : "") << (s.visible ? "" : " invisible")
             << " frame " << s.frame;
}
// The values are given by position and must follow the order of State's fields. Three of them are
// bool, so two swapped ones would still compile.
State stateOf(const RoomItemBase& i) {
    return {i.status(), i.taken(), i.hidden(), i.visible(), i.clip()->currentFrame()};
}

}  // namespace

class GameRoomsTest : public ::testing::Test {
protected:
    // Keys are the view's id and the clip's name, as in "balcony itemBirdPerch". The view is
    // needed because names repeat: living_2, room_3 and room_4 each have an itemDoor, and without
    // it the later ones would overwrite the earlier.
    std::map<std::string, State> snapshot() {
        std::map<std::string, State> out;
        for (BaseRoom* room : s.manager.rooms())
            for (RoomItemBase* item : room->_allItems) out[room->id() + " " + item->clip()->name()] = stateOf(*item);
        return out;
    }

    testsupport::RoomsStage s;
};

TEST_F(GameRoomsTest, TheViewsRegisterInTheOrderOfTheSavedGame) {
// ORVENNE_ROOMS applies the macro it is given to every row of the list of views. This one keeps
// only the id and adds a comma; the comma after the last id is allowed in an initialiser list.
#define LISTED_ID(Class, field, NAME, id) id,
    const std::vector<std::string> ids = {ORVENNE_ROOMS(LISTED_ID)};
#undef LISTED_ID
    std::vector<std::string> saved;
    for (const ViewObjects& v : kObjects) saved.push_back(v.view);
    // Must stop the test, because the next check reads as many ids as kObjects has views and would
    // run past the end of a shorter list.
    ASSERT_GE(ids.size(), saved.size());
    EXPECT_EQ(std::vector<std::string>(ids.begin(), ids.begin() + saved.size()), saved)
        << "a view's position is the key of its saved record: a new view goes at the end";
    // A set drops repeated ids, so it is smaller than the list when two views share one.
    EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), ids.size()) << "two views of one id";

    // The manager, the constant and the list must have the same length before the loop below uses
    // one index for all of them.
    ASSERT_EQ(s.manager.rooms().size(), ids.size());
    ASSERT_EQ(RoomsData::ROOM_COUNT, ids.size());
    const std::vector<BaseRoom*> all = s.rooms.all();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        EXPECT_EQ(s.manager.rooms()[i]->id(), ids[i]) << "the row's id is not its class's";
        // Compares pointers: the manager must hold the very views the factory's result holds, in
        // the same order.
        EXPECT_EQ(all[i], s.manager.rooms()[i]);
        EXPECT_EQ(all[i]->clip()->name(), RoomsFactory::instanceNames()[i]);
        EXPECT_FALSE(all[i]->clip()->visible()) << ids[i] << " shows before it is swapped in";
    }
}

TEST_F(GameRoomsTest, TheFactoryBindsTheViewsTheArtAlreadyPlaces) {
    // add takes over the clip and returns a plain pointer to it, so the page lives as long as the
    // stage's root.
    Clip* page = s.stage.root().add(std::make_unique<Clip>("page"));
    // Places the table under its instance name before the factory runs, as a page whose art
    // already contains that view would.
    Clip* placed = page->add(s.art.instantiate(Room_Table::SYMBOL, "roomTable"));
    GameRooms rooms = RoomsFactory::build(*page, s.art);
    // The same pointer shows that the factory took the placed clip and did not make a second
    // table.
    EXPECT_EQ(rooms.roomTable->clip(), placed);
    // One clip was placed by hand and the factory adds the rest, which makes ROOM_COUNT children.
    // A second table would make one more.
    EXPECT_EQ(page->children().size(), RoomsData::ROOM_COUNT) << "the others are built from their symbols";
}

TEST_F(GameRoomsTest, EveryViewListsItsObjectsInTheOrderOfTheSavedGame) {
    for (const ViewObjects& v : kObjects) {
        const std::vector<std::string> saved = words(v.fields);
        std::vector<std::string> built;
        // _allItems is in the order in which the view registered its objects, and the clip's name
        // ties each one to its entry in kObjects.
        for (RoomItemBase* item : s.room(v.view)._allItems) built.push_back(item->clip()->name());
        // Guards the range read in the next check. It ends the whole test at the first view with
        // too few objects, so later views are not looked at in that run.
        ASSERT_GE(built.size(), saved.size()) << v.view;
        EXPECT_EQ(std::vector<std::string>(built.begin(), built.begin() + saved.size()), saved)
            << v.view << ": an object's position is the key of its saved record, a new object goes at the end";
    }
}

TEST_F(GameRoomsTest, ANewGameBringsEveryObjectBackToHowItWasBuilt) {
    // Taken before anything is touched; everything after the reset is measured against it.
    const auto built = snapshot();
    for (BaseRoom* room : s.manager.rooms()) {
        for (RoomItemBase* item : room->_allItems) {
            // Every object is moved away from its start. The hidden flag is turned round and not
            // simply set, so that objects which start hidden change as well. The frame is moved
            // past the status, so the reset has to put the picture right even where the status
            // never changed.
            item->taken(true);
            item->hidden(!item->hidden());
            item->clip()->gotoAndStop(item->clip()->totalFrames());
        }
        // The arrows are not part of the snapshot, so they are switched off here and checked for
        // being active at the end.
        for (BaseRoomMover* mover : room->_allMovers) mover->disable();
    }
    s.manager.reset();
    auto reset = snapshot();
    // The two that a new game sets to another status than the one they are built with.
    EXPECT_EQ(reset["balcony itemBirdPerch"].status, "normal");
    // Both exceptions are checked by value and then overwritten with their built state, so the
    // general comparison at the end needs no special cases.
    EXPECT_EQ(reset["room_1 itemSideChest"].status, "closed");
    reset["balcony itemBirdPerch"] = built.at("balcony itemBirdPerch");
    reset["room_1 itemSideChest"] = built.at("room_1 itemSideChest");
    // The clouds come with a look drawn at random; a new game shows their first.
    for (const char* cloud : {"balcony itemCloud1", "balcony itemCloud2"}) {
        // The built frame may be any of the drawn looks and cannot be compared, so the fixed first
        // frame is checked and the entry then made equal to the built one.
        EXPECT_EQ(reset[cloud].frame, 1) << cloud;
        reset[cloud] = built.at(cloud);
    }
    // Going through the built states means that an object missing after the reset is noticed too:
    // reset[name] then gives an empty state, which does not match.
    for (const auto& [name, state] : built) EXPECT_EQ(reset[name], state) << name;
    for (BaseRoom* room : s.manager.rooms())
        for (BaseRoomMover* mover : room->_allMovers) EXPECT_TRUE(mover->isActive());
}

TEST_F(GameRoomsTest, ObjectsStartInTheStatesTheGameReadsOrShowsFirst) {
    // One object with the status, hidden flag and type it must have before any play. These
    // statuses are the words the game compares with, so a changed word here would break the
    // answers that read it.
    struct Start {
        const char* view;
        const char* field;
        const char* status;
        bool hidden;
        unsigned type;
    };
    // Short names for the three item types, so that each row of the table fits on one line.
    const unsigned S = ItemBase::TYPE_STANDARD, D = ItemBase::TYPE_DOOR, B = ItemBase::TYPE_BACKGROUND;
    const Start starts[] = {
        {"living_1", "itemClockDoor", "locked", false, S},
        {"living_1", "itemMainDoorLockSmith", "normal", false, S},
        {"living_1", "itemSunBeam", "normal", true, B},
        {"living_2", "itemDoor", "locked", false, D},
        {"living_2", "itemDrawerTop", "closed", false, D},
        {"living_2", "itemSafeSlot1", "normal", true, S},
        {"living_2", "itemSafeCover4", "normal", true, B},
        {"living_3", "springKey", "position1", false, S},
        {"living_3", "itemSideTrophy", "rusty", false, S},
        {"living_4", "itemMagnet", "normal", true, S},
        {"table", "itemTableBulge", "closed", true, S},
        {"safe", "itemFallDoor", "opened", false, S},
        {"balcony", "itemBird", "flying", false, S},
        {"balcony", "itemBirdPerch", "flying", true, S},
        {"balcony", "itemSatelliteDish", "position1", false, S},
        {"kitchen_1", "itemMatchbox", "dark", false, S},
        {"kitchen_1", "itemFaucet", "down", false, S},
        {"kitchen_2", "itemWasherContainer", "empty", false, S},
        {"washer_pannel", "itemPipe", "broken", false, S},
        {"room_1", "itemPiranha", "alive", false, S},
        {"room_1", "itemRespirator", "animationLoop", false, S},
        {"room_1", "itemSidePadlockDebris", "normal", true, B},
        {"room_2", "itemLampCable", "hidden", false, S},
        {"room_3", "itemDoor", "opened", false, D},
        {"room_4", "itemDoor", "locked", false, D},
        {"safe2", "itemSlot7Hint", "english", false, S},
        {"safe2", "itemCorrectLights", "lights0", false, S},
        {"safe2", "itemSafe2Animation", "closed", true, B},
        {"toilet_1", "itemFirstAidKit", "closed", false, S},
        {"toilet_2", "itemTile4", "off", false, S},
        {"toilet_2", "itemDoor", "opened", false, D},
        {"toilet_up", "itemCurtain", "normal", false, B},
    };
    for (const Start& st : starts) {
        SCOPED_TRACE(std::string(st.view) + " " + st.field);
        RoomItemBase* item = s.item(st.view, st.field);
        EXPECT_EQ(item->status(), st.status);
        EXPECT_EQ(item->hidden(), st.hidden);
        // Nothing has been taken yet, so at the start an object is visible exactly when it is not
        // hidden.
        EXPECT_EQ(item->visible(), !st.hidden);
        EXPECT_EQ(item->type(), st.type);
        // For a status other than "normal" the clip must stand on the label of the same name. A
        // "normal" object's label is not checked.
        if (std::string(st.status) != "normal") {
            EXPECT_EQ(item->clip()->currentLabel(), st.status);
        }
    }
    EXPECT_TRUE(s.item("room_1", "itemPiranha")->clip()->isPlaying()) << "a looping status plays";
}

TEST_F(GameRoomsTest, TheSavedViewsComeBackAfterANewGameAndAMissingEntryLeavesItsPart) {
    // The changes touch status, hidden, taken, an arrow's frame and an arrow's active flag, spread
    // over several views, so the record has to carry each kind of value.
    s.item("living_2", "itemDoor")->status("opened");
    s.item("living_2", "itemClockKey")->hidden(false);
    s.item("table", "itemPokerChips")->taken(true);
    s.item("kitchen_1", "itemKnife")->hidden(false);
    s.mover("kitchen_3", "moverKitchen1")->clip()->gotoAndStop("opened");
    s.mover("living_2", "moverSafe")->disable();
    const nlohmann::json saved = s.manager.getSaveData();
    ASSERT_EQ(saved.size(), RoomsData::ROOM_COUNT);
    // Views are keyed by position: "8" is kitchen_1, the ninth entry in kObjects.
    EXPECT_EQ(saved["8"]["items"].size(), s.room("kitchen_1")._allItems.size());
    // Arrows have positions of their own, apart from the objects': "4" is moverSafe, the fifth
    // arrow of living_2.
    EXPECT_EQ(saved["1"]["movers"]["4"]["isActive"], false);

    // The new game wipes the changes first. Without it the restore could do nothing and the
    // comparison would still hold.
    s.manager.reset();
    s.manager.restoreSavedData(saved);
    // Saving again must give the same record, which covers every stored value at once.
    EXPECT_EQ(s.manager.getSaveData(), saved);
    // The arrow comes back inactive, yet its clip is visible after the new game, and the restore
    // leaves that as it is.
    EXPECT_TRUE(s.mover("living_2", "moverSafe")->clip()->visible()) << "visibility is not in the record";

    nlohmann::json partial = saved;
    // "4" is the table, and object "0" of view "1" is the door of living_2. The manager passes
    // over a missing view and leaves it as it stands, while GamePage::restoreSavedData refuses
    // such a record whole, as GameRestoreDamageTest shows.
    partial.erase("4");
    partial["1"]["items"].erase("0");
    s.manager.reset();
    s.manager.restoreSavedData(partial);
    // The parts without an entry keep the state of the new game made just before, not the one from
    // the earlier full restore.
    EXPECT_FALSE(s.item("table", "itemPokerChips")->taken()) << "the table had no record";
    EXPECT_EQ(s.item("living_2", "itemDoor")->status(), "locked") << "the door had no record";
    // The gap ends at the door: the clock key in the same view and the arrow in another one still
    // get their saved values.
    EXPECT_TRUE(s.item("living_2", "itemClockKey")->visible());
    EXPECT_EQ(s.mover("kitchen_3", "moverKitchen1")->clip()->currentLabel(), "opened");
}

// Copies of other views' objects take no taps where a tap would change the
// copy alone; those whose answers change nothing (the shared ones) take them
// like any object, so that a tap there is answered.
TEST_F(GameRoomsTest, CopiesTakeTapsOnlyWhereTheirAnswersChangeNothing) {
    // The objects of one view that share an expectation; a view has two rows where some of its
    // copies take taps and others do not.
    struct Copies {
        const char* view;
        std::vector<const char*> fields;
        bool takeTaps;
    };
    const Copies copies[] = {
        {"living_2",
         {"itemSafeSlot1", "itemSafeSlot3", "itemSafeSlot4", "itemSafeLock1", "itemSafeLock2", "itemSafeLock3",
          "itemSafeLock4"},
         false},
        {"living_2", {"itemSideClock", "itemSideClockDoor"}, true},
        {"living_3", {"itemSideTrophy", "itemSideSpeaker"}, false},
        {"living_3", {"balconyView"}, true},
        {"living_4", {"itemKitchenBackground"}, false},
        {"kitchen_2", {"itemSideCabinet"}, true},
        {"kitchen_3",
         {"itemSidePeg", "itemSideSink", "itemSideCabinetDoor1", "itemSideCabinetDoor2", "itemDoorBackground"},
         false},
        {"room_1", {"itemSidePadlockDebris", "itemSideChest"}, false},
        {"room_1", {"itemSidePadlock"}, true},
        {"room_2", {"itemSideBed"}, false},
        {"room_3", {"itemSideDoor"}, false},
    };
    // Moves the painting off the safe and opens the blinds before the balcony. Left in place, they
    // would cover the copies behind them: those that should take no taps would pass for the wrong
    // reason, and balconyView would fail.
    s.item("living_2", "itemPainting")->status("moved");
    s.item("living_3", "balconyBlinds")->status("opened");
    for (const Copies& c : copies) {
        // The view is shown first, since a tap can only reach what is on the stage's shown view.
        s.show(c.view);
        for (const char* field : c.fields) {
            RoomItemBase* copy = s.item(c.view, field);
            // Some copies start hidden, itemSafeSlot1 for one. They are shown here so that a
            // missing answer to a tap comes from the copy itself and not from its being hidden.
            copy->hidden(false);
            EXPECT_TRUE(copy->visible());
            EXPECT_EQ(s.tappable(copy->clip()), c.takeTaps) << c.view << " " << field;
        }
    }
}

TEST_F(GameRoomsTest, FirstFramesThatShowNothingTappableDrawNothing) {
    const std::vector<std::pair<const char*, const char*>> empty = {
        {"living_1", "itemHairpin"},      {"living_2", "itemMirrorCorner"}, {"toilet_1", "itemMirrorPiece1"},
        {"toilet_1", "itemMirrorPiece2"}, {"toilet_1", "itemMirrorPiece3"}, {"toilet_1", "itemMirrorPieces"},
        {"toilet_1", "itemShowerCloud"},
    };
    for (const auto& [view, field] : empty) {
        s.show(view);
        Clip* clip = s.child(view, field);
        // The clips count as visible, so only the empty first frame keeps them from being seen or
        // tapped. Art drawn on that frame would give them bounds and fail the check below.
        EXPECT_EQ(clip->currentFrame(), 1);
        EXPECT_TRUE(clip->visible());
        EXPECT_TRUE(clip->bounds().empty()) << view << " " << field;
    }
}

TEST_F(GameRoomsTest, WhatEachViewKeepsOutOfReachAtTheStartAndEveryOtherObjectAnswersATap) {
    // Under a door, a lid, a cover or a picture, or drawing nothing yet.
    const std::map<std::string, std::set<std::string>> covered = {
        {"living_1", {"itemHairpin"}},
        {"living_2", {"itemBedroomKey", "itemMirrorCorner", "itemSafe"}},
        // The lowered blinds over the balcony seen through the window.
        {"living_3", {"balconyView", "springKey"}},
        {"kitchen_1", {"itemBread", "itemCheese", "itemCoke", "itemFridgeDrawer", "itemIcicles"}},
        {"kitchen_2", {"itemWasherContainer"}},
        {"washer_pannel", {"itemGears", "itemPipe"}},
        {"cupboard", {"itemBakingSoda", "itemMiscJars", "itemPlates"}},
        // The closet doors over the robe and the extinguisher.
        {"room_1", {"itemExtinguisher", "itemRobe"}},
        // The trunk's bottom over the whole safe front, the front over the coin; the
        // crossword page lies free, as the tiles that give the bottom's key need it.
        {"safe2",
         {"itemBigButton", "itemCoin", "itemCorrectLights", "itemSlot1", "itemSlot1Hint", "itemSlot2", "itemSlot2Hint",
          "itemSlot3", "itemSlot3Hint", "itemSlot4", "itemSlot4Hint", "itemSlot5", "itemSlot5Hint", "itemSlot6",
          "itemSlot6Hint", "itemSlot7", "itemSlot7Hint", "itemSmallPrint"}},
        {"toilet_1",
         {"itemFirstAidKit", "itemMirrorPiece1", "itemMirrorPiece2", "itemMirrorPiece3", "itemMirrorPieces"}},
    };
    // Collects every line the views ask for, whichever of the two signals carries it. For a
    // literal pair the English text is enough, since only the number of answers is checked.
    std::vector<std::string> answers;
    s.manager.signalOnShouldWrite.add([&](const std::string& key) { answers.push_back(key); });
    s.manager.signalOnShouldWriteOld.add([&](const std::string& en, const std::string&) { answers.push_back(en); });
    for (BaseRoom* room : s.manager.rooms()) {
        s.show(room->id());
        std::set<std::string> unreached;
        for (RoomItemBase* item : room->_allItems) {
            // Background, hidden and untappable objects are not expected to answer, so they are
            // left out and need no entry in covered.
            if (item->type() == ItemBase::TYPE_BACKGROUND || !item->visible() || !item->tappable()) continue;
            // Emptied before every tap, so the count belongs to this object alone. None would mean
            // silence, and two that a second object answered as well.
            answers.clear();
            // A tap that does not reach the object is noted and not failed at once, because some
            // objects are meant to be out of reach.
            if (!s.tap(item->clip())) {
                unreached.insert(item->clip()->name());
                continue;
            }
            // The look verb: the shared answer of the object tapped, and nothing else.
            EXPECT_EQ(answers.size(), 1u) << room->id() << " " << item->clip()->name();
        }
        // A view without an entry must have nothing out of reach, so it is compared with an empty
        // set.
        const auto it = covered.find(room->id());
        // The sets must be equal, so the test fails both when an object becomes covered by mistake
        // and when one that should lie under a door or lid can suddenly be tapped.
        EXPECT_EQ(unreached, it == covered.end() ? std::set<std::string>{} : it->second) << room->id();
    }
}
