/*
 * Checks one close-up view, the panel with screws, gears and a pipe behind it, by tapping its
 * objects and comparing the log, the statuses and the clips. A table of rows covers single taps,
 * each with the starting state it needs. The other tests cover what a single row cannot: the order
 * of the repairs, which objects can be reached as the panel changes, and the way back to the start
 * or to a saved game. The objects depend on one another through the status of itemCover and
 * through the two repairs, which together complete the machine.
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
#include "view/items/BehindWashingMachineReplies.h"
#include "view/rooms/Room_BehindWashingMachine.h"

using namespace platform;
using namespace BehindWashingMachineReplies;
using testsupport::joined;

using testsupport::said;

namespace {

// The log entry expected for the achievement, built from the same constant the game uses, so a
// changed id does not break the comparison.
const std::string ENGINEER = "achievement:" + AchievementsData::achievementEngineer;

// The side panel on screen, with its own two signals in the log.
struct Panel : testsupport::OneView<Room_BehindWashingMachine> {
    Panel() {
        handleUnreached = true;
        // Both signals go into the same log as the replies and saves, so a row can check their
        // place in the sequence and not just that they came.
        hear(view.signalOnMachineFixed, "machineFixed");
        hear(view.signalOnPanelOpened, "panelOpened");
    }
    // Notes the panel's status as the tap comes.
    bool apply(RoomItemBase* item, const std::string& verb, const std::string& carried = "") {
        // Read before the tap is passed on, because the tap itself can change the panel: the knife
        // on the screws turns "opened" into "closed".
        panelBefore = view.itemCover->status();
        return OneView::apply(item, verb, carried);
    }
    // Holds the status from before the latest tap only, since each apply overwrites it. A check
    // that uses it must run before another tap.
    std::string panelBefore;
};

using Row = testsupport::VerbRowOn<Panel>;
using testsupport::AlsoAfter;
using testsupport::offTheTap;

// Sets the status directly instead of playing the knife and the use tap. It is a starting state
// for rows, not the "panelOpened" log entry, which comes from the view's signal.
void panelOpened(Room_BehindWashingMachine& v) { v.itemCover->status("opened"); }
// Leaves the gears as the one repair still to do, so a row that starts here and mends them expects
// "machineFixed" and the achievement as well.
void pipeFixed(Room_BehindWashingMachine& v) {
    panelOpened(v);
    v.itemPipe->status("fixed");
}
// The mirror of pipeFixed: the pipe is the one repair left, and hardening the gum completes the
// machine.
void gearsFixed(Room_BehindWashingMachine& v) {
    panelOpened(v);
    v.itemGears->status("fixed");
}

// Each row gives the object, the verb, the carried item, the starting status, the expected log in
// order and the status afterwards, then optional extras such as a function that prepares the view.
// An empty starting status leaves the object as built, so gears with "" are "broken". The
// preparation can change the outcome: "strapfixed" on the gears after panelOpened logs two saves
// and stops there, while after pipeFixed the same tap also logs "machineFixed" and the
// achievement.
std::vector<Row> rows() {
    std::vector<Row> t = {
        // The screws: only the knife undoes them, in any state, and the panel shuts again.
        {"itemScrews", "look", "", "", {said(SCREWS_LOOK)}, "normal"},
        {"itemScrews", "use", "", "", {said(SCREWS_USE)}, "normal"},
        {"itemScrews", "talk", "", "", {said(SCREWS_TALK)}, "normal"},
        {"itemScrews", "take", "", "", {"write:cant_take*"}, "normal"},
        {"itemScrews",
         "item",
         "knife",
         "",
         {said(SCREWS_KNIFE), "save", "save"},
         "unscrewed",
         false,
         nullptr,
         AlsoAfter{{"itemCover", "closed"}}},
        {"itemScrews",
         "item",
         "knife",
         "unscrewed",
         {said(SCREWS_KNIFE), "save", "save"},
         "unscrewed",
         false,
         panelOpened,
         AlsoAfter{{"itemCover", "closed"}}},
        {"itemScrews", "item", "gum", "", {"write:cant_do*"}, "normal"},
        // The panel.
        {"itemCover", "look", "", "", {said(PANEL_LOOK)}, "locked"},
        {"itemCover", "use", "", "", {said(PANEL_SCREWED)}, "locked"},
        {"itemCover", "use", "", "closed", {said(PANEL_OPEN), "save", "panelOpened"}, "opened"},
        {"itemCover", "use", "", "opened", {said(PANEL_OPEN), "save", "panelOpened"}, "opened"},
        {"itemCover", "take", "", "", {"write:cant_take*"}, "locked"},
        {"itemCover", "item", "knife", "", {"write:cant_do*"}, "locked"},
        // The gears, behind the shut panel until it opens.
        offTheTap(Row{"itemGears", "look", "", "", {said(GEARS_LOOK_BROKEN)}, "broken"}),
        {"itemGears", "look", "", "", {said(GEARS_LOOK_BROKEN)}, "broken", false, panelOpened},
        {"itemGears", "look", "", "fixed", {said(GEARS_FIXED)}, "fixed", false, panelOpened},
        {"itemGears",
         "item",
         "strapfixed",
         "",
         {said(GEARS_FIXED), "used:strapfixed", "save", "save"},
         "fixed",
         false,
         panelOpened},
        {"itemGears",
         "item",
         "strapfixed",
         "",
         {said(GEARS_FIXED), "used:strapfixed", "save", "save", "machineFixed", ENGINEER},
         "fixed",
         false,
         pipeFixed},
        {"itemGears", "item", "strap", "", {said(GEARS_WRONG)}, "broken", false, panelOpened},
        {"itemGears", "item", "strapfixed", "fixed", {said(GEARS_ALREADY_FIXED)}, "fixed", false, pipeFixed},
        {"itemGears", "item", "strap", "fixed", {said(GEARS_ALREADY_FIXED)}, "fixed", false, panelOpened},
        {"itemGears", "use", "", "", {"write:cant_use*"}, "broken", false, panelOpened},
        // The pipe: the gum, hardened by the extinguisher.
        offTheTap(Row{"itemPipe", "look", "", "", {said(PIPE_LOOK_BROKEN)}, "broken"}),
        {"itemPipe", "look", "", "", {said(PIPE_LOOK_BROKEN)}, "broken", false, panelOpened},
        {"itemPipe", "look", "", "gum", {said(PIPE_LOOK_GUM)}, "gum", false, panelOpened},
        {"itemPipe", "look", "", "fixed", {said(PIPE_LOOK_FIXED)}, "fixed", false, panelOpened},
        {"itemPipe", "item", "gum", "", {said(PIPE_GUM), "used:gum", "save", "save"}, "gum", false, panelOpened},
        {"itemPipe", "item", "gum", "fixed", {said(PIPE_GUM), "used:gum", "save", "save"}, "gum", false, panelOpened},
        {"itemPipe", "item", "extinguisher", "gum", {said(PIPE_HARDENED), "save"}, "fixed", false, panelOpened},
        {"itemPipe",
         "item",
         "extinguisher",
         "gum",
         {said(PIPE_HARDENED), "save", "machineFixed", ENGINEER},
         "fixed",
         false,
         gearsFixed},
        {"itemPipe", "item", "extinguisher", "", {"write:cant_do*"}, "broken", false, panelOpened},
        {"itemPipe", "item", "extinguisher", "fixed", {"write:cant_do*"}, "fixed", false, gearsFixed},
        {"itemPipe", "item", "knife", "gum", {"write:cant_do*"}, "gum", false, panelOpened},
        {"itemPipe", "take", "", "", {"write:cant_take*"}, "broken", false, panelOpened},
    };
    // A tap on anything but the panel leaves the panel as it was, unless the row says otherwise.
    for (Row& row : t)
        if (std::string(row.object) != "itemCover" && !row.check)
            row.check = [](Panel& p) { EXPECT_EQ(p.view.itemCover->status(), p.panelBefore); };
    // Rows on itemCover get no such check, because using the panel is meant to change it, for
    // instance from "closed" to "opened".
    return t;
}

}  // namespace

TEST(BehindWashingMachineTest, EveryObjectAnswersEveryVerbInEveryState) { testsupport::runVerbTable(rows()); }

// Whichever repair comes second completes the machine: one event, one achievement.
TEST(BehindWashingMachineTest, TheSecondRepairFixesTheMachineOnce) {
    // These are all the orders that work. Three steps have six orders, but the extinguisher does
    // nothing to a pipe without gum, which rules out the three where it comes before the gum.
    const std::vector<std::vector<std::pair<const char*, const char*>>> orders = {
        {{"itemGears", "strapfixed"}, {"itemPipe", "gum"}, {"itemPipe", "extinguisher"}},
        {{"itemPipe", "gum"}, {"itemPipe", "extinguisher"}, {"itemGears", "strapfixed"}},
        {{"itemPipe", "gum"}, {"itemGears", "strapfixed"}, {"itemPipe", "extinguisher"}},
    };
    for (const auto& order : orders) {
        // A new view for each order, because the repairs of one order would otherwise count as
        // done in the next.
        Panel p;
        panelOpened(p.view);
        std::vector<std::string> all;
        for (std::size_t i = 0; i < order.size(); ++i) {
            SCOPED_TRACE(std::string(order[i].first) + " " + order[i].second);
            // Stops at a tap that is not handled, as the later steps build on it and their
            // failures would only mislead.
            ASSERT_TRUE(p.apply(p.object(order[i].first), "item", order[i].second));
            const bool last = i + 1 == order.size();
            const auto count = [&](const std::string& what) {
                return std::count(p.s.log.begin(), p.s.log.end(), what);
            };
            // Expects 0 after the first two steps and 1 after the third. In the third order the
            // gears are mended while the pipe is only at "gum", and the count must still be 0: gum
            // that has not hardened is not a repair.
            EXPECT_EQ(count("machineFixed"), last ? 1 : 0) << joined(p.s.log);
            EXPECT_EQ(count(ENGINEER), last ? 1 : 0);
            // Gathers the log after each step, so the check after the loop can look across the
            // whole order.
            all.insert(all.end(), p.s.log.begin(), p.s.log.end());
        }
        // The achievement comes right after the event.
        auto fixed = std::find(all.begin(), all.end(), "machineFixed");
        ASSERT_NE(fixed, all.end());
        // Needed before the next line reads the entry after the event, which would be past the end
        // if nothing followed it.
        ASSERT_NE(fixed + 1, all.end());
        EXPECT_EQ(*(fixed + 1), ENGINEER);
    }
}

TEST(BehindWashingMachineTest, TheArtKeepsThePartsBehindTheShutPanel) {
    Panel p;
    // One view serves all the passes. Statuses left over from an earlier pass do no harm, since
    // each inner loop sets the status it is about to test.
    for (const char* panel : {"locked", "closed", "opened"}) {
        SCOPED_TRACE(panel);
        p.view.itemCover->status(panel);
        // "closed" counts as shut just like "locked": undoing the screws does not uncover the
        // parts, only opening the panel does.
        const bool open = std::string(panel) == "opened";
        for (const char* gears : {"broken", "fixed"}) {
            p.view.itemGears->status(gears);
            EXPECT_EQ(p.s.tappable(p.view.itemGears->clip()), open) << gears;
        }
        for (const char* pipe : {"broken", "gum", "fixed"}) {
            p.view.itemPipe->status(pipe);
            EXPECT_EQ(p.s.tappable(p.view.itemPipe->clip()), open) << pipe;
        }
        // The screws stay within reach once undone, because the knife can be used on them again to
        // shut an opened panel.
        for (const char* screws : {"normal", "unscrewed"}) {
            p.view.itemScrews->status(screws);
            EXPECT_TRUE(p.s.tappable(p.view.itemScrews->clip())) << screws;
        }
        EXPECT_TRUE(p.s.tappable(p.view.itemCover->clip())) << "the panel can always be used";
        EXPECT_TRUE(p.s.tappable(p.view.moverKitchen2->clip()));
    }
}

TEST(BehindWashingMachineTest, ANewGameAndASavedGameBringEveryPartBack) {
    Panel p;
    // Run on the view as built and again after reset, so a part that reset forgets shows up as a
    // difference between the two.
    auto expectStart = [&](const std::string& when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(p.view.itemScrews->status(), "normal");
        EXPECT_EQ(p.view.itemCover->status(), "locked");
        EXPECT_EQ(p.view.itemGears->status(), "broken");
        EXPECT_EQ(p.view.itemPipe->status(), "broken");
        for (RoomItemBase* item : p.view._allItems) {
            const std::string& s = item->status();
            // "normal" is expected on frame 1 and is not looked up by label. Any other status must
            // stand on the frame labelled with its name, so a status reset without its picture
            // fails here.
            EXPECT_EQ(item->clip()->currentFrame(), s == "normal" ? 1 : item->clip()->frameOfLabel(s));
            EXPECT_TRUE(item->visible());
        }
    };
    expectStart("built");
    // The order matters: the panel refuses to open while it is "locked", and the knife turns it to
    // "closed". The pipe is left at "gum" so that a half-done repair is saved too.
    p.apply(p.view.itemScrews, "item", "knife");
    p.apply(p.view.itemCover, "use");
    p.apply(p.view.itemGears, "item", "strapfixed");
    p.apply(p.view.itemPipe, "item", "gum");
    // Taken before reset, which puts every status compared here back to its start.
    const nlohmann::json played = p.view.getSaveData();
    p.view.reset();
    expectStart("after a new game");

    p.view.restoreSavedData(played);
    EXPECT_EQ(p.view.getSaveData(), played);
    // Matched by index with _allItems, so the order must be screws, panel, gears, pipe. Adding or
    // moving an object in the view means changing this list.
    const std::vector<std::string> saved = {"unscrewed", "opened", "fixed", "gum"};
    for (std::size_t i = 0; i < saved.size(); ++i) {
        RoomItemBase* item = p.view._allItems[i];
        EXPECT_EQ(item->status(), saved[i]);
        EXPECT_EQ(item->clip()->currentFrame(), item->clip()->frameOfLabel(saved[i])) << saved[i];
    }
}
