#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "framework/view/ArtBinding.h"
#include "platform/ArtLibrary.h"
#include "support/RecordedArtNeeds.h"
#include "support/ShellHarness.h"

using platform::ArtLibrary;
using platform::ArtNeeds;
using platform::Clip;
using testsupport::RecordedArtNeeds;

namespace {

// Gives null when nothing was asked of the symbol, so callers check the result before they read
// it.
const platform::ArtNeed* needOf(const std::string& symbol) {
    for (const platform::ArtNeed& need : ArtNeeds::instance().all())
        if (need.symbol == symbol) return &need;
    return nullptr;
}

bool holds(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

// The whole game built on the art it carries while its needs are recorded:
// the art meets every one, and the record reaches each way the code binds.
TEST(ArtNeedsRecorded, TheGameBuiltOnTheEmbeddedArtHasEveryNeedMet) {
    // Comes before the shell, because the needs arise while the game is being built.
    RecordedArtNeeds recorded;
    testsupport::ShellHarness shell;
    shell.start();
    EXPECT_TRUE(shell.stage->errors().empty());
    // An empty text means no need is unmet, but a record that caught nothing would give the same.
    // The list of samples below rules that out.
    EXPECT_EQ(RecordedArtNeeds::unmet(ArtLibrary::shared()), "");

    struct Seen {
        const char* symbol;
        const char* name;
        // Chooses the list to search: labels when true, children when false.
        bool label;
        const char* how;
    };
    for (const Seen& seen : std::vector<Seen>{
             {"MenuPage", "startButton", false, "a page's bound button"},
             {"GamePage", "roomBedroom1", false, "a view on the game page's art"},
             {"OutroPage", "bedroomBack", false, "the outro's own view"},
             {"Room_Living2", "itemDoor", false, "an object in a view's list"},
             {"Room_Living2", "moverSafe", false, "an arrow"},
             {"Room_Living1", "itemSpines", false, "an object the view holds outside its list"},
             {"Inventory", "item_spoon_graph", false, "a carried object"},
             {"Room_Living2_itemDoor", "locked", true, "the status a plain object starts in"},
             {"Room_Living2_itemDoor", "opened", true, "what a door opens to"},
             {"Room_Safe1_itemWinterDoor", "closing", true, "a label an object declares"},
             {"ActionsPanel_Items", "flamethrower", true, "one of a declared list"},
             {"OrvenneMain", "main", true, "a label the root goes to"},
         }) {
        SCOPED_TRACE(seen.how);
        const platform::ArtNeed* need = needOf(seen.symbol);
        ASSERT_NE(need, nullptr) << seen.symbol;
        EXPECT_TRUE(holds(seen.label ? need->labels : need->children, seen.name)) << seen.symbol << " " << seen.name;
    }
}

// Where each arrow leads, as the checker reads it against the view's title:
// an arrow, through its own class, to the view whose clip shows that place.
TEST(ArtNeedsRecorded, EachArrowLeadsToTheViewOfItsPlace) {
    RecordedArtNeeds recorded;
    testsupport::ShellHarness shell;
    shell.start();
    // Copied into a local map and searched with find, so an arrow that was never recorded fails by
    // name and is not added with an empty view.
    const std::map<std::string, std::string> destinations = ArtNeeds::instance().arrowDestinations();
    for (auto [arrow, view] : std::vector<std::pair<const char*, const char*>>{
             {"Room_Kitchen2_moverKitchen1", "Room_Kitchen1"},
             {"Room_Kitchen2_moverKitchen3", "Room_Kitchen3"},
             {"Room_Living2_moverSafe", "Room_Safe1"},
             {"Room_Bathroom1_moverCurtain", "Room_ShowerCurtain"},
             {"Room_Safe2_moverBedroom2", "Room_Bedroom2"},
         }) {
        auto it = destinations.find(arrow);
        ASSERT_NE(it, destinations.end()) << arrow;
        EXPECT_EQ(it->second, view) << arrow;
    }
}

// --- what a missing name looks like, on a room with a three-frame door

class ArtNeedsMissing : public ::testing::Test {
public:
    ArtNeedsMissing() {
        // The door has three frames but labels only for the first two. That lets a missing label
        // and a missing frame be tested apart: "ajar" is unknown, and a demand for 5 frames meets
        // only 3.
        lib.parseFile("room.json", R"({"symbols": {
          "Door": {"labels": {"closed": 1, "opened": 2}, "keyframes": [{}, {}, {}]},
          "Room": {"children": [{"name": "itemDoor", "symbol": "Door"}]}}})");
        room = lib.instantiate("Room", "room");
    }
    Clip& door() { return *room->child("itemDoor"); }

    // Declared before the room made from it, so the library is destroyed after the clip.
    ArtLibrary lib;
    std::unique_ptr<Clip> room;
};

struct MissCase {
    const char* what;
    // Run by two tests, once while recording and once without, so each row states both outcomes
    // for the same code.
    std::function<void(ArtNeedsMissing&)> code;
    // What the checker says while recording.
    std::string reported;
    // The names the error of the running game gives; none where the game does not fail.
    std::vector<std::string> thrownNaming;
};

class ArtNeedsMissingCase : public ArtNeedsMissing, public ::testing::WithParamInterface<MissCase> {};

// The two declared needs have an empty last list: they only state what will be wanted later, so
// the running game does not fail on them. The other three ask for the thing itself and do fail.
const MissCase kMisses[] = {
    {"a child bound",
     [](ArtNeedsMissing& t) { t.room->child("itemWindow"); },
     "art: symbol 'Room' lacks child 'itemWindow'",
     {"'Room'", "'itemWindow'"}},
    {"a label gone to",
     [](ArtNeedsMissing& t) { t.door().gotoAndStop("ajar"); },
     "art: symbol 'Door' lacks label 'ajar'",
     {"'Door'", "'ajar'"}},
    {"a label declared",
     [](ArtNeedsMissing& t) {
         // Only "ajar" is reported, since "opened" is among the door's labels.
         ArtNeeds::needLabels(t.door(), {"opened", "ajar"});
     },
     "art: symbol 'Door' lacks label 'ajar'",
     {}},
    {"too few frames",
     [](ArtNeedsMissing& t) { ArtNeeds::needLabels(t.door(), {}, 5); },
     "art: symbol 'Door' has 3 frames, needs 5",
     {}},
    {"a symbol asked for",
     [](ArtNeedsMissing& t) { t.lib.instantiate("Drawer", "itemDrawer"); },
     "art: symbol 'Drawer' missing",
     {"'Drawer'"}},
};

TEST_P(ArtNeedsMissingCase, WhileRecordingIsReportedNamingTheSymbolAndTheName) {
    RecordedArtNeeds recorded;
    ASSERT_NO_THROW(GetParam().code(*this));
    // The whole report is compared, so a row that noted an extra miss would fail as well.
    EXPECT_EQ(RecordedArtNeeds::unmet(lib), GetParam().reported + "\n");
}

TEST_P(ArtNeedsMissingCase, TheGameFailsNamingBothAndRecordsNothing) {
    // The list of needs is shared by the program, so anything left from another test is removed
    // first. No recorder is made here, and the check at the end expects the list to stay empty.
    ArtNeeds::instance().clear();
    if (GetParam().thrownNaming.empty()) {
        EXPECT_NO_THROW(GetParam().code(*this));
    } else {
        try {
            GetParam().code(*this);
            ADD_FAILURE() << "no error";
        } catch (const std::exception& e) {
            // The names are searched with their quotes, so 'Room' is not found by chance inside a
            // longer name.
            for (const std::string& name : GetParam().thrownNaming)
                EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
        }
    }
    EXPECT_TRUE(ArtNeeds::instance().all().empty());
}

INSTANTIATE_TEST_SUITE_P(Names, ArtNeedsMissingCase, ::testing::ValuesIn(kMisses),
                         [](const ::testing::TestParamInfo<MissCase>& info) {
                             std::string name = info.param.what;
                             // GoogleTest allows no spaces in a test's name: "a child bound"
                             // becomes a_child_bound.
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

TEST_F(ArtNeedsMissing, AStandInKeepsTheBuildGoingSoEveryMissIsListed) {
    RecordedArtNeeds recorded;
    Clip* window = nullptr;
    ASSERT_NO_THROW(window = artbinding::bind<Clip>(*room, "itemWindow"));
    EXPECT_EQ(window->name(), "itemWindow");
    EXPECT_EQ(room->child("itemWindow"), window) << "bound again, it is the same stand-in";
    ASSERT_NO_THROW(window->gotoAndStop("opened"));
    EXPECT_EQ(window->currentFrame(), 1);
    // Moves the door to frame 2 first. The frame 1 seen after the missing label is then a result
    // of that call and not the place where the door began.
    door().gotoAndStop("opened");
    ASSERT_NO_THROW(door().gotoAndStop("ajar"));
    EXPECT_EQ(door().currentFrame(), 1);
    room->child("itemLatch");
    // The report is grouped by symbol. The latch was asked for after "ajar", but it is listed
    // before it, next to the room's other missing child.
    EXPECT_EQ(RecordedArtNeeds::unmet(lib),
              "art: symbol 'Room' lacks child 'itemWindow'\n"
              "art: symbol 'Room' lacks child 'itemLatch'\n"
              "art: symbol 'Door' lacks label 'ajar'\n");
}

TEST_F(ArtNeedsMissing, AChildTheCodeAddedAsksNothingOfTheArt) {
    RecordedArtNeeds recorded;
    // Added by code, not by the room's art, so asking for it must not count as a need; otherwise
    // the report would demand a child the art never has to carry.
    room->addChild(std::make_unique<Clip>("cover"));
    room->child("cover");
    room->child("itemDoor");
    ASSERT_NE(needOf("Room"), nullptr);
    // Both children were asked for and only the door is recorded, which shows that recording was
    // running and left out just the added one.
    EXPECT_EQ(needOf("Room")->children, std::vector<std::string>{"itemDoor"});
    EXPECT_EQ(RecordedArtNeeds::unmet(lib), "");
}
