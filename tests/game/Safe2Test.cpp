/*
 * Drives the final safe's room with simulated taps and checks the requests it logs, the statuses
 * of its objects and the labels its clips show. The Safe2 helper pairs one stage with one room;
 * apply() picks a verb, empties the log and taps, so whatever is read next starts at that tap. A
 * safe is opened by lifting the false bottom, writing the seven slot statuses, pressing the button
 * and letting time run, because the count waits for the end of the button's run. The closing test
 * takes the same path inside the whole game page, to follow the coin to the ending.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "model/AchievementsData.h"
#include "model/PagesData.h"
#include "model/RoomsData.h"
#include "support/GameScreen.h"
#include "support/WingViewStage.h"
#include "view/items/Safe2Replies.h"
#include "view/rooms/Room_Safe2.h"

using namespace platform;
using testsupport::heardAllMatch;
using testsupport::joined;
namespace R = Safe2Replies;

namespace {

// A reply is expected as "old:" plus its English text, also where the row under test is in
// Spanish, so the tests follow the reply table and hold no copy of its wording.
std::string said(const Reply& r) { return std::string("old:") + r.english; }

const std::string CRACKER = "achievement:" + AchievementsData::achievementSafeCracker;
const std::string WHAT_DOES_IT_SAY = "achievement:" + AchievementsData::achievementWhatDoesItSay;
using Seven = std::array<std::string, 7>;
// Index n holds the answer for slot n + 1. Both languages use the same seven objects, but no slot
// has the same answer in both, which is why one language's full answer scores 0 in the other.
const Seven ENGLISH = {"mirror3", "cockroach", "cheese", "pokerchips", "dollnude", "scale", "feather"};
const Seven SPANISH = {"feather", "mirror3", "pokerchips", "cockroach", "cheese", "dollnude", "scale"};

// The final safe on screen, with the coin's signal in the log.
struct Safe2 {
    // The language is sent after the room is shown, as a broadcast would be. The signal's handler
    // captures this, so a Safe2 has to stay where it was built: the tests keep it as a local and
    // don't copy it.
    explicit Safe2(const std::string& language = "english") : view(s.build<Room_Safe2>()) {
        s.show(view);
        view.signalOnCoinTaken.add([this] { s.log.push_back("coin"); });
        view.onLanguageChanged(language);
    }
    // The verb, then a tap on the object; the log then holds that tap's requests.
    // Where the art keeps taps from the object, the tap is the object's own handler.
    bool apply(RoomItemBase* item, const std::string& verb, const std::string& carried = "") {
        // The log is emptied after the verb is chosen and before the tap, so entries made by
        // choosing the verb don't reach the expectations.
        s.verb(verb, carried);
        s.log.clear();
        // True means the tap reached the object through the art. Tests that wrap the call in
        // ASSERT_TRUE therefore also check that nothing covers it; tests that ignore the result
        // only want the object's reaction.
        if (s.tap(item->clip())) return true;
        item->onClicked(nullptr);
        return false;
    }
    // The small safe key has lifted the trunk's false bottom off the safe.
    void openBottom() { view.itemSecretCompartment->status("opened"); }
    // Writes the statuses straight into the slots without the item verb. This allows contents a
    // player could not set up, such as one object in two slots, and leaves the lights as they were
    // until the next press.
    void fill(const Seven& contents) {
        for (std::size_t i = 0; i < 7; ++i) view.slots()[i]->status(contents[i]);
    }
    // A push of the big button and the whole of its run.
    void press() {
        // The button must be uncovered, so openBottom() comes first. A failed ASSERT here returns
        // from press() alone: the test is marked as failed, but its next lines still run.
        ASSERT_TRUE(apply(view.itemBigButton, "use"));
        // 1000 is thirty of the 1000.0 / 30 steps used further down, enough for the button's run,
        // the count and, with seven right, the whole opening.
        s.stage.advance(1000);
    }
    // Counts exact matches since the last apply(). After press() that covers one push together
    // with everything its run set off.
    int count(const std::string& entry) const {
        return static_cast<int>(std::count(s.log.begin(), s.log.end(), entry));
    }
    // What the copy of the front inside the opening shows.
    std::string copyLabel(const std::string& child) const {
        // Reads the label the copy's own clip stands on, not a status, so it proves what is drawn.
        // Children are named "slot1" to "slot7", "slot1Hint" to "slot7Hint", "lights" and
        // "button".
        return view.itemSafe2Animation->clip()->child(Item_Safe2Animation::COPY)->child(child)->currentLabel();
    }

    // Must stay declared before view: members are initialised in this order, and the constructor
    // builds the room from s.
    testsupport::WingViewStage s;
    Room_Safe2& view;
};

// The texts for putting in and taking out use a shorter name for two objects: "mirror3" gives
// use_mirror_with_safeslot, and "dollnude" gives use_doll_with_safeslot, the same key as "doll".
// The object itself keeps its full id everywhere else.
std::string slotKey(const std::string& held) {
    if (held == "mirror3") return "mirror";
    if (held == "dollnude") return "doll";
    return held;
}

}  // namespace

// Every slot: what it takes while empty, what it refuses, a full slot refusing
// everything, and what taking from it gives back.
TEST(Safe2Test, EachSlotTakesOneOfItsEightObjectsAndGivesItBack) {
    // Both dolls fit in every slot although only "dollnude" is ever a right answer, so a slot
    // accepting an object says nothing about whether it will count.
    const std::vector<std::string> holdable = {"mirror3", "cockroach", "cheese", "pokerchips",
                                               "doll",    "dollnude",  "scale",  "feather"};
    const std::vector<std::string> refused = {"mirror1",      "mirror2",      "lens",
                                              "smallsafekey", "extinguisher", "crosswords"};
    for (std::size_t n = 0; n < 7; ++n) {
        SCOPED_TRACE("slot " + std::to_string(n + 1));
        for (const std::string& id : holdable) {
            SCOPED_TRACE(id);
            // A new room for each object, so neither a status nor a log entry left by one object
            // can help the next one pass.
            Safe2 f;
            f.openBottom();
            Item_Safe2SlotBase* slot = f.view.slots()[n];
            ASSERT_TRUE(f.apply(slot, "look"));
            EXPECT_EQ(f.s.log, (std::vector<std::string>{"write:look_safeslot_empty"}));
            ASSERT_TRUE(f.apply(slot, "item", id));
            // The whole log is compared, so the order counts as well: the text, then the object
            // leaving the player's hands, then two saves. One save more or less fails the test.
            EXPECT_EQ(f.s.log, (std::vector<std::string>{"write:use_" + slotKey(id) + "_with_safeslot", "used:" + id,
                                                         "save", "save"}));
            EXPECT_EQ(slot->status(), id);
            EXPECT_EQ(slot->clip()->currentLabel(), id);
            ASSERT_TRUE(f.apply(slot, "look"));
            // Looking shortens only the mirror. The undressed doll has a text of its own,
            // look_safeslot_dollnude, where slotKey() would have given "doll".
            const std::string look = id == "mirror3" ? "mirror" : id;
            EXPECT_EQ(f.s.log, (std::vector<std::string>{"write:look_safeslot_" + look}));
            // Full, it refuses everything, even what it would take when empty.
            for (const std::string& other : {std::string("cheese"), id, std::string("mirror1")}) {
                ASSERT_TRUE(f.apply(slot, "item", other));
                // The object's place in the key is empty, hence the two underscores: a full slot
                // answers the same whatever is offered, and keeps what it holds.
                EXPECT_EQ(f.s.log, (std::vector<std::string>{"write:use__with_usedsafeslot"})) << other;
                EXPECT_EQ(slot->status(), id);
            }
            ASSERT_TRUE(f.apply(slot, "take"));
            // The text uses the short name but the pickup the full id, so a "dollnude" put in
            // comes back as "dollnude" and not as the dressed doll.
            EXPECT_EQ(f.s.log, (std::vector<std::string>{"write:take_" + slotKey(id) + "_fromsafeslot", "pickup:" + id,
                                                         "save", "save"}));
            EXPECT_EQ(slot->status(), "empty");
            EXPECT_EQ(slot->clip()->currentLabel(), "empty");
        }
        // These objects are turned away by an empty slot, so the refusal comes from the object and
        // not from the slot being full.
        for (const std::string& id : refused) {
            Safe2 f;
            f.openBottom();
            ASSERT_TRUE(f.apply(f.view.slots()[n], "item", id));
            EXPECT_TRUE(heardAllMatch({"write:cant_do*"}, f.s.log)) << id << ": " << joined(f.s.log);
            EXPECT_EQ(f.view.slots()[n]->status(), "empty");
        }
        // An untouched slot has nothing to give back, so taking from it is refused with a text and
        // no pickup, and it can't be used by itself.
        Safe2 f;
        f.openBottom();
        ASSERT_TRUE(f.apply(f.view.slots()[n], "take"));
        EXPECT_TRUE(heardAllMatch({"write:cant_take*"}, f.s.log)) << joined(f.s.log);
        ASSERT_TRUE(f.apply(f.view.slots()[n], "use"));
        EXPECT_TRUE(heardAllMatch({"write:cant_use*"}, f.s.log)) << joined(f.s.log);
    }
}

// The button counts the slots that hold what the current language's plates ask for.
TEST(Safe2Test, TheRightSevenOpenTheSafeAndAnythingElseLightsWhatIsRight) {
    // One filling of the slots and the number of lights it should earn. Seven stands for the open
    // safe too, so there is no separate field for it.
    struct Case {
        std::string name;
        std::string language;
        Seven contents;
        int lights;
    };
    std::vector<Case> cases = {
        {"the English seven in English", "english", ENGLISH, 7},
        {"the Spanish seven in Spanish", "spanish", SPANISH, 7},
        {"the English seven in Spanish", "spanish", ENGLISH, 0},
        {"the Spanish seven in English", "english", SPANISH, 0},
        {"nothing in English", "english", Seven{"empty", "empty", "empty", "empty", "empty", "empty", "empty"}, 0},
    };
    // Adds two languages times seven slots times three wrong contents, 42 cases on top of the five
    // above.
    for (const auto& [language, right] : {std::pair{"english", ENGLISH}, std::pair{"spanish", SPANISH}}) {
        for (std::size_t n = 0; n < 7; ++n) {
            // The dressed doll where the undressed one belongs, the slot emptied, or
            // another slot's object: each single wrong slot keeps the safe shut.
            for (const std::string& wrong : {std::string("doll"), std::string("empty"), right[(n + 1) % 7]}) {
                // Starts from the full answer and spoils one slot, so six stay right. The third
                // wrong content is the next slot's object, wrapping round at the end: for slot 7,
                // n is 6 and (6 + 1) % 7 is 0, which puts slot 1's object there. As the seven
                // objects all differ, it can't be right by chance.
                Seven contents = right;
                contents[n] = wrong;
                cases.push_back({std::string(language) + ", slot " + std::to_string(n + 1) + " holding " + wrong,
                                 language, contents, 6});
            }
        }
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Safe2 f(c.language);
        f.openBottom();
        f.fill(c.contents);
        f.press();
        const std::string lit = "lights" + std::to_string(c.lights);
        EXPECT_EQ(f.view.itemCorrectLights->status(), lit);
        EXPECT_EQ(f.view.itemSafe2Animation->status(), c.lights == 7 ? "opened" : "closed");
        EXPECT_EQ(f.count(CRACKER), c.lights == 7 ? 1 : 0);
        // An open safe has hidden its front, button included, so the second press below could not
        // reach it.
        if (c.lights == 7) continue;
        EXPECT_EQ(f.view.itemCorrectLights->clip()->currentLabel(), lit);
        // Pressed again with nothing changed: the same.
        f.press();
        EXPECT_EQ(f.view.itemCorrectLights->status(), lit);
        EXPECT_EQ(f.view.itemSafe2Animation->status(), "closed");
    }
}

TEST(Safe2Test, ALanguageChangeMovesThePlatesClearsTheLightsAndChangesTheAnswer) {
    Safe2 f("english");
    f.openBottom();
    f.fill(SPANISH);
    f.press();
    EXPECT_EQ(f.view.itemCorrectLights->status(), "lights0");
    f.fill(ENGLISH);
    // Feather is slot 1's Spanish answer. With the other six in English order this filling scores
    // 6 now and, without touching a slot, 1 once the language is Spanish.
    f.view.itemSlot1->status("feather");
    f.press();
    EXPECT_EQ(f.view.itemCorrectLights->status(), "lights6");

    // The lights must go out with the language change itself, before any press, since they were
    // counted against the other plates.
    f.view.onLanguageChanged("spanish");
    for (Item_Safe2SlotHintBase* plate : f.view.plates()) {
        EXPECT_EQ(plate->status(), "spanish");
        EXPECT_EQ(plate->clip()->currentLabel(), "spanish");
    }
    EXPECT_EQ(f.view.itemCorrectLights->status(), "lights0");
    EXPECT_EQ(f.view.itemSlot1->status(), "feather") << "the slots keep what they hold";
    f.press();
    EXPECT_EQ(f.view.itemCorrectLights->status(), "lights1") << "counted by the Spanish plates now";
    f.fill(SPANISH);
    f.press();
    EXPECT_EQ(f.view.itemSafe2Animation->status(), "opened");
}

// The push plays the run first; the count comes only once the button is back up.
TEST(Safe2Test, TheButtonCountsOnlyAtTheEndOfItsRunAndOncePerRun) {
    Safe2 f;
    f.openBottom();
    f.fill(ENGLISH);
    // One slot is left empty at the moment of the push. A count made then would find six and leave
    // the safe shut, so the opening at the end shows that the count came later.
    f.view.itemSlot7->status("empty");
    Clip& button = *f.view.itemBigButton->clip();
    ASSERT_TRUE(f.apply(f.view.itemBigButton, "use"));
    EXPECT_EQ(f.s.log, (std::vector<std::string>{said(R::BUTTON_PUSH)}));
    // A single step brings the button to "down", well before its run is over.
    f.s.stage.advance(1000.0 / 30);
    EXPECT_EQ(button.currentLabel(), "down");
    EXPECT_EQ(f.view.itemCorrectLights->status(), "lights0") << "nothing counted during the run";
    // The seventh object goes in while the button is down, and a second push is the same push.
    f.view.itemSlot7->status("feather");
    // apply() empties the log first, so the one reply expected next belongs to this second push:
    // the button speaks again, yet the run still ends in one count and one achievement.
    ASSERT_TRUE(f.apply(f.view.itemBigButton, "use"));
    EXPECT_EQ(f.s.log, (std::vector<std::string>{said(R::BUTTON_PUSH)}));
    f.s.stage.advance(1000);
    EXPECT_EQ(button.currentFrame(), 1);
    EXPECT_FALSE(button.isPlaying());
    EXPECT_EQ(f.view.itemSafe2Animation->status(), "opened");
    EXPECT_EQ(f.count(CRACKER), 1);

    // A new game in the middle of a run leaves nothing to count later.
    Safe2 g;
    g.openBottom();
    g.fill(ENGLISH);
    ASSERT_TRUE(g.apply(g.view.itemBigButton, "use"));
    g.s.stage.advance(1000.0 / 30);
    // The reset empties the slots, so they are filled with the right seven again. Without that, a
    // count left over from the broken-off run would find nothing right and the test would pass
    // even if the count still happened.
    g.view.reset();
    g.fill(ENGLISH);
    g.s.stage.advance(1000);
    EXPECT_EQ(g.view.itemCorrectLights->status(), "lights0");
    EXPECT_EQ(g.view.itemSafe2Animation->status(), "closed");
}

TEST(Safe2Test, OpeningHidesTheFrontAndItsCopyShowsWhatTheSlotsHold) {
    for (const auto& [language, right] : {std::pair{"english", ENGLISH}, std::pair{"spanish", SPANISH}}) {
        SCOPED_TRACE(language);
        Safe2 f(language);
        f.openBottom();
        f.fill(right);
        f.press();
        Item_Safe2Animation& opening = *f.view.itemSafe2Animation;
        EXPECT_FALSE(opening.hidden());
        // The opening comes to rest on frame 18, the one labelled "opened", and must not play on
        // from there.
        EXPECT_EQ(opening.clip()->currentFrame(), 18);
        EXPECT_EQ(opening.clip()->currentLabel(), "opened");
        EXPECT_FALSE(opening.clip()->isPlaying());
        const auto slots = f.view.slots();
        const auto plates = f.view.plates();
        // Collects the seven slots and seven plates under their common base type; the five single
        // parts join below, 19 in all.
        std::vector<RoomItemBase*> front(slots.begin(), slots.end());
        front.insert(front.end(), plates.begin(), plates.end());
        for (RoomItemBase* part :
             {static_cast<RoomItemBase*>(f.view.itemBigButton), static_cast<RoomItemBase*>(f.view.itemCorrectLights),
              static_cast<RoomItemBase*>(f.view.itemSmallPrint), static_cast<RoomItemBase*>(f.view.itemSafe2Back),
              static_cast<RoomItemBase*>(f.view.itemSafe2TopBorder)})
            front.push_back(part);
        for (RoomItemBase* part : front) {
            // hidden() and visible() are checked separately, as the item's own state and what the
            // player sees could otherwise drift apart.
            EXPECT_TRUE(part->hidden()) << part->clip()->name();
            EXPECT_FALSE(part->visible()) << part->clip()->name();
        }
        for (std::size_t n = 0; n < 7; ++n) {
            const std::string i = std::to_string(n + 1);
            EXPECT_EQ(f.copyLabel("slot" + i), right[n]);
            EXPECT_EQ(f.copyLabel("slot" + i + "Hint"), language);
        }
        EXPECT_EQ(f.copyLabel("lights"), "lights7");
        // The copy keeps the button pressed in, while the real button, now out of sight, has gone
        // back to frame 1 by the end of its run.
        EXPECT_EQ(f.copyLabel("button"), "down");
        EXPECT_EQ(opening.slotStatuses(), right);
        EXPECT_EQ(opening.language(), language);
        EXPECT_TRUE(f.s.tappable(f.view.itemCoin->clip())) << "the coin lies free in the open safe";
        EXPECT_FALSE(f.s.tappable(opening.clip())) << "the opening and its copies take no taps";
    }
}

// A resumed game with the safe open shows the copies as the slots hold them,
// in the language of the game, whichever order the record and the language come in.
TEST(Safe2Test, ARestoredOpenSafeShowsWhatItsSlotsHoldInTheCurrentLanguage) {
    for (const auto& [language, right] : {std::pair{"english", ENGLISH}, std::pair{"spanish", SPANISH}}) {
        for (bool languageFirst : {true, false}) {
            SCOPED_TRACE(std::string(language) + (languageFirst ? ", language then record" : ", record then language"));
            // Only this record outlives the block below. The played room is gone before the new
            // one is built, so whatever the restored safe shows has to come from the record and
            // the language.
            nlohmann::json record;
            {
                Safe2 played(language);
                played.openBottom();
                played.fill(right);
                played.press();
                ASSERT_EQ(played.view.itemSafe2Animation->status(), "opened");
                record = played.view.getSaveData();
            }
            // Starts in English, so in the Spanish cases the right plates can come only from the
            // language change, made before or after the restore.
            Safe2 f("english");
            if (languageFirst) f.view.onLanguageChanged(language);
            f.view.restoreSavedData(record);
            if (!languageFirst) f.view.onLanguageChanged(language);
            Item_Safe2Animation& opening = *f.view.itemSafe2Animation;
            EXPECT_EQ(opening.clip()->currentLabel(), "opened");
            EXPECT_FALSE(opening.clip()->isPlaying()) << "the opening is not played again";
            EXPECT_TRUE(opening.visible());
            for (std::size_t n = 0; n < 7; ++n) {
                const std::string i = std::to_string(n + 1);
                EXPECT_EQ(f.copyLabel("slot" + i), right[n]) << i;
                EXPECT_EQ(f.copyLabel("slot" + i + "Hint"), language) << i;
                EXPECT_FALSE(f.view.slots()[n]->visible());
            }
            // Stays at seven even when the language arrives after the record, although the same
            // change puts out the lights of a closed safe.
            EXPECT_EQ(f.copyLabel("lights"), "lights7");
            EXPECT_EQ(f.copyLabel("button"), "down");
            EXPECT_TRUE(f.s.tappable(f.view.itemCoin->clip()));
        }
    }
}

TEST(Safe2Test, ASavedClosedSafeComesBackStraightToEveryLabel) {
    nlohmann::json record;
    std::vector<std::string> statuses;
    {
        Safe2 played("spanish");
        played.openBottom();
        played.fill(SPANISH);
        // The dressed doll in slot 3 spoils the Spanish answer, so the saved safe is shut with six
        // lights on, a state that differs from a new game in many objects at once.
        played.view.itemSlot3->status("doll");
        played.press();
        played.apply(played.view.itemCrosswords, "take");
        record = played.view.getSaveData();
        // Statuses are kept by position, which relies on both rooms listing _allItems in the same
        // order.
        for (RoomItemBase* i : played.view._allItems) statuses.push_back(i->status());
    }
    Safe2 f("spanish");
    f.view.restoreSavedData(record);
    for (std::size_t i = 0; i < f.view._allItems.size(); ++i) {
        RoomItemBase* item = f.view._allItems[i];
        EXPECT_EQ(item->status(), statuses[i]) << item->clip()->name();
        // "normal" is expected on frame 1 instead of being looked up as a label. No time is
        // advanced after the restore, so each clip has to jump to its frame and not play towards
        // it.
        const int frame = item->status() == "normal" ? 1 : item->clip()->frameOfLabel(item->status());
        EXPECT_EQ(item->clip()->currentFrame(), frame) << item->clip()->name();
    }
    EXPECT_EQ(f.view.itemCorrectLights->status(), "lights6");
    EXPECT_FALSE(f.view.itemCrosswords->visible());
    EXPECT_FALSE(f.view.itemSafe2Animation->visible());
    // Compared before the language broadcast below, which puts the lights out and would make the
    // records differ.
    EXPECT_EQ(f.view.getSaveData(), record) << "the record round-trips";
    // The language broadcast that follows a restore at start-up turns the lights off.
    f.view.onLanguageChanged("spanish");
    EXPECT_EQ(f.view.itemCorrectLights->status(), "lights0");
}

TEST(Safe2Test, ANewGameBringsEverythingBackWithThePlatesInTheRememberedLanguage) {
    // Before any language: the plates take English, never an empty label.
    {
        Safe2 f;
        // Built by hand next to the helper's room, because the helper sends a language in its
        // constructor and this room must not have heard one.
        Room_Safe2 bare(f.s.holder->addChild(testsupport::wingArt().instantiate(Room_Safe2::SYMBOL, "bare")));
        EXPECT_EQ(bare.languageNow, "english");
        bare.reset();
        for (Item_Safe2SlotHintBase* plate : bare.plates()) EXPECT_EQ(plate->clip()->currentLabel(), "english");
        EXPECT_TRUE(f.s.stage.errors().empty());
    }
    Safe2 f("spanish");
    f.openBottom();
    f.fill(SPANISH);
    f.press();
    f.apply(f.view.itemCrosswords, "take");
    // No language is sent after this, so the Spanish plates checked below come from what the room
    // remembered across the reset.
    f.view.reset();
    for (Item_Safe2SlotBase* slot : f.view.slots()) {
        EXPECT_EQ(slot->status(), "empty");
        EXPECT_TRUE(slot->visible());
    }
    for (Item_Safe2SlotHintBase* plate : f.view.plates()) {
        EXPECT_EQ(plate->status(), "spanish");
        EXPECT_EQ(plate->clip()->currentLabel(), "spanish");
        EXPECT_TRUE(plate->visible());
    }
    EXPECT_EQ(f.view.itemCorrectLights->status(), "lights0");
    EXPECT_EQ(f.view.itemSafe2Animation->status(), "closed");
    EXPECT_TRUE(f.view.itemSafe2Animation->hidden());
    EXPECT_FALSE(f.view.itemSafe2Animation->visible());
    EXPECT_EQ(f.view.itemSecretCompartment->status(), "closed");
    for (RoomItemBase* item :
         std::initializer_list<RoomItemBase*>{f.view.itemBigButton, f.view.itemSmallPrint, f.view.itemSafe2Back,
                                              f.view.itemSafe2TopBorder, f.view.itemCoin, f.view.itemCrosswords}) {
        EXPECT_EQ(item->status(), "normal") << item->clip()->name();
        EXPECT_TRUE(item->visible()) << item->clip()->name();
    }
}

namespace {

// One tap on one object in a room of its own: the clip's name, the verb, the object carried for
// the "item" verb, the status set beforehand, the entries expected in the log and the status left
// afterwards.
struct Row {
    const char* object;
    const char* verb;
    const char* carried;
    const char* state;  // "" keeps the start state
    std::vector<std::string> heard;
    const char* after;
};

}  // namespace

TEST(Safe2Test, ThePlatesTheButtonTheLightsThePrintTheBottomTheCoinAndThePage) {
    // Some rows mark the limits of a choice: no light, one light, and 2 and 6 for the reply that
    // covers several. The small safe key gets the same reply and the same saves whether the bottom
    // is closed or already opened.
    const std::vector<Row> rows = {
        {"itemSlot1Hint", "look", "", "", {said(R::PLATE1_LOOK)}, "english"},
        {"itemSlot2Hint", "look", "", "", {said(R::PLATE2_LOOK)}, "english"},
        {"itemSlot3Hint", "look", "", "", {said(R::PLATE3_LOOK)}, "english"},
        {"itemSlot4Hint", "look", "", "", {said(R::PLATE4_LOOK)}, "english"},
        {"itemSlot5Hint", "look", "", "", {said(R::PLATE5_LOOK)}, "english"},
        {"itemSlot6Hint", "look", "", "", {said(R::PLATE6_LOOK)}, "english"},
        {"itemSlot7Hint", "look", "", "spanish", {said(R::PLATE7_LOOK)}, "spanish"},
        {"itemSlot1Hint", "take", "", "", {"write:cant_take*"}, "english"},
        {"itemSlot1Hint", "item", "cheese", "", {"write:cant_do*"}, "english"},
        {"itemBigButton", "look", "", "", {said(R::BUTTON_LOOK)}, "normal"},
        {"itemBigButton", "take", "", "", {"write:cant_take*"}, "normal"},
        {"itemCorrectLights", "look", "", "", {said(R::LIGHTS_ALL_OFF)}, "lights0"},
        {"itemCorrectLights", "look", "", "lights1", {said(R::LIGHTS_ONE_ON)}, "lights1"},
        {"itemCorrectLights", "look", "", "lights2", {said(R::LIGHTS_SOME_ON)}, "lights2"},
        {"itemCorrectLights", "look", "", "lights6", {said(R::LIGHTS_SOME_ON)}, "lights6"},
        {"itemCorrectLights", "use", "", "", {"write:cant_use*"}, "lights0"},
        {"itemSmallPrint", "look", "", "", {said(R::SMALL_PRINT_LOOK)}, "normal"},
        {"itemSmallPrint", "item", "lens", "", {said(R::SMALL_PRINT_READ), WHAT_DOES_IT_SAY}, "normal"},
        {"itemSmallPrint", "item", "mirror1", "", {"write:cant_do*"}, "normal"},
        {"itemSmallPrint", "take", "", "", {"write:cant_take*"}, "normal"},
        {"itemSecretCompartment", "look", "", "", {said(R::FALSE_BOTTOM_LOOK_CLOSED)}, "closed"},
        {"itemSecretCompartment", "look", "", "opened", {said(R::FALSE_BOTTOM_LOOK)}, "opened"},
        {"itemSecretCompartment", "use", "", "", {said(R::FALSE_BOTTOM_LOCKED)}, "closed"},
        {"itemSecretCompartment", "use", "", "opened", {"write:cant_do*"}, "opened"},
        {"itemSecretCompartment",
         "item",
         "smallsafekey",
         "",
         {said(R::FALSE_BOTTOM_UNLOCK), "save", "used:smallsafekey", "save"},
         "opened"},
        {"itemSecretCompartment",
         "item",
         "smallsafekey",
         "opened",
         {said(R::FALSE_BOTTOM_UNLOCK), "save", "used:smallsafekey", "save"},
         "opened"},
        {"itemSecretCompartment", "item", "closetkey", "", {"write:cant_do*"}, "closed"},
        {"itemSecretCompartment", "take", "", "", {"write:cant_take*"}, "closed"},
        {"itemCoin", "look", "", "", {said(R::COIN_LOOK)}, "normal"},
        // Taking the coin says nothing, saves nothing and leaves it there.
        {"itemCoin", "take", "", "", {"coin"}, "normal"},
        {"itemCoin", "use", "", "", {"write:cant_use*"}, "normal"},
        {"itemCrosswords", "look", "", "", {said(R::CROSSWORDS_LOOK)}, "normal"},
        {"itemCrosswords", "take", "", "", {said(R::CROSSWORDS_TAKE), "pickup:crosswords", "save"}, "normal"},
        {"itemCrosswords", "use", "", "", {"write:cant_use*"}, "normal"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.object) + " " + row.verb + " " + row.carried + " in '" + row.state + "'");
        Safe2 f;
        RoomItemBase* item = nullptr;
        for (RoomItemBase* i : f.view._allItems)
            if (i->clip()->name() == row.object) item = i;
        ASSERT_NE(item, nullptr);
        if (*row.state) item->status(row.state);
        // The result is ignored on purpose: the room is new and its bottom shut, so the safe's own
        // parts can't be tapped and answer through their handlers. Reachability has its own test
        // below.
        f.apply(item, row.verb, row.carried);
        EXPECT_TRUE(heardAllMatch(row.heard, f.s.log))
            << "heard " << joined(f.s.log) << ", expected " << joined(row.heard);
        EXPECT_EQ(item->status(), row.after);
    }
    // The coin stays where it lies, however often it is taken.
    Safe2 f;
    f.apply(f.view.itemCoin, "take");
    f.apply(f.view.itemCoin, "take");
    // The log was emptied before the second take, so this one entry is that take's own: the room
    // signals on every take and leaves it to others to act once.
    EXPECT_EQ(f.count("coin"), 1);
    EXPECT_FALSE(f.view.itemCoin->taken());
    EXPECT_TRUE(f.view.itemCoin->visible());
    // The crossword page leaves the trunk.
    f.apply(f.view.itemCrosswords, "take");
    EXPECT_TRUE(f.view.itemCrosswords->taken());
    EXPECT_FALSE(f.view.itemCrosswords->visible());
    // The lens reads the print again and again.
    f.apply(f.view.itemSmallPrint, "item", "lens");
    f.apply(f.view.itemSmallPrint, "item", "lens");
    // Again counted from the second reading alone: the print asks for the achievement each time it
    // is read, not just the first.
    EXPECT_EQ(f.count(WHAT_DOES_IT_SAY), 1);
}

// The trunk's bottom covers the whole safe and the safe's front the coin; the
// crossword page lies free from the start.
TEST(Safe2Test, TheFalseBottomCoversTheSafeAndTheFrontCoversTheCoin) {
    Safe2 f;
    const auto slots = f.view.slots();
    const auto plates = f.view.plates();
    std::vector<RoomItemBase*> front(slots.begin(), slots.end());
    front.insert(front.end(), plates.begin(), plates.end());
    front.insert(front.end(), {f.view.itemBigButton, f.view.itemCorrectLights, f.view.itemSmallPrint});
    // Takes what should be reachable at each stage. The page, the false bottom and the way back
    // must answer at all of them, also once the bottom is lifted.
    auto expectReach = [&](const std::string& when, bool frontFree, bool coinFree) {
        SCOPED_TRACE(when);
        for (RoomItemBase* part : front) EXPECT_EQ(f.s.tappable(part->clip()), frontFree) << part->clip()->name();
        EXPECT_EQ(f.s.tappable(f.view.itemCoin->clip()), coinFree);
        EXPECT_TRUE(f.s.tappable(f.view.itemCrosswords->clip()));
        EXPECT_TRUE(f.s.tappable(f.view.itemSecretCompartment->clip()));
        EXPECT_TRUE(f.s.tappable(f.view.moverBedroom2->clip()));
    };
    expectReach("closed", false, false);
    // The key is used here in place of openBottom(), so the cover is seen to go by the player's
    // own action.
    ASSERT_TRUE(f.apply(f.view.itemSecretCompartment, "item", "smallsafekey"));
    expectReach("bottom lifted", true, false);
    // Whatever the slots hold, the coin stays under the front.
    f.fill(SPANISH);
    expectReach("slots full", true, false);
}

// The real coin, taken in the game: the hit animation starts once, whatever
// the coin is tapped again meanwhile, and the ending follows once.
TEST(Safe2CoinTest, TakingTheCoinAgainDuringTheHitAnimationEndsTheGameOnce) {
    testsupport::GameScreen s;
    s.newGame();
    Room_Safe2& safe = *s.page->roomSafe2;
    s.event([&] { s.page->roomsManager.onShouldSwapRoom(RoomsData::ROOMID_SAFE2, 3); });
    // Gives the change of room time to pass before anything in it is tapped.
    s.stage.advance(600);
    safe.itemSecretCompartment->status("opened");
    for (std::size_t n = 0; n < 7; ++n) safe.slots()[n]->status(ENGLISH[n]);
    s.chooseVerb("use");
    s.tap(safe.itemBigButton->clip());
    s.stage.advance(1000);
    ASSERT_EQ(safe.itemSafe2Animation->status(), "opened");
    s.chooseVerb("take");
    const std::string text = s.shown();
    // Zeroed after the safe is open, so saves made on the way there don't count against the coin.
    s.saves = 0;
    s.tap(safe.itemCoin->clip());
    EXPECT_TRUE(s.page->outroHitAnimation->clip()->visible());
    EXPECT_EQ(s.shown(), text) << "the coin writes nothing";
    EXPECT_EQ(s.saves, 0) << "and saves nothing";
    // Three more takes at steps of 100 while the hit animation is under way. If the art still
    // leaves the coin a free point it is tapped there, otherwise its handler is called, so each
    // round delivers a click either way.
    for (int again = 0; again < 3; ++again) {
        s.stage.advance(100);
        platform::Point p;
        if (s.stage.findTapPoint(safe.itemCoin->clip(), p))
            s.stage.tapAt(p.x, p.y);
        else
            s.event([&] { safe.itemCoin->onClicked(nullptr); });
    }
    // Long enough for the animation to finish and the ending to be asked for. Four takes in all
    // must have led to one request for that page.
    s.stage.advance(3000);
    EXPECT_EQ(std::count(s.pageRequests.begin(), s.pageRequests.end(), PagesData::PAGEID_OUTRO), 1);
    // The message is evaluated only when the check fails, so front() isn't called on an empty
    // list.
    EXPECT_TRUE(s.stage.errors().empty()) << s.stage.errors().front();
}
