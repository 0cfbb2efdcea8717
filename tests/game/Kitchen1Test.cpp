/*
 * Drives the kitchen wall view through its objects' verbs and checks what it answers, what state
 * it ends in and what can be tapped. The fixture records replies, saves, pickups and the view's
 * own signals in a single log, and each apply starts that log afresh, so a check reads the result
 * of the latest action alone. Single actions are listed as rows in kRows and run together. The
 * tests after it build their own views and walk through sequences where an earlier step decides a
 * later answer: the sink mixture, the drawers, the blender, the doors. The last two tests compare
 * the starting state with the state after a reset, and a played view with one restored from its
 * save data.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "model/AchievementsData.h"
#include "model/RoomsData.h"
#include "support/VerbTable.h"
#include "view/items/Kitchen1Replies.h"
#include "view/rooms/Room_Kitchen1.h"

using namespace platform;
using testsupport::heardAllMatch;
using testsupport::joined;
namespace R = Kitchen1Replies;

using testsupport::said;

namespace {

// These three are exact log entries. They are defined above kRows because namespace-scope objects
// in one source file are initialised in order of definition, and the rows copy their text while
// the table is being built.
const std::string SAVE = "save";
const std::string BUSBOY = "achievement:" + AchievementsData::achievementBusboy;
const std::string SHED_SOME_LIGHT = "achievement:" + AchievementsData::achievementShedSomeLight;

// The wall on screen, with its own nine signals in the log by short names.
struct Kitchen1 : testsupport::OneView<Room_Kitchen1> {
    // The base class part, which holds the view, is complete before this body runs, so the
    // addresses of its signals are valid here.
    Kitchen1() {
        const std::pair<Signal<>*, const char*> own[] = {
            {&view.signalOnCabinet1DoorOpened, "cabinet1Opened"},
            {&view.signalOnCabinet1DoorClosed, "cabinet1Closed"},
            {&view.signalOnCabinet2DoorOpened, "cabinet2Opened"},
            {&view.signalOnCabinet2DoorClosed, "cabinet2Closed"},
            {&view.signalOnFridgeOpened, "fridgeOpened"},
            {&view.signalOnFridgeClosed, "fridgeClosed"},
            {&view.signalOnSinkAddedCoke, "sinkCoke"},
            {&view.signalOnSinkAddedSoda, "sinkSoda"},
            {&view.signalOnCheckDisgustingThingsLicked, "licked"},
        };
        // The names given here are the ones own() filters by. A signal added to the array above
        // must also be added to that list, or own() will drop it and the checks for silence will
        // pass without seeing it.
        for (const auto& [signal, name] : own) hear(*signal, name);
    }
    // Puts objects in a state as play would have: a status, or "shown" for a
    // spoon or knife its open drawer shows.
    void put(const std::vector<std::pair<const char*, const char*>>& states) {
        for (const auto& [field, state] : states) {
            // The comparison goes through std::string because two char pointers would compare
            // addresses and not text. "shown" is no status: it only unhides the object, so the
            // object's own status stays at what it was.
            if (std::string(state) == "shown")
                object(field)->hidden(false);
            else
                object(field)->status(state);
        }
    }
    // The view's own signals in the log, without the replies and saves.
    std::vector<std::string> own() const {
        // Static, so the list is built on the first call and reused by later ones.
        static const std::vector<std::string> names = {"cabinet1Opened", "cabinet1Closed", "cabinet2Opened",
                                                       "cabinet2Closed", "fridgeOpened",   "fridgeClosed",
                                                       "sinkCoke",       "sinkSoda",       "licked"};
        std::vector<std::string> out;
        // Walks the log and not the names, so the result keeps the order in which the signals came
        // and any repeats. That lets a test compare it directly with an expected sequence.
        for (const std::string& h : s.log)
            if (std::find(names.begin(), names.end(), h) != names.end()) out.push_back(h);
        return out;
    }
};

using States = std::vector<std::pair<const char*, const char*>>;

// Set-ups for rows whose object sits behind a door or in a drawer. They must stay above kRows,
// which copies them during initialisation.
const States FRIDGE_OPEN = {{"itemFridgeDoor", "opened"}};
const States FREEZER_OPEN = {{"itemFreezerDoor", "opened"}};
// Both parts are needed: putting the drawer's status to "opened" is one entry, and unhiding the
// spoon is another.
const States SPOON_OUT = {{"itemDrawer1", "opened"}, {"itemSpoon", "shown"}};
const States KNIFE_OUT = {{"itemDrawer2", "opened"}, {"itemKnife", "shown"}};

using Row = testsupport::VerbRowOn<Kitchen1>;
using testsupport::SetFirst;

// Each row gives the object, the verb, the object in hand, the status set beforehand, the log
// expected in order, the status afterwards, whether the object is gone afterwards, and further
// set-up. For example, "use" on itemCabinetDoor1 with "opened" set must log the closing reply, a
// save, "cabinet1Closed" and a second save, and leave "closed". The flag is true for the matchbox,
// spoon, knife, bread and coke takes, but false for the cheese, which stays. Entries ending in a
// star are patterns, the others full text. Order within a log matters: a save moved past a signal
// fails the row.
const std::vector<Row> kRows = {
    // The matchbox: nothing to be had in the dark.
    {"itemMatchbox", "look", "", "", {said(R::MATCHBOX_LOOK_DARK)}, "dark"},
    {"itemMatchbox", "take", "", "", {said(R::MATCHBOX_TAKE_DARK)}, "dark"},
    {"itemMatchbox", "look", "", "pickable", {"write:look_matchbox"}, "pickable"},
    {"itemMatchbox",
     "take",
     "",
     "pickable",
     {"write:take_matchbox", "pickup:matchbox", SAVE, SHED_SOME_LIGHT},
     "pickable",
     true},
    {"itemMatchbox", "use", "", "", {"write:cant_use*"}, "dark"},
    {"itemMatchbox", "talk", "", "", {"write:cant_talk*"}, "dark"},
    {"itemMatchbox", "item", "knife", "pickable", {"write:cant_do*"}, "pickable"},
    // The doors other views show: the reply, the change, the view's signal, one more save.
    {"itemCabinetDoor1", "look", "", "", {said(R::CABINET_LOOK)}, "closed"},
    {"itemCabinetDoor1", "use", "", "", {said(R::CABINET_OPEN), SAVE, "cabinet1Opened", SAVE}, "opened"},
    {"itemCabinetDoor1", "use", "", "opened", {said(R::CABINET_CLOSE), SAVE, "cabinet1Closed", SAVE}, "closed"},
    {"itemCabinetDoor1", "take", "", "", {"write:cant_take*"}, "closed"},
    {"itemCabinetDoor1", "item", "knife", "", {"write:cant_do*"}, "closed"},
    {"itemCabinetDoor2", "look", "", "", {said(R::CABINET_LOOK)}, "closed"},
    {"itemCabinetDoor2", "use", "", "", {said(R::CABINET_OPEN), SAVE, "cabinet2Opened", SAVE}, "opened"},
    {"itemCabinetDoor2", "use", "", "opened", {said(R::CABINET_CLOSE), SAVE, "cabinet2Closed", SAVE}, "closed"},
    {"itemCabinetDoor2", "talk", "", "", {"write:cant_talk*"}, "closed"},
    {"itemFridgeDoor", "look", "", "", {said(R::FRIDGE_DOOR_LOOK)}, "closed"},
    {"itemFridgeDoor", "use", "", "", {said(R::FRIDGE_DOOR_OPEN), SAVE, "fridgeOpened", SAVE}, "opened"},
    {"itemFridgeDoor",
     "use",
     "",
     "",
     {said(R::FRIDGE_DOOR_CLOSE), SAVE, "fridgeClosed", SAVE},
     "closed",
     false,
     SetFirst{FRIDGE_OPEN}},
    {"itemFridgeDoor", "take", "", "", {"write:cant_take*"}, "closed"},
    // The drawers tell only their view, and ask for one more save.
    {"itemDrawer1", "look", "", "", {said(R::DRAWER_LOOK)}, "closed"},
    {"itemDrawer1", "use", "", "", {said(R::DRAWER_OPEN), SAVE, SAVE}, "opened"},
    {"itemDrawer1", "use", "", "opened", {said(R::DRAWER_CLOSE), SAVE, SAVE}, "closed"},
    {"itemDrawer2", "use", "", "", {said(R::DRAWER_OPEN), SAVE, SAVE}, "opened"},
    {"itemDrawer2", "use", "", "opened", {said(R::DRAWER_CLOSE), SAVE, SAVE}, "closed"},
    {"itemDrawer3", "look", "", "", {said(R::DRAWER_LOOK)}, "closed"},
    {"itemDrawer3", "use", "", "", {said(R::DRAWER_OPEN), SAVE, SAVE}, "opened"},
    {"itemDrawer3", "use", "", "opened", {said(R::DRAWER_CLOSE), SAVE, SAVE}, "closed"},
    {"itemDrawer3", "take", "", "", {"write:cant_take*"}, "closed"},
    // The freezer and the oven tell no one.
    {"itemFreezerDoor", "look", "", "", {"write:look_fridge"}, "closed"},
    {"itemFreezerDoor", "use", "", "", {"write:use_freezerclosed", SAVE}, "opened"},
    {"itemFreezerDoor", "use", "", "", {"write:use_freezeropened", SAVE}, "closed", false, SetFirst{FREEZER_OPEN}},
    {"itemFreezerDoor", "talk", "", "", {"write:cant_talk*"}, "closed"},
    {"itemOvenDoor", "look", "", "", {said(R::OVEN_DOOR_LOOK)}, "closed"},
    {"itemOvenDoor", "use", "", "", {said(R::OVEN_DOOR_OPEN), SAVE}, "opened"},
    {"itemOvenDoor", "use", "", "opened", {said(R::OVEN_DOOR_CLOSE), SAVE}, "closed"},
    {"itemOvenDoor", "take", "", "", {"write:cant_take*"}, "closed"},
    // The faucet: a joke, then up, then down again.
    {"itemFaucet", "look", "", "", {said(R::FAUCET_LOOK)}, "down"},
    {"itemFaucet", "use", "", "", {said(R::FAUCET_USE), SAVE}, "up"},
    {"itemFaucet", "use", "", "up", {said(R::FAUCET_USE), SAVE}, "down"},
    {"itemFaucet", "take", "", "", {"write:cant_take*"}, "down"},
    // Things that only tell about themselves.
    {"itemDarkness", "look", "", "", {said(R::DARKNESS_LOOK)}, "normal"},
    {"itemDarkness", "use", "", "", {"write:cant_use*"}, "normal"},
    {"itemDarkness", "take", "", "", {"write:cant_take*"}, "normal"},
    {"itemPipes", "look", "", "", {said(R::PIPES_LOOK)}, "normal"},
    {"itemPipes", "use", "", "", {"write:cant_use*"}, "normal"},
    {"itemSocket", "look", "", "", {said(R::SOCKET_LOOK)}, "normal"},
    {"itemSocket", "use", "", "", {"write:cant_use*"}, "normal"},
    {"itemSocket", "item", "adaptor", "", {"write:cant_do*"}, "normal"},
    {"itemTaps", "look", "", "", {said(R::TAPS_LOOK)}, "normal"},
    {"itemTaps", "use", "", "", {said(R::TAPS_USE)}, "normal"},
    {"itemTaps", "talk", "", "", {"write:cant_talk*"}, "normal"},
    {"itemOven", "look", "", "", {said(R::OVEN_LOOK)}, "normal"},
    {"itemOven", "use", "", "", {said(R::OVEN_USE)}, "normal"},
    {"itemFridge", "look", "", "", {said(R::FRIDGE_LOOK)}, "normal"},
    {"itemFridge", "use", "", "", {"write:cant_use*"}, "normal"},
    {"itemFridgeDrawer", "look", "", "", {said(R::FRIDGE_DRAWER_LOOK)}, "normal", false, SetFirst{FRIDGE_OPEN}},
    {"itemFridgeDrawer", "use", "", "", {said(R::FRIDGE_DRAWER_USE)}, "normal", false, SetFirst{FRIDGE_OPEN}},
    {"itemFridgeDrawer", "take", "", "", {"write:cant_take*"}, "normal", false, SetFirst{FRIDGE_OPEN}},
    // The spoon and the knife, once their drawers show them.
    {"itemSpoon", "look", "", "", {said(R::SPOON_LOOK)}, "normal", false, SetFirst{SPOON_OUT}},
    {"itemSpoon", "take", "", "", {said(R::SPOON_TAKE), "pickup:spoon", SAVE}, "normal", true, SetFirst{SPOON_OUT}},
    {"itemSpoon", "use", "", "", {"write:cant_use*"}, "normal", false, SetFirst{SPOON_OUT}},
    {"itemKnife", "look", "", "", {said(R::KNIFE_LOOK)}, "normal", false, SetFirst{KNIFE_OUT}},
    {"itemKnife", "take", "", "", {said(R::KNIFE_TAKE), "pickup:knife", SAVE}, "normal", true, SetFirst{KNIFE_OUT}},
    {"itemKnife", "talk", "", "", {"write:cant_talk*"}, "normal", false, SetFirst{KNIFE_OUT}},
    // The food.
    {"itemBread", "look", "", "", {said(R::BREAD_LOOK)}, "normal", false, SetFirst{FREEZER_OPEN}},
    {"itemBread",
     "take",
     "",
     "",
     {said(R::BREAD_TAKE), "pickup:frozenbread", SAVE},
     "normal",
     true,
     SetFirst{FREEZER_OPEN}},
    {"itemBread", "talk", "", "", {said(R::BREAD_TALK)}, "normal", false, SetFirst{FREEZER_OPEN}},
    {"itemBread", "use", "", "", {"write:cant_use*"}, "normal", false, SetFirst{FREEZER_OPEN}},
    {"itemCoke", "look", "", "", {said(R::COKE_LOOK)}, "normal", false, SetFirst{FRIDGE_OPEN}},
    {"itemCoke", "take", "", "", {said(R::COKE_TAKE), "pickup:coke", SAVE}, "normal", true, SetFirst{FRIDGE_OPEN}},
    {"itemCoke", "talk", "", "", {said(R::COKE_TALK)}, "normal", false, SetFirst{FRIDGE_OPEN}},
    {"itemCheese", "look", "", "", {said(R::CHEESE_LOOK)}, "normal", false, SetFirst{FRIDGE_OPEN}},
    {"itemCheese",
     "take",
     "",
     "",
     {said(R::CHEESE_TAKE), "pickup:cheese", SAVE},
     "normal",
     false,
     SetFirst{FRIDGE_OPEN}},
    {"itemCheese", "talk", "", "", {said(R::CHEESE_TALK)}, "normal", false, SetFirst{FRIDGE_OPEN}},
    {"itemCheese", "item", "knife", "", {"write:cant_do*"}, "normal", false, SetFirst{FRIDGE_OPEN}},
    // One icicle a game, cut with the knife, which stays in the bag.
    {"itemIcicles", "look", "", "", {said(R::ICICLES_LOOK)}, "normal", false, SetFirst{FREEZER_OPEN}},
    {"itemIcicles", "take", "", "", {said(R::ICICLES_TAKE)}, "normal", false, SetFirst{FREEZER_OPEN}},
    {"itemIcicles", "talk", "", "", {said(R::ICICLES_TALK)}, "normal", false, SetFirst{FREEZER_OPEN}},
    {"itemIcicles",
     "item",
     "knife",
     "",
     {said(R::ICICLES_CUT), SAVE, "pickup:icicle", SAVE},
     "taken",
     false,
     SetFirst{FREEZER_OPEN}},
    {"itemIcicles",
     "item",
     "knife",
     "",
     {said(R::ICICLES_HAVE_ONE)},
     "taken",
     false,
     SetFirst{{{"itemFreezerDoor", "opened"}, {"itemIcicles", "taken"}}}},
    {"itemIcicles", "item", "spoon", "", {"write:cant_do*"}, "normal", false, SetFirst{FREEZER_OPEN}},
    // The plug: three pins, then the adaptor, then in the socket; the blender follows.
    {"itemPlug", "look", "", "", {said(R::PLUG_LOOK_UNPLUGGED)}, "unplugged"},
    {"itemPlug", "look", "", "adaptor", {said(R::PLUG_LOOK_ADAPTOR)}, "adaptor"},
    {"itemPlug", "look", "", "plugged", {said(R::PLUG_LOOK_PLUGGED)}, "plugged"},
    {"itemPlug", "take", "", "", {"write:cant_take*"}, "unplugged"},
    {"itemPlug", "take", "", "adaptor", {said(R::PLUG_TAKE_ADAPTOR), SAVE, "pickup:adaptor", SAVE}, "unplugged"},
    {"itemPlug", "take", "", "plugged", {"write:cant_take*"}, "plugged"},
    {"itemPlug", "use", "", "", {said(R::PLUG_NO_FIT)}, "unplugged"},
    {"itemPlug", "use", "", "adaptor", {said(R::PLUG_IN), SAVE, SAVE}, "plugged"},
    {"itemPlug",
     "use",
     "",
     "",
     {said(R::PLUG_OUT), SAVE, SAVE},
     "adaptor",
     false,
     SetFirst{{{"itemPlug", "plugged"}, {"itemBlender", "plugged"}}}},
    {"itemPlug", "item", "adaptor", "", {said(R::PLUG_ADAPTOR_FITTED), "used:adaptor", SAVE, SAVE}, "adaptor"},
    // As written: the adaptor fits in any status.
    {"itemPlug", "item", "adaptor", "plugged", {said(R::PLUG_ADAPTOR_FITTED), "used:adaptor", SAVE, SAVE}, "adaptor"},
    {"itemPlug", "item", "bread", "", {"write:cant_do*"}, "unplugged"},
    {"itemPlug", "talk", "", "", {"write:cant_talk*"}, "unplugged"},
    {"itemBlender", "look", "", "", {said(R::BLENDER_LOOK)}, "unplugged"},
    {"itemBlender", "use", "", "", {said(R::BLENDER_USE_UNPLUGGED)}, "unplugged"},
    {"itemBlender", "use", "", "plugged", {said(R::BLENDER_USE_EMPTY)}, "plugged"},
    {"itemBlender", "talk", "", "", {said(R::BLENDER_TALK)}, "unplugged"},
    {"itemBlender", "take", "", "", {"write:cant_take*"}, "unplugged"},
    {"itemBlender", "item", "bread", "", {said(R::BLENDER_NOT_WORKING)}, "unplugged"},
    {"itemBlender", "item", "frozenbread", "", {said(R::BLENDER_NOT_WORKING)}, "unplugged"},
    {"itemBlender", "item", "knife", "", {said(R::BLENDER_NOT_WORKING)}, "unplugged"},
    {"itemBlender",
     "item",
     "bread",
     "plugged",
     {said(R::BLENDER_CRUMBS), "used:bread", SAVE, "pickup:crumbs", SAVE},
     "plugged"},
    {"itemBlender", "item", "frozenbread", "plugged", {said(R::BLENDER_TOO_HARD)}, "plugged"},
    {"itemBlender", "item", "cheese", "plugged", {said(R::BLENDER_REFUSE)}, "plugged"},
    // The sink's looks and licks; what goes into it has a table of its own.
    {"itemSink", "look", "", "", {said(R::SINK_LOOK_VOMIT)}, "normal"},
    {"itemSink", "look", "", "coke", {said(R::SINK_LOOK_COKE)}, "coke"},
    {"itemSink", "look", "", "soda", {said(R::SINK_LOOK_SODA)}, "soda"},
    {"itemSink", "talk", "", "", {said(R::SINK_LICK_VOMIT), "licked", SAVE}, "normal"},
    {"itemSink", "talk", "", "coke", {said(R::SINK_LICK_COKE)}, "coke"},
    {"itemSink", "talk", "", "soda", {said(R::SINK_LICK_SODA)}, "soda"},
    {"itemSink", "take", "", "", {"write:cant_take*"}, "normal"},
    {"itemSink", "use", "", "", {"write:cant_use*"}, "normal"},
};

}  // namespace

// The rows test one action at a time from a prepared state; what depends on several actions in a
// row is left to the tests below. The sunbeam has no rows, and the matchbox test checks that it
// takes no taps.
TEST(Kitchen1Test, EveryObjectAnswersEveryVerbInEveryState) { testsupport::runVerbTable(kRows); }

// What goes into the sink, by the sink's state, the faucet and the object in
// hand: the coke, then the baking soda, then the plate, which comes out shiny
// only with the faucet out of the way. "any" runs the row with the faucet
// both down and up.
TEST(Kitchen1Test, TheSinkMixtureTakesCokeThenSodaThenPolishesThePlateUnderARaisedFaucet) {
    // One row: the sink's status and faucet position beforehand, the object in hand, the full log
    // expected, and the sink's status afterwards.
    struct Mix {
        const char* sink;
        const char* faucet;
        const char* carried;
        std::vector<std::string> heard;
        const char* after;
    };
    // Read by the sink's state, the rows show a one-way chain: only coke moves "normal" to "coke",
    // and only baking soda moves "coke" to "soda". Every other pairing leaves the sink as it was,
    // including pouring the same thing twice.
    const std::vector<Mix> mixes = {
        {"normal", "any", "coke", {said(R::SINK_COKE_POURED), "used:coke", SAVE, SAVE, "sinkCoke"}, "coke"},
        {"normal", "any", "plate", {said(R::SINK_PLATE_DIRTY)}, "normal"},
        {"normal", "any", "bakingsoda", {said(R::SINK_SODA_TOO_EARLY)}, "normal"},
        {"normal", "any", "plateshiny", {"write:cant_do*"}, "normal"},
        {"normal", "any", "cheese", {"write:cant_do*"}, "normal"},
        {"coke", "any", "bakingsoda", {said(R::SINK_SODA_MIXED), "used:bakingsoda", SAVE, SAVE, "sinkSoda"}, "soda"},
        {"coke", "any", "plate", {said(R::SINK_PLATE_HINT)}, "coke"},
        {"coke", "any", "coke", {"write:cant_do*"}, "coke"},
        {"coke", "any", "plateshiny", {"write:cant_do*"}, "coke"},
        {"soda", "up", "plate", {said(R::SINK_PLATE_SHINES), "change:plate:shiny:now", BUSBOY}, "soda"},
        // Asked for all the same, the plate staying rusty and in the bag.
        {"soda", "down", "plate", {said(R::SINK_PLATE_NO_FIT), BUSBOY}, "soda"},
        {"soda", "any", "plateshiny", {"write:cant_do*"}, "soda"},
        {"soda", "any", "bakingsoda", {"write:cant_do*"}, "soda"},
        {"soda", "any", "coke", {"write:cant_do*"}, "soda"},
    };
    for (const Mix& m : mixes) {
        // Twelve of the fourteen rows say "any" and run twice, the two plate rows on "soda" run
        // once each, which makes 26 runs.
        for (const char* faucet : {"down", "up"}) {
            // Skips the position a row does not ask for: the "up" row is passed over when faucet
            // is "down". One side of each comparison is a std::string, so the text is compared and
            // not the pointers.
            if (std::string(m.faucet) != "any" && m.faucet != std::string(faucet)) continue;
            SCOPED_TRACE(std::string(m.carried) + " on the '" + m.sink + "' sink, faucet " + faucet);
            // A new view for each run, so neither the mixture nor the faucet carries over from the
            // row before.
            Kitchen1 k;
            // The states are set directly instead of being played. Whatever that logs does not
            // disturb the expected entries, since apply begins a new log.
            k.view.itemSink->status(m.sink);
            k.view.itemFaucet->status(faucet);
            // ASSERT ends the test here if the action could not be applied, as the checks below
            // would then be reading a log that does not belong to it.
            ASSERT_TRUE(k.apply(k.view.itemSink, "item", m.carried));
            EXPECT_TRUE(heardAllMatch(m.heard, k.s.log)) << "heard " << joined(k.s.log);
            EXPECT_EQ(k.view.itemSink->status(), m.after);
            // The picture is checked apart from the status, because the status could change while
            // the clip stays on its old frame. The "coke" and "soda" statuses are also the names
            // of frame labels.
            EXPECT_EQ(k.view.itemSink->clip()->currentLabel(), std::string(m.after) == "normal" ? "" : m.after);
            EXPECT_EQ(k.view.itemFaucet->status(), faucet) << "the faucet is only read";
        }
    }
}

// The whole mixture as a player makes it, with the plate tried too early and
// under the lowered faucet on the way; the licks count only on the plain vomit.
TEST(Kitchen1Test, OnlyALickOfThePlainVomitCountsAndTheMixtureNeverGoesBack) {
    // One action with what must hold right after it: the sink's status, whether the sink counts as
    // licked so far, and the view's own signals for that action alone.
    struct Step {
        const char* field;
        const char* verb;
        const char* carried;
        const char* sink;
        bool licked;
        std::vector<std::string> own;
    };
    // All steps act on one view, so their order is the test. The first lick sets the flag and the
    // second signals again, soda before coke changes nothing, and plate on "coke" gets no more
    // than a hint. After "soda" is reached, a further coke leaves it there. The faucet step
    // between the two late plate steps raises it, and this is what separates the failed polish
    // from the good one.
    const std::vector<Step> steps = {
        {"itemSink", "talk", "", "normal", true, {"licked"}},
        {"itemSink", "talk", "", "normal", true, {"licked"}},
        {"itemSink", "item", "bakingsoda", "normal", true, {}},
        {"itemSink", "item", "coke", "coke", true, {"sinkCoke"}},
        {"itemSink", "talk", "", "coke", true, {}},
        {"itemSink", "item", "plate", "coke", true, {}},
        {"itemSink", "item", "bakingsoda", "soda", true, {"sinkSoda"}},
        {"itemSink", "talk", "", "soda", true, {}},
        {"itemSink", "item", "plate", "soda", true, {}},
        {"itemFaucet", "use", "", "soda", true, {}},
        {"itemSink", "item", "plate", "soda", true, {}},
        {"itemSink", "item", "coke", "soda", true, {}},
    };
    Kitchen1 k;
    int busboys = 0, shiny = 0;
    for (const Step& st : steps) {
        SCOPED_TRACE(std::string(st.field) + " " + st.verb + " " + st.carried);
        ASSERT_TRUE(k.apply(st.field, st.verb, st.carried));
        EXPECT_EQ(k.view.itemSink->status(), st.sink);
        // The flag stays true through all later steps: the licks of coke and soda neither signal
        // nor clear it.
        EXPECT_EQ(k.view.itemSink->wasLicked.get(), st.licked);
        // Compares the whole list, so an unexpected extra signal fails the step as much as a
        // missing one.
        EXPECT_EQ(k.own(), st.own);
        // Adding up per step works because the log holds one action at a time; with a log that
        // kept growing, the same entry would be counted again at every later step.
        busboys += std::count(k.s.log.begin(), k.s.log.end(), BUSBOY);
        shiny += std::count(k.s.log.begin(), k.s.log.end(), "change:plate:shiny:now");
    }
    // The plate on "coke" asks for nothing. The first request comes from the plate on "soda" with
    // the faucet down, the second from the same act once it is up.
    EXPECT_EQ(busboys, 2) << "once with the faucet down, once up";
    // Only the second of those two changes the plate.
    EXPECT_EQ(shiny, 1);

    // Licked only after the coke went in: the sink does not count.
    Kitchen1 late;
    // Starts past the plain state without any lick, to show that the flag depends on the sink's
    // status at the moment of the lick. In the run above the flag was already set by then, so that
    // run could not show it.
    late.view.itemSink->status("coke");
    ASSERT_TRUE(late.apply("itemSink", "talk"));
    EXPECT_FALSE(late.view.itemSink->wasLicked.get());
    EXPECT_TRUE(late.own().empty());
}

// Drawers 1 and 2 show the spoon and the knife while open; a thing once taken
// never shows again; drawer 3 holds nothing.
TEST(Kitchen1Test, TheDrawersShowTheSpoonAndTheKnifeOnlyWhileOpenAndUntilTaken) {
    // One action on a drawer or an object, with whether the spoon and the knife must be in sight
    // right after it.
    struct Step {
        const char* field;
        const char* verb;
        bool spoonShown, knifeShown;
    };
    // Each use flips a drawer, so its position follows from the number of uses so far. Drawer 1 is
    // used five times and drawer 2 three times, so both end open, and still neither object is in
    // sight because both were taken. Opening drawer 3 first proves that it reveals nothing.
    const std::vector<Step> steps = {
        {"itemDrawer3", "use", false, false}, {"itemDrawer1", "use", true, false},
        {"itemDrawer2", "use", true, true},   {"itemDrawer1", "use", false, true},
        {"itemDrawer1", "use", true, true},   {"itemSpoon", "take", false, true},
        {"itemDrawer1", "use", false, true},  {"itemDrawer1", "use", false, true},
        {"itemKnife", "take", false, false},  {"itemDrawer2", "use", false, false},
        {"itemDrawer2", "use", false, false}, {"itemDrawer3", "use", false, false},
    };
    Kitchen1 k;
    for (const Step& st : steps) {
        SCOPED_TRACE(std::string(st.verb) + " " + st.field);
        ASSERT_TRUE(k.apply(st.field, st.verb));
        EXPECT_TRUE(k.own().empty()) << "a drawer tells no other view";
        EXPECT_EQ(k.view.itemSpoon->visible(), st.spoonShown);
        // Sight and touch are checked separately, since a hidden object that still caught taps
        // would pass the check above.
        EXPECT_EQ(k.s.tappable(k.view.itemSpoon->clip()), st.spoonShown);
        EXPECT_EQ(k.view.itemKnife->visible(), st.knifeShown);
        EXPECT_EQ(k.s.tappable(k.view.itemKnife->clip()), st.knifeShown);
    }
    // Being out of sight alone could also mean a shut drawer, so the taken state is asked for
    // itself.
    EXPECT_TRUE(k.view.itemSpoon->taken());
    EXPECT_TRUE(k.view.itemKnife->taken());
}

// The blender's way, step by step; every step out of its order is refused
// and changes nothing.
TEST(Kitchen1Test, TheAdaptorPlugsTheBlenderInAndOnlyThePluggedBlenderMakesCrumbsOfThawedBread) {
    // The reply is only the first log entry; the two statuses are those of the plug and the
    // blender after the step.
    struct Step {
        const char* field;
        const char* verb;
        const char* carried;
        std::string reply;  // the first thing heard
        const char* plug;
        const char* blender;
    };
    // The plug goes from "unplugged" to "adaptor" to "plugged" and back the same way, while the
    // blender knows only "unplugged" and "plugged" and changes together with the plug's last
    // stage. Fitting the adaptor therefore leaves the blender dead. The adaptor cannot be taken
    // while plugged in: it has to be pulled out first. Making crumbs changes neither status, and
    // the same bread is refused again once the adaptor is off.
    const std::vector<Step> steps = {
        {"itemBlender", "item", "bread", said(R::BLENDER_NOT_WORKING), "unplugged", "unplugged"},
        {"itemPlug", "use", "", said(R::PLUG_NO_FIT), "unplugged", "unplugged"},
        {"itemPlug", "take", "", "write:cant_take*", "unplugged", "unplugged"},
        {"itemPlug", "item", "adaptor", said(R::PLUG_ADAPTOR_FITTED), "adaptor", "unplugged"},
        {"itemBlender", "use", "", said(R::BLENDER_USE_UNPLUGGED), "adaptor", "unplugged"},
        {"itemPlug", "use", "", said(R::PLUG_IN), "plugged", "plugged"},
        {"itemPlug", "take", "", "write:cant_take*", "plugged", "plugged"},
        {"itemBlender", "item", "frozenbread", said(R::BLENDER_TOO_HARD), "plugged", "plugged"},
        {"itemBlender", "item", "bread", said(R::BLENDER_CRUMBS), "plugged", "plugged"},
        {"itemBlender", "use", "", said(R::BLENDER_USE_EMPTY), "plugged", "plugged"},
        {"itemPlug", "use", "", said(R::PLUG_OUT), "adaptor", "unplugged"},
        {"itemPlug", "take", "", said(R::PLUG_TAKE_ADAPTOR), "unplugged", "unplugged"},
        {"itemBlender", "item", "bread", said(R::BLENDER_NOT_WORKING), "unplugged", "unplugged"},
        {"itemPlug", "use", "", said(R::PLUG_NO_FIT), "unplugged", "unplugged"},
    };
    Kitchen1 k;
    for (const Step& st : steps) {
        SCOPED_TRACE(std::string(st.field) + " " + st.verb + " " + st.carried);
        ASSERT_TRUE(k.apply(st.field, st.verb, st.carried));
        // front() on an empty vector is undefined behaviour, so an empty log has to end the test
        // before the next check.
        ASSERT_FALSE(k.s.log.empty());
        // Only the first entry is matched here, as a pattern, because "write:cant_take*" is among
        // the replies. The pickups and saves that follow it are checked in kRows.
        EXPECT_TRUE(testsupport::heardMatches(st.reply, k.s.log.front())) << joined(k.s.log);
        EXPECT_EQ(k.view.itemPlug->status(), st.plug);
        EXPECT_EQ(k.view.itemBlender->status(), st.blender);
        // The blender's two statuses are also its frame labels, so its picture has to follow the
        // plug as well.
        EXPECT_EQ(k.view.itemBlender->clip()->currentLabel(), st.blender);
    }
}

// Sets two kinds of supply side by side: the cheese stays on its shelf and can be taken again and
// again, while the icicles give one piece and then remember it through their "taken" status.
TEST(Kitchen1Test, EveryTakeOfTheCheeseGivesAChunkAndOneIcicleIsCutAGame) {
    Kitchen1 k;
    k.put({{"itemFridgeDoor", "opened"}, {"itemFreezerDoor", "opened"}});
    for (int take = 0; take < 3; ++take) {
        ASSERT_TRUE(k.apply("itemCheese", "take"));
        // Exactly one pickup for each round, the third as well as the first.
        EXPECT_EQ(std::count(k.s.log.begin(), k.s.log.end(), "pickup:cheese"), 1);
        EXPECT_TRUE(k.view.itemCheese->visible());
    }
    int icicles = 0;
    for (int cut = 0; cut < 3; ++cut) {
        ASSERT_TRUE(k.apply("itemIcicles", "item", "knife"));
        // The first cut adds one and the next two add none, as the icicles are then "taken" and
        // answer with a reply only.
        icicles += std::count(k.s.log.begin(), k.s.log.end(), "pickup:icicle");
        // A "used:" entry is what the log shows when an object is spent, as with the coke in the
        // sink. Cutting must never produce one.
        EXPECT_EQ(std::count(k.s.log.begin(), k.s.log.end(), "used:knife"), 0) << "the knife is kept";
    }
    EXPECT_EQ(icicles, 1);
    EXPECT_EQ(k.view.itemIcicles->clip()->currentLabel(), "taken");
    // "taken" here is a status with a picture of its own, unlike the taken() state of the spoon,
    // which puts the object out of sight. The icicles must go on answering.
    EXPECT_TRUE(k.s.tappable(k.view.itemIcicles->clip())) << "the icicles left still hang there";
}

// The game page lights and darkens the matchbox; the wall only answers.
TEST(Kitchen1Test, TheMatchboxIsRefusedInTheDarkAndOnceTakenStaysOutOfSight) {
    // A new view has the matchbox in "dark", so the first take is refused without any set-up.
    Kitchen1 k;
    ASSERT_TRUE(k.apply("itemMatchbox", "take"));
    EXPECT_FALSE(k.view.itemMatchbox->taken());
    // The test stands in for the game page here and sets the matchbox's status and the beam's
    // visibility itself. The two are independent: lighting one does not light the other.
    k.view.itemMatchbox->status("pickable");
    k.view.sunbeam->hidden(false);
    // The beam is shown at this point, so its lack of taps comes from what it is and not from
    // being hidden.
    EXPECT_FALSE(k.s.tappable(k.view.sunbeam->clip())) << "the beam takes no taps";
    // The path breaks again before the take.
    k.view.itemMatchbox->status("dark");
    k.view.sunbeam->hidden(true);
    ASSERT_TRUE(k.apply("itemMatchbox", "take"));
    // The whole log is compared, so this also rules out a pickup, a save or an achievement. It
    // shows that the current status decides, and that having been "pickable" earlier leaves no
    // trace.
    EXPECT_EQ(k.s.log, (std::vector<std::string>{said(R::MATCHBOX_TAKE_DARK)}));
    k.view.itemMatchbox->status("pickable");
    ASSERT_TRUE(k.apply("itemMatchbox", "take"));
    // Counted as exactly one, after two refused tries that must not have asked for it.
    EXPECT_EQ(std::count(k.s.log.begin(), k.s.log.end(), SHED_SOME_LIGHT), 1);
    // Later recomputes still set its status; it stays gone.
    k.view.itemMatchbox->status("dark");
    // Changing the status must not bring a taken object back into sight. Both values are set,
    // ending on the one that would allow a take.
    k.view.itemMatchbox->status("pickable");
    EXPECT_FALSE(k.view.itemMatchbox->visible());
    EXPECT_FALSE(k.s.tappable(k.view.itemMatchbox->clip()));
}

// Checks reach through the stage and not through replies: an object behind a shut door must get no
// taps, whatever it would answer. Each door is tried shut, open and shut again, so a cover that
// opens but fails to return is caught too.
TEST(Kitchen1Test, ClosedDoorsKeepWhatTheyHideOutOfReach) {
    // A door and the objects it covers while shut.
    struct Cover {
        const char* door;
        std::vector<const char*> inside;
    };
    const Cover covers[] = {
        {"itemFridgeDoor", {"itemCoke", "itemCheese", "itemFridgeDrawer"}},
        {"itemFreezerDoor", {"itemBread", "itemIcicles"}},
    };
    for (const Cover& c : covers) {
        SCOPED_TRACE(c.door);
        // A new view for each door, so the other door is shut while this one is tried.
        Kitchen1 k;
        for (const char* f : c.inside) EXPECT_FALSE(k.s.tappable(k.object(f)->clip())) << f << " with the door shut";
        ASSERT_TRUE(k.apply(c.door, "use"));
        for (const char* f : c.inside) EXPECT_TRUE(k.s.tappable(k.object(f)->clip())) << f << " with the door open";
        // The open door must not end up beneath what it revealed, or it could not be shut any
        // more.
        EXPECT_TRUE(k.s.tappable(k.object(c.door)->clip())) << "the open door can be shut again";
        ASSERT_TRUE(k.apply(c.door, "use"));
        for (const char* f : c.inside) EXPECT_FALSE(k.s.tappable(k.object(f)->clip())) << f << " shut in again";
    }
    // Everything else answers a tap from the start, and every arrow.
    Kitchen1 k;
    // Goes through the view's full list, so a newly added object is checked without being named
    // here. If it starts covered or hidden, it has to be added to one of the two lists below.
    for (RoomItemBase* item : k.view._allItems) {
        const std::string f = item->clip()->name();
        const bool inside =
            f == "itemCoke" || f == "itemCheese" || f == "itemFridgeDrawer" || f == "itemBread" || f == "itemIcicles";
        const bool unseen = f == "itemSpoon" || f == "itemKnife" || f == "sunbeam";
        // Of the 27 objects, five are covered and three are hidden, which leaves 19 that must take
        // a tap. The matchbox is one of them: in the dark it still answers, if only with a
        // refusal.
        EXPECT_EQ(k.s.tappable(item->clip()), !inside && !unseen) << f;
    }
    for (BaseRoomMover* mover : k.view._allMovers) EXPECT_TRUE(k.s.tappable(mover->clip())) << mover->clip()->name();
}

TEST(Kitchen1Test, ANewViewAndANewGameStartTheSame) {
    Kitchen1 k;
    // Captures the view by reference and is run twice on it, so both moments are held to the same
    // expectations and cannot drift apart.
    auto expectStart = [&](const std::string& when) {
        SCOPED_TRACE(when);
        // An ASSERT inside a lambda returns from the lambda only; the test itself goes on after
        // it. Adding or removing an object or an arrow means changing these counts.
        ASSERT_EQ(k.view._allItems.size(), 27u);
        ASSERT_EQ(k.view._allMovers.size(), 3u);
        testsupport::expectAtStart(
            k.view,
            [](const std::string& f) {
                // The first match wins. "itemOvenDoor" contains "Door" and "itemDrawer1" begins
                // with "itemDrawer", so both are "closed". "itemFridgeDrawer" does neither and
                // falls through to "normal". rfind with position 0 looks only at the start of the
                // name, which makes it a prefix test.
                return f == "itemMatchbox"                                                    ? "dark"
                       : f == "itemBlender" || f == "itemPlug"                                ? "unplugged"
                       : f == "itemFaucet"                                                    ? "down"
                       : f.find("Door") != std::string::npos || f.rfind("itemDrawer", 0) == 0 ? "closed"
                                                                                              : "normal";
            },
            [](const std::string& f) { return f == "itemSpoon" || f == "itemKnife" || f == "sunbeam"; });
        for (RoomItemBase* item : k.view._allItems) {
            const std::string& f = item->clip()->name();
            // The sunbeam is the one background object, which agrees with it taking no taps even
            // when shown.
            EXPECT_EQ(item->type(), f == "sunbeam" ? ItemBase::TYPE_BACKGROUND : ItemBase::TYPE_STANDARD) << f;
        }
        EXPECT_FALSE(k.view.itemSink->wasLicked.get());
        for (BaseRoomMover* m : k.view._allMovers) EXPECT_TRUE(m->isActive());
    };
    // Checked before anything is played, so a failure after the reset cannot be blamed on a wrong
    // starting point.
    expectStart("built");

    // Moves as many kinds of state as possible away from the start: the licked flag, statuses,
    // taken objects, visibility. The lick must come before the coke, or the flag would never be
    // set and its reset would go untested.
    k.apply("itemSink", "talk");
    k.apply("itemSink", "item", "coke");
    k.apply("itemDrawer1", "use");
    k.apply("itemSpoon", "take");
    k.apply("itemDrawer2", "use");
    k.apply("itemFridgeDoor", "use");
    k.apply("itemCoke", "take");
    k.apply("itemFreezerDoor", "use");
    k.apply("itemIcicles", "item", "knife");
    k.apply("itemPlug", "item", "adaptor");
    k.apply("itemPlug", "use");
    k.apply("itemFaucet", "use");
    k.apply("itemCabinetDoor1", "use");
    k.view.itemMatchbox->status("pickable");
    k.view.sunbeam->hidden(false);
    k.apply("itemMatchbox", "take");
    // The arrows begin active, so one has to be switched off for the check on them to mean
    // anything after the reset.
    k.view.moverKitchen2->disable();
    // reset() is called on the view itself and not through apply, so the log has to be emptied by
    // hand to hold the reset's entries alone.
    k.s.log.clear();
    k.view.reset();
    // The reset shuts doors and empties the sink, changes that signal when played, yet here none
    // of those signals may be sent.
    EXPECT_TRUE(k.own().empty()) << "a new game tells no other view: " << joined(k.s.log);
    expectStart("after a new game");
}

// A saved wall comes back in every state, each picture straight on its
// label, with no signal to other views: their copies come back from their own records.
TEST(Kitchen1Test, ASavedWallComesBackStraightToEveryLabelAndTellsNoOne) {
    using Snapshot = testsupport::Snapshot<Kitchen1>;
    // Each entry is a description and a function that plays a new view into the state to be saved.
    // Between them they cover the flag set and unset, the plug at "plugged" and at "adaptor", the
    // sink at "soda" and at "coke", and the hidden objects both shown and taken.
    const Snapshot snapshots[] = {
        {"everything open, the spoon and knife out, the mixture made, plugged in",
         [](Kitchen1& k) {
             // Licked while the sink is still plain, so this record carries a true flag. The
             // second snapshot never licks and carries a false one.
             k.apply("itemSink", "talk");
             // One use each from the start state: the doors and drawers open and the faucet goes
             // up.
             for (const char* f : {"itemCabinetDoor1", "itemCabinetDoor2", "itemFridgeDoor", "itemFreezerDoor",
                                   "itemDrawer1", "itemDrawer2", "itemDrawer3", "itemOvenDoor", "itemFaucet"})
                 k.apply(f, "use");
             k.apply("itemSink", "item", "coke");
             k.apply("itemSink", "item", "bakingsoda");
             k.apply("itemPlug", "item", "adaptor");
             k.apply("itemPlug", "use");
             k.view.itemMatchbox->status("pickable");
             k.view.sunbeam->hidden(false);
         }},
        {"the food and the things taken, the coke in the sink, the adaptor on",
         [](Kitchen1& k) {
             for (const char* f : {"itemFridgeDoor", "itemFreezerDoor", "itemDrawer1", "itemDrawer2"})
                 k.apply(f, "use");
             k.apply("itemSpoon", "take");
             k.apply("itemKnife", "take");
             k.apply("itemCoke", "take");
             k.apply("itemBread", "take");
             k.apply("itemIcicles", "item", "knife");
             k.apply("itemSink", "item", "coke");
             k.apply("itemPlug", "item", "adaptor");
             // Shuts drawer 1 again after the spoon was taken, while drawer 2 stays open without
             // its knife, so a restored open drawer must not show the knife again.
             k.apply("itemDrawer1", "use");
             k.view.itemMatchbox->status("pickable");
             k.apply("itemMatchbox", "take");
         }},
    };
    for (const Snapshot& snap : snapshots) {
        SCOPED_TRACE(snap.name);
        nlohmann::json record;
        std::vector<std::string> statuses;
        std::vector<bool> shown;
        bool licked = false;
        {
            // This view lives only in the inner block and is destroyed before the next one is
            // built. Nothing but the record and the copied values can reach the restored view.
            Kitchen1 played;
            snap.play(played);
            record = played.view.getSaveData();
            // Statuses and visibility are noted in list order and matched by index later, which
            // relies on every view building _allItems in the same order.
            for (RoomItemBase* i : played.view._allItems) {
                statuses.push_back(i->status());
                shown.push_back(i->visible());
            }
            licked = played.view.itemSink->wasLicked;
        }
        EXPECT_EQ(record["id"], RoomsData::ROOMID_KITCHEN_1);
        // The sink's entry is filed under the text key "8", so renumbering the objects breaks this
        // line. On a non-const record, the json operator[] adds a null for a missing key instead
        // of throwing, so a wrong key shows up as a mismatch here.
        EXPECT_EQ(record["items"]["8"]["wasLicked"], licked);
        Kitchen1 k;
        // Drops whatever building the view may have logged, so the check after the restore sees
        // the restore alone.
        k.s.log.clear();
        k.view.restoreSavedData(record);
        EXPECT_TRUE(k.own().empty()) << "a restore tells no other view: " << joined(k.s.log);
        for (std::size_t i = 0; i < k.view._allItems.size(); ++i) {
            RoomItemBase* item = k.view._allItems[i];
            const std::string& f = item->clip()->name();
            EXPECT_EQ(item->status(), statuses[i]) << f;
            // "normal" is not looked up as a label but expected on frame 1. Any other status must
            // sit exactly on the frame of its own label: a sink restored to "soda" has to be on
            // frameOfLabel("soda"), not on a frame leading up to it.
            const int frame = item->status() == "normal" ? 1 : item->clip()->frameOfLabel(item->status());
            EXPECT_EQ(item->clip()->currentFrame(), frame) << f;
            EXPECT_EQ(item->visible(), shown[i]) << f;
        }
        EXPECT_EQ(k.view.itemSink->wasLicked.get(), licked);
        // Saving again must give an equal record. This alone would not notice something that was
        // never saved at all, which is why the statuses, visibility and licked flag are also
        // compared with the values noted from the played view.
        EXPECT_EQ(k.view.getSaveData(), record) << "the record round-trips";
    }
}
