/*
 * Checks how a clickable game object answers the chosen verb, changes its status and is saved and
 * restored. The fixture puts a view clip and an actions panel on a stage; place() adds an object's
 * clip to the view and ties the object to the panel. A test then picks a verb with choose(), taps
 * the object with tapOn(), and compares what the object dispatched, in order, with the shared log.
 * Probe objects record the handler that was reached instead. Tests of random refusals script the
 * shared random source first, so that the variant is known in advance.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Debug.h"
#include "platform/Random.h"
#include "platform/Stage.h"
#include "support/GameScreenArt.h"
#include "view/ActionsPanel.h"
#include "view/ItemBase.h"
#include "view/RoomItemBase.h"

using namespace platform;

namespace {

// Says which handler a tap reached, and with what.
class ProbeItem : public RoomItemBase {
public:
    using RoomItemBase::RoomItemBase;
    // In order of arrival, one entry per handler call. The tests compare the whole vector, so a
    // handler called twice fails as surely as a wrong one.
    std::vector<std::string> calls;
    // None of these overrides calls the base handler, so a tap on a probe writes no refusal text.
    // That is what lets a test expect an empty log after it.
    void onItemLooked() override { calls.push_back("look"); }
    void onItemTaken() override { calls.push_back("take"); }
    void onItemUsed() override { calls.push_back("use"); }
    void onItemTalkedTo() override { calls.push_back("talk"); }
    void onItemUsedOnItem(const std::string& itemUsedId) override { calls.push_back("item:" + itemUsedId); }
};

// The nearest double under v, for positive v: the last value that still belongs to the variant
// before an edge.
double below(double v) { return std::nextafter(v, 0.0); }

// The first number the random source can give that is not below the step
// (2j - 1) / (2n): where the variant j + 1 begins.
double step(int j, int n) {
    // The division may round to either side of the true quotient, and the tests need the first
    // double on or above it.
    double s = (2.0 * j - 1) / (2.0 * n);
    // fma rounds only once, so its sign shows on which side of the quotient s fell. For j = 1, n =
    // 3 the double nearest to 1/6 lies just under it, the result is negative and s moves up by one
    // double. For j = 2 the edge is exactly 1/2 and s stays.
    return std::fma(s, 2.0 * n, -(2.0 * j - 1)) < 0 ? std::nextafter(s, 1.0) : s;
}

}  // namespace

// A view clip with objects in it, the actions panel beside it, and a log of
// what the objects dispatch.
class ItemBaseTest : public ::testing::Test {
protected:
    // The random source and the debug log are shared by the whole process, so numbers scripted by
    // an earlier test must go before this one starts.
    void SetUp() override {
        DebugLog::instance().setEcho(false);
        Random::instance().clearScript();
    }
    void TearDown() override { Random::instance().clearScript(); }

    // The view takes the clip and the caller owns the object, which must be kept in a variable for
    // as long as it is to be tapped. Later objects lie above earlier ones, and all land on the
    // same spot unless x and y are given.
    template <class T = RoomItemBase>
    std::unique_ptr<T> place(const std::string& name, const Symbol* symbol, unsigned type, float x = 100, float y = 100,
                             bool withPanel = true) {
        Clip* c = view->add(std::make_unique<Clip>(name, symbol));
        c->setPosition(x, y);
        auto item = std::make_unique<T>(c, type);
        if (withPanel) item->setActionsPanel(panel.get());
        listen(*item);
        return item;
    }

    // Every signal becomes one text entry in the shared log, so a single vector comparison checks
    // both the values and the order across different signals.
    void listen(ItemBase& item) {
        item.signalOnShouldWrite.add([this](const std::string& k) { log.push_back("write:" + k); });
        // The status and frame are read while the signal runs, not afterwards. An entry such as
        // "save:opened@4" therefore proves that the clip had already moved when the save was asked
        // for.
        item.signalOnShouldSave.add([this, &item] {
            log.push_back("save:" + item.status() + "@" + std::to_string(item.clip()->currentFrame()));
        });
        item.signalOnDoorOpened.add([this] { log.push_back("doorOpened"); });
        item.signalOnDoorClosed.add([this] { log.push_back("doorClosed"); });
        item.signalOnShouldSelectInventoryItem.add([this](const std::string& id, bool useText) {
            log.push_back("select:" + id + (useText ? ",true" : ",false"));
        });
    }

    // Chooses a verb the way the player does: a tap on its button.
    void choose(const std::string& verb) {
        // A failed ASSERT leaves only this helper, and the test that called it runs on. ASSERT
        // also needs a function returning void, so neither helper can hand back a result.
        ActionButtonBase* b = panel->buttonOf(verb);
        ASSERT_NE(b, nullptr) << "no verb " << verb;
        tapOn(b->clip());
        ASSERT_EQ(panel->currentAction(), verb);
    }

    void tapOn(Clip* clip) {
        Point p;
        // Asks the stage for a point where a tap reaches this clip, so tests need not know the
        // shape of the art or what covers it.
        ASSERT_TRUE(stage.findTapPoint(clip, p)) << clip->path() << " takes no taps";
        stage.tapAt(p.x, p.y);
    }

    // The order of these members matters: the view and the panel are built from the stage, and the
    // panel and the square from the art, so both must be declared first. Destruction runs the
    // other way, and the panel goes before the stage.
    testsupport::GameScreenArt art;
    Stage stage;
    Clip* view = stage.root().add(std::make_unique<Clip>("view"));
    std::unique_ptr<ActionsPanel> panel = std::make_unique<ActionsPanel>(stage.root().add(art.actionsPanel()));
    const Symbol* square = art.object("Square", 1, {});
    std::vector<std::string> log;
};

TEST_F(ItemBaseTest, EachVerbCallsItsOwnHandler) {
    struct Case {
        std::string verb, handler;
    };
    const Case cases[] = {
        {"look", "look"}, {"take", "take"}, {"use", "use"}, {"talk", "talk"}, {"item", "item:champagneshook"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.verb);
        auto item = place<ProbeItem>("itemProbe", square, ItemBase::TYPE_STANDARD);
        // The item verb needs a selected object, so the selection comes before the verb is chosen.
        if (c.verb == "item") panel->setSelectedItem("champagneshook", "", false);
        choose(c.verb);
        // Choosing the verb is itself a tap; clearing here leaves only what the tap on the object
        // causes.
        log.clear();
        tapOn(item->clip());
        EXPECT_EQ(item->calls, std::vector<std::string>{c.handler});
        EXPECT_TRUE(log.empty()) << "a tap adds nothing of its own";
        EXPECT_TRUE(stage.errors().empty());
        // Takes the clip out so that the next round's probe does not share its spot with this one.
        view->removeChild(item->clip());
    }
}

TEST_F(ItemBaseTest, TheItemVerbHandsOverACopyOfTheSelection) {
    // A handler that uses the object up clears the panel's selection; the id
    // it was given must not change under it.
    struct UsesUp : RoomItemBase {
        using RoomItemBase::RoomItemBase;
        ActionsPanel* p = nullptr;
        std::string seenAfter;
        // The id is read only after the selection is cleared. Were it a reference to the panel's
        // own string, seenAfter would no longer be "roomkey".
        void onItemUsedOnItem(const std::string& id) override {
            p->clearSelectedItem();
            seenAfter = id;
        }
    };
    auto item = place<UsesUp>("itemLock", square, ItemBase::TYPE_STANDARD);
    item->p = panel.get();
    panel->setSelectedItem("roomkey", "", false);
    // No verb is chosen here: selecting an object already makes item the current verb, and
    // clearing the selection puts the panel back to look.
    tapOn(item->clip());
    EXPECT_EQ(item->seenAfter, "roomkey");
    EXPECT_EQ(panel->currentAction(), "look");
}

TEST_F(ItemBaseTest, AVerbThatIsNoneOfTheFiveIsASetUpError) {
    auto item = place<ProbeItem>("itemProbe", square, ItemBase::TYPE_STANDARD);
    for (const std::string verb : {"bag", "settings", "help", "hints", ""}) {
        SCOPED_TRACE(verb);
        stage.clearErrors();
        // Sets the verb on the panel directly, without a tap on a button, so that even an empty
        // verb can be tried.
        panel->onActionChanged(verb, false);
        tapOn(item->clip());
        // The failure is collected by the stage and does not escape from tapAt(). Errors pile up
        // there, hence the clearing at the top of each round to expect exactly one.
        ASSERT_EQ(stage.errors().size(), 1u);
        EXPECT_NE(stage.errors()[0].find("It seems you forgot to set the actionsPanel in one ItemBase"),
                  std::string::npos);
        EXPECT_TRUE(item->calls.empty());
    }
}

TEST_F(ItemBaseTest, AnObjectWithoutThePanelTakesNoTapsAndTheyFallBeneath) {
    std::vector<std::string> floorTaps;
    // Added before the object, so it lies beneath, and large enough to cover the point (125, 125)
    // that is tapped below.
    Clip* floor =
        view->add(std::make_unique<Clip>("floor", art.object("Floor", 1, {}, testsupport::rect(0, 0, 400, 400))));
    floor->signalOnTap.add([&](Clip*) { floorTaps.push_back("floor"); });
    auto item = place<ProbeItem>("itemLoose", square, ItemBase::TYPE_STANDARD, 100, 100, false);

    Point p;
    EXPECT_FALSE(stage.findTapPoint(item->clip(), p));
    EXPECT_FALSE(item->clip()->takesTaps()) << "no hand cursor either";
    stage.tapAt(125, 125);
    EXPECT_EQ(floorTaps, std::vector<std::string>{"floor"});
    EXPECT_TRUE(item->calls.empty());
    EXPECT_TRUE(stage.errors().empty());

    // Giving the panel later is enough to make the object tappable. The same point now reaches it
    // with look, the panel's starting verb, and the floor's count stays at one.
    item->setActionsPanel(panel.get());
    stage.tapAt(125, 125);
    EXPECT_EQ(item->calls, std::vector<std::string>{"look"});
    EXPECT_EQ(floorTaps.size(), 1u);
}

TEST_F(ItemBaseTest, BackgroundObjectsAndCopiesLetTapsThroughWithAllInside) {
    auto beneath = place<ProbeItem>("itemBeneath", square, ItemBase::TYPE_STANDARD);
    auto sunbeam = place<ProbeItem>("itemSunbeam", square, ItemBase::TYPE_BACKGROUND);
    // The glow is placed relative to the sunbeam at (100, 100), so it starts at (110, 110) and the
    // tap at (115, 115) lands on it.
    sunbeam->clip()->add(std::make_unique<Clip>("glow", square))->setPosition(10, 10);
    tapOn(beneath->clip());
    stage.tapAt(115, 115);  // on the background's child
    EXPECT_EQ(beneath->calls, (std::vector<std::string>{"look", "look"}));
    EXPECT_TRUE(sunbeam->calls.empty());

    // A copy of another view's object keeps out of the way once told to.
    auto copy = place<ProbeItem>("itemSideCopy", square, ItemBase::TYPE_STANDARD);
    // place() has already given the copy its panel. Giving it again after setTappable(false) shows
    // that a panel does not turn taps back on.
    copy->setTappable(false);
    copy->setActionsPanel(panel.get());
    stage.tapAt(125, 125);
    // Two taps came through the sunbeam and one through the copy.
    EXPECT_EQ(beneath->calls.size(), 3u);
    EXPECT_TRUE(copy->calls.empty());
}

TEST_F(ItemBaseTest, RefusalVariantsAtTheEdgesOfTheRandomNumber) {
    struct Step {
        double r;
        int k;
    };
    // k = r * n + 1, halves up: the steps lie at 1/6, 1/2, 5/6 for n = 3 and
    // at 1/4, 3/4 for n = 2.
    auto edges = [](int n) {
        // For n = 2 the list is 0 and just under 1/4 for variant 1, 1/4 and just under 3/4 for
        // variant 2, 3/4 and just under 1 for variant 3. The first and last variants thus get half
        // the range of a middle one.
        std::vector<Step> out = {{0.0, 1}};
        for (int j = 1; j <= n; ++j) {
            out.push_back({below(step(j, n)), j});
            out.push_back({step(j, n), j + 1});
        }
        out.push_back({below(1.0), n + 1});
        return out;
    };
    // Named after the number of variants, which is one more than n. The cases keep pointers to
    // these vectors, so both must outlive the loop.
    const std::vector<Step> four = edges(3), three = edges(2);
    struct Case {
        std::string verb;
        unsigned type;
        std::string family;
        const std::vector<Step>* steps;
    };
    // Use on a door and take on an inventory object are left out because they do real work, and
    // look because its refusal is fixed; other tests cover them.
    const Case cases[] = {
        {"use", ItemBase::TYPE_STANDARD, "cant_use", &four},     {"item", ItemBase::TYPE_STANDARD, "cant_do", &four},
        {"take", ItemBase::TYPE_STANDARD, "cant_take", &three},  {"talk", ItemBase::TYPE_STANDARD, "cant_talk", &three},
        {"take", ItemBase::TYPE_DOOR, "cant_take", &three},      {"talk", ItemBase::TYPE_DOOR, "cant_talk", &three},
        {"item", ItemBase::TYPE_DOOR, "cant_do", &four},         {"use", ItemBase::TYPE_INVENTORY, "cant_use", &four},
        {"talk", ItemBase::TYPE_INVENTORY, "cant_talk", &three}, {"item", ItemBase::TYPE_INVENTORY, "cant_do", &four},
    };
    // One selection serves all the item rounds, whichever verbs are chosen in between.
    panel->setSelectedItem("knife", "", false);
    for (const Case& c : cases) {
        auto item = place("itemPlain", square, c.type);
        choose(c.verb);
        for (const Step& s : *c.steps) {
            SCOPED_TRACE(c.verb + " type " + std::to_string(c.type) + " r=" + std::to_string(s.r));
            log.clear();
            // Scripted after the verb is chosen and right before the tap, so this number decides
            // the variant the tap writes.
            Random::instance().script({s.r});
            tapOn(item->clip());
            EXPECT_EQ(log, std::vector<std::string>{"write:" + c.family + std::to_string(s.k)});
        }
        view->removeChild(item->clip());
    }
}

TEST_F(ItemBaseTest, FixedRefusalsAndCantDoDrawAsTheyShould) {
    auto item = place("itemPlain", square, ItemBase::TYPE_STANDARD);
    // With n = 3, 0.5 gives 0.5 * 3 + 1 = 2.5, and the half goes up to cant_do3. The 0.99 is there
    // to be left over: had a fixed refusal drawn a number, next() below would not return it.
    Random::instance().script({0.5, 0.99});
    item->cantDo();
    item->cantLook();
    item->cantReach();
    item->wrongKey();
    EXPECT_EQ(log,
              (std::vector<std::string>{"write:cant_do3", "write:cant_look", "write:cant_reach", "write:wrong_key"}));
    EXPECT_DOUBLE_EQ(Random::instance().next(), 0.99) << "the fixed refusals draw no number";

    log.clear();
    choose("look");
    tapOn(item->clip());
    EXPECT_EQ(log, std::vector<std::string>{"write:cant_look"});
}

TEST_F(ItemBaseTest, InventoryObjectsSelectThemselvesOnTakeWithTheirCurrentId) {
    // A plain ItemBase with an id of its own, given as the third argument. That id becomes both
    // _id and _baseId.
    auto champagne = std::make_unique<ItemBase>(view->add(std::make_unique<Clip>("champagne", square)),
                                                ItemBase::TYPE_INVENTORY, "champagne");
    champagne->setActionsPanel(panel.get());
    listen(*champagne);
    // Only the current id changes, as when an object turns into another one. The selection must
    // carry this id, while _baseId keeps the one from construction.
    champagne->_id = "champagneshook";
    choose("take");
    tapOn(champagne->clip());
    EXPECT_EQ(log, std::vector<std::string>{"select:champagneshook,true"});
    EXPECT_EQ(champagne->_baseId, "champagne");
}

// The door: frames 2, 3 and 4 show it locked, closed and opened.
TEST_F(ItemBaseTest, DoorUseWritesThenChangesThenSignalsThenSaves) {
    const Symbol* doorArt = art.object("Door", 4, {{"locked", 2}, {"closed", 3}, {"opened", 4}});
    struct Case {
        std::string before;
        std::vector<std::string> log;
    };
    // Any status but opened and locked counts as closed. The save is asked for twice, on the
    // status change and again after the door signal, and both times the clip already stands on the
    // new frame.
    const std::vector<std::string> opens = {"write:use_closeddoor", "save:opened@4", "doorOpened", "save:opened@4"};
    const Case cases[] = {
        {"normal", opens},
        {"closed", opens},
        {"twisted", opens},
        {"opened", {"write:use_openeddoor", "save:closed@3", "doorClosed", "save:closed@3"}},
        {"locked", {"write:use_lockeddoor"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        auto door = place("itemDoor", doorArt, ItemBase::TYPE_DOOR);
        // Written straight to the field because this art has no label for "twisted" or "normal" to
        // move to. The clip stays on frame 1, so the frame in the log can come only from the tap.
        door->_status = c.before;
        choose("use");
        log.clear();
        tapOn(door->clip());
        EXPECT_EQ(log, c.log);
        view->removeChild(door->clip());
    }
}

TEST_F(ItemBaseTest, DoorLookTellsLockedFromTheRest) {
    const Symbol* doorArt = art.object("Door", 4, {{"locked", 2}, {"closed", 3}, {"opened", 4}});
    auto door = place("itemDoor", doorArt, ItemBase::TYPE_DOOR);
    choose("look");
    // The log is not cleared between rounds, so the four taps give the four entries compared
    // below, in this order.
    for (const std::string st : {"locked", "normal", "closed", "opened"}) {
        door->_status = st;
        tapOn(door->clip());
    }
    EXPECT_EQ(log, (std::vector<std::string>{"write:look_lockeddoor", "write:look_door", "write:look_door",
                                             "write:look_door"}));
}

TEST_F(ItemBaseTest, NormalIsFrameOneWhateverTheLabels) {
    // The label "normal" sits on frame 3 on purpose: going by the label would show 3, while the
    // rule is frame 1.
    const Symbol* a = art.object("Odd", 5, {{"normal", 3}, {"opened", 2}, {"closed", 4}});
    auto item = place("itemOdd", a, ItemBase::TYPE_STANDARD);
    item->status("opened");
    EXPECT_EQ(item->clip()->currentFrame(), 2);
    item->status("normal");
    EXPECT_EQ(item->clip()->currentFrame(), 1);
    EXPECT_FALSE(item->clip()->isPlaying());
    item->status("closed");
    // The second argument moves the clip and the third lets it play on from there, so normal can
    // run as well as stand still.
    item->setStatus("normal", true, true);
    EXPECT_EQ(item->clip()->currentFrame(), 1);
    EXPECT_TRUE(item->clip()->isPlaying());
}

TEST_F(ItemBaseTest, AOneFrameClipKeepsStillButTheStatusAndSaveGoOn) {
    auto item = place("itemFlat", square, ItemBase::TYPE_STANDARD);
    item->status("opened");  // the art has no such label, and needs none
    EXPECT_EQ(item->status(), "opened");
    // With a single frame the label is not looked up at all, so an unknown one raises no error.
    // The save still goes out, with frame 1.
    EXPECT_EQ(log, std::vector<std::string>{"save:opened@1"});
    EXPECT_TRUE(stage.errors().empty());
}

TEST_F(ItemBaseTest, TheLoopingStatusesPlayAndTheRestStop) {
    const std::vector<std::string> looping = {"fireLoop",     "animationLoop", "alive", "deadpiranha",
                                              "washingcycle", "attracted",     "flying"};
    // "washing" and "dead" are the beginnings of the looping words "washingcycle" and
    // "deadpiranha", so a test for looping by prefix would fail here.
    const std::vector<std::string> still = {"opened", "burning", "washing", "dead", "falling"};
    std::map<std::string, int> labels;
    int frame = 2;
    // Labels start at frame 5 and lie three frames apart, so one step from a label cannot land on
    // the next and be mistaken for it.
    for (const auto& v : looping) labels[v] = (frame += 3);
    for (const auto& v : still) labels[v] = (frame += 3);
    const Symbol* a = art.object("Looper", frame + 3, labels);
    auto item = place("itemLooper", a, ItemBase::TYPE_STANDARD);
    for (const auto& [v, at] : labels) {
        SCOPED_TRACE(v);
        bool loops = std::find(looping.begin(), looping.end(), v) != looping.end();
        EXPECT_EQ(ItemBase::isLoopingStatus(v), loops);
        item->status(v);
        EXPECT_EQ(item->clip()->currentFrame(), at);
        // One frame's time and a millisecond more, so that rounding cannot keep the step from
        // happening and a second one is not yet due.
        stage.advance(1000.0 / Stage::kFps + 1);
        EXPECT_EQ(item->clip()->currentFrame(), loops ? at + 1 : at);
        EXPECT_EQ(item->clip()->isPlaying(), loops);
    }
}

TEST_F(ItemBaseTest, EverySetStatusAsksForASave) {
    const Symbol* a = art.object("Runs", 8, {{"opened", 2}, {"popped", 5}});
    auto item = place("itemRuns", a, ItemBase::TYPE_STANDARD);
    item->setStatus("opened", true, false, false);  // mustSave is not read
    EXPECT_EQ(log, std::vector<std::string>{"save:opened@2"});

    log.clear();
    item->setStatus("popped", false);  // recorded only: the clip stays
    // The new status is saved together with the old frame 2, because the second argument kept the
    // clip where it was.
    EXPECT_EQ(log, std::vector<std::string>{"save:popped@2"});

    log.clear();
    item->setStatus("popped", true, true);
    // Lets the clip run about two frames on from 5, within its eight, so that the return to 5
    // below is visible.
    stage.advance(2 * 1000.0 / Stage::kFps + 1);
    ASSERT_GT(item->clip()->currentFrame(), 5);
    item->changeStatus("popped");  // the same value again restarts its label
    EXPECT_EQ(item->clip()->currentFrame(), 5);
    EXPECT_EQ(log, (std::vector<std::string>{"save:popped@5", "save:popped@5"}));
}

TEST_F(ItemBaseTest, AMissingLabelIsAnErrorNamingClipAndLabel) {
    const Symbol* a = art.object("Two", 2, {{"opened", 2}});
    auto item = place("itemTwo", a, ItemBase::TYPE_STANDARD);
    try {
        item->status("vanished");
        // Reached only if status() returned normally. FAIL() leaves the test by a return, not an
        // exception, so the catch below does not swallow it.
        FAIL() << "no error";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("itemTwo"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("vanished"), std::string::npos) << e.what();
    }
}

TEST_F(ItemBaseTest, TheSaveRecordIsOneObjectRefilledEachTime) {
    const Symbol* a = art.object("Runs", 8, {{"opened", 2}, {"fireLoop", 5}});
    auto item =
        std::make_unique<ItemBase>(view->add(std::make_unique<Clip>("doll", a)), ItemBase::TYPE_INVENTORY, "doll");
    // Keeps the address, not a copy. A caller that wants to hold on to an earlier record must copy
    // it, since the next call fills the same object anew.
    const nlohmann::json* first = &item->getSaveData();
    EXPECT_EQ(*first, (nlohmann::json{{"id", "doll"}, {"status", "normal"}}));
    item->_id = "dollnude";
    item->status("opened");
    const nlohmann::json* second = &item->getSaveData();
    EXPECT_EQ(first, second);
    // The record carries the current id, not the one the object was built with.
    EXPECT_EQ(*second, (nlohmann::json{{"id", "dollnude"}, {"status", "opened"}}));
}

TEST_F(ItemBaseTest, ARestoreShowsOrPlaysTheSavedStatusAndAsksForASave) {
    const Symbol* a = art.object("Runs", 8, {{"opened", 2}, {"fireLoop", 5}});
    struct Case {
        nlohmann::json record;
        std::string id, status;
        int frame;
        bool playing;
    };
    const Case cases[] = {
        {{{"id", "straw"}, {"status", "opened"}}, "straw", "opened", 2, false},
        {{{"id", "straw"}, {"status", "fireLoop"}}, "straw", "fireLoop", 5, true},
        {{{"id", "straw"}, {"status", "normal"}}, "straw", "normal", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record.dump());
        auto item = std::make_unique<ItemBase>(view->add(std::make_unique<Clip>("straw", a)), ItemBase::TYPE_INVENTORY,
                                               "straw");
        // Frame 3 is the result of none of the cases, so the frame checked below must have been
        // set by the restore, even for normal on frame 1.
        item->clip()->gotoAndStop(3);
        listen(*item);
        log.clear();
        item->restoreSavedData(c.record);
        EXPECT_EQ(item->id(), c.id);
        EXPECT_EQ(item->_baseId, "straw");
        EXPECT_EQ(item->status(), c.status);
        EXPECT_EQ(item->clip()->currentFrame(), c.frame);
        EXPECT_EQ(item->clip()->isPlaying(), c.playing);
        // Moving the clip, changing the id and setting the status together ask for one save, not
        // one each.
        EXPECT_EQ(log.size(), 1u) << "one save request, which the game ignores while restoring";
        view->removeChild(item->clip());
    }
}

// The restore knows a status by the game's list of words: a word added to
// the objects' statuses but not to that list would reset every object saved
// in it.
TEST(ItemStatusWords, EveryStatusTheObjectsDeclareIsKnownToTheRestore) {
    // Reads the header as text, because the program cannot list its own constants. A constant
    // added there is then checked without a change to this test.
    std::ifstream in(std::string(ORVENNE_SOURCE_DIR) + "/src/game/view/ItemBase.h");
    // A file that cannot be opened gives an empty string; the loop then finds nothing and the
    // count at the end fails the test.
    const std::string header{std::istreambuf_iterator<char>(in), {}};
    const std::string declaration = "static const std::string STATUS_";
    int seen = 0;
    for (auto at = header.find(declaration); at != std::string::npos; at = header.find(declaration, at + 1)) {
        const auto open = header.find("= \"", at);
        // The word starts three characters after open, past the equals sign, the space and the
        // quote. With open at 40 and the closing quote at 49, substr(43, 6) takes the six letters
        // between.
        const auto close = header.find('"', open + 3);
        ASSERT_NE(close, std::string::npos);
        const std::string word = header.substr(open + 3, close - open - 3);
        ++seen;
        EXPECT_TRUE(ItemBase::isStatusWord(word)) << word;
    }
    EXPECT_GT(seen, 0) << "the header no longer declares its statuses this way";
    // The words are matched with their case.
    EXPECT_FALSE(ItemBase::isStatusWord("NORMAL"));
}

// What no object of the game holds is damage of that object: the restore
// refuses it (the object is then reset alone), and it is never kept to be
// written back, even where the art has one picture only.
TEST_F(ItemBaseTest, ARestoreRefusesAStatusOrAnIdTheObjectCannotHold) {
    // The one-frame art is the harder case: it needs no label, so a bad status would not be caught
    // by a failed label lookup.
    const Symbol* single = art.object("Still", 1, {});
    const Symbol* framed = art.object("Framed", 3, {{"opened", 2}});
    struct Case {
        const Symbol* symbol;
        nlohmann::json record;
        const char* damaged;  // the key whose value no object holds
    };
    // Each row has one thing wrong. The status rows carry no id, and the id rows carry a valid
    // status, so the exception can come only from the key named last.
    const Case cases[] = {
        {single, {{"status", "NORMAL"}}, "status"},
        {single, {{"status", "../../etc"}}, "status"},
        {single, {{"status", ""}}, "status"},
        {framed, {{"status", "melted"}}, "status"},
        {single, {{"id", "x"}, {"status", "normal"}}, "id"},
        {framed, {{"id", "drawer"}, {"status", "opened"}}, "id"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record.dump());
        auto item = std::make_unique<ItemBase>(view->add(std::make_unique<Clip>("still", c.symbol)),
                                               ItemBase::TYPE_STANDARD, "");
        EXPECT_THROW(item->restoreSavedData(c.record), std::runtime_error);
        EXPECT_NE(item->getSaveData()[c.damaged], c.record[c.damaged]);
        view->removeChild(item->clip());
    }
}

TEST_F(ItemBaseTest, ARecordLackingAKeyLeavesThatPartAsItIs) {
    const Symbol* a = art.object("Runs", 8, {{"opened", 2}});
    auto item =
        std::make_unique<ItemBase>(view->add(std::make_unique<Clip>("leaf", a)), ItemBase::TYPE_INVENTORY, "leaf");
    item->_id = "leafdry";
    item->status("opened");
    listen(*item);
    // A value of the wrong type, such as the number 7 as id or null as status, counts as missing.
    // So does a record that is no object at all, such as a string or null.
    for (const nlohmann::json& record : {nlohmann::json::object(), nlohmann::json{{"id", 7}, {"status", nullptr}},
                                         nlohmann::json("damaged"), nlohmann::json()}) {
        SCOPED_TRACE(record.dump());
        log.clear();
        item->restoreSavedData(record);
        EXPECT_EQ(item->id(), "leafdry");
        EXPECT_EQ(item->status(), "opened");
        EXPECT_EQ(item->clip()->currentFrame(), 2);
        // Nothing was restored, so no save is asked for either.
        EXPECT_TRUE(log.empty());
    }
}
