// The bag panel: finding its objects, the pick-ups, uses and changes of
// state that views ask for through the game page, the bag button, the
// selection and its line, the save record, a new game and the hand.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/LocalStore.h"
#include "support/BagScreen.h"

using testsupport::BagScreen;

namespace {

using Log = std::vector<std::string>;

// The message of what fn throws, or "" when it throws nothing.
template <class F>
std::string errorOf(F fn) {
    // Only std::runtime_error is turned into text. An exception of another type passes through and
    // fails the test, and a runtime_error with an empty message would look the same as none.
    try {
        fn();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "";
}

// The whole text is compared, so the wording thrown by the bag and this line must change together.
std::string notFound(const std::string& id) { return "getItemIndexByItemId item " + id + " not found!"; }

}  // namespace

// GoogleTest builds a new fixture for each TEST_F, so no test sees objects, selection or log
// entries left by another. Rows of a table inside one test do share the screen, and have to put it
// back themselves where that matters.
class InventoryTest : public ::testing::Test {
protected:
    BagScreen bag;
};

// Each row may first change one object's state and then looks up an id. With champagne changed to
// shook, for instance, the lookup of champagneshook must give the index of the object whose base
// id is still champagne.
TEST_F(InventoryTest, AnObjectIsFoundByItsBaseIdAlwaysAndByAStateIdOnlyWhileItBearsIt) {
    struct Lookup {
        std::string name, changed, changedTo, id, found;  // found: base id, or "" for the error
    };
    const Lookup lookups[] = {
        {"base id", "", "", "champagne", "champagne"},
        {"state id not yet borne", "", "", "champagneshook", ""},
        {"state id borne", "champagne", "shook", "champagneshook", "champagne"},
        {"base id while a state id is borne", "champagne", "shook", "champagne", "champagne"},
        {"state id given up", "champagne", "closed", "champagneopened", ""},
        {"the bread before it thaws", "", "", "bread", ""},
        {"the bread by its base id", "", "", "frozenbread", "frozenbread"},
        {"the thawed bread", "frozenbread", "unfrozen", "bread", "frozenbread"},
        {"the loaded straw while unloaded", "", "", "strawloaded", ""},
        {"the straw by base id while loaded", "straw", "loaded", "straw", "straw"},
        {"no object", "", "", "none", ""},
        {"an id no object bears", "", "", "flour", ""},
        {"the empty id", "", "", "", ""},
    };
    for (const Lookup& l : lookups) {
        SCOPED_TRACE(l.name);
        // An empty name means no change. The guard is needed because the empty id belongs to no
        // object and would itself raise the not-found error, as the last row shows.
        if (!l.changed.empty()) bag.inventory->itemChangeState(l.changed, l.changedTo);
        if (l.found.empty()) {
            EXPECT_EQ(errorOf([&] { bag.inventory->getItemIndexByItemId(l.id); }), notFound(l.id));
        } else {
            const std::size_t index = bag.inventory->getItemIndexByItemId(l.id);
            // The base id is compared because it stays fixed, while the id an object bears moves
            // with its state.
            EXPECT_EQ(bag.inventory->allInventoryItems[index]->_baseId, l.found);
        }
        // This puts the ids back, so that each row starts from the objects' first states and not
        // from what the row before it left.
        bag.inventory->reset();
    }
}

// The id is one the champagne could bear later, but not while it is closed. All four requests must
// resolve the id before they do anything else.
TEST_F(InventoryTest, EveryRequestForAnIdNoObjectBearsStopsWithTheSameError) {
    const std::string id = "champagneshook";
    EXPECT_EQ(errorOf([&] { bag.inventory->onItemPickedUp(id); }), notFound(id));
    EXPECT_EQ(errorOf([&] { bag.inventory->onItemUsed(id); }), notFound(id));
    EXPECT_EQ(errorOf([&] { bag.inventory->itemChangeState(id, "opened"); }), notFound(id));
    EXPECT_EQ(errorOf([&] { bag.inventory->getItemDescriptionId(id); }), notFound(id));
    EXPECT_TRUE(bag.log.empty()) << "nothing was asked for before the error";
    // The refused change to opened must leave the bottle as it was, not half changed.
    EXPECT_EQ(bag.item("champagne").status(), "closed");
}

// Place matters because getItemIndexByItemId hands out an index into this list. An object added to
// the bag needs its name at the same place here.
TEST_F(InventoryTest, TheBagKeepsItsObjectsInPlaceOrderUnderTheirFieldNames) {
    const std::vector<std::string> order = {
        "champagne", "deodorant",    "straw",     "rings",      "violet",     "doll",         "frozenbread",
        "plate",     "leaf",         "strap",     "cork",       "tape",       "mirror1",      "mirror2",
        "mirror3",   "matchbox",     "gum",       "mallet",     "cockroach",  "peg",          "bakingsoda",
        "feather",   "cheese",       "scale",     "pokerchips", "crosswords", "knife",        "china",
        "spine",     "book2",        "coke",      "lens",       "skull",      "extinguisher", "snake",
        "magnet",    "smallsafekey", "fallkey",   "summerkey",  "springkey",  "winterkey",    "vinegar",
        "roomkey",   "silverpaint",  "toiletkey", "balconykey", "crumbs",     "kitchenkey",   "clockkey",
        "book1",     "closetkey",    "adaptor",   "spoon",      "hairpin",    "icicle"};
    // This must stop the test on a mismatch, since the loop indexes the bag's list by the length
    // of the expected one and would run past the end of a shorter list.
    ASSERT_EQ(bag.inventory->allInventoryItems.size(), order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        InventoryItemBase* item = bag.inventory->allInventoryItems[i];
        EXPECT_EQ(item->_baseId, order[i]);
        // The bread is the one exception: its clip bears the name of the thawed state, while its
        // base id is frozenbread.
        EXPECT_EQ(item->clip()->name(), order[i] == "frozenbread" ? "item_bread_graph" : "item_" + order[i] + "_graph");
        EXPECT_EQ(item->type(), ItemBase::TYPE_INVENTORY);
    }
    EXPECT_EQ(bag.inventory->item_bread_graph->_baseId, "frozenbread");
}

TEST_F(InventoryTest, TheBagOpensAndClosesWithItsButtonAndOnlyAnOpenBagTakesTaps) {
    bag.give("cork");
    EXPECT_FALSE(bag.inventory->isShown()) << "hidden as built";
    bag.choose("look");
    platform::Clip* cork = bag.item("cork").clip();
    // The point is taken inside the cork's clip and turned into stage coordinates once, so the
    // closed and the open bag are tapped at the very same spot.
    const platform::Point at = cork->localToGlobal({30, 36});

    bag.log.clear();
    bag.stage.tapAt(at.x, at.y);
    EXPECT_TRUE(bag.log.empty()) << "a closed bag's objects take no taps";

    bag.toggleBag();
    EXPECT_TRUE(bag.inventory->isShown());
    // Cleared after the bag is opened, so that the comparison sees only what the tap asked for.
    bag.log.clear();
    bag.stage.tapAt(at.x, at.y);
    EXPECT_EQ(bag.log, Log{"write:look_item_cork"});

    bag.toggleBag();
    EXPECT_FALSE(bag.inventory->isShown());
    EXPECT_EQ(bag.panel->currentAction(), "look") << "the bag changes neither verb nor selection";
}

TEST_F(InventoryTest, AnEmptyPlaceInTheOpenBagTakesTheTapAndNothingHappens) {
    bag.openBag();
    bag.choose("look");
    // The place of the cork, not yet found.
    const platform::Point at = bag.item("cork").clip()->localToGlobal({30, 36});
    bag.log.clear();
    // tapAt returns the clip that took the tap, which tells a tap kept by the panel apart from one
    // that went through it. The empty log alone could not show that.
    platform::Clip* hit = bag.stage.tapAt(at.x, at.y);
    EXPECT_EQ(hit, bag.bagClip) << "the panel lies over the views and keeps the tap from them";
    EXPECT_TRUE(bag.log.empty());
}

TEST_F(InventoryTest, APickUpShowsTheObjectAndSelectsItSilently) {
    // A line is put in the text box first, so that the last check can tell a silent selection from
    // one that overwrites or clears the text.
    bag.write("look_item_cork", {});
    const std::string answer = bag.textBox->text();
    bag.log.clear();
    bag.inventory->onItemPickedUp("cork");
    // The entry reads as id, description id and a flag. The flag is false here; when an object is
    // taken in the bag it is true and a panel entry for the line follows.
    EXPECT_EQ(bag.log, Log{"select:cork/inventory_item_cork/false"})
        << "no line, and no save of the bag's own: a view asks for that";
    EXPECT_TRUE(bag.item("cork").got());
    EXPECT_TRUE(bag.item("cork").visible());
    EXPECT_EQ(bag.panel->currentItem(), "cork");
    EXPECT_EQ(bag.panel->currentAction(), "item");
    EXPECT_EQ(bag.textBox->text(), answer) << "the object's answer stays in the text box";
}

TEST_F(InventoryTest, AUseHidesTheObjectAndDropsWhateverIsSelected) {
    bag.give("cork");
    // The order counts: the mallet is picked up last and so holds the selection when the cork is
    // used.
    bag.give("mallet");
    bag.log.clear();
    bag.inventory->onItemUsed("cork");
    EXPECT_EQ(bag.log, Log{"unselect"});
    EXPECT_TRUE(bag.item("cork").used());
    EXPECT_FALSE(bag.item("cork").visible());
    EXPECT_TRUE(bag.item("mallet").visible());
    EXPECT_EQ(bag.panel->currentItem(), "none") << "the mallet was selected, and is dropped too";
    // With the selection gone the item action has nothing to act on, so the panel falls back to
    // look.
    EXPECT_EQ(bag.panel->currentAction(), "look");

    // Another verb stays: only the selection goes.
    bag.give("cheese");
    bag.openBag();
    bag.choose("talk");
    bag.inventory->onItemUsed("mallet");
    EXPECT_EQ(bag.panel->currentAction(), "talk");
    EXPECT_EQ(bag.panel->currentItem(), "none");
}

TEST_F(InventoryTest, AUsedUpObjectComesBackOnlyByAnotherPickUp) {
    InventoryItemBase& bottle = bag.item("champagne");
    bag.give("champagne");
    bag.inventory->onItemUsed("champagne");
    // A use has to do more than set this flag, or clearing it would bring the bottle back.
    bottle.used(false);
    EXPECT_FALSE(bottle.visible()) << "clearing used alone does not show it";
    // Used again so that the pick-up starts from a set flag and must clear it itself.
    bag.inventory->onItemUsed("champagne");
    bag.inventory->onItemPickedUp("champagne");
    EXPECT_TRUE(bottle.visible());
    EXPECT_FALSE(bottle.used());
    bottle.got(false);
    EXPECT_FALSE(bottle.visible());
}

TEST_F(InventoryTest, AChangeOfStateKeepsThePlaceAndLeavesTheSelectionToWhoeverAsked) {
    bag.give("rings");
    bag.log.clear();
    // The returned value is the new id, which need not be the base id plus the state: rings
    // changed to chained become chain, not ringschained.
    EXPECT_EQ(bag.inventory->itemChangeState("rings", "chained"), "chain");
    // A change of state asks for a save by itself, unlike a pick-up, and does not touch the
    // selection.
    EXPECT_EQ(bag.log, Log{"save"});
    EXPECT_TRUE(bag.item("chain").visible());
    EXPECT_EQ(bag.panel->currentItem(), "rings") << "the panel holds the old id until the object is selected again";
    EXPECT_EQ(bag.inventory->getItemDescriptionId("chain"), "inventory_item_chain");
}

TEST_F(InventoryTest, TakingAnObjectInTheBagSelectsItWithTheUseItemLineInTheCurrentLanguage) {
    struct Case {
        std::string language, item, line;
    };
    const Case cases[] = {{GameConfig::LANGUAGE_ID_ENGLISH, "cork", "Use cork with..."},
                          {GameConfig::LANGUAGE_ID_SPANISH, "cork", "Usar corcho con..."},
                          {GameConfig::LANGUAGE_ID_ENGLISH, "champagne", "Use champagne with..."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language + " " + c.item);
        bag.config.setLanguage(c.language);
        bag.give(c.item);
        // Picking up the mallet afterwards moves the selection away, so the take below has to
        // bring it back to the object under test.
        bag.give("mallet");
        bag.apply("take", c.item);
        // The line is put together from three text ids: the verb, the object's description and the
        // closing word. For the cork in English they give "Use cork with...".
        EXPECT_EQ(bag.log, (Log{"select:" + c.item + "/inventory_item_" + c.item + "/true",
                                "panel:action_item_use|inventory_item_" + c.item + "|action_item_with"}));
        EXPECT_EQ(bag.panel->currentItem(), c.item);
        EXPECT_EQ(bag.textBox->text(), c.line);
    }
    bag.config.setLanguage(GameConfig::LANGUAGE_ID_ENGLISH);

    // A state id names the line.
    bag.inventory->itemChangeState("champagne", "shook");
    // The base id still finds the bottle, but the selection is made with the id it bears now, and
    // so is the line.
    bag.apply("take", "champagne");
    EXPECT_EQ(bag.panel->currentItem(), "champagneshook");
    EXPECT_EQ(bag.textBox->text(), "Use shaken champagne with...");
}

TEST_F(InventoryTest, TheSaveRecordHoldsEveryObjectUnderItsBaseIdAndComesBackWhole) {
    // A game under way: objects found, used, changed, counted.
    for (const std::string id : {"champagne", "rings", "frozenbread", "skull", "snake", "magnet", "doll"}) bag.give(id);
    bag.apply("use", "champagne");  // opened, cork out
    bag.inventory->itemChangeState("frozenbread", "unfrozen");
    bag.apply("use", "rings");    // chain
    bag.apply("item", "magnet");  // chain magnet, magnet gone
    // Two talks bring the skull's counter to 2, the value looked for in the record below.
    bag.apply("talk", "skull");
    bag.apply("talk", "skull");
    bag.apply("talk", "snake");
    bag.apply("use", "snake");  // the scale

    const nlohmann::json saved = bag.inventory->getSaveData();
    std::set<std::string> keys;
    for (auto& [key, entry] : saved.items()) {
        keys.insert(key);
        std::set<std::string> fields;
        for (auto& [field, value] : entry.items()) fields.insert(field);
        // Five fields are common to all objects. Only the skull and the snake add one, so a new
        // saved field on an object must be entered here.
        std::set<std::string> expected = {"id", "status", "got", "used", "descriptionId"};
        if (key == "skull") expected.insert("textCounter");
        if (key == "snake") expected.insert("talkedTo");
        EXPECT_EQ(fields, expected) << key;
    }
    std::set<std::string> bases;
    for (InventoryItemBase* item : bag.inventory->allInventoryItems) bases.insert(item->_baseId);
    // Keys stay base ids even for objects whose id has changed: the thawed bread is kept under
    // frozenbread with the id bread inside.
    EXPECT_EQ(keys, bases);
    EXPECT_EQ(saved["frozenbread"]["id"], "bread");
    EXPECT_EQ(saved["champagne"], (nlohmann::json{{"id", "champagneopened"},
                                                  {"status", "opened"},
                                                  {"got", true},
                                                  {"used", false},
                                                  {"descriptionId", "inventory_item_champagneopened"}}));
    EXPECT_EQ(saved["magnet"]["used"], true);
    EXPECT_EQ(saved["skull"]["textCounter"], 2);

    // A second screen starts with untouched objects, so whatever matches after the restore can
    // only have come from the record.
    BagScreen after;
    after.inventory->restoreSavedData(saved);
    EXPECT_EQ(after.inventory->getSaveData(), saved);
    EXPECT_FALSE(after.inventory->isShown()) << "a restored game starts with the bag closed";
    for (InventoryItemBase* item : after.inventory->allInventoryItems) {
        SCOPED_TRACE(item->_baseId);
        // Visibility is not a field of the record, so the restore has to work it out from got and
        // used. The magnet, found and then used up, must stay hidden.
        EXPECT_EQ(item->visible(), item->got() && !item->used());
        // Addresses are compared, so an equal-looking but different object would not pass.
        EXPECT_EQ(&after.inventory->getItemByItemId(item->id()), item) << "found by the id it bears";
        // Clips with a single frame and objects in the normal state are left out; for the others
        // the frame label equals the status. The opened champagne must stand on the frame labelled
        // opened.
        const bool framed = item->clip()->totalFrames() > 1 && item->status() != "normal";
        if (framed) {
            EXPECT_EQ(item->clip()->currentFrame(), item->clip()->frameOfLabel(item->status()));
        }
    }
    after.apply("use", "champagne");
    EXPECT_EQ(after.log, Log{"write:talkto_item_champagne"}) << "still open after the reload";
}

TEST_F(InventoryTest, ARestoreLeavesEveryObjectWithoutARecordAsItIs) {
    bag.give("champagne");
    bag.apply("use", "champagne");
    bag.give("tape");
    nlohmann::json saved = bag.inventory->getSaveData();

    BagScreen after;
    after.give("champagne");
    // The second screen is given a state that differs from the saved one: shook here, opened in
    // the record. A restore that touched the bottle would therefore show.
    after.inventory->itemChangeState("champagne", "shook");
    after.give("cork");

    // The record says the cork was not found and the tape was. On the second screen it is the
    // other way round, so each damaged entry would leave a trace if it were applied.
    nlohmann::json partial = saved;
    partial.erase("champagne");        // no record at all
    partial["cork"].erase("got");      // a record missing a key
    partial["tape"] = "not a record";  // a damaged record
    after.inventory->restoreSavedData(partial);
    EXPECT_EQ(after.item("champagne").id(), "champagneshook");
    EXPECT_TRUE(after.item("champagne").visible());
    EXPECT_TRUE(after.item("cork").got()) << "the cork keeps the flag its record lacks";
    EXPECT_FALSE(after.item("tape").got());

    const nlohmann::json before = after.inventory->getSaveData();
    // An array and a null are taken as no record: the call must neither throw nor alter an object.
    after.inventory->restoreSavedData(nlohmann::json::array());
    after.inventory->restoreSavedData(nullptr);
    EXPECT_EQ(after.inventory->getSaveData(), before) << "a record that is no record changes nothing";
}

TEST_F(InventoryTest, ANewGamePutsEverythingBackAndHidesTheBag) {
    // Every object is found first, so that each flag checked below has really been set before the
    // new game.
    for (InventoryItemBase* item : bag.inventory->allInventoryItems) bag.give(item->_baseId);
    bag.inventory->itemChangeState("deodorant", "flamethrower");
    bag.inventory->itemChangeState("straw", "loaded");
    bag.inventory->onItemUsed("cork");
    bag.apply("talk", "skull");
    bag.apply("talk", "snake");
    bag.apply("use", "doll");
    // Without an open bag here, the later check that it is hidden would prove nothing.
    ASSERT_TRUE(bag.inventory->isShown());

    bag.log.clear();
    bag.newGame();
    // A new game is silent: it requests no save, selection or line.
    EXPECT_TRUE(bag.log.empty());
    EXPECT_FALSE(bag.inventory->isShown());
    for (InventoryItemBase* item : bag.inventory->allInventoryItems) {
        SCOPED_TRACE(item->_baseId);
        EXPECT_FALSE(item->got());
        EXPECT_FALSE(item->used());
        EXPECT_FALSE(item->visible());
        // Objects that changed their id, such as the deodorant and the straw, must bear their base
        // id again, or lookups would go on finding them by the old state.
        EXPECT_EQ(item->id(), item->_baseId);
        EXPECT_EQ(item->descriptionId(), "inventory_item_" + item->_baseId);
        // Frames count from 1, so this is the first frame.
        EXPECT_EQ(item->clip()->currentFrame(), 1);
    }
    EXPECT_EQ(bag.item("deodorant").status(), "normal");
    EXPECT_EQ(bag.item("straw").status(), "unloaded");
    EXPECT_EQ(bag.inventory->item_skull_graph->textCounter, 0u);
    EXPECT_FALSE(bag.inventory->item_snake_graph->talkedTo);
    EXPECT_EQ(bag.inventory->item_doll_graph->_counter, 0u);
}

TEST_F(InventoryTest, TheBagStandsWhereTheHandPutsIt) {
    // Only the exact word right gives 0. Everything else gives 75, including the empty string and
    // Right with a capital, since the comparison minds case.
    const std::pair<std::string, float> hands[] = {{"right", 0}, {"left", 75}, {"", 75}, {"Right", 75}};
    for (const auto& [hand, x] : hands) {
        SCOPED_TRACE(hand);
        bag.inventory->setHandDexterity(hand);
        EXPECT_EQ(bag.bagClip->x(), x);
    }
    // The objects move with the panel.
    bag.inventory->setHandDexterity("left");
    bag.give("cork");
    bag.apply("look", "cork");
    EXPECT_EQ(bag.log, Log{"write:look_item_cork"});
}

// The bag's kept record text is reused until an object's record changes,
// whichever way, and is then what the record built whole gives.
TEST_F(InventoryTest, TheKeptRecordTextFollowsEveryChangeOfAnObjectsRecord) {
    // This local name hides the fixture's screen, so the lambdas reach the screen through
    // this->bag and the inventory through bag.
    Inventory& bag = *this->bag.inventory;
    const nlohmann::json restored = {{"leaf", {{"got", true}, {"status", "dry"}}}};
    struct Change {
        const char* name;
        std::function<void()> apply;
    };
    // The rows run in order on one bag and build on each other: the champagne must be found before
    // it is shaken, and it is used up by its base id while it bears champagneshook.
    const Change changes[] = {
        {"found", [this] { this->bag.give("champagne"); }},
        {"a change of state and of id", [&bag] { bag.itemChangeState("champagne", "shook"); }},
        {"used up", [&bag] { bag.onItemUsed("champagne"); }},
        {"a saved field",
         [this] {
             this->bag.give("skull");
             this->bag.apply("talk", "skull");
         }},
        {"a status written past the setter", [&bag] { bag.getItemByItemId("plate")._status = "shiny"; }},
        {"a description written past the setter",
         [&bag] { bag.getItemByItemId("plate")._descriptionId = "inventory_item_plateshiny"; }},
        {"a restore", [&] { bag.restoreSavedData(restored); }},
        {"a new game", [&bag] { bag.reset(); }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        // Building the text first makes it current, so that a stale result below can only come
        // from this row's change.
        bag.recordText();
        ASSERT_FALSE(bag.recordStale()) << "nothing changed since it was built";
        c.apply();
        // This has to be asked before recordText, which rebuilds the text and so ends the stale
        // state.
        EXPECT_TRUE(bag.recordStale());
        EXPECT_EQ(bag.recordText(), platform::JsonText::of(bag.getSaveData()));
    }
}
