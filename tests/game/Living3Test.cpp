// The window wall: every object's answers, the blinds and their strap, the
// spring painting and its key, the lemons, the balcony door that opens for
// good, the copies that take no taps, and the wall's record.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "model/AchievementsData.h"
#include "model/RoomsData.h"
#include "support/WingViewStage.h"
#include "view/items/Living3Replies.h"
#include "view/rooms/Room_Living3.h"

using testsupport::heardAllMatch;
using testsupport::joined;
namespace R = Living3Replies;

namespace {

std::string said(const Reply& reply) { return std::string("old:") + reply.english; }

const std::string FRESH_AIR = "achievement:" + AchievementsData::achievementInNeedOfFreshAir;

// The window wall on screen, its own three signals in the log.
struct Living3 {
    Living3() : view(s.build<Room_Living3>()) {
        s.show(view);
        view.signalOnBlindsOpen.add([this] { s.log.push_back("blindsOpen"); });
        view.signalOnBlindsClose.add([this] { s.log.push_back("blindsClose"); });
        view.signalOnStrangeKeyPickedUp.add([this] { s.log.push_back("strangeKey"); });
    }
    RoomItemBase* object(const std::string& field) {
        for (RoomItemBase* i : view._allItems)
            if (i->clip()->name() == field) return i;
        ADD_FAILURE() << "no object " << field;
        return nullptr;
    }
    // The verb, then a tap on the object; where the art keeps taps from it,
    // the object's own handler. Says whether the tap reached it.
    bool apply(RoomItemBase* item, const std::string& verb, const std::string& carried = "") {
        s.verb(verb, carried);
        s.log.clear();
        if (s.tap(item->clip())) return true;
        item->onClicked(nullptr);
        return false;
    }
    int count(const std::string& heard) const {
        return static_cast<int>(std::count(s.log.begin(), s.log.end(), heard));
    }

    testsupport::WingViewStage s;
    Room_Living3& view;
};

using Setup = std::function<void(Living3&)>;

struct Row {
    const char* object;
    const char* verb;
    const char* carried;  // the object used, for "item"
    const char* state;    // set before the tap; "" keeps the start state
    bool reachable;       // whether the art lets the tap reach the object then
    std::vector<std::string> heard;
    const char* after;  // the object's status after the tap
    Setup setup = nullptr;
};

void blindsUp(Living3& l) { l.view.balconyBlinds->status(ItemBase::STATUS_OPENED); }
Setup movedTimes(unsigned n) {
    return [n](Living3& l) { l.view.paintingSpring->movedCounter = n; };
}

const std::vector<Row> kRows = {
    // The balcony door: locked, unlocked by its key, then open for good.
    {"balconyDoor", "look", "", "", true, {"write:look_lockeddoor"}, "locked"},
    {"balconyDoor", "look", "", "closed", true, {"write:look_door"}, "closed"},
    {"balconyDoor", "look", "", "opened", true, {"write:look_door"}, "opened"},
    {"balconyDoor", "use", "", "", true, {"write:use_lockeddoor"}, "locked"},
    {"balconyDoor", "use", "", "closed", true, {"write:use_closeddoor", "save", FRESH_AIR, "save"}, "opened"},
    {"balconyDoor", "use", "", "opened", true, {"write:use_jammeddoor"}, "opened"},
    {"balconyDoor",
     "item",
     "balconykey",
     "",
     true,
     {"write:use_key_with_door", "used:balconykey", "save", "save"},
     "closed"},
    {"balconyDoor", "item", "roomkey", "", true, {"write:wrong_key"}, "locked"},
    {"balconyDoor", "item", "clockkey", "", true, {"write:wrong_key"}, "locked"},
    {"balconyDoor", "item", "closetkey", "", true, {"write:wrong_key"}, "locked"},
    {"balconyDoor", "item", "fallkey", "", true, {"write:wrong_key"}, "locked"},
    {"balconyDoor", "item", "kitchenkey", "", true, {"write:wrong_key"}, "locked"},
    {"balconyDoor", "item", "smallsafekey", "", true, {"write:wrong_key"}, "locked"},
    {"balconyDoor", "item", "springkey", "", true, {"write:wrong_key"}, "locked"},
    {"balconyDoor", "item", "summerkey", "closed", true, {"write:wrong_key"}, "closed"},
    {"balconyDoor", "item", "toiletkey", "", true, {"write:wrong_key"}, "locked"},
    {"balconyDoor", "item", "winterkey", "", true, {"write:wrong_key"}, "locked"},
    {"balconyDoor", "item", "knife", "", true, {"write:cant_do*"}, "locked"},
    {"balconyDoor", "take", "", "", true, {"write:cant_take*"}, "locked"},
    {"balconyDoor", "talk", "", "", true, {"write:cant_talk*"}, "locked"},
    // The strap: up, down, jammed by the skull, cut by the knife.
    {"blindsStrap", "look", "", "", true, {said(R::STRAP_LOOK)}, "closed"},
    {"blindsStrap", "look", "", "stuck", true, {said(R::STRAP_LOOK)}, "stuck"},
    {"blindsStrap", "look", "", "cut", true, {said(R::STRAP_LOOK_CUT)}, "cut"},
    {"blindsStrap", "use", "", "", true, {said(R::STRAP_UP), "save", "save", "blindsOpen", "save"}, "opened"},
    {"blindsStrap",
     "use",
     "",
     "opened",
     true,
     {said(R::STRAP_DOWN), "save", "save", "blindsClose", "save"},
     "closed",
     blindsUp},
    {"blindsStrap", "use", "", "stuck", true, {said(R::STRAP_STUCK)}, "stuck"},
    {"blindsStrap", "use", "", "cut", true, {said(R::STRAP_USELESS)}, "cut"},
    {"blindsStrap",
     "item",
     "knife",
     "stuck",
     true,
     {"save", "save", said(R::STRAP_CUT), "pickup:strap", "save"},
     "cut"},
    {"blindsStrap", "item", "knife", "cut", true, {said(R::STRAP_CUT_ALREADY)}, "cut"},
    {"blindsStrap", "item", "knife", "", true, {said(R::STRAP_DONT_CUT)}, "closed"},
    {"blindsStrap", "item", "knife", "opened", true, {said(R::STRAP_DONT_CUT)}, "opened"},
    {"blindsStrap", "item", "skull", "", true, {"write:cant_do*"}, "closed"},
    {"blindsStrap", "take", "", "", true, {"write:cant_take*"}, "closed"},
    {"blindsStrap", "talk", "", "", true, {"write:cant_talk*"}, "closed"},
    // The blinds: moved by the strap alone, jammed by the skull while up.
    {"balconyBlinds", "look", "", "", true, {"write:look_blindsclosed"}, "closed"},
    {"balconyBlinds", "look", "", "opened", true, {"write:look_blindsopened"}, "opened"},
    {"balconyBlinds", "look", "", "skull", true, {"write:look_blindsjammed"}, "skull"},
    {"balconyBlinds", "look", "", "stuck", true, {"write:look_blindsjammed"}, "stuck"},
    {"balconyBlinds",
     "item",
     "skull",
     "opened",
     true,
     {said(R::BLINDS_SKULL), "save", "used:skull", "save", "save"},
     "skull"},
    {"balconyBlinds", "item", "skull", "", true, {"write:cant_do*"}, "closed"},
    {"balconyBlinds", "item", "skull", "skull", true, {"write:cant_do*"}, "skull"},
    {"balconyBlinds", "item", "skull", "stuck", true, {"write:cant_do*"}, "stuck"},
    {"balconyBlinds", "item", "knife", "opened", true, {"write:cant_do*"}, "opened"},
    {"balconyBlinds", "use", "", "", true, {"write:cant_use*"}, "closed"},
    {"balconyBlinds", "take", "", "opened", true, {"write:cant_take*"}, "opened"},
    {"balconyBlinds", "talk", "", "", true, {"write:cant_talk*"}, "closed"},
    // The spring key: out of sight and silent until it lies on the floor.
    {"springKey", "look", "", "", false, {}, "position1"},
    {"springKey", "take", "", "", false, {}, "position1"},
    {"springKey", "look", "", "position3", true, {}, "position3"},
    {"springKey", "take", "", "position2", true, {}, "position2"},
    {"springKey", "look", "", "floor", true, {said(R::SPRING_KEY_LOOK)}, "floor"},
    {"springKey",
     "take",
     "",
     "floor",
     true,
     {said(R::SPRING_KEY_TAKE), "pickup:springkey", "save", "strangeKey"},
     "floor"},
    {"springKey", "use", "", "floor", true, {"write:cant_use*"}, "floor"},
    {"springKey", "item", "knife", "floor", true, {"write:cant_do*"}, "floor"},
    // The spring painting shifts three times; the other three never move.
    {"paintingSpring", "look", "", "", true, {said(R::SPRING_LOOK)}, "normal"},
    {"paintingSpring", "use", "", "", true, {said(R::SPRING_MOVE1), "save"}, "normal"},
    {"paintingSpring", "use", "", "", true, {said(R::SPRING_MOVE2), "save"}, "normal", movedTimes(1)},
    {"paintingSpring", "use", "", "", true, {said(R::SPRING_MOVE3), "save"}, "normal", movedTimes(2)},
    {"paintingSpring", "use", "", "", true, {said(R::PAINTING_STAYS)}, "normal", movedTimes(3)},
    {"paintingSpring", "take", "", "", true, {"write:cant_take*"}, "normal"},
    {"paintingSpring", "talk", "", "", true, {"write:cant_talk*"}, "normal"},
    {"paintingSummer", "look", "", "", true, {said(R::SUMMER_LOOK)}, "normal"},
    {"paintingSummer", "use", "", "", true, {said(R::PAINTING_STAYS)}, "normal"},
    {"paintingFall", "look", "", "", true, {said(R::FALL_LOOK)}, "normal"},
    {"paintingFall", "use", "", "", true, {said(R::PAINTING_STAYS)}, "normal"},
    {"paintingFall", "take", "", "", true, {"write:cant_take*"}, "normal"},
    {"paintingWinter", "look", "", "", true, {said(R::WINTER_LOOK)}, "normal"},
    {"paintingWinter", "use", "", "", true, {said(R::PAINTING_STAYS)}, "normal"},
    {"paintingWinter", "item", "knife", "", true, {"write:cant_do*"}, "normal"},
    // The lemons: one is noticed at the first look, and that one is a key.
    {"lemons", "look", "", "", true, {said(R::LEMONS_NOTICE), "save"}, "looked"},
    {"lemons", "look", "", "looked", true, {said(R::LEMONS_ODD)}, "looked"},
    {"lemons", "look", "", "taken", true, {said(R::LEMONS_LOOK)}, "taken"},
    {"lemons", "take", "", "", true, {said(R::LEMONS_NO_USE)}, "normal"},
    {"lemons",
     "take",
     "",
     "looked",
     true,
     {said(R::LEMONS_TAKE), "save", "pickup:fallkey", "save", "strangeKey"},
     "taken"},
    {"lemons", "take", "", "taken", true, {said(R::LEMONS_NO_USE)}, "taken"},
    {"lemons", "use", "", "", true, {"write:cant_use*"}, "normal"},
    {"lemons", "talk", "", "", true, {"write:cant_talk*"}, "normal"},
    {"lemons", "item", "knife", "looked", true, {"write:cant_do*"}, "looked"},
    {"tree", "look", "", "", true, {said(R::TREE_LOOK)}, "normal"},
    {"tree", "talk", "", "", true, {said(R::TREE_TALK)}, "normal"},
    {"tree", "take", "", "", true, {"write:cant_take*"}, "normal"},
    {"tree", "use", "", "", true, {"write:cant_use*"}, "normal"},
    // The balcony through the window answers as any plain object, though no tap reaches it.
    {"balconyView", "look", "", "", false, {"write:cant_look"}, "normal", blindsUp},
    {"balconyView", "take", "", "", false, {"write:cant_take*"}, "normal", blindsUp},
    {"balconyView", "use", "", "", false, {"write:cant_use*"}, "normal", blindsUp},
};

}  // namespace

TEST(Living3Test, EveryObjectAnswersEveryVerbInEveryState) {
    for (const Row& row : kRows) {
        SCOPED_TRACE(std::string(row.object) + " " + row.verb + " " + row.carried + " in '" + row.state + "'");
        Living3 l;
        if (row.setup) row.setup(l);
        RoomItemBase* item = l.object(row.object);
        ASSERT_NE(item, nullptr);
        if (*row.state) item->status(row.state);
        const bool reached = l.apply(item, row.verb, row.carried);
        EXPECT_EQ(reached, row.reachable)
            << (row.reachable ? "the tap should reach it" : "the art should keep the tap off");
        EXPECT_TRUE(heardAllMatch(row.heard, l.s.log))
            << "heard " << joined(l.s.log) << ", expected " << joined(row.heard);
        EXPECT_EQ(item->status(), row.after);
    }
}

// The strap and the blinds through a whole game: the light path hears of
// every raise and every lowering, and nothing else.
TEST(Living3Test, TheStrapWorksTheBlindsUntilTheSkullJamsThemAndTheKnifeCutsItOff) {
    struct Step {
        const char* what;  // "strap" uses it, else the object used on the strap or the blinds
        const char* strap;
        const char* blinds;
        std::vector<std::string> signals;  // the view's own
    };
    const std::vector<Step> steps = {
        {"knife", "closed", "closed", {}},
        {"strap", "opened", "opened", {"blindsOpen"}},
        {"strap", "closed", "closed", {"blindsClose"}},
        {"skull", "closed", "closed", {}},
        {"strap", "opened", "opened", {"blindsOpen"}},
        {"knife", "opened", "opened", {}},
        {"skull", "stuck", "skull", {}},
        {"strap", "stuck", "skull", {}},
        {"knife", "cut", "stuck", {}},
        {"strap", "cut", "stuck", {}},
        {"knife", "cut", "stuck", {}},
        {"skull", "cut", "stuck", {}},
    };
    Living3 l;
    int straps = 0, skulls = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what + std::string(" -> ") + step.strap);
        const std::string what = step.what;
        if (what == "strap")
            EXPECT_TRUE(l.apply(l.view.blindsStrap, "use"));
        else if (what == "knife")
            EXPECT_TRUE(l.apply(l.view.blindsStrap, "item", "knife"));
        else
            EXPECT_TRUE(l.apply(l.view.balconyBlinds, "item", "skull"));
        std::vector<std::string> own;
        for (const std::string& h : l.s.log)
            if (h.rfind("blinds", 0) == 0) own.push_back(h);
        EXPECT_EQ(own, step.signals);
        straps += l.count("pickup:strap");
        skulls += l.count("used:skull");
        EXPECT_EQ(l.view.blindsStrap->status(), step.strap);
        EXPECT_EQ(l.view.balconyBlinds->status(), step.blinds);
        EXPECT_EQ(l.view.balconyBlinds->clip()->currentFrame(),
                  l.view.balconyBlinds->clip()->frameOfLabel(step.blinds));
    }
    EXPECT_EQ(straps, 1);
    EXPECT_EQ(skulls, 1);
}

TEST(Living3Test, TheSpringPaintingsThirdShiftDropsTheKeyToTheFloor) {
    Living3 l;
    Item_SpringKey& key = *l.view.springKey;
    const std::vector<const char*> afterUse = {"position2", "position3", "floor", "floor"};
    for (std::size_t use = 0; use < afterUse.size(); ++use) {
        SCOPED_TRACE("use " + std::to_string(use + 1));
        l.apply(l.view.paintingSpring, "use");
        EXPECT_EQ(l.view.paintingSpring->movedCounter.get(), std::min<unsigned>(use + 1, 3));
        EXPECT_EQ(key.status(), afterUse[use]);
        EXPECT_EQ(l.view.paintingSpring->clip()->currentFrame(), 1) << "the painting's picture never changes";
        if (use < 2) {
            EXPECT_EQ(key.clip()->currentFrame(), key.clip()->frameOfLabel(afterUse[use]));
        }
        if (use == 2) {
            EXPECT_EQ(key.clip()->currentFrame(), key.clip()->frameOfLabel("falling")) << "the fall plays";
            EXPECT_TRUE(key.clip()->isPlaying());
            // Taken while it is still falling: it already counts as on the floor.
            EXPECT_TRUE(l.apply(&key, "take"));
            EXPECT_EQ(l.count("pickup:springkey"), 1);
            EXPECT_TRUE(key.taken());
        }
    }
    // Untaken, the fall holds at frame 11, the key on the floor.
    Living3 other;
    for (int use = 0; use < 3; ++use) other.apply(other.view.paintingSpring, "use");
    other.s.stage.advance(2000);
    EXPECT_EQ(other.view.springKey->clip()->currentFrame(), 11);
    EXPECT_FALSE(other.view.springKey->clip()->isPlaying());
    EXPECT_TRUE(other.s.tappable(other.view.springKey->clip()));
}

TEST(Living3Test, TheBalconyDoorOpensOnceForGoodOverTheArrowToTheBalcony) {
    Living3 l;
    platform::Clip* arrow = l.view.moverBalcony->clip();
    EXPECT_FALSE(l.s.tappable(arrow)) << "the locked door covers the way out";
    l.apply(l.view.balconyDoor, "use");
    EXPECT_EQ(l.view.balconyDoor->status(), "locked");
    l.apply(l.view.balconyDoor, "item", "balconykey");
    EXPECT_FALSE(l.s.tappable(arrow)) << "the closed door covers it too";
    int freshAir = 0;
    for (int use = 0; use < 4; ++use) {
        l.apply(l.view.balconyDoor, "use");
        freshAir += l.count(FRESH_AIR);
        EXPECT_EQ(l.view.balconyDoor->status(), "opened");
    }
    EXPECT_EQ(freshAir, 1);
    EXPECT_TRUE(l.s.tappable(l.view.balconyDoor->clip())) << "the open door still answers";
    ASSERT_TRUE(l.s.tappable(arrow));
    l.s.log.clear();
    l.s.tap(arrow);
    EXPECT_EQ(l.s.log, (std::vector<std::string>{"swap:balcony:3"}));
}

// Copies of another view's objects take no taps: a tap there would change the
// copy alone (the trophy's plate would be taken twice).
TEST(Living3Test, TheCopiesOfTheTrophyTheSpeakerAndTheBalconyTakeNoTaps) {
    Living3 l;
    l.apply(l.view.blindsStrap, "use");
    ASSERT_EQ(l.view.balconyBlinds->status(), "opened");
    l.view.onBirdPerched();
    Item_BalconyView& window = *l.view.balconyView;
    for (RoomItemBase* copy :
         {static_cast<RoomItemBase*>(l.view.itemSideTrophy), static_cast<RoomItemBase*>(l.view.itemSideSpeaker),
          static_cast<RoomItemBase*>(l.view.balconyView), static_cast<RoomItemBase*>(window.itemBirdPerched),
          static_cast<RoomItemBase*>(window.itemPlantHolder), static_cast<RoomItemBase*>(window.itemViolet)}) {
        SCOPED_TRACE(copy->clip()->name());
        EXPECT_TRUE(copy->visible());
        EXPECT_FALSE(l.s.tappable(copy->clip()));
    }
    EXPECT_FLOAT_EQ(l.view.itemSideTrophy->clip()->x(), 517.2f);
    EXPECT_FLOAT_EQ(l.view.itemSideTrophy->clip()->y(), 136.75f);
    // Every other object of the wall can be tapped in its start state, but the
    // key behind its painting and the beam.
    Living3 fresh;
    for (RoomItemBase* item : fresh.view._allItems) {
        const std::string& f = item->clip()->name();
        const bool copyOrHidden = f == "itemSideTrophy" || f == "itemSideSpeaker" || f == "balconyView" ||
                                  f == "springKey" || f == "sunBeam1";
        EXPECT_EQ(fresh.s.tappable(item->clip()), !copyOrHidden) << f;
    }
}

TEST(Living3Test, TheKeyHuntCountsThisWallOnceBothKeysAreTaken) {
    Living3 l;
    EXPECT_FALSE(l.view.checkStrangeKeysTaken());
    l.apply(l.view.lemons, "look");
    l.apply(l.view.lemons, "take");
    EXPECT_EQ(l.count("strangeKey"), 1);
    EXPECT_FALSE(l.view.checkStrangeKeysTaken()) << "the spring key is still behind its painting";
    for (int use = 0; use < 3; ++use) l.apply(l.view.paintingSpring, "use");
    l.apply(l.view.springKey, "take");
    EXPECT_EQ(l.count("strangeKey"), 1);
    EXPECT_TRUE(l.view.checkStrangeKeysTaken());
}

TEST(Living3Test, ANewViewAndANewGameStartTheSame) {
    Living3 l;
    auto expectStart = [&](const std::string& when) {
        SCOPED_TRACE(when);
        const std::vector<std::pair<const char*, const char*>> starts = {{"balconyDoor", "locked"},
                                                                         {"blindsStrap", "closed"},
                                                                         {"balconyBlinds", "closed"},
                                                                         {"springKey", "position1"},
                                                                         {"itemSideTrophy", "rusty"}};
        for (RoomItemBase* item : l.view._allItems) {
            const std::string& f = item->clip()->name();
            std::string start = "normal";
            for (const auto& [field, status] : starts)
                if (f == field) start = status;
            EXPECT_EQ(item->status(), start) << f;
            EXPECT_FALSE(item->taken()) << f;
            EXPECT_EQ(item->hidden(), f == "sunBeam1") << f;
            EXPECT_EQ(item->clip()->currentFrame(), start == "normal" ? 1 : item->clip()->frameOfLabel(start)) << f;
        }
        EXPECT_EQ(l.view.paintingSpring->movedCounter.get(), 0u);
        Item_BalconyView& w = *l.view.balconyView;
        EXPECT_FALSE(w.birdPerched);
        EXPECT_FALSE(w.violetTaken);
        EXPECT_EQ(w.plantHolderStatus.get(), "normal");
        EXPECT_FALSE(w.itemBirdPerched->visible());
        EXPECT_TRUE(w.itemViolet->visible());
        EXPECT_EQ(w.itemPlantHolder->clip()->currentFrame(), 1);
    };
    expectStart("built");
    l.apply(l.view.balconyDoor, "item", "balconykey");
    l.apply(l.view.balconyDoor, "use");
    l.apply(l.view.blindsStrap, "use");
    l.apply(l.view.balconyBlinds, "item", "skull");
    l.apply(l.view.blindsStrap, "item", "knife");
    for (int use = 0; use < 3; ++use) l.apply(l.view.paintingSpring, "use");
    l.apply(l.view.springKey, "take");
    l.apply(l.view.lemons, "look");
    l.apply(l.view.lemons, "take");
    l.view.sunBeam1->status(ItemBase::STATUS_POSITION3);
    l.view.sunBeam1->hidden(false);
    l.view.onBirdPerched();
    l.view.onVioletTaken();
    l.view.onPlantPotStatusChanged(ItemBase::STATUS_DRYLEAF);
    l.view.reset();
    expectStart("after a new game");
    l.s.stage.advance(2000);
    EXPECT_EQ(l.view.springKey->clip()->currentFrame(), l.view.springKey->clip()->frameOfLabel("position1"));
}

// A saved wall comes back in every state, each picture straight on its label,
// with no fall played again.
TEST(Living3Test, ASavedWallComesBackStraightToEveryLabel) {
    struct Snapshot {
        const char* name;
        std::function<void(Living3&)> play;
    };
    const Snapshot snapshots[] = {
        {"the start", [](Living3&) {}},
        {"door unlocked, painting shifted twice, lemons looked at",
         [](Living3& l) {
             l.apply(l.view.balconyDoor, "item", "balconykey");
             l.apply(l.view.paintingSpring, "use");
             l.apply(l.view.paintingSpring, "use");
             l.apply(l.view.lemons, "look");
         }},
        {"the key fallen mid-fall, the blinds up with the light in, the bird perched outside",
         [](Living3& l) {
             for (int use = 0; use < 3; ++use) l.apply(l.view.paintingSpring, "use");
             l.apply(l.view.blindsStrap, "use");
             l.view.sunBeam1->status(ItemBase::STATUS_POSITION5);
             l.view.sunBeam1->hidden(false);
             l.view.onBirdPerched();
             l.view.onPlantPotStatusChanged(ItemBase::STATUS_CRUMBS);
         }},
        {"door open, strap cut and blinds stuck, both keys taken, violet taken outside",
         [](Living3& l) {
             l.apply(l.view.balconyDoor, "item", "balconykey");
             l.apply(l.view.balconyDoor, "use");
             l.apply(l.view.blindsStrap, "use");
             l.apply(l.view.balconyBlinds, "item", "skull");
             l.apply(l.view.blindsStrap, "item", "knife");
             for (int use = 0; use < 3; ++use) l.apply(l.view.paintingSpring, "use");
             l.s.stage.advance(2000);
             l.apply(l.view.springKey, "take");
             l.apply(l.view.lemons, "look");
             l.apply(l.view.lemons, "take");
             l.view.onVioletTaken();
             l.view.onPlantPotStatusChanged(ItemBase::STATUS_DRYLEAF);
         }},
    };
    for (const Snapshot& snap : snapshots) {
        SCOPED_TRACE(snap.name);
        nlohmann::json record;
        std::vector<std::string> statuses;
        {
            Living3 played;
            snap.play(played);
            record = played.view.getSaveData();
            for (RoomItemBase* i : played.view._allItems) statuses.push_back(i->status());
        }
        Living3 l;
        // A fall under way when the record is applied does not survive it.
        for (int use = 0; use < 3; ++use) l.apply(l.view.paintingSpring, "use");
        l.view.restoreSavedData(record);
        for (std::size_t i = 0; i < l.view._allItems.size(); ++i) {
            RoomItemBase* item = l.view._allItems[i];
            const std::string& f = item->clip()->name();
            EXPECT_EQ(item->status(), statuses[i]) << f;
            const int frame = item->status() == "normal" ? 1 : item->clip()->frameOfLabel(item->status());
            EXPECT_EQ(item->clip()->currentFrame(), frame) << f;
            EXPECT_FALSE(item->clip()->isPlaying()) << f << " replays a run";
        }
        EXPECT_EQ(l.view.getSaveData(), record) << "the record round-trips";
        Item_BalconyView& w = *l.view.balconyView;
        const nlohmann::json& window = record["items"]["10"];
        EXPECT_EQ(w.itemBirdPerched->visible(), window["birdPerched"].get<bool>());
        EXPECT_EQ(w.itemViolet->visible(), !window["violetTaken"].get<bool>());
        const std::string holder = window["plantHolderStatus"];
        EXPECT_EQ(w.itemPlantHolder->clip()->currentFrame(),
                  holder == "normal" ? 1 : w.itemPlantHolder->clip()->frameOfLabel(holder));
    }
}
