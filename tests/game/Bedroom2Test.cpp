#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "model/RoomsData.h"
#include "support/WingViewStage.h"
#include "view/items/Bedroom2Replies.h"
#include "view/rooms/Room_Bedroom2.h"

using namespace platform;
using testsupport::heardAllMatch;
using testsupport::joined;
namespace R = Bedroom2Replies;

namespace {

std::string said(const Reply& r) { return std::string("old:") + r.english; }

const std::string TO_SAFE2 = "swap:safe2:3";

// The trunk wall on screen, with its own three signals in the log.
struct Bedroom2 {
    Bedroom2() : view(s.build<Room_Bedroom2>()) {
        s.show(view);
        view.signalOnPadlockFrozen.add([this] { s.log.push_back("padlockFrozen"); });
        view.signalOnPadlockShattered.add([this] { s.log.push_back("padlockShattered"); });
        view.signalOnChestOpened.add([this] { s.log.push_back("chestOpened"); });
    }
    RoomItemBase* object(const std::string& field) {
        for (RoomItemBase* i : view._allItems)
            if (i->clip()->name() == field) return i;
        ADD_FAILURE() << "no object " << field;
        return nullptr;
    }
    // The verb, then a tap on the object; the log then holds that tap's requests.
    // Where the art keeps taps from the object, the tap is the object's own handler.
    bool apply(RoomItemBase* item, const std::string& verb, const std::string& carried = "") {
        s.verb(verb, carried);
        s.log.clear();
        if (s.tap(item->clip())) return true;
        item->onClicked(nullptr);
        return false;
    }

    testsupport::WingViewStage s;
    Room_Bedroom2& view;
};

using Setup = std::function<void(Room_Bedroom2&)>;

void unplugged(Room_Bedroom2& v) {
    v.itemLampCable->status("shown");
    v.itemLampAdaptor->hidden(false);
}

struct Row {
    const char* object;
    const char* verb;
    const char* carried;  // the object used, for "item"
    const char* state;    // set before the tap; "" keeps the start state
    bool reachable;       // whether the art lets the tap reach the object then
    std::vector<std::string> heard;
    const char* after;  // the object's status after the tap
    Setup setup = nullptr;
    // Other objects' statuses afterwards.
    std::vector<std::pair<const char*, const char*>> alsoAfter = {};
};

const char* const KEYS[] = {"roomkey",      "balconykey", "clockkey",  "closetkey", "fallkey",  "kitchenkey",
                            "smallsafekey", "springkey",  "summerkey", "toiletkey", "winterkey"};

std::vector<Row> rows() {
    std::vector<Row> t = {
        // The padlock: frozen by the extinguisher, shattered by the mallet.
        {"itemPadlock", "look", "", "", true, {said(R::PADLOCK_LOOK)}, "normal"},
        {"itemPadlock", "look", "", "frozen", true, {said(R::PADLOCK_LOOK_FROZEN)}, "frozen"},
        {"itemPadlock", "look", "", "shattered", false, {}, "shattered"},
        {"itemPadlock", "use", "", "", true, {said(R::PADLOCK_USE)}, "normal"},
        {"itemPadlock", "use", "", "frozen", true, {said(R::PADLOCK_USE_FROZEN)}, "frozen"},
        {"itemPadlock", "use", "", "shattered", false, {"write:cant_do*"}, "shattered"},
        {"itemPadlock", "talk", "", "frozen", true, {said(R::PADLOCK_TALK_FROZEN)}, "frozen"},
        {"itemPadlock", "talk", "", "", true, {"write:cant_talk*"}, "normal"},
        {"itemPadlock", "talk", "", "shattered", false, {"write:cant_talk*"}, "shattered"},
        {"itemPadlock", "take", "", "", true, {"write:cant_take*"}, "normal"},
        {"itemPadlock",
         "item",
         "extinguisher",
         "",
         true,
         {said(R::PADLOCK_FREEZE), "save", "padlockFrozen"},
         "frozen",
         nullptr,
         {{"itemChest", "locked"}}},
        {"itemPadlock", "item", "mallet", "", true, {said(R::PADLOCK_MALLET_FAILS)}, "normal"},
        {"itemPadlock", "item", "knife", "", true, {"write:cant_do*"}, "normal"},
        {"itemPadlock",
         "item",
         "mallet",
         "frozen",
         true,
         {said(R::PADLOCK_SHATTER), "save", "save", "padlockShattered"},
         "shattered",
         nullptr,
         {{"itemChest", "closed"}}},
        {"itemPadlock", "item", "extinguisher", "frozen", true, {"write:cant_do*"}, "frozen"},
        {"itemPadlock", "item", "knife", "frozen", true, {"write:cant_do*"}, "frozen"},
        {"itemPadlock", "item", "mallet", "shattered", false, {"write:cant_do*"}, "shattered"},
        {"itemPadlock", "item", "extinguisher", "shattered", false, {"write:cant_do*"}, "shattered"},
        // The trunk: looking into it once open goes down to the safe, every time.
        {"itemChest", "look", "", "", true, {said(R::CHEST_LOOK_LOCKED)}, "locked"},
        {"itemChest", "look", "", "closed", true, {said(R::CHEST_LOOK)}, "closed"},
        {"itemChest", "look", "", "opened", true, {"old:", TO_SAFE2}, "opened"},
        {"itemChest", "use", "", "", true, {said(R::CHEST_LOCKED)}, "locked"},
        {"itemChest", "use", "", "closed", true, {"save", said(R::CHEST_OPEN), "chestOpened", "save"}, "opened"},
        {"itemChest", "use", "", "opened", true, {said(R::CHEST_NO_NEED_TO_CLOSE)}, "opened"},
        {"itemChest", "take", "", "closed", true, {"write:cant_take*"}, "closed"},
        {"itemChest", "talk", "", "opened", true, {"write:cant_talk*"}, "opened"},
        {"itemChest", "item", "mallet", "", true, {"write:cant_do*"}, "locked"},
        {"itemChest", "item", "roomkey", "", true, {"write:cant_do*"}, "locked"},
        // The lamp's cable and its adaptor.
        {"itemLampCable", "look", "", "", true, {"write:look_cablehidden"}, "hidden"},
        {"itemLampCable", "look", "", "shown", true, {"write:look_cableshown"}, "shown"},
        {"itemLampCable", "look", "", "noadaptor", true, {"write:look_cableshown"}, "noadaptor"},
        {"itemLampCable", "use", "", "", true, {"write:use_cablehidden", "save"}, "shown"},
        {"itemLampCable", "use", "", "shown", true, {"write:use_cableshown", "save"}, "hidden", unplugged},
        {"itemLampCable", "use", "", "noadaptor", true, {said(R::CABLE_NO_ADAPTOR)}, "noadaptor"},
        {"itemLampCable", "item", "adaptor", "noadaptor", true, {said(R::CABLE_KEEP_ADAPTOR)}, "noadaptor"},
        {"itemLampCable", "item", "knife", "", true, {"write:cant_do*"}, "hidden"},
        {"itemLampCable", "take", "", "", true, {"write:cant_take*"}, "hidden"},
        {"itemLampAdaptor", "look", "", "", true, {"write:look_adaptor"}, "normal", unplugged},
        {"itemLampAdaptor",
         "take",
         "",
         "",
         true,
         {"write:take_adaptor", "pickup:adaptor", "save", "save"},
         "normal",
         unplugged,
         {{"itemLampCable", "noadaptor"}}},
        {"itemLampAdaptor", "use", "", "", true, {"write:cant_use*"}, "normal", unplugged},
        // The drawer holds nothing.
        {"itemDrawer", "look", "", "", true, {said(R::DRAWER_LOOK)}, "closed"},
        {"itemDrawer", "use", "", "", true, {said(R::DRAWER_OPEN), "save", "save"}, "opened"},
        {"itemDrawer", "use", "", "opened", true, {said(R::DRAWER_CLOSE), "save", "save"}, "closed"},
        {"itemDrawer", "take", "", "", true, {"write:cant_take*"}, "closed"},
        {"itemBedsideLamp", "look", "", "", true, {said(R::LAMP_LOOK)}, "normal"},
        {"itemBedsideLamp", "use", "", "", true, {"write:cant_use*"}, "normal"},
        {"itemBedsideTable", "look", "", "", true, {said(R::BEDSIDE_TABLE_LOOK)}, "normal"},
        {"itemBedsideTable", "talk", "", "", true, {"write:cant_talk*"}, "normal"},
    };
    // While intact, every key is the wrong one; once frozen, only the mallet counts.
    for (const char* key : KEYS) {
        t.push_back({"itemPadlock", "item", key, "", true, {"write:wrong_key"}, "normal"});
        t.push_back({"itemPadlock", "item", key, "frozen", true, {"write:cant_do*"}, "frozen"});
    }
    return t;
}

}  // namespace

TEST(Bedroom2Test, EveryObjectAnswersEveryVerbInEveryState) {
    for (const Row& row : rows()) {
        SCOPED_TRACE(std::string(row.object) + " " + row.verb + " " + row.carried + " in '" + row.state + "'");
        Bedroom2 b;
        if (row.setup) row.setup(b.view);
        RoomItemBase* item = b.object(row.object);
        ASSERT_NE(item, nullptr);
        if (*row.state) item->status(row.state);
        const bool reached = b.apply(item, row.verb, row.carried);
        EXPECT_EQ(reached, row.reachable)
            << (row.reachable ? "the tap should reach it" : "the art should keep the tap off");
        EXPECT_TRUE(heardAllMatch(row.heard, b.s.log))
            << "heard " << joined(b.s.log) << ", expected " << joined(row.heard);
        EXPECT_EQ(item->status(), row.after);
        for (const auto& [field, status] : row.alsoAfter) EXPECT_EQ(b.object(field)->status(), status) << field;
    }
}

// The trunk from its padlock to the safe inside, by taps, with what the game page hears.
TEST(Bedroom2Test, TheFrozenPadlockShattersAndTheOpenTrunkLeadsDownToTheSafe) {
    Bedroom2 b;
    ASSERT_TRUE(b.apply(b.view.itemPadlock, "item", "mallet"));
    EXPECT_EQ(b.view.itemPadlock->status(), "normal") << "too tough while not frozen";
    ASSERT_TRUE(b.apply(b.view.itemPadlock, "item", "extinguisher"));
    EXPECT_EQ(b.view.itemPadlock->clip()->currentLabel(), "frozen");
    EXPECT_EQ(b.view.itemChest->status(), "locked");
    ASSERT_TRUE(b.apply(b.view.itemChest, "use"));
    EXPECT_EQ(b.view.itemChest->status(), "locked");

    ASSERT_TRUE(b.apply(b.view.itemPadlock, "item", "mallet"));
    // The room shows the debris and unlocks the trunk before it tells the game page.
    EXPECT_EQ(b.s.log.back(), "padlockShattered");
    EXPECT_FALSE(b.view.itemPadlockDebris->hidden());
    EXPECT_TRUE(b.view.itemPadlockDebris->visible());
    EXPECT_EQ(b.view.itemChest->clip()->currentLabel(), "closed");
    EXPECT_FALSE(b.s.tappable(b.view.itemPadlock->clip())) << "the padlock is in pieces";
    EXPECT_FALSE(b.s.tappable(b.view.itemPadlockDebris->clip())) << "the debris takes no taps";

    ASSERT_TRUE(b.apply(b.view.itemChest, "use"));
    EXPECT_EQ(b.view.itemChest->clip()->currentLabel(), "opened");
    for (int look = 0; look < 3; ++look) {
        ASSERT_TRUE(b.apply(b.view.itemChest, "look"));
        EXPECT_EQ(b.s.log, (std::vector<std::string>{"old:", TO_SAFE2})) << "look " << look;
    }
    ASSERT_TRUE(b.apply(b.view.itemChest, "use"));
    EXPECT_EQ(b.view.itemChest->status(), "opened") << "it never closes again";
}

TEST(Bedroom2Test, TheCableShowsAndHidesTheAdaptorUntilItIsTaken) {
    Bedroom2 b;
    EXPECT_FALSE(b.s.tappable(b.view.itemLampAdaptor->clip())) << "out of sight while plugged in";
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(b.apply(b.view.itemLampCable, "use"));
        EXPECT_EQ(b.view.itemLampCable->clip()->currentLabel(), "shown");
        EXPECT_TRUE(b.s.tappable(b.view.itemLampAdaptor->clip()));
        ASSERT_TRUE(b.apply(b.view.itemLampCable, "use"));
        EXPECT_EQ(b.view.itemLampCable->clip()->currentLabel(), "hidden");
        EXPECT_TRUE(b.view.itemLampAdaptor->hidden());
        EXPECT_FALSE(b.s.tappable(b.view.itemLampAdaptor->clip()));
    }
    ASSERT_TRUE(b.apply(b.view.itemLampCable, "use"));
    ASSERT_TRUE(b.apply(b.view.itemLampAdaptor, "take"));
    EXPECT_TRUE(b.view.itemLampAdaptor->taken());
    EXPECT_FALSE(b.view.itemLampAdaptor->visible());
    EXPECT_EQ(b.view.itemLampCable->clip()->currentLabel(), "noadaptor");
    // Unplugged for good: no use plugs it in again, and the adaptor stays in the bag.
    ASSERT_TRUE(b.apply(b.view.itemLampCable, "use"));
    ASSERT_TRUE(b.apply(b.view.itemLampCable, "item", "adaptor"));
    EXPECT_EQ(b.view.itemLampCable->status(), "noadaptor");
    EXPECT_FALSE(b.view.itemLampAdaptor->visible());
    ASSERT_TRUE(b.apply(b.view.itemLampCable, "look"));
    EXPECT_EQ(b.s.log, (std::vector<std::string>{"write:look_cableshown"}));
}

TEST(Bedroom2Test, ANewViewAndANewGameStartTheSame) {
    Bedroom2 b;
    const std::map<std::string, std::string> start = {
        {"itemDrawer", "closed"}, {"itemLampCable", "hidden"}, {"itemChest", "locked"}};
    auto expectStart = [&](const std::string& when) {
        SCOPED_TRACE(when);
        for (RoomItemBase* item : b.view._allItems) {
            const std::string& f = item->clip()->name();
            EXPECT_EQ(item->status(), start.count(f) ? start.at(f) : "normal") << f;
            const int frame = start.count(f) ? item->clip()->frameOfLabel(start.at(f)) : 1;
            EXPECT_EQ(item->clip()->currentFrame(), frame) << f;
            EXPECT_FALSE(item->taken()) << f;
            const bool hidden = f == "itemLampAdaptor" || f == "itemPadlockDebris";
            EXPECT_EQ(item->hidden(), hidden) << f;
            EXPECT_EQ(item->visible(), !hidden) << f;
        }
    };
    expectStart("built");
    b.apply(b.view.itemPadlock, "item", "extinguisher");
    b.apply(b.view.itemPadlock, "item", "mallet");
    b.apply(b.view.itemChest, "use");
    b.apply(b.view.itemDrawer, "use");
    b.apply(b.view.itemLampCable, "use");
    b.apply(b.view.itemLampAdaptor, "take");
    b.view.itemSideBed->status("up");
    b.view.reset();
    expectStart("after a new game");
}

TEST(Bedroom2Test, ASavedWallComesBackStraightToEveryLabel) {
    struct Snapshot {
        const char* name;
        std::function<void(Bedroom2&)> play;
    };
    const Snapshot snapshots[] = {
        {"padlock frozen, lamp unplugged, drawer open",
         [](Bedroom2& b) {
             b.apply(b.view.itemPadlock, "item", "extinguisher");
             b.apply(b.view.itemLampCable, "use");
             b.apply(b.view.itemDrawer, "use");
         }},
        {"trunk open, adaptor taken, the bed's sheet up",
         [](Bedroom2& b) {
             b.apply(b.view.itemPadlock, "item", "extinguisher");
             b.apply(b.view.itemPadlock, "item", "mallet");
             b.apply(b.view.itemChest, "use");
             b.apply(b.view.itemLampCable, "use");
             b.apply(b.view.itemLampAdaptor, "take");
             b.view.itemSideBed->status("up");
         }},
    };
    for (const Snapshot& snap : snapshots) {
        SCOPED_TRACE(snap.name);
        nlohmann::json record;
        std::vector<std::string> statuses;
        std::vector<bool> visible;
        {
            Bedroom2 played;
            snap.play(played);
            record = played.view.getSaveData();
            for (RoomItemBase* i : played.view._allItems) {
                statuses.push_back(i->status());
                visible.push_back(i->visible());
            }
        }
        Bedroom2 b;
        b.view.restoreSavedData(record);
        for (std::size_t i = 0; i < b.view._allItems.size(); ++i) {
            RoomItemBase* item = b.view._allItems[i];
            const std::string& f = item->clip()->name();
            EXPECT_EQ(item->status(), statuses[i]) << f;
            EXPECT_EQ(item->visible(), visible[i]) << f;
            const int frame = item->status() == "normal" ? 1 : item->clip()->frameOfLabel(item->status());
            EXPECT_EQ(item->clip()->currentFrame(), frame) << f;
            EXPECT_FALSE(item->clip()->isPlaying()) << f;
        }
        EXPECT_EQ(b.view.getSaveData(), record) << "the record round-trips";
    }
}

TEST(Bedroom2Test, TheBedCopyTakesNoTapsAndTheArrowsAreFree) {
    Bedroom2 b;
    for (const char* sheet : {"normal", "up"}) {
        b.view.itemSideBed->status(sheet);
        EXPECT_TRUE(b.view.itemSideBed->visible());
        EXPECT_FALSE(b.s.tappable(b.view.itemSideBed->clip())) << sheet;
    }
    for (BaseRoomMover* mover : b.view._allMovers) EXPECT_TRUE(b.s.tappable(mover->clip())) << mover->clip()->name();
    for (RoomItemBase* item :
         std::initializer_list<RoomItemBase*>{b.view.itemPadlock, b.view.itemChest, b.view.itemDrawer,
                                              b.view.itemBedsideLamp, b.view.itemBedsideTable, b.view.itemLampCable})
        EXPECT_TRUE(b.s.tappable(item->clip())) << item->clip()->name();
}
