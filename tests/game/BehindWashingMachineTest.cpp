#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "model/AchievementsData.h"
#include "model/RoomsData.h"
#include "support/WingViewStage.h"
#include "view/items/BehindWashingMachineReplies.h"
#include "view/rooms/Room_BehindWashingMachine.h"

using namespace platform;
using namespace BehindWashingMachineReplies;
using testsupport::heardAllMatch;
using testsupport::joined;

namespace {

std::string old(const Reply& r) { return std::string("old:") + r.english; }

const std::string ENGINEER = "achievement:" + AchievementsData::achievementEngineer;

// The side panel on screen, with its own two signals in the log.
struct Panel {
    Panel() : view(s.build<Room_BehindWashingMachine>()) {
        s.show(view);
        view.signalOnMachineFixed.add([this] { s.log.push_back("machineFixed"); });
        view.signalOnPanelOpened.add([this] { s.log.push_back("panelOpened"); });
    }
    RoomItemBase* object(const std::string& field) {
        for (RoomItemBase* i : view._allItems)
            if (i->clip()->name() == field) return i;
        ADD_FAILURE() << "no object " << field;
        return nullptr;
    }
    bool apply(RoomItemBase* item, const std::string& verb, const std::string& carried = "") {
        s.verb(verb, carried);
        s.log.clear();
        if (s.tap(item->clip())) return true;
        item->onClicked(nullptr);
        return false;
    }

    testsupport::WingViewStage s;
    Room_BehindWashingMachine& view;
};

using Setup = std::function<void(Room_BehindWashingMachine&)>;

struct Row {
    const char* object;
    const char* verb;
    const char* carried;
    const char* state;
    bool reachable;
    std::vector<std::string> heard;
    const char* after;
    Setup setup = nullptr;
    const char* panelAfter = nullptr;  // the panel's status after the tap, where it changes
};

void panelOpened(Room_BehindWashingMachine& v) { v.itemCover->status("opened"); }
void pipeFixed(Room_BehindWashingMachine& v) {
    panelOpened(v);
    v.itemPipe->status("fixed");
}
void gearsFixed(Room_BehindWashingMachine& v) {
    panelOpened(v);
    v.itemGears->status("fixed");
}

const std::vector<Row> kRows = {
    // The screws: only the knife undoes them, in any state, and the panel shuts again.
    {"itemScrews", "look", "", "", true, {old(SCREWS_LOOK)}, "normal"},
    {"itemScrews", "use", "", "", true, {old(SCREWS_USE)}, "normal"},
    {"itemScrews", "talk", "", "", true, {old(SCREWS_TALK)}, "normal"},
    {"itemScrews", "take", "", "", true, {"write:cant_take*"}, "normal"},
    {"itemScrews", "item", "knife", "", true, {old(SCREWS_KNIFE), "save", "save"}, "unscrewed", nullptr, "closed"},
    {"itemScrews",
     "item",
     "knife",
     "unscrewed",
     true,
     {old(SCREWS_KNIFE), "save", "save"},
     "unscrewed",
     panelOpened,
     "closed"},
    {"itemScrews", "item", "gum", "", true, {"write:cant_do*"}, "normal"},
    // The panel.
    {"itemCover", "look", "", "", true, {old(PANEL_LOOK)}, "locked"},
    {"itemCover", "use", "", "", true, {old(PANEL_SCREWED)}, "locked"},
    {"itemCover", "use", "", "closed", true, {old(PANEL_OPEN), "save", "panelOpened"}, "opened"},
    {"itemCover", "use", "", "opened", true, {old(PANEL_OPEN), "save", "panelOpened"}, "opened"},
    {"itemCover", "take", "", "", true, {"write:cant_take*"}, "locked"},
    {"itemCover", "item", "knife", "", true, {"write:cant_do*"}, "locked"},
    // The gears, behind the shut panel until it opens.
    {"itemGears", "look", "", "", false, {old(GEARS_LOOK_BROKEN)}, "broken"},
    {"itemGears", "look", "", "", true, {old(GEARS_LOOK_BROKEN)}, "broken", panelOpened},
    {"itemGears", "look", "", "fixed", true, {old(GEARS_FIXED)}, "fixed", panelOpened},
    {"itemGears",
     "item",
     "strapfixed",
     "",
     true,
     {old(GEARS_FIXED), "used:strapfixed", "save", "save"},
     "fixed",
     panelOpened},
    {"itemGears",
     "item",
     "strapfixed",
     "",
     true,
     {old(GEARS_FIXED), "used:strapfixed", "save", "save", "machineFixed", ENGINEER},
     "fixed",
     pipeFixed},
    {"itemGears", "item", "strap", "", true, {old(GEARS_WRONG)}, "broken", panelOpened},
    {"itemGears", "item", "strapfixed", "fixed", true, {old(GEARS_ALREADY_FIXED)}, "fixed", pipeFixed},
    {"itemGears", "item", "strap", "fixed", true, {old(GEARS_ALREADY_FIXED)}, "fixed", panelOpened},
    {"itemGears", "use", "", "", true, {"write:cant_use*"}, "broken", panelOpened},
    // The pipe: the gum, hardened by the extinguisher.
    {"itemPipe", "look", "", "", false, {old(PIPE_LOOK_BROKEN)}, "broken"},
    {"itemPipe", "look", "", "", true, {old(PIPE_LOOK_BROKEN)}, "broken", panelOpened},
    {"itemPipe", "look", "", "gum", true, {old(PIPE_LOOK_GUM)}, "gum", panelOpened},
    {"itemPipe", "look", "", "fixed", true, {old(PIPE_LOOK_FIXED)}, "fixed", panelOpened},
    {"itemPipe", "item", "gum", "", true, {old(PIPE_GUM), "used:gum", "save", "save"}, "gum", panelOpened},
    {"itemPipe", "item", "gum", "fixed", true, {old(PIPE_GUM), "used:gum", "save", "save"}, "gum", panelOpened},
    {"itemPipe", "item", "extinguisher", "gum", true, {old(PIPE_HARDENED), "save"}, "fixed", panelOpened},
    {"itemPipe",
     "item",
     "extinguisher",
     "gum",
     true,
     {old(PIPE_HARDENED), "save", "machineFixed", ENGINEER},
     "fixed",
     gearsFixed},
    {"itemPipe", "item", "extinguisher", "", true, {"write:cant_do*"}, "broken", panelOpened},
    {"itemPipe", "item", "extinguisher", "fixed", true, {"write:cant_do*"}, "fixed", gearsFixed},
    {"itemPipe", "item", "knife", "gum", true, {"write:cant_do*"}, "gum", panelOpened},
    {"itemPipe", "take", "", "", true, {"write:cant_take*"}, "broken", panelOpened},
};

}  // namespace

TEST(BehindWashingMachineTest, EveryObjectAnswersEveryVerbInEveryState) {
    for (const Row& row : kRows) {
        SCOPED_TRACE(std::string(row.object) + " " + row.verb + " " + row.carried + " in '" + row.state + "'");
        Panel p;
        if (row.setup) row.setup(p.view);
        RoomItemBase* item = p.object(row.object);
        ASSERT_NE(item, nullptr);
        if (*row.state) item->status(row.state);
        const std::string panelBefore = p.view.itemCover->status();
        const bool reached = p.apply(item, row.verb, row.carried);
        EXPECT_EQ(reached, row.reachable)
            << (row.reachable ? "the tap should reach it" : "the art should keep the tap off");
        EXPECT_TRUE(heardAllMatch(row.heard, p.s.log))
            << "heard " << joined(p.s.log) << ", expected " << joined(row.heard);
        EXPECT_EQ(item->status(), row.after);
        if (item != p.view.itemCover) {
            EXPECT_EQ(p.view.itemCover->status(), row.panelAfter ? row.panelAfter : panelBefore.c_str());
        }
    }
}

// Whichever repair comes second completes the machine: one event, one achievement.
TEST(BehindWashingMachineTest, TheSecondRepairFixesTheMachineOnce) {
    const std::vector<std::vector<std::pair<const char*, const char*>>> orders = {
        {{"itemGears", "strapfixed"}, {"itemPipe", "gum"}, {"itemPipe", "extinguisher"}},
        {{"itemPipe", "gum"}, {"itemPipe", "extinguisher"}, {"itemGears", "strapfixed"}},
        {{"itemPipe", "gum"}, {"itemGears", "strapfixed"}, {"itemPipe", "extinguisher"}},
    };
    for (const auto& order : orders) {
        Panel p;
        panelOpened(p.view);
        std::vector<std::string> all;
        for (std::size_t i = 0; i < order.size(); ++i) {
            SCOPED_TRACE(std::string(order[i].first) + " " + order[i].second);
            ASSERT_TRUE(p.apply(p.object(order[i].first), "item", order[i].second));
            const bool last = i + 1 == order.size();
            const auto count = [&](const std::string& what) {
                return std::count(p.s.log.begin(), p.s.log.end(), what);
            };
            EXPECT_EQ(count("machineFixed"), last ? 1 : 0) << joined(p.s.log);
            EXPECT_EQ(count(ENGINEER), last ? 1 : 0);
            all.insert(all.end(), p.s.log.begin(), p.s.log.end());
        }
        // The achievement comes right after the event.
        auto fixed = std::find(all.begin(), all.end(), "machineFixed");
        ASSERT_NE(fixed, all.end());
        ASSERT_NE(fixed + 1, all.end());
        EXPECT_EQ(*(fixed + 1), ENGINEER);
    }
}

TEST(BehindWashingMachineTest, TheArtKeepsThePartsBehindTheShutPanel) {
    Panel p;
    for (const char* panel : {"locked", "closed", "opened"}) {
        SCOPED_TRACE(panel);
        p.view.itemCover->status(panel);
        const bool open = std::string(panel) == "opened";
        for (const char* gears : {"broken", "fixed"}) {
            p.view.itemGears->status(gears);
            EXPECT_EQ(p.s.tappable(p.view.itemGears->clip()), open) << gears;
        }
        for (const char* pipe : {"broken", "gum", "fixed"}) {
            p.view.itemPipe->status(pipe);
            EXPECT_EQ(p.s.tappable(p.view.itemPipe->clip()), open) << pipe;
        }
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
    auto expectStart = [&](const std::string& when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(p.view.itemScrews->status(), "normal");
        EXPECT_EQ(p.view.itemCover->status(), "locked");
        EXPECT_EQ(p.view.itemGears->status(), "broken");
        EXPECT_EQ(p.view.itemPipe->status(), "broken");
        for (RoomItemBase* item : p.view._allItems) {
            const std::string& s = item->status();
            EXPECT_EQ(item->clip()->currentFrame(), s == "normal" ? 1 : item->clip()->frameOfLabel(s));
            EXPECT_TRUE(item->visible());
        }
    };
    expectStart("built");
    p.apply(p.view.itemScrews, "item", "knife");
    p.apply(p.view.itemCover, "use");
    p.apply(p.view.itemGears, "item", "strapfixed");
    p.apply(p.view.itemPipe, "item", "gum");
    const nlohmann::json played = p.view.getSaveData();
    p.view.reset();
    expectStart("after a new game");

    p.view.restoreSavedData(played);
    EXPECT_EQ(p.view.getSaveData(), played);
    const std::vector<std::string> saved = {"unscrewed", "opened", "fixed", "gum"};
    for (std::size_t i = 0; i < saved.size(); ++i) {
        RoomItemBase* item = p.view._allItems[i];
        EXPECT_EQ(item->status(), saved[i]);
        EXPECT_EQ(item->clip()->currentFrame(), item->clip()->frameOfLabel(saved[i])) << saved[i];
    }
}
