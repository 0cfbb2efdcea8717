/*
 * Plays the safe with its four seasons on its real art: taps on the stage, verbs from the actions
 * panel and carried objects. Signals from the view go into one ordered log, and most tests compare
 * that log, the objects' statuses and the frames they show. A large table of cases tries every
 * object with every verb, and further tests play the puzzle: a key goes into its lock, turns once
 * the season's offering is there and shuts that season's door. The turn that shuts the fourth door
 * raises SafeOpened at once, while SafeOpenedForRealsies waits for a door's closing animation to
 * end. Resets and restores are checked in the middle of such animations too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "control/RoomsManager.h"
#include "platform/ArtLibrary.h"
#include "platform/Debug.h"
#include "platform/Stage.h"
#include "support/GameScreenArt.h"
#include "support/LiteralReplies.h"
#include "support/TestArt.h"
#include "view/ActionsPanel.h"
#include "view/items/Safe1Items.h"
#include "view/rooms/Room_Safe1.h"

using namespace platform;

namespace {

using Log = std::vector<std::string>;

// Code points of a UTF-8 text.
std::size_t charCount(const std::string& text) {
    // Continuation bytes have the form 10xxxxxx and are skipped, so each character counts once. An
    // "é" is the two bytes C3 A9: the first is counted, the second is not.
    std::size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// Log entries: "say <English text>" for a literal reply, "key <key>" for a
// catalogue key (the refusals' variant number dropped), "used <id>",
// "picked <id>", "save", "swap <room> <direction>", and the safe's own signals
// by name.
std::string say(const Reply& r) { return std::string("say ") + r.english; }

const std::string SAVE = "save";

// The last frame of a door's closing animation, where a shut door comes to rest.
constexpr int DOOR_CLOSED_FRAME = 10;

}  // namespace

// The safe on its own art, over the actions panel, as the player sees it:
// taps on the stage, verbs from the panel's buttons, the carried object
// chosen as the bag chooses it.
class Safe1Test : public ::testing::Test {
protected:
    void SetUp() override {
        // The panel goes onto the stage after the view and so lies over it. Listening starts last,
        // which keeps signals raised during the set-up out of the log.
        DebugLog::instance().setEcho(false);
        room = build("roomSafe1");
        panelClip = stage.root().addChild(art.actionsPanel());
        panel = std::make_unique<ActionsPanel>(panelClip);
        room->setActionsPanel(panel.get());
        // No manager is involved in most of these tests, so the view has to be shown by hand
        // before a tap can hit it.
        room->clip()->setVisible(true);
        listen(*room, log);
    }

    // Runs after each test, so an error collected by the stage fails a test whose own checks all
    // passed. The first message is read only if there is one.
    void TearDown() override { EXPECT_TRUE(stage.errors().empty()) << stage.errors().front(); }

    // Puts a new safe on the same stage. The restore test uses it for a second one under another
    // name.
    std::unique_ptr<Room_Safe1> build(const std::string& name) {
        Clip* clip = stage.root().addChild(testsupport::art().instantiate(Room_Safe1::SYMBOL, name));
        return std::make_unique<Room_Safe1>(clip);
    }

    // Entries are added in the order the signals are raised, which lets a test check the order of
    // events as well as their presence.
    void listen(Room_Safe1& r, Log& to) {
        r.signalOnShouldWrite.add([&to](const std::string& k) {
            std::string key = k;
            // Refusals come in numbered variants, so the digits at the end are cut off: a key
            // "cant_take2" is logged as "cant_take". Other keys keep their digits.
            if (key.rfind("cant_", 0) == 0)
                while (!key.empty() && std::isdigit(static_cast<unsigned char>(key.back()))) key.pop_back();
            to.push_back("key " + key);
        });
        r.signalOnShouldWriteOld.add([this, &to](const std::string& en, const std::string& es) {
            // Both language versions are kept here for the checks on the texts; the log holds just
            // the English one.
            literals.push_back({en, es});
            to.push_back("say " + en);
        });
        r.signalOnItemUsed.add([&to](const std::string& id) { to.push_back("used " + id); });
        r.signalOnItemPickedUp.add([&to](const std::string& id) { to.push_back("picked " + id); });
        r.signalOnItemChangeState.add(
            [&to](const std::string& id, const std::string& s, bool) { to.push_back("change " + id + " " + s); });
        r.signalOnShouldSaveGame.add([&to] { to.push_back(SAVE); });
        r.signalOnShouldUnlockAchievement.add([&to](const std::string& id) { to.push_back("achievement " + id); });
        r.signalOnShouldSwapRoom.add(
            [&to](const std::string& id, unsigned d) { to.push_back("swap " + id + " " + std::to_string(d)); });
        // The safe's own signals, which carry no data and are logged by name. Summer has a door
        // and a key signal but none for its slot, because its offering is the sunbeam and not
        // something laid in the slot.
        const std::pair<const char*, Signal<>*> own[] = {{"SafeOpened", &r.signalOnSafeOpened},
                                                         {"SafeOpenedForRealsies", &r.signalOnSafeOpenedForRealsies},
                                                         {"WinterDoorClosed", &r.signalOnWinterDoorClosed},
                                                         {"SpringDoorClosed", &r.signalOnSpringDoorClosed},
                                                         {"SummerDoorClosed", &r.signalOnSummerDoorClosed},
                                                         {"FallDoorClosed", &r.signalOnFallDoorClosed},
                                                         {"WinterKeyPlaced", &r.signalOnWinterKeyPlaced},
                                                         {"SpringKeyPlaced", &r.signalOnSpringKeyPlaced},
                                                         {"SummerKeyPlaced", &r.signalOnSummerKeyPlaced},
                                                         {"FallKeyPlaced", &r.signalOnFallKeyPlaced},
                                                         {"WinterSlotChanged", &r.signalOnWinterSlotChanged},
                                                         {"SpringSlotChanged", &r.signalOnSpringSlotChanged},
                                                         {"FallSlotChanged", &r.signalOnFallSlotChanged}};
        // The name is copied into each listener, since the loop variable is gone by the time the
        // signal is raised.
        for (auto [name, signal] : own) signal->add([&to, n = std::string(name)] { to.push_back(n); });
    }

    // Finds an object by its field name, so the case table can be plain text. The map is built on
    // each call from the present view, and a misspelt name throws instead of giving null.
    RoomItemBase* item(const std::string& field) const {
        const std::map<std::string, RoomItemBase*> fields = {
            {"itemWinterDoor", room->itemWinterDoor}, {"itemSpringDoor", room->itemSpringDoor},
            {"itemSummerDoor", room->itemSummerDoor}, {"itemFallDoor", room->itemFallDoor},
            {"itemWinterSlot", room->itemWinterSlot}, {"itemSpringSlot", room->itemSpringSlot},
            {"itemSummerSlot", room->itemSummerSlot}, {"itemFallSlot", room->itemFallSlot},
            {"itemWinterLock", room->itemWinterLock}, {"itemSpringLock", room->itemSpringLock},
            {"itemSummerLock", room->itemSummerLock}, {"itemFallLock", room->itemFallLock},
            {"itemSunbeam", room->itemSunbeam}};
        return fields.at(field);
    }

    // Taps the object where a player can reach it; false when nothing of it can be hit.
    bool tap(RoomItemBase* target) {
        Point p;
        // Fails when other clips cover the object completely, as a shut door does with its slot.
        if (!stage.findTapPoint(target->clip(), p)) return false;
        stage.tapAt(p.x, p.y);
        return true;
    }
    // A verb from the panel, or a carried object as the bag selects it, then the object.
    void apply(const std::string& verb, RoomItemBase* target) {
        // These four words are buttons on the panel. Any other text is taken as the id of a
        // carried object and selected directly.
        if (verb == "look" || verb == "take" || verb == "use" || verb == "talk") {
            Point p;
            // A failed assertion leaves just this helper; the calling test goes on and is reported
            // as failed.
            ASSERT_TRUE(stage.findTapPoint(panel->buttonOf(verb)->clip(), p));
            stage.tapAt(p.x, p.y);
        } else {
            panel->setSelectedItem(verb, "", false);
        }
        ASSERT_TRUE(tap(target)) << "nothing of " << target->clip()->name() << " can be tapped";
    }
    // One key turned the way a player turns it: put in its lock, then used.
    void turn(Safe1LockBase* lock) {
        // The key must be in the lock before it can be used. Without the season's offering the
        // second step is refused, and the key stays in the lock unturned.
        apply(lock->keyId(), lock);
        apply("use", lock);
    }
    // Gives each season what it asks for by setting the state directly, which spares the test the
    // bag and the placing replies. Fall needs the dry leaf, and summer needs the sunbeam to be
    // visible.
    void offerAll() {
        room->itemSpringSlot->status(ItemBase::STATUS_VIOLET);
        room->itemFallSlot->status(ItemBase::STATUS_DRYLEAF);
        room->itemWinterSlot->status(ItemBase::STATUS_ICICLE);
        room->itemSunbeam->hidden(false);
    }
    // Runs the clock until every closing run is over.
    void settle() { stage.advance(1000); }
    // Compares whole entries, so counting "SafeOpened" does not include "SafeOpenedForRealsies".
    int count(const std::string& entry) const { return static_cast<int>(std::count(log.begin(), log.end(), entry)); }
    // The normal status has no label to look up and means frame 1. The clip must also stand still,
    // so an animation that happens to pass the right frame does not count.
    static bool shows(const RoomItemBase* target, const std::string& label) {
        const Clip* c = target->clip();
        const int frame = label == ItemBase::STATUS_NORMAL ? 1 : c->frameOfLabel(label);
        return c->currentFrame() == frame && !c->isPlaying();
    }

    // The view is declared after the stage and the panel it uses, so it is destroyed before them.
    testsupport::GameScreenArt art;
    Stage stage;
    Clip* panelClip = nullptr;
    std::unique_ptr<ActionsPanel> panel;
    std::unique_ptr<Room_Safe1> room;
    Log log;
    std::vector<std::pair<std::string, std::string>> literals;
};

// --- every object, every verb, every state

namespace {

// One row of the table: a starting state, one action and everything that must follow from it.
struct Case {
    std::string name;
    std::string object;
    // Statuses set before the tap; "itemSunbeam" "shown" lights the summer slot.
    std::map<std::string, std::string> given;
    std::string verb;  // look, take, use, talk, or the carried object used on it
    // The complete log of the tap in its exact order, so an extra signal fails the case too.
    Log expected;
    std::string after;  // the object's status afterwards
    // Statuses of other objects to check, such as the door that a lock shuts. Empty by default, so
    // most rows leave it out.
    std::map<std::string, std::string> alsoAfter = {};
};

// What differs between the seasons. The lock and door cases are written once and filled in from
// this, so all four seasons are held to the same rules.
struct Season {
    std::string name;  // as in the field names
    std::string key;
    Reply lookKey;
    Reply fits;
    // The state that lets the key turn.
    std::map<std::string, std::string> offering;
    // A state in which the key must not turn. It is empty for summer, where a reset already leaves
    // the sunbeam hidden.
    std::map<std::string, std::string> noOffering;
    // The key of the following season, with fall going back to winter. Each of the four keys is
    // thus tried once in a wrong lock.
    std::string otherKey;
};

std::vector<Season> seasons() {
    return {
        {"Winter",
         "winterkey",
         Safe1Replies::WINTER_LOCK_LOOK_KEY,
         Safe1Replies::WINTER_LOCK_FITS,
         {{"itemWinterSlot", "icicle"}},
         {{"itemWinterSlot", "normal"}},
         "springkey"},
        {"Spring",
         "springkey",
         Safe1Replies::SPRING_LOCK_LOOK_KEY,
         Safe1Replies::SPRING_LOCK_FITS,
         {{"itemSpringSlot", "violet"}},
         {{"itemSpringSlot", "normal"}},
         "summerkey"},
        {"Summer",
         "summerkey",
         Safe1Replies::SUMMER_LOCK_LOOK_KEY,
         Safe1Replies::SUMMER_LOCK_FITS,
         {{"itemSunbeam", "shown"}},
         {},
         "fallkey"},
        // The fresh leaf fits the slot but is not what fall asks for.
        {"Fall",
         "fallkey",
         Safe1Replies::FALL_LOCK_LOOK_KEY,
         Safe1Replies::FALL_LOCK_FITS,
         {{"itemFallSlot", "dryleaf"}},
         {{"itemFallSlot", "leaf"}},
         "winterkey"},
    };
}

std::map<std::string, std::string> with(std::map<std::string, std::string> a,
                                        const std::map<std::string, std::string>& b) {
    // An insert leaves existing keys alone, so where both maps name the same object the first one
    // wins.
    a.insert(b.begin(), b.end());
    return a;
}

// Builds the table: one block per season for its door and lock, then the slots. Each row assumes a
// freshly reset view and lists only what differs from that.
std::vector<Case> cases() {
    const Reply& emptySlot = Safe1Replies::SLOT_LOOK_EMPTY;
    const Reply& noBelong = Safe1Replies::SLOT_DOES_NOT_BELONG;
    std::vector<Case> t;
    for (const Season& s : seasons()) {
        const std::string door = "item" + s.name + "Door";
        const std::string lock = "item" + s.name + "Lock";
        // Doors: not door-type objects, so the shared refusals, and one look in every status.
        t.push_back({s.name + " door look open", door, {}, "look", {say(Safe1Replies::DOOR_LOOK)}, "opened"});
        t.push_back(
            {s.name + " door look shut", door, {{door, "closed"}}, "look", {say(Safe1Replies::DOOR_LOOK)}, "closed"});
        t.push_back({s.name + " door take", door, {}, "take", {"key cant_take"}, "opened"});
        t.push_back({s.name + " door use open", door, {}, "use", {"key cant_use"}, "opened"});
        t.push_back({s.name + " door use shut", door, {{door, "closed"}}, "use", {"key cant_use"}, "closed"});
        t.push_back({s.name + " door mouth", door, {}, "talk", {"key cant_talk"}, "opened"});
        t.push_back({s.name + " door with key", door, {}, s.key, {"key cant_do"}, "opened"});
        // Locks.
        t.push_back({s.name + " lock look empty", lock, {}, "look", {say(Safe1Replies::LOCK_LOOK_EMPTY)}, "normal"});
        // The look reply depends on the key in the lock and is the same whether or not it has been
        // turned.
        t.push_back({s.name + " lock look key", lock, {{lock, "key"}}, "look", {say(s.lookKey)}, "key"});
        t.push_back({s.name + " lock look twisted", lock, {{lock, "twisted"}}, "look", {say(s.lookKey)}, "twisted"});
        t.push_back({s.name + " lock take", lock, {}, "take", {"key cant_take"}, "normal"});
        t.push_back({s.name + " lock mouth", lock, {{lock, "key"}}, "talk", {"key cant_talk"}, "key"});
        t.push_back({s.name + " lock use empty", lock, {}, "use", {"key cant_use"}, "normal"});
        // A turned key always leaves its door shut, so the row sets both to start from a state the
        // game can reach.
        t.push_back({s.name + " lock use stuck",
                     lock,
                     {{lock, "twisted"}, {door, "closed"}},
                     "use",
                     {say(Safe1Replies::LOCK_STUCK)},
                     "twisted"});
        // Placing a key gives the reply first, then the used object, two saves and finally the
        // season's own signal. The lock does not ask for the offering at this point.
        t.push_back({s.name + " key goes in",
                     lock,
                     {},
                     s.key,
                     {say(s.fits), "used " + s.key, SAVE, SAVE, s.name + "KeyPlaced"},
                     "key"});
        // Summer has no such state to set, so the row would only repeat the one before it.
        if (!s.noOffering.empty())
            t.push_back({s.name + " key goes in before its offering",
                         lock,
                         s.noOffering,
                         s.key,
                         {say(s.fits), "used " + s.key, SAVE, SAVE, s.name + "KeyPlaced"},
                         "key"});
        // The key of another season gets a reply written for it, while the room key and the violet
        // below get the general refusal. None of them is used up.
        t.push_back({s.name + " lock, another season's key",
                     lock,
                     {},
                     s.otherKey,
                     {say(Safe1Replies::LOCK_WRONG_SEASON)},
                     "normal"});
        t.push_back({s.name + " lock, a key of a door", lock, {}, "roomkey", {"key cant_do"}, "normal"});
        t.push_back({s.name + " lock, no key at all", lock, {}, "violet", {"key cant_do"}, "normal"});
        // For fall this sets the lock to "key" and its slot to "leaf": something lies in the slot,
        // but not what is asked for. The door must stay open.
        t.push_back({s.name + " key without its offering",
                     lock,
                     with({{lock, "key"}}, s.noOffering),
                     "use",
                     {say(Safe1Replies::VIEW_KEY_WONT_TURN)},
                     "key",
                     {{door, "opened"}}});
        // One tap turns the key and shuts the door. The door has the status "closed" right away,
        // before its animation has run.
        t.push_back({s.name + " key with its offering",
                     lock,
                     with({{lock, "key"}}, s.offering),
                     "use",
                     {say(Safe1Replies::VIEW_KEY_TURNS), SAVE, SAVE, s.name + "DoorClosed"},
                     "twisted",
                     {{door, "closed"}}});
        // The fourth key: its door-closed signal, then the safe's, in the same tap.
        std::map<std::string, std::string> othersShut;
        // Shuts the other three doors by status alone, with nothing in their locks. The safe must
        // therefore go by the doors and not by how many keys were turned.
        for (const Season& o : seasons())
            if (o.name != s.name) othersShut["item" + o.name + "Door"] = "closed";
        t.push_back({s.name + " key turns last",
                     lock,
                     with(with({{lock, "key"}}, s.offering), othersShut),
                     "use",
                     {say(Safe1Replies::VIEW_KEY_TURNS), SAVE, SAVE, s.name + "DoorClosed", "SafeOpened"},
                     "twisted",
                     {{door, "closed"}}});
        // With the other three shut, this lock is all that keeps the safe from opening, so a
        // refusal must not raise SafeOpened.
        t.push_back({s.name + " key short of its offering, the others shut",
                     lock,
                     with(with({{lock, "key"}}, s.noOffering), othersShut),
                     "use",
                     {say(Safe1Replies::VIEW_KEY_WONT_TURN)},
                     "key",
                     {{door, "opened"}}});
    }
    // Slots: reply, the bag, the status, the slot's signal. What a slot can
    // hold is looked at, taken back and given in the same way.
    struct Held {
        const char* slotName;  // as in the case names
        const char* slot;
        // The status of the slot and the id in the bag need not agree: the dried leaf is "dryleaf"
        // in the slot but "leafdry" when carried. The cases need both.
        const char* status;
        std::string carried;
        const char* label;  // as in the case names
        Reply look, take, place;
        const char* signal;
    };
    const Held held[] = {
        {"spring slot", "itemSpringSlot", "violet", "violet", "violet", Safe1Replies::SPRING_SLOT_LOOK_VIOLET,
         Safe1Replies::SPRING_SLOT_TAKE_VIOLET, Safe1Replies::SPRING_SLOT_PLACE_VIOLET, "SpringSlotChanged"},
        {"fall slot", "itemFallSlot", "leaf", "leaf", "leaf", Safe1Replies::FALL_SLOT_LOOK_LEAF,
         Safe1Replies::FALL_SLOT_TAKE_LEAF, Safe1Replies::FALL_SLOT_PLACE_LEAF, "FallSlotChanged"},
        {"fall slot", "itemFallSlot", "dryleaf", "leafdry", "dry leaf", Safe1Replies::FALL_SLOT_LOOK_DRYLEAF,
         Safe1Replies::FALL_SLOT_TAKE_DRYLEAF, Safe1Replies::FALL_SLOT_PLACE_DRYLEAF, "FallSlotChanged"},
        {"winter slot", "itemWinterSlot", "icicle", "icicle", "icicle", Safe1Replies::WINTER_SLOT_LOOK_ICICLE,
         Safe1Replies::WINTER_SLOT_TAKE_ICICLE, Safe1Replies::WINTER_SLOT_PLACE_ICICLE, "WinterSlotChanged"},
    };
    // Three rows for each thing a slot can hold: look at it, take it back and give it. Four things
    // make twelve rows.
    for (const Held& h : held) {
        const std::string name = h.slotName, label = h.label;
        t.push_back({name + " look " + label, h.slot, {{h.slot, h.status}}, "look", {say(h.look)}, h.status});
        // Taking mirrors giving: the reply, the object picked up, two saves and the slot's signal,
        // after which the slot is normal again.
        t.push_back({name + " take " + label,
                     h.slot,
                     {{h.slot, h.status}},
                     "take",
                     {say(h.take), "picked " + h.carried, SAVE, SAVE, h.signal},
                     "normal"});
        t.push_back({name + " given " + label,
                     h.slot,
                     {},
                     h.carried,
                     {say(h.place), "used " + h.carried, SAVE, SAVE, h.signal},
                     h.status});
    }
    t.push_back({"spring slot look empty", "itemSpringSlot", {}, "look", {say(emptySlot)}, "normal"});
    t.push_back({"spring slot take empty", "itemSpringSlot", {}, "take", {"key cant_take"}, "normal"});
    // A carried object that is wrong for a slot gets one shared reply and stays in the bag, so
    // there is no "used" entry.
    t.push_back({"spring slot given leaf", "itemSpringSlot", {}, "leaf", {say(noBelong)}, "normal"});
    t.push_back({"spring slot use", "itemSpringSlot", {}, "use", {"key cant_use"}, "normal"});
    t.push_back(
        {"spring slot mouth", "itemSpringSlot", {{"itemSpringSlot", "violet"}}, "talk", {"key cant_talk"}, "violet"});
    t.push_back({"summer slot look", "itemSummerSlot", {}, "look", {say(emptySlot)}, "normal"});
    // The sunlight is an object of its own. It changes neither the status of the slot nor the
    // reply to a look.
    t.push_back({"summer slot look in the sun",
                 "itemSummerSlot",
                 {{"itemSunbeam", "shown"}},
                 "look",
                 {say(emptySlot)},
                 "normal"});
    t.push_back({"summer slot given violet", "itemSummerSlot", {}, "violet", {say(noBelong)}, "normal"});
    // The season's key belongs in the lock, so the slot turns it away like any other object.
    t.push_back({"summer slot given its key", "itemSummerSlot", {}, "summerkey", {say(noBelong)}, "normal"});
    t.push_back({"summer slot take", "itemSummerSlot", {}, "take", {"key cant_take"}, "normal"});
    t.push_back({"summer slot use", "itemSummerSlot", {}, "use", {"key cant_use"}, "normal"});
    t.push_back({"summer slot mouth", "itemSummerSlot", {}, "talk", {"key cant_talk"}, "normal"});
    t.push_back({"fall slot look empty", "itemFallSlot", {}, "look", {say(emptySlot)}, "normal"});
    t.push_back({"fall slot take empty", "itemFallSlot", {}, "take", {"key cant_take"}, "normal"});
    t.push_back({"fall slot given icicle", "itemFallSlot", {}, "icicle", {say(noBelong)}, "normal"});
    t.push_back({"fall slot use", "itemFallSlot", {{"itemFallSlot", "leaf"}}, "use", {"key cant_use"}, "leaf"});
    t.push_back({"fall slot mouth", "itemFallSlot", {}, "talk", {"key cant_talk"}, "normal"});
    t.push_back({"winter slot look empty", "itemWinterSlot", {}, "look", {say(emptySlot)}, "normal"});
    t.push_back({"winter slot take empty", "itemWinterSlot", {}, "take", {"key cant_take"}, "normal"});
    t.push_back({"winter slot given violet", "itemWinterSlot", {}, "violet", {say(noBelong)}, "normal"});
    t.push_back({"winter slot use", "itemWinterSlot", {}, "use", {"key cant_use"}, "normal"});
    t.push_back(
        {"winter slot mouth", "itemWinterSlot", {{"itemWinterSlot", "icicle"}}, "talk", {"key cant_talk"}, "icicle"});
    return t;
}

}  // namespace

TEST_F(Safe1Test, EveryObjectAnswersEveryVerbInEveryState) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        // All rows share one fixture, so both the view and the panel go back to their start;
        // otherwise a state or a chosen verb would leak into the next row.
        room->reset();
        panel->reset();
        for (const auto& [field, status] : c.given) {
            if (field == "itemSunbeam")
                room->itemSunbeam->hidden(status != "shown");
            else
                item(field)->status(status);
        }
        // Setting a state may raise signals or start an animation. These are run to their end and
        // the log is emptied, so that it holds just what the tap causes.
        settle();
        log.clear();
        const std::string before = item(c.object)->status();
        apply(c.verb, item(c.object));
        EXPECT_EQ(log, c.expected);
        EXPECT_EQ(item(c.object)->status(), c.after);
        for (const auto& [field, status] : c.alsoAfter) EXPECT_EQ(item(field)->status(), status) << field;
        // A status the tap set shows its label at once (a door plays its run first).
        if (c.after != before && !dynamic_cast<Safe1DoorBase*>(item(c.object))) {
            EXPECT_TRUE(shows(item(c.object), c.after));
        }
    }
    // Every literal pair of the safe came out of some tap, each one short line,
    // the English plain ASCII.
    std::map<std::string, std::string> seen;
    // Keyed by the English text, so a reply heard in many rows is counted once.
    for (const auto& [en, es] : literals) {
        seen[en] = es;
        EXPECT_LE(charCount(en), 81u) << en;
        // Measured in characters and not bytes, since the second text may hold accented letters
        // that take two bytes each.
        EXPECT_LE(charCount(es), 81u) << es;
        EXPECT_EQ(en.find('\n'), std::string::npos) << en;
        EXPECT_EQ(es.find('\n'), std::string::npos) << es;
        for (unsigned char ch : en) EXPECT_LT(ch, 0x80) << "not plain ASCII: " << en;
        EXPECT_FALSE(es.empty()) << en;
        EXPECT_NE(en, es);
        testsupport::expectLiteralOnRecord(en, es);
    }
    // The sum is 6 shared door and lock lines, 2 lines for each of 4 seasons, 3 lines for each of
    // 4 slot contents and 2 shared slot lines: 6 + 8 + 12 + 2 = 28. A new reply needs a row in the
    // table and a new total here.
    EXPECT_EQ(seen.size(), 28u);
}

// --- what the art lets a player reach

TEST_F(Safe1Test, AnOpenDoorKeepsToItsHingeAndAShutOneCoversItsSlot) {
    for (const Season& s : seasons()) {
        SCOPED_TRACE(s.name);
        RoomItemBase* door = item("item" + s.name + "Door");
        RoomItemBase* slot = item("item" + s.name + "Slot");
        Point p;
        EXPECT_TRUE(stage.findTapPoint(slot->clip(), p)) << "the open door hides its slot";
        EXPECT_TRUE(stage.findTapPoint(door->clip(), p));
        // The clock does not run before the next checks, so the status by itself must put the door
        // over the slot.
        door->status(ItemBase::STATUS_CLOSED);
        EXPECT_FALSE(stage.findTapPoint(slot->clip(), p)) << "the shut door leaves its slot in reach";
        const Rect b = slot->clip()->bounds();
        // The middle of the slot is worked out in the slot's own coordinates and then turned into
        // stage coordinates, which is what the hit test expects.
        const Point mid = slot->clip()->localToGlobal({b.x + b.w / 2, b.y + b.h / 2});
        // The hit may be a part inside the door, so the question is whether the door contains it,
        // not whether it is the door.
        EXPECT_TRUE(door->clip()->contains(stage.hitTest(mid.x, mid.y)));
    }
}

TEST_F(Safe1Test, TheSunlightTakesNoTapsAndTheSummerSlotStaysInReachUnderIt) {
    room->itemSunbeam->hidden(false);
    EXPECT_TRUE(room->itemSunbeam->clip()->visible());
    Point p;
    // The beam is visible and yet cannot be hit, so a tap in the light goes to the slot below it.
    EXPECT_FALSE(stage.findTapPoint(room->itemSunbeam->clip(), p));
    const Rect b = room->itemSummerSlot->clip()->bounds();
    const Point mid = room->itemSummerSlot->clip()->localToGlobal({b.x + b.w / 2, b.y + b.h / 2});
    EXPECT_TRUE(room->itemSummerSlot->clip()->contains(stage.hitTest(mid.x, mid.y)));
}

TEST_F(Safe1Test, TheArrowLeadsBackUpToTheSafeWall) {
    Point p;
    ASSERT_TRUE(stage.findTapPoint(room->moverLiving2->clip(), p));
    stage.tapAt(p.x, p.y);
    // The whole log is compared: the view asks for one swap and for no save of its own.
    EXPECT_EQ(log, (Log{"swap living_2 " + std::to_string(RoomsManager::DIRECTION_UP)}));
}

// --- the seasons, played

TEST_F(Safe1Test, AKeyPutInBeforeItsOfferingWaitsAndTurnsOnceTheOfferingIsThere) {
    apply("springkey", room->itemSpringLock);
    // Used twice, to show that a refusal changes nothing: the key neither turns nor falls out, and
    // the second try gets the same reply.
    apply("use", room->itemSpringLock);
    apply("use", room->itemSpringLock);
    EXPECT_EQ(count(say(Safe1Replies::VIEW_KEY_WONT_TURN)), 2);
    EXPECT_EQ(room->itemSpringLock->status(), "key");
    apply("violet", room->itemSpringSlot);
    apply("use", room->itemSpringLock);
    EXPECT_EQ(room->itemSpringLock->status(), "twisted");
    EXPECT_EQ(room->itemSpringDoor->status(), "closed");
    EXPECT_EQ(count("SpringDoorClosed"), 1);
    // One shut door is not enough for the safe's own signal.
    EXPECT_EQ(count("SafeOpened"), 0);
}

TEST_F(Safe1Test, TheFreshLeafWillNotDoButTheDriedOneWill) {
    apply("fallkey", room->itemFallLock);
    apply("leaf", room->itemFallSlot);
    apply("use", room->itemFallLock);
    EXPECT_EQ(log.back(), say(Safe1Replies::VIEW_KEY_WONT_TURN));
    log.clear();
    // The slot holds one thing at a time, so the fresh leaf is taken back before the dry one goes
    // in.
    apply("take", room->itemFallSlot);
    EXPECT_EQ(log, (Log{say(Safe1Replies::FALL_SLOT_TAKE_LEAF), "picked leaf", SAVE, SAVE, "FallSlotChanged"}));
    apply("leafdry", room->itemFallSlot);
    apply("use", room->itemFallLock);
    EXPECT_EQ(room->itemFallDoor->status(), "closed");
    EXPECT_EQ(count("FallDoorClosed"), 1);
}

TEST_F(Safe1Test, SummerTurnsOnlyInTheSunAndItsDoorStaysShutWhenTheSunGoes) {
    apply("summerkey", room->itemSummerLock);
    // The key is in the lock but the sun is not shining yet, so it stays at "key".
    apply("use", room->itemSummerLock);
    EXPECT_EQ(room->itemSummerLock->status(), "key");
    room->itemSunbeam->hidden(false);
    apply("use", room->itemSummerLock);
    EXPECT_EQ(room->itemSummerLock->status(), "twisted");
    // The sun is needed for turning the key, not for keeping the door shut. Using the lock again
    // gives the "stuck" reply instead of asking for the offering.
    room->itemSunbeam->hidden(true);
    settle();
    apply("use", room->itemSummerLock);
    EXPECT_EQ(log.back(), say(Safe1Replies::LOCK_STUCK));
    EXPECT_EQ(room->itemSummerDoor->status(), "closed");
    EXPECT_TRUE(shows(room->itemSummerDoor, "closed"));
}

TEST_F(Safe1Test, AKeyThatDoesNotFitStaysInTheBag) {
    for (const Season& s : seasons()) {
        log.clear();
        apply(s.otherKey, item("item" + s.name + "Lock"));
        // There is one reply and no "used" entry, which is what keeps the key in the bag.
        EXPECT_EQ(log, (Log{say(Safe1Replies::LOCK_WRONG_SEASON)})) << s.name;
        EXPECT_EQ(item("item" + s.name + "Lock")->status(), "normal");
    }
}

TEST_F(Safe1Test, TheSlotsGiveBackWhatTheyTookAndTakeItAgain) {
    // Each slot is paired with what it accepts, as the carried id and the status it gives. The
    // fall slot has two such pairs, and their second one differs: "leafdry" becomes "dryleaf".
    const std::pair<RoomItemBase*, std::vector<std::pair<std::string, std::string>>> rounds[] = {
        {room->itemSpringSlot, {{"violet", "violet"}}},
        {room->itemWinterSlot, {{"icicle", "icicle"}}},
        {room->itemFallSlot, {{"leaf", "leaf"}, {"leafdry", "dryleaf"}}}};
    for (const auto& [slot, contents] : rounds) {
        for (const auto& [carried, status] : contents) {
            SCOPED_TRACE(carried);
            // The second round shows that taking the object out leaves the slot ready to accept it
            // again.
            for (int again = 0; again < 2; ++again) {
                log.clear();
                apply(carried, slot);
                EXPECT_EQ(slot->status(), status);
                EXPECT_TRUE(shows(slot, status));
                // Entry 0 is the reply and entry 1 the change to the bag. Using at() raises an
                // error if the tap logged less than that.
                EXPECT_EQ(log.at(1), "used " + carried);
                log.clear();
                apply("take", slot);
                EXPECT_EQ(slot->status(), "normal");
                EXPECT_TRUE(shows(slot, "normal"));
                EXPECT_EQ(log.at(1), "picked " + carried);
            }
        }
    }
}

// --- the safe opens

TEST_F(Safe1Test, OpenedForRealOnlyWhenAClosingRunEndsWithAllFourShut) {
    offerAll();
    turn(room->itemWinterLock);
    turn(room->itemSpringLock);
    turn(room->itemSummerLock);
    // The first three animations end while the fall door is still open, so none of them may report
    // the safe as open.
    settle();
    EXPECT_EQ(count("SafeOpenedForRealsies"), 0) << "three doors shut are not the safe open";
    log.clear();
    turn(room->itemFallLock);
    // The last two entries are enough here; the reply, the saves and the key's own entries come
    // before them.
    const Log fourth(log.end() - 2, log.end());
    EXPECT_EQ(fourth, (Log{"FallDoorClosed", "SafeOpened"}));
    // True as soon as the fourth key has turned, while the door is still moving.
    EXPECT_TRUE(room->isSafeOpened());
    // The run takes the door from "closing" to its last frame.
    Clip* fallDoor = room->itemFallDoor->clip();
    EXPECT_TRUE(fallDoor->isPlaying());
    const auto start = stage.frameCount();
    // Steps in small pieces so that the loop stops close to the signal. The limit of 60 frames
    // makes an animation that never reports fail the checks instead of hanging the test.
    while (count("SafeOpenedForRealsies") == 0 && stage.frameCount() - start < 60) {
        EXPECT_LT(fallDoor->currentFrame(), fallDoor->totalFrames());
        stage.advance(5);
    }
    EXPECT_EQ(fallDoor->currentFrame(), fallDoor->totalFrames());
    EXPECT_EQ(fallDoor->currentFrame(), DOOR_CLOSED_FRAME);
    // The animation takes one stage frame per clip frame, so its length is 10 minus the frame of
    // the "closing" label.
    EXPECT_EQ(stage.frameCount() - start, DOOR_CLOSED_FRAME - fallDoor->frameOfLabel(Safe1DoorBase::LABEL_CLOSING));
    settle();
    EXPECT_EQ(count("SafeOpenedForRealsies"), 1);
    EXPECT_EQ(count("SafeOpened"), 1);
    // The door stops watching once it has reported, so later frames cannot report again.
    EXPECT_FALSE(room->itemFallDoor->watchingClose());
}

TEST_F(Safe1Test, EachRunThatEndsAfterTheFourthTurnReportsTheSafeOpenedForReal) {
    offerAll();
    turn(room->itemWinterLock);
    turn(room->itemSpringLock);
    // Winter and spring finish here with two doors still open, so their endings count for nothing.
    settle();
    turn(room->itemSummerLock);
    turn(room->itemFallLock);  // while summer's run still plays
    EXPECT_EQ(count("SafeOpenedForRealsies"), 0);
    settle();
    // Summer's and fall's animations both end with all four doors shut, and each of them reports.
    // SafeOpened belongs to the fourth turn and comes once. A listener has to cope with hearing
    // the first signal more than once.
    EXPECT_EQ(count("SafeOpenedForRealsies"), 2);
    EXPECT_EQ(count("SafeOpened"), 1);
}

// The game page's answer to a run's end (a stand-in until the links between
// views are in): back up to the safe wall, only while the safe is on screen.
TEST_F(Safe1Test, TheLastRunEndsWhereThePlayerIsNow) {
    RoomsManager manager;
    BaseRoom wall(stage.root().addChild(std::make_unique<Clip>("roomLiving2")), "living_2");
    manager.addRoom(&wall);
    manager.addRoom(room.get());
    room->signalOnSafeOpenedForRealsies.add([&] {
        // The report comes some time after the last turn, and the player may have left by then.
        // Without this check the answer would start a second swap to the wall.
        if (!manager.isCurrentRoomThis("safe")) return;
        log.push_back("back to the wall");
        manager.onShouldSwapRoom("living_2", RoomsManager::DIRECTION_UP);
    });
    // Starts a new game on the safe and stops right after the fourth turn. The first three
    // animations are over by then, so a single report is still to come, and the log is cleared so
    // that each use counts from zero.
    const auto openWithLastRunUnderWay = [&] {
        room->reset();
        manager.onShouldSwapRoom("safe", RoomsManager::DIRECTION_DOWN, false);
        settle();
        offerAll();
        for (Safe1LockBase* lock :
             std::initializer_list<Safe1LockBase*>{room->itemWinterLock, room->itemSpringLock, room->itemSummerLock})
            turn(lock);
        settle();
        log.clear();
        turn(room->itemFallLock);
    };

    openWithLastRunUnderWay();
    // The turn itself does not change the view.
    EXPECT_EQ(manager.getCurrentRoomId(), "safe") << "the view waits for the run";
    settle();
    EXPECT_EQ(count("back to the wall"), 1);
    EXPECT_EQ(manager.getCurrentRoomId(), "living_2");
    EXPECT_FALSE(room->clip()->visible());

    // Leaving by the arrow before the run ends: the end finds the wall on screen.
    openWithLastRunUnderWay();
    Point p;
    ASSERT_TRUE(stage.findTapPoint(room->moverLiving2->clip(), p));
    stage.tapAt(p.x, p.y);
    settle();
    // The animation goes on although the view has been left, and it still reports. It is the
    // answer that holds back.
    EXPECT_EQ(count("SafeOpenedForRealsies"), 1);
    EXPECT_EQ(count("back to the wall"), 0);
    EXPECT_EQ(manager.getCurrentRoomId(), "living_2");
}

// --- new game, save and restore

TEST_F(Safe1Test, ANewGameBringsEveryObjectBackWhateverTheGameLeft) {
    offerAll();
    for (Safe1LockBase* lock : std::initializer_list<Safe1LockBase*>{room->itemWinterLock, room->itemSpringLock,
                                                                     room->itemSummerLock, room->itemFallLock})
        turn(lock);
    settle();
    // Switched off so that the reset has something to undo on the arrow as well.
    room->moverLiving2->disable();
    room->reset();
    for (const char* door : {"itemWinterDoor", "itemSpringDoor", "itemSummerDoor", "itemFallDoor"}) {
        EXPECT_EQ(item(door)->status(), "opened") << door;
        EXPECT_TRUE(shows(item(door), "opened")) << door;
    }
    for (const char* other : {"itemWinterSlot", "itemSpringSlot", "itemSummerSlot", "itemFallSlot", "itemWinterLock",
                              "itemSpringLock", "itemSummerLock", "itemFallLock"}) {
        EXPECT_EQ(item(other)->status(), "normal") << other;
        // Normal means the first frame and standing still, so a lock may not be left showing its
        // turned key.
        EXPECT_TRUE(shows(item(other), "normal")) << other;
        EXPECT_TRUE(item(other)->clip()->visible()) << other;
    }
    EXPECT_TRUE(room->itemSunbeam->hidden());
    EXPECT_FALSE(room->itemSunbeam->clip()->visible());
    EXPECT_TRUE(room->moverLiving2->isActive());
    EXPECT_FALSE(room->isSafeOpened());
}

TEST_F(Safe1Test, ANewGameDuringAClosingRunEndsTheRunWithoutAWord) {
    offerAll();
    turn(room->itemWinterLock);
    turn(room->itemSpringLock);
    turn(room->itemSummerLock);
    turn(room->itemFallLock);
    // Long enough for the doors to be moving and too short for them to be shut.
    stage.advance(100);  // every run under way
    room->reset();
    // Cleared after the reset, so anything logged from here on could only come from an animation
    // that outlived it.
    log.clear();
    settle();
    EXPECT_TRUE(log.empty()) << log.front();
    for (Safe1DoorBase* door : std::initializer_list<Safe1DoorBase*>{room->itemWinterDoor, room->itemSpringDoor,
                                                                     room->itemSummerDoor, room->itemFallDoor}) {
        // The watch has to end together with the animation. Left in place, it could report a
        // closing that belongs to the game before.
        EXPECT_FALSE(door->watchingClose());
        EXPECT_EQ(door->status(), "opened");
        EXPECT_TRUE(shows(door, "opened"));
    }
    // The next game opens the safe once, and its last run reports once.
    offerAll();
    for (Safe1LockBase* lock :
         std::initializer_list<Safe1LockBase*>{room->itemWinterLock, room->itemSpringLock, room->itemSummerLock})
        turn(lock);
    // The first three finish before the fourth key turns, which leaves one report to expect. A
    // watch left over from the interrupted game would make it more.
    settle();
    log.clear();
    turn(room->itemFallLock);
    settle();
    EXPECT_EQ(count("SafeOpened"), 1);
    EXPECT_EQ(count("SafeOpenedForRealsies"), 1);
}

TEST_F(Safe1Test, ASecondCloseBeforeTheEndStillReportsTheEndOnce) {
    room->itemSpringDoor->signalOnProperlyClosed.add([this] { log.push_back("properlyClosed"); });
    room->itemSpringDoor->close();
    stage.advance(100);
    // Closes the door again while it is still moving. A second watch beside the first would report
    // the same ending twice.
    room->itemSpringDoor->close();
    settle();
    EXPECT_EQ(count("properlyClosed"), 1);
}

TEST_F(Safe1Test, ARestoreShowsEveryStateAtOnceWithNoRunReplayed) {
    // A game left mid-way: two doors shut, one still closing, keys in, offerings in.
    room->itemSpringSlot->status(ItemBase::STATUS_VIOLET);
    room->itemSunbeam->hidden(false);
    turn(room->itemSpringLock);
    settle();
    // The fall key is in its lock with the fresh leaf in the slot, a state between the steps that
    // must be restored as it is.
    apply("fallkey", room->itemFallLock);
    apply("leaf", room->itemFallSlot);
    apply("icicle", room->itemWinterSlot);
    turn(room->itemWinterLock);  // saved while its run plays
    room->moverLiving2->disable();
    const nlohmann::json record = room->getSaveData();
    // Entry 0 is the winter door, which is still moving here. Its status was "closed" from the
    // turn on, so a game saved now comes back with the door shut.
    EXPECT_EQ(record["items"]["0"]["status"], "closed");
    // The four keys are those of the base object: id, status, taken and hidden. The safe's objects
    // add nothing to them.
    for (std::size_t i = 0; i < room->_allItems.size(); ++i)
        EXPECT_EQ(record["items"][std::to_string(i)].size(), 4u) << "no keys of its own: " << i;

    auto restored = build("roomSafe1Again");
    restored->setActionsPanel(panel.get());
    Log quiet;
    listen(*restored, quiet);
    restored->restoreSavedData(record);
    // The restore may ask for saves but must not replay replies, slot changes or door signals,
    // which would look like moves in the game.
    for (const std::string& entry : quiet) EXPECT_EQ(entry, SAVE);
    quiet.clear();
    const std::pair<RoomItemBase*, std::string> expected[] = {
        {restored->itemWinterDoor, "closed"},  {restored->itemSpringDoor, "closed"},
        {restored->itemSummerDoor, "opened"},  {restored->itemFallDoor, "opened"},
        {restored->itemWinterSlot, "icicle"},  {restored->itemSpringSlot, "violet"},
        {restored->itemSummerSlot, "normal"},  {restored->itemFallSlot, "leaf"},
        {restored->itemWinterLock, "twisted"}, {restored->itemSpringLock, "twisted"},
        {restored->itemSummerLock, "normal"},  {restored->itemFallLock, "key"}};
    for (const auto& [target, status] : expected) {
        EXPECT_EQ(target->status(), status) << target->clip()->name();
        EXPECT_TRUE(shows(target, status)) << target->clip()->name() << " at frame " << target->clip()->currentFrame();
    }
    EXPECT_FALSE(restored->itemSunbeam->hidden());
    EXPECT_FALSE(restored->moverLiving2->isActive());
    // The winter door stands on its last frame at once, although it was saved in the middle of its
    // animation.
    EXPECT_EQ(restored->itemWinterDoor->clip()->currentFrame(), DOOR_CLOSED_FRAME);
    EXPECT_FALSE(restored->itemWinterDoor->watchingClose());
    // The full record is the same again, the disabled arrow and the visible sunbeam included.
    EXPECT_EQ(restored->getSaveData(), record);
    // Lets the clock run to prove that no animation was left waiting which would report the door
    // later.
    settle();
    EXPECT_TRUE(quiet.empty()) << quiet.front();
}
