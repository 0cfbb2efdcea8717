// The 55 carried objects, played in the open bag with taps: their replies,
// their states and ids, their combinations and their counters.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "model/AchievementsData.h"
#include "support/BagScreen.h"

using testsupport::BagScreen;
using testsupport::keyMatches;

namespace {

using Log = std::vector<std::string>;

// The 55 base ids, in place order.
const std::vector<std::string> kBaseIds = {
    "champagne",  "deodorant",    "straw",     "rings",       "violet",       "doll",       "frozenbread", "plate",
    "leaf",       "strap",        "cork",      "tape",        "mirror1",      "mirror2",    "mirror3",     "matchbox",
    "gum",        "mallet",       "cockroach", "peg",         "bakingsoda",   "feather",    "cheese",      "scale",
    "pokerchips", "crosswords",   "knife",     "china",       "spine",        "book2",      "coke",        "lens",
    "skull",      "extinguisher", "snake",     "magnet",      "smallsafekey", "fallkey",    "summerkey",   "springkey",
    "winterkey",  "vinegar",      "roomkey",   "silverpaint", "toiletkey",    "balconykey", "crumbs",      "kitchenkey",
    "clockkey",   "book1",        "closetkey", "adaptor",     "spoon",        "hairpin",    "icicle"};

// Joins the entries with commas inside brackets for failure messages; an empty log reads "[]".
std::string show(const Log& log) {
    std::string s;
    for (const std::string& e : log) s += (s.empty() ? "" : ", ") + e;
    return "[" + s + "]";
}

// Entries match one by one; "write:cant_do*" stands for any variant.
bool logMatches(const Log& expected, const Log& actual) {
    // The lengths are compared first, so an extra or a missing entry fails and the loop can index
    // both logs with one counter.
    if (expected.size() != actual.size()) return false;
    for (std::size_t i = 0; i < expected.size(); ++i)
        if (!keyMatches(expected[i], actual[i])) return false;
    return true;
}

// One reply: the object (by base id), in a status a view or an earlier move
// gave it ("" for the start), tapped with a verb, writes and asks for what
// the log says, and is left with that id and status.
struct ReplyRow {
    std::string base, status, verb;
    Log log;
    // Because "" means unchanged, expectReply compares with the values read before the tap. A row
    // that expects a change has to name the new id and the new status, as the rings do with
    // "chain" and "chained".
    std::string idAfter = "", statusAfter = "";  // "" when unchanged
};

// The log entry for an object that selects itself or another: sel("cork") gives
// "select:cork/inventory_item_cork/false". The closing "false" marks a silent selection, with no
// use-item line from the panel, so the reply just written stays in the text box. A selection by
// the take verb ends in "true" instead.
std::string sel(const std::string& id) { return "select:" + id + "/inventory_item_" + id + "/false"; }

// Every reply of its own that a carried object gives. A verb an object has
// no row for gets the shared refusal (checked below for all 55).
const std::vector<ReplyRow> kReplies = {
    {"adaptor", "", "look", {"write:look_item_adaptor"}},
    {"bakingsoda", "", "look", {"write:look_item_bakingsoda"}},
    {"bakingsoda", "", "talk", {"write:talkto_item_bakingsoda"}},
    {"balconykey", "", "look", {"write:look_item_key"}},
    {"book1", "", "look", {"write:look_item_book1"}},
    {"book1", "", "use", {"write:use_item_book1"}},
    {"book2", "", "look", {"write:look_item_book2"}},
    {"book2", "", "use", {"write:use_item_book2", "overlay:storybook"}},
    {"frozenbread", "", "look", {"write:look_item_frozenbread"}},
    {"frozenbread", "", "talk", {"write:talkto_item_frozenbread"}},
    {"frozenbread", "unfrozen", "look", {"write:look_item_bread"}},
    {"frozenbread", "unfrozen", "talk", {"write:talkto_item_bread"}},
    {"champagne", "", "look", {"write:look_item_champagne"}},
    {"champagne", "opened", "look", {"write:look_item_champagneopened"}},
    {"champagne", "shook", "look", {"write:look_item_champagne_shook"}},
    // Opening the bottle puts its cork in the bag, selected, and saves after.
    {"champagne", "", "use", {"write:use_item_champagne", "save", sel("cork"), "save"}, "champagneopened", "opened"},
    {"champagne", "opened", "use", {"write:talkto_item_champagne"}},
    {"champagne", "shook", "use", {"write:use_item_champagne_shook"}},
    {"champagne", "", "talk", {"write:talkto_item_champagne"}},
    {"champagne", "opened", "talk", {"write:talkto_item_champagne"}},
    {"champagne", "shook", "talk", {"write:talkto_item_champagne"}},
    {"cheese", "", "look", {"write:look_item_cheese"}},
    // Eaten: it leaves the bag, the selection goes, and a save follows.
    {"cheese", "", "talk", {"write:talkto_item_cheese", "unselect", "save"}},
    {"china", "", "look", {"write:look_item_china"}},
    {"china", "", "talk", {"write:talkto_item_china"}},
    {"clockkey", "", "look", {"write:look_item_clockkey"}},
    {"closetkey", "", "look", {"write:look_item_key"}},
    {"cockroach", "", "look", {"write:look_item_cockroach"}},
    {"cockroach", "", "talk", {"write:talkto_item_cockroach"}},
    {"coke", "", "look", {"write:look_item_cola"}},
    {"coke", "", "talk", {"write:talkto_item_cola"}},
    {"cork", "", "look", {"write:look_item_cork"}},
    {"cork", "", "use", {"write:use_item_cork"}},
    {"cork", "", "talk", {"write:talkto_item_cork"}},
    {"crosswords", "", "look", {"write:look_item_crosswords", "overlay:crosswords"}},
    {"crumbs", "", "look", {"write:look_item_crumbs"}},
    {"crumbs", "", "talk", {"write:talkto_item_crumbs"}},
    {"deodorant", "", "look", {"write:look_item_deodorant"}},
    {"deodorant", "", "use", {"write:use_item_deodorant"}},
    {"deodorant", "", "talk", {"write:talkto_item_deodorant"}},
    {"deodorant", "flamethrower", "look", {"write:look_item_flamethrower"}},
    {"deodorant", "flamethrower", "use", {"write:use_item_flamethrower"}},
    {"deodorant", "flamethrower", "talk", {"write:cant_talk*"}},
    {"doll", "", "look", {"write:look_item_doll"}},
    {"doll", "", "use", {"write:use_item_doll_0"}},
    {"doll", "", "talk", {"write:talkto_item_doll"}},
    {"doll", "undressed", "look", {"write:look_item_dollnude"}},
    {"doll", "undressed", "use", {"write:use_item_dollnude"}},
    {"extinguisher", "", "look", {"write:look_item_extinguisher"}},
    {"fallkey", "", "look", {"write:look_item_fallkey"}},
    {"feather", "", "look", {"write:look_item_feather"}},
    {"gum", "", "look", {"write:look_item_gum"}},
    {"gum", "", "talk", {"write:talkto_item_gum"}},
    {"hairpin", "", "look", {"write:look_item_hairpin"}},
    {"icicle", "", "look", {"write:look_item_icicle"}},
    {"icicle", "", "talk", {"write:talkto_item_icicle"}},
    {"kitchenkey", "", "look", {"write:look_item_key"}},
    {"knife", "", "look", {"write:look_item_knife"}},
    {"knife", "", "talk", {"write:talkto_item_knife"}},
    {"leaf", "", "look", {"write:look_item_leaf"}},
    {"leaf", "dry", "look", {"write:look_item_leafdry"}},
    {"lens", "", "look", {"write:look_item_lens"}},
    {"lens", "", "use", {"write:use_item_lens"}},
    {"magnet", "", "look", {"write:look_item_magnet"}},
    {"mallet", "", "look", {"write:look_item_mallet"}},
    {"matchbox", "", "look", {"write:look_item_matchbox_1"}},
    {"mirror1", "", "look", {"write:look_item_mirror"}},
    {"mirror2", "", "look", {"write:look_item_mirror"}},
    {"mirror3", "", "look", {"write:look_item_mirror"}},
    {"peg", "", "look", {"write:look_item_peg"}},
    {"plate", "", "look", {"write:look_item_plate"}},
    {"plate", "shiny", "look", {"write:look_item_plateshiny"}},
    {"pokerchips", "", "look", {"write:look_item_pokerchips"}},
    {"rings", "", "look", {"write:look_item_rings"}},
    {"rings", "chained", "look", {"write:look_item_chain"}},
    {"rings", "magnetized", "look", {"write:look_item_chainmagnet"}},
    {"rings", "", "use", {"write:use_item_rings", "save", sel("chain")}, "chain", "chained"},
    {"rings", "chained", "use", {"write:cant_use*"}},
    {"rings", "magnetized", "use", {"write:cant_use*"}},
    {"roomkey", "", "look", {"write:look_item_key"}},
    {"scale", "", "look", {"write:look_item_scale"}},
    {"silverpaint", "", "look", {"write:look_item_silverpaint"}},
    {"skull", "", "look", {"write:look_item_skull"}},
    {"skull", "", "talk", {"write:talkto_item_skull0", "save"}},
    {"smallsafekey", "", "look", {"write:look_item_smallsafekey"}},
    {"snake", "", "look", {"write:look_item_snake"}},
    // The scale comes into the bag, selected; the gift is kept as "empty".
    {"snake", "", "use", {"write:use_item_snake", sel("scale"), "save", "save"}, "snake", "empty"},
    {"snake", "empty", "use", {"write:use_item_snake_0"}},
    {"snake", "", "talk", {"write:talkto_item_snake", "animals"}},
    {"spine", "", "look", {"write:look_item_spine"}},
    {"spoon", "", "look", {"write:look_item_spoon"}},
    {"springkey", "", "look", {"write:look_item_springkey"}},
    {"strap", "", "look", {"write:look_item_strap"}},
    {"strap", "tied", "look", {"write:look_item_strapfixed"}},
    {"straw", "", "look", {"write:look_item_straw"}},
    {"straw", "", "talk", {"write:talkto_item_straw"}},
    {"straw", "loaded", "look", {"write:look_item_strawloaded"}},
    {"straw", "loaded", "talk", {"write:talkto_item_blowpipe"}},
    {"summerkey", "", "look", {"write:look_item_summerkey"}},
    {"tape", "", "look", {"write:look_item_tape"}},
    {"toiletkey", "", "look", {"write:look_item_key"}},
    {"vinegar", "", "look", {"write:look_item_vinegar"}},
    {"vinegar", "", "talk", {"write:talkto_item_vinegar"}},
    {"violet", "", "look", {"write:look_item_violet"}},
    {"winterkey", "", "look", {"write:look_item_winterkey"}},
};

// What an object answers for a verb it has no reply of its own to.
Log refusal(const std::string& verb, const std::string& id) {
    // The starred entries stand for any variant of the refusal, since the exact one is not fixed.
    // A "look" would fall through to the take answer, so callers must not ask for it.
    if (verb == "use") return {"write:cant_use*"};
    if (verb == "talk") return {"write:cant_talk*"};
    if (verb == "item") return {"write:cant_do*"};
    // take: selected, with the panel's use-item line
    return {"select:" + id + "/inventory_item_" + id + "/true",
            "panel:action_item_use|inventory_item_" + id + "|action_item_with"};
}

// An object that nothing in the bag combines with, to hold as the selection.
std::string otherThan(const std::string& base) { return base == "mallet" ? "spoon" : "mallet"; }

// Holds one bag screen at a time and the steps shared by the table tests: set up an object, tap
// it, then compare the log, the state and the catalogue.
class InventoryItemsTest : public ::testing::Test {
protected:
    // A new game screen, as a new test case needs.
    BagScreen& fresh() {
        // The old screen is destroyed before the next one is built, so two are not alive together.
        // References from an earlier call, to the screen or to its objects, end here; tests that
        // reload copy the saved record into a json first.
        screen.reset();
        screen = std::make_unique<BagScreen>();
        return *screen;
    }

    // Puts the object in the bag, in the status a view would give it, and
    // then the verb's selection (for the item verb, an unrelated object).
    void prepare(BagScreen& bag, const std::string& base, const std::string& status, const std::string& verb) {
        bag.give(base);
        // The change of state comes before the second object is given, so that the unrelated
        // object is the one left selected for the item verb.
        if (!status.empty()) bag.inventory->itemChangeState(base, status);
        if (verb == "item") bag.give(otherThan(base));
    }

    // Every key a reply writes is in the catalogue in both languages.
    void expectCatalogued(BagScreen& bag) {
        // Reads the actual log, not the expected one, so a starred refusal is checked by the very
        // variant that was written.
        for (const std::string& e : bag.log) {
            if (e.rfind("write:", 0) != 0) continue;
            // Skips the six characters of "write:", leaving the bare key: "write:look_item_cork"
            // becomes "look_item_cork".
            const std::string key = e.substr(6);
            for (const std::string& language : {GameConfig::LANGUAGE_ID_ENGLISH, GameConfig::LANGUAGE_ID_SPANISH}) {
                bag.config.setLanguage(language);
                EXPECT_TRUE(bag.language.getString(key).has_value()) << key << " in " << language;
            }
        }
        // The loop ends in Spanish, so English is put back for anything that reads the text
        // afterwards.
        bag.config.setLanguage(GameConfig::LANGUAGE_ID_ENGLISH);
    }

    // Taps the object with the verb and checks the log and the state it leaves.
    void expectReply(const ReplyRow& r) {
        // Each row gets a new screen, so counters, selections and used objects from one row cannot
        // reach the next.
        BagScreen& bag = fresh();
        prepare(bag, r.base, r.status, r.verb);
        InventoryItemBase& item = bag.item(r.base);
        // Copies, because the tap may change both: the bottle goes from "champagne" and "closed"
        // to "champagneopened" and "opened".
        const std::string idBefore = item.id(), statusBefore = item.status();
        bag.apply(r.verb, r.base);
        EXPECT_TRUE(logMatches(r.log, bag.log)) << "expected " << show(r.log) << "\n  actual " << show(bag.log);
        EXPECT_EQ(item.id(), r.idAfter.empty() ? idBefore : r.idAfter);
        EXPECT_EQ(item.status(), r.statusAfter.empty() ? statusBefore : r.statusAfter);
        // An error raised inside a handler is collected by the stage, so it has to be turned into
        // a failure here.
        for (const std::string& e : bag.stage.errors()) ADD_FAILURE() << e;
        expectCatalogued(bag);
    }

    std::unique_ptr<BagScreen> screen;
};

}  // namespace

// Plays the table of replies first, then fills in the rest. The mallet, for example, has a row for
// "look" alone, so its take, use, talk and item are checked against the shared answers.
TEST_F(InventoryItemsTest, EveryObjectGivesItsOwnRepliesAndTheSharedRefusalsForTheRest) {
    std::set<std::string> answered;  // base + verb, for objects at their start
    for (const ReplyRow& r : kReplies) {
        SCOPED_TRACE(r.base + " '" + r.status + "' " + r.verb);
        expectReply(r);
        // Rows in a changed status do not count: the flamethrower's replies say nothing about the
        // deodorant at its start, which is the state the second loop plays.
        if (r.status.empty()) answered.insert(r.base + " " + r.verb);
    }
    for (const std::string& base : kBaseIds) {
        // "look" is left out of the refusals below, so an object added to the ids without a look
        // row is caught here.
        EXPECT_TRUE(answered.count(base + " look")) << base << " has a look of its own";
        for (const std::string verb : {"take", "use", "talk", "item"}) {
            if (answered.count(base + " " + verb)) continue;
            SCOPED_TRACE(base + " " + verb + " (refused)");
            expectReply({base, "", verb, refusal(verb, base)});
        }
    }
}

// The ids and description ids that follow the state. A row: the object, the
// status it had before ("" for the start), the status asked for, and the id
// it bears after.
TEST_F(InventoryItemsTest, TheIdAndDescriptionFollowTheState) {
    // The id is the one expected after the change, which may equal the one before it when the
    // status is not mapped.
    struct Row {
        std::string base, before, status, id;
    };
    const Row rows[] = {
        {"champagne", "", "opened", "champagneopened"},
        {"champagne", "", "shook", "champagneshook"},
        {"champagne", "opened", "closed", "champagne"},
        {"champagne", "shook", "opened", "champagneopened"},
        {"deodorant", "", "flamethrower", "flamethrower"},
        {"doll", "", "undressed", "dollnude"},
        {"frozenbread", "", "unfrozen", "bread"},
        {"frozenbread", "", "normal", "bread"},
        {"leaf", "", "dry", "leafdry"},
        {"plate", "", "shiny", "plateshiny"},
        {"rings", "", "chained", "chain"},
        {"rings", "", "magnetized", "chainmagnet"},
        {"rings", "chained", "magnetized", "chainmagnet"},
        {"strap", "", "tied", "strapfixed"},
        {"straw", "", "loaded", "strawloaded"},
        {"straw", "loaded", "unloaded", "straw"},
        // A status the object does not map moves the picture only.
        {"deodorant", "flamethrower", "normal", "flamethrower"},
        {"rings", "chained", "unchained", "chain"},
        {"doll", "undressed", "dressed", "dollnude"},
        {"leaf", "dry", "fresh", "leafdry"},
        {"cork", "", "shook", "cork"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.base + " '" + r.before + "' -> " + r.status);
        BagScreen& bag = fresh();
        bag.give(r.base);
        if (!r.before.empty()) bag.inventory->itemChangeState(r.base, r.before);
        // A view asks through the game page; the object's picture follows
        // only where it has a frame for the status.
        const bool framed = bag.item(r.base).clip()->hasLabel(r.status) || r.status == "normal";
        // Giving the object and setting its earlier state leave entries of their own, which would
        // hide whether the change below asks for exactly one save.
        bag.log.clear();
        // The base id still finds the object after its id has changed: "rings" reaches it while it
        // bears "chain", and the call returns the new id, "chainmagnet".
        EXPECT_EQ(bag.inventory->itemChangeState(r.base, r.status), r.id);
        InventoryItemBase& item = bag.inventory->getItemByItemId(r.id);
        // The new id has to lead to the same object, renamed in place, and not to another one that
        // bears that id.
        EXPECT_EQ(&item, &bag.item(r.base));
        EXPECT_EQ(item.status(), r.status);
        EXPECT_EQ(item.descriptionId(), "inventory_item_" + r.id);
        EXPECT_EQ(bag.log, Log{"save"}) << "a change of state asks for one save and selects nothing";
        EXPECT_TRUE(item.visible()) << "it stays in its place";
        if (framed) {
            // The picture and the id can part: the deodorant put back to "normal" shows frame 1
            // again but keeps the id "flamethrower".
            EXPECT_EQ(item.clip()->currentFrame(), r.status == "normal" ? 1 : item.clip()->frameOfLabel(r.status));
        }
    }
}

TEST_F(InventoryItemsTest, EachObjectStartsInItsFirstStateOnItsFirstFrameAndANewGameBringsItBack) {
    struct Start {
        // The status an object has at construction and must have again after a new game.
        std::string base, status;
    };
    const Start starts[] = {{"champagne", "closed"},   {"deodorant", "normal"}, {"doll", "dressed"},
                            {"frozenbread", "frozen"}, {"leaf", "fresh"},       {"plate", "rusty"},
                            {"rings", "unchained"},    {"strap", "normal"},     {"straw", "unloaded"},
                            {"snake", "normal"},       {"mallet", "normal"}};
    BagScreen& bag = fresh();
    // One change for each object in the starts, so that the second round has something to undo.
    // The snake's "empty" and the mallet's "broken" change no id, yet the status itself still has
    // to be reset.
    const std::string changes[][2] = {{"champagne", "shook"},  {"deodorant", "flamethrower"},
                                      {"doll", "undressed"},   {"frozenbread", "unfrozen"},
                                      {"leaf", "dry"},         {"plate", "shiny"},
                                      {"rings", "magnetized"}, {"strap", "tied"},
                                      {"straw", "loaded"},     {"snake", "empty"},
                                      {"mallet", "broken"}};
    // The first round checks the objects as built and then alters them; the second checks what the
    // new game made of them. The new game at the end of the second round is checked for its
    // silence alone.
    for (int round = 0; round < 2; ++round) {
        for (const Start& s : starts) {
            SCOPED_TRACE(s.base + (round ? " after a new game" : " at construction"));
            InventoryItemBase& item = bag.item(s.base);
            EXPECT_EQ(item.status(), s.status);
            EXPECT_EQ(item.id(), s.base);
            EXPECT_EQ(item.descriptionId(), "inventory_item_" + s.base);
            EXPECT_EQ(item.clip()->currentFrame(), 1);
            // Objects with a single picture may have no label for their status, so the label is
            // compared just where there is one. Frame 1 is required either way.
            if (item.clip()->hasLabel(s.status)) {
                EXPECT_EQ(item.clip()->frameOfLabel(s.status), 1);
            }
            EXPECT_FALSE(item.got());
            EXPECT_FALSE(item.visible());
        }
        for (const auto& c : changes) {
            bag.give(c[0]);
            bag.inventory->itemChangeState(c[0], c[1]);
        }
        // The changes above asked for saves, so the log is emptied to leave what the new game
        // alone asks for.
        bag.log.clear();
        bag.newGame();
        EXPECT_TRUE(bag.log.empty()) << "a new game asks for nothing: " << show(bag.log);
    }
}

// Tapped object (in a status), selected object (by the id it bears): what
// the tap asks for, what is selected after, the tapped object's id after and
// whether the selected object left the bag.
TEST_F(InventoryItemsTest, CombinationsWorkInTheirListedDirectionAndTheReverseRefuses) {
    // Objects are named by base id here, while selectionAfter and tappedIdAfter hold the ids borne
    // at the end. The last field speaks of the selected object, not of the tapped one.
    struct Combination {
        std::string tapped, tappedStatus, selectedBase, selectedStatus;
        Log log;
        std::string selectionAfter, tappedIdAfter;
        bool selectedGone;
    };
    // The order of the entries counts. The tape writes its line before it leaves the selection,
    // while the cork, matchbox, magnet and spine leave first. In both orders a save comes after
    // the change of state and the new selection is the last entry.
    const Combination combinations[] = {
        {"champagne",
         "opened",
         "cork",
         "",
         {"unselect", "save", "write:use_cork_with_champagne", "save", sel("champagne")},
         "champagne",
         "champagne",
         true},
        {"champagne",
         "shook",
         "cork",
         "",
         {"unselect", "save", "write:use_cork_with_champagne", "save", sel("champagne")},
         "champagne",
         "champagne",
         true},
        {"deodorant",
         "",
         "matchbox",
         "",
         {"unselect", "save", "write:use_matchbox_with_deodorant", "save", sel("flamethrower")},
         "flamethrower",
         "flamethrower",
         true},
        {"rings",
         "chained",
         "magnet",
         "",
         {"unselect", "save", "write:use_magnet_with_chain", "save", sel("chainmagnet")},
         "chainmagnet",
         "chainmagnet",
         true},
        // The magnet and the chain also combine the other way round, with
        // the same end: the chain magnetised and the magnet gone.
        {"magnet",
         "",
         "rings",
         "chained",
         {"write:use_magnet_with_chain", "save", "save", sel("chainmagnet")},
         "chainmagnet",
         "magnet",
         false},
        {"strap",
         "",
         "tape",
         "",
         {"write:use_tape_with_strap", "unselect", "save", "save", sel("strapfixed")},
         "strapfixed",
         "strapfixed",
         true},
        {"straw",
         "",
         "spine",
         "",
         {"unselect", "save", "write:use_spine_with_straw", "save", sel("strawloaded")},
         "strawloaded",
         "strawloaded",
         true},
        // The reverse directions refuse.
        {"cork", "", "champagne", "opened", {"write:cant_do*"}, "champagneopened", "cork", false},
        {"matchbox", "", "deodorant", "", {"write:cant_do*"}, "deodorant", "matchbox", false},
        {"tape", "", "strap", "", {"write:cant_do*"}, "strap", "tape", false},
        {"spine", "", "straw", "", {"write:cant_do*"}, "straw", "spine", false},
        // So do the listed pairs in another status.
        {"deodorant", "flamethrower", "matchbox", "", {"write:cant_do*"}, "matchbox", "flamethrower", false},
        {"rings", "", "magnet", "", {"write:cant_do*"}, "magnet", "rings", false},
        {"rings", "magnetized", "magnet", "", {"write:cant_do*"}, "magnet", "chainmagnet", false},
        {"straw", "loaded", "spine", "", {"write:cant_do*"}, "spine", "strawloaded", false},
        {"magnet", "", "rings", "", {"write:cant_do*"}, "rings", "magnet", false},
        {"magnet", "", "rings", "magnetized", {"write:cant_do*"}, "chainmagnet", "magnet", false},
    };
    // The tapped object is given first and the selected one second, each followed by its change of
    // state. In a refusal the selection and both objects must come out as they went in.
    for (const Combination& c : combinations) {
        SCOPED_TRACE(c.tapped + " '" + c.tappedStatus + "' with " + c.selectedBase + " '" + c.selectedStatus + "'");
        BagScreen& bag = fresh();
        bag.give(c.tapped);
        if (!c.tappedStatus.empty()) bag.inventory->itemChangeState(c.tapped, c.tappedStatus);
        bag.give(c.selectedBase);
        if (!c.selectedStatus.empty()) bag.inventory->itemChangeState(c.selectedBase, c.selectedStatus);
        // Held by reference, since a combination may rename either object: after the tape, the
        // strap answers to "strapfixed".
        InventoryItemBase& tapped = bag.item(c.tapped);
        InventoryItemBase& selected = bag.item(c.selectedBase);
        // The player takes the selected object in the bag, then taps the other.
        bag.apply("take", c.selectedBase);
        bag.apply("item", c.tapped);
        EXPECT_TRUE(logMatches(c.log, bag.log)) << "expected " << show(c.log) << "\n  actual " << show(bag.log);
        EXPECT_EQ(bag.panel->currentItem(), c.selectionAfter);
        EXPECT_EQ(bag.panel->currentAction(), "item");
        EXPECT_EQ(tapped.id(), c.tappedIdAfter);
        // A used object is also hidden, so the two checks are opposites. Where the magnet is
        // tapped with the chain selected, the rings stay in the bag and this is false; the
        // magnet's own leaving is checked in the next test.
        EXPECT_EQ(selected.used(), c.selectedGone);
        EXPECT_EQ(selected.visible(), !c.selectedGone);
        for (const std::string& e : bag.stage.errors()) ADD_FAILURE() << e;
        expectCatalogued(bag);
    }
}

// Plays the reversed pair by hand to check the side the table does not see: here the tapped object
// is the one that leaves.
TEST_F(InventoryItemsTest, TheMagnetOnTheChainMagnetisesTheRingsAndLeavesTheBag) {
    BagScreen& bag = fresh();
    bag.give("rings");
    bag.give("magnet");
    // Using the rings chains them and selects the result, so no take is needed before the magnet
    // is tapped.
    bag.apply("use", "rings");
    ASSERT_EQ(bag.panel->currentItem(), "chain");
    bag.apply("item", "magnet");
    InventoryItemBase& rings = bag.item("rings");
    EXPECT_EQ(rings.status(), "magnetized");
    EXPECT_EQ(rings.id(), "chainmagnet");
    EXPECT_EQ(rings.clip()->currentFrame(), rings.clip()->frameOfLabel("magnetized"));
    EXPECT_FALSE(bag.item("magnet").visible());
    EXPECT_EQ(bag.textBox->text(), bag.language.getString("use_magnet_with_chain").value())
        << "the combination's line stays: the selection after it writes nothing";
    // The item verb now names the chain by its new id.
    bag.choose("look");
    bag.choose("item");
    EXPECT_EQ(bag.log.back(), "panel:action_item_use|inventory_item_chainmagnet|action_item_with");
}

// With a single object in the bag the selection and the tapped object are one. It must refuse and
// stay selected, even for objects that take part in combinations.
TEST_F(InventoryItemsTest, ASelectedObjectTappedItselfRefuses) {
    for (const std::string base : {"champagne", "magnet", "rings", "strap", "straw", "deodorant", "cork"}) {
        SCOPED_TRACE(base);
        BagScreen& bag = fresh();
        bag.give(base);
        const std::string id = bag.item(base).id();
        bag.apply("item", base);
        // Stops this test when the log is empty, because the next line reads its first entry.
        ASSERT_EQ(bag.log.size(), 1u);
        EXPECT_TRUE(keyMatches("write:cant_do*", bag.log[0])) << bag.log[0];
        EXPECT_EQ(bag.panel->currentItem(), id);
    }
}

TEST_F(InventoryItemsTest, TheSkullRecitesEightLinesInTurnAndTheLastOneEarnsTheBardEachTime) {
    BagScreen& bag = fresh();
    bag.give("skull");
    bag.openBag();
    bag.choose("talk");
    for (unsigned say = 0; say < 17; ++say) {
        SCOPED_TRACE(say);
        // The bag is opened and the verb chosen once, before the loop, so the taps are made
        // directly and the log has to be emptied by hand.
        bag.log.clear();
        bag.tapOn(bag.item("skull").clip());
        const unsigned line = say % 8;
        Log expected{"write:talkto_item_skull" + std::to_string(line)};
        if (line == 7) expected.push_back("achievement:" + AchievementsData::achievementBardling);
        expected.push_back("save");
        EXPECT_EQ(bag.log, expected);
        EXPECT_EQ(bag.lastSave["skull"]["textCounter"], (line + 1) % 8) << "the save holds the line said next";
    }
}

TEST_F(InventoryItemsTest, TheSkullGoesOnFromTheSavedLine) {
    BagScreen& bag = fresh();
    bag.give("skull");
    for (int i = 0; i < 3; ++i) bag.apply("talk", "skull");
    const nlohmann::json saved = bag.inventory->getSaveData();
    EXPECT_EQ(saved["skull"]["textCounter"], 3);

    struct Case {
        std::string name;
        nlohmann::json textCounter;  // null: no key
        std::string next;
    };
    // Valid counters run from 0 to 7. A missing key, the number 8 and the text "3" all fall back
    // to the first line; text is not converted, even when it spells a valid number.
    const Case cases[] = {{"saved", 3, "talkto_item_skull3"},
                          {"missing", nullptr, "talkto_item_skull0"},
                          {"out of range", 8, "talkto_item_skull0"},
                          {"not a number", "3", "talkto_item_skull0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nlohmann::json record = saved;
        // Null in the table means that the key is removed from the record, not that a null is
        // stored under it.
        if (c.textCounter.is_null())
            record["skull"].erase("textCounter");
        else
            record["skull"]["textCounter"] = c.textCounter;
        BagScreen& next = fresh();
        next.inventory->restoreSavedData(record);
        next.apply("talk", "skull");
        // The first entry alone is compared, since the skull also asks for a save after its line.
        EXPECT_EQ(next.log.front(), "write:" + c.next);
    }
}

TEST_F(InventoryItemsTest, TheDollUndressesOnItsFourthUseAndItsCountIsNotKept) {
    BagScreen& bag = fresh();
    bag.give("doll");
    // The first four lines follow the use counter. The fourth also undresses the doll, saves and
    // selects it under its new id. From the fifth on the reply depends on the status, so it
    // repeats.
    const Log lines[] = {{"write:use_item_doll_0"},   {"write:use_item_doll_1"},
                         {"write:use_item_doll_2"},   {"write:use_item_doll_3", "save", sel("dollnude")},
                         {"write:use_item_dollnude"}, {"write:use_item_dollnude"}};
    for (std::size_t use = 0; use < std::size(lines); ++use) {
        SCOPED_TRACE(use);
        // "doll" still reaches the object once it bears "dollnude", so the loop needs no second
        // name.
        bag.apply("use", "doll");
        EXPECT_EQ(bag.log, lines[use]);
        if (use == 3) {
            EXPECT_EQ(bag.item("doll").id(), "dollnude");
            EXPECT_EQ(bag.item("doll").status(), "undressed");
            EXPECT_EQ(bag.panel->currentItem(), "dollnude");
            EXPECT_EQ(bag.panel->currentAction(), "item");
            EXPECT_EQ(bag.textBox->text(), bag.language.getString("use_item_doll_3").value()) << "selected silently";
        }
    }

    // Two uses, a reload: the count starts again.
    BagScreen& before = fresh();
    before.give("doll");
    before.apply("use", "doll");
    before.apply("use", "doll");
    const nlohmann::json saved = before.inventory->getSaveData();
    // This call destroys the screen behind "before", so what passes to the new one is the saved
    // record, held as a separate value.
    BagScreen& after = fresh();
    after.inventory->restoreSavedData(saved);
    after.apply("use", "doll");
    EXPECT_EQ(after.log, Log{"write:use_item_doll_0"});

    // And a new game starts it again too.
    after.apply("use", "doll");
    // Two uses have been counted since the reload, so without a reset the next line would be
    // number 2 rather than 0. The new game also empties the bag, hence the doll is given again.
    after.newGame();
    after.give("doll");
    after.apply("use", "doll");
    EXPECT_EQ(after.log, Log{"write:use_item_doll_0"});
}

// Three rounds, because the cork ends each one marked as used. Opening the bottle again has to
// bring the same cork back into the bag.
TEST_F(InventoryItemsTest, TheBottleOpensAndClosesWithItsCorkAgainAndAgain) {
    BagScreen& bag = fresh();
    bag.give("champagne");
    // Both references outlast the changes of id: the bottle goes from "champagne" to
    // "champagneopened" and back within a round.
    InventoryItemBase& bottle = bag.item("champagne");
    InventoryItemBase& cork = bag.item("cork");
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        bag.apply("use", "champagne");
        EXPECT_EQ(bottle.id(), "champagneopened");
        EXPECT_EQ(bottle.clip()->currentFrame(), bottle.clip()->frameOfLabel("opened"));
        EXPECT_TRUE(cork.visible()) << "the cork comes out into the bag";
        EXPECT_EQ(bag.panel->currentItem(), "cork");
        EXPECT_EQ(bag.textBox->text(), bag.language.getString("use_item_champagne").value());

        // Opening the bottle left the cork selected with the item verb, so a tap on the bottle is
        // enough to put it back.
        bag.apply("item", "champagne");
        EXPECT_EQ(bottle.id(), "champagne");
        EXPECT_EQ(bottle.status(), "closed");
        EXPECT_EQ(bottle.clip()->currentFrame(), bottle.clip()->frameOfLabel("closed"));
        EXPECT_TRUE(cork.used());
        EXPECT_FALSE(cork.visible());
        EXPECT_EQ(bag.panel->currentItem(), "champagne");
    }
}

// Follows the gift through a use, a loss, a reload and a new game. The snake's own status "empty"
// is what stops a second scale, not whether the scale is still in the bag.
TEST_F(InventoryItemsTest, TheSnakeGivesItsScaleOnceAndStaysInTheBag) {
    BagScreen& bag = fresh();
    bag.give("snake");
    InventoryItemBase& snake = bag.item("snake");
    InventoryItemBase& scale = bag.item("scale");
    bag.apply("use", "snake");
    EXPECT_TRUE(scale.visible());
    EXPECT_EQ(bag.panel->currentItem(), "scale");
    EXPECT_TRUE(snake.visible()) << "the snake stays, to be talked to and petted";
    EXPECT_EQ(snake.status(), "empty");
    EXPECT_EQ(snake.clip()->currentFrame(), 1) << "its picture stays";
    // One record has to hold both halves of the gift, the emptied snake and the scale in the bag.
    // A save made between the two would give a second scale or lose the first after a reload.
    EXPECT_EQ(bag.lastSave["snake"]["status"], "empty");
    EXPECT_EQ(bag.lastSave["scale"]["got"], true);

    // The scale used up on a view's object is not given again.
    bag.inventory->onItemUsed("scale");
    bag.apply("use", "snake");
    EXPECT_EQ(bag.log, Log{"write:use_item_snake_0"});
    EXPECT_FALSE(scale.visible());

    // Nor after a reload.
    const nlohmann::json saved = bag.inventory->getSaveData();
    // The record was copied just above, because building the new screen destroys the one it came
    // from.
    BagScreen& after = fresh();
    after.inventory->restoreSavedData(saved);
    after.apply("use", "snake");
    EXPECT_EQ(after.log, Log{"write:use_item_snake_0"});
    // The scale comes back as used, not merely as absent.
    EXPECT_TRUE(after.item("scale").used());

    // Talking to it is still possible and is remembered.
    after.apply("talk", "snake");
    EXPECT_TRUE(after.inventory->item_snake_graph->talkedTo);
    EXPECT_EQ(after.log, (Log{"write:talkto_item_snake", "animals"}));
    EXPECT_EQ(after.inventory->getSaveData()["snake"]["talkedTo"], true);

    // A new game gives the scale again.
    after.newGame();
    // A new game clears the flag as well as the status, so the snake can be met and emptied
    // afresh.
    EXPECT_FALSE(after.inventory->item_snake_graph->talkedTo);
    after.give("snake");
    after.apply("use", "snake");
    EXPECT_EQ(after.log.front(), "write:use_item_snake");
    EXPECT_TRUE(after.item("scale").visible());
}

TEST_F(InventoryItemsTest, TheSnakesTalkIsRestoredAndAMissingFlagIsFalse) {
    BagScreen& bag = fresh();
    bag.give("snake");
    bag.apply("talk", "snake");
    nlohmann::json saved = bag.inventory->getSaveData();
    BagScreen& after = fresh();
    after.inventory->restoreSavedData(saved);
    EXPECT_TRUE(after.inventory->item_snake_graph->talkedTo);
    saved["snake"].erase("talkedTo");
    // Restored over a screen whose flag is already true: a missing key has to set it to false, not
    // leave the earlier value standing.
    after.inventory->restoreSavedData(saved);
    EXPECT_FALSE(after.inventory->item_snake_graph->talkedTo);
}

// A carried object that picks up or uses up another by itself asks for a
// save after it: the last save of the tap holds the whole change.
TEST_F(InventoryItemsTest, WhatAnObjectDoesToAnotherByItselfReachesTheStoreInTheSameTap) {
    // The objects given, at most one change of state made beforehand, and an object taken as the
    // selection when the move needs one. Empty strings skip a step: the snake needs neither change
    // nor selection.
    struct Move {
        std::string name;
        std::vector<std::string> give;
        std::string changed, changedTo, taken;  // a state a view gave; what the player takes first
        std::string verb, tapped;
    };
    const Move moves[] = {
        {"the cork out of the bottle", {"champagne"}, "", "", "", "use", "champagne"},
        {"the cork back in", {"champagne", "cork"}, "champagne", "opened", "cork", "item", "champagne"},
        {"the scale from the snake", {"snake"}, "", "", "", "use", "snake"},
        {"the cheese eaten", {"cheese"}, "", "", "", "talk", "cheese"},
        {"the magnet on the chain", {"magnet", "rings"}, "rings", "chained", "rings", "item", "magnet"}};
    for (const Move& m : moves) {
        SCOPED_TRACE(m.name);
        BagScreen& bag = fresh();
        for (const std::string& id : m.give) bag.give(id);
        if (!m.changed.empty()) bag.inventory->itemChangeState(m.changed, m.changedTo);
        // Objects are taken by base id: the rings already bear "chain" at this point in the last
        // move.
        if (!m.taken.empty()) bag.apply("take", m.taken);
        // Drops the saves asked for during the setup, so that a record found afterwards can come
        // from the tap alone.
        bag.lastSave = nullptr;
        bag.apply(m.verb, m.tapped);
        ASSERT_FALSE(bag.lastSave.is_null()) << "no save asked for";
        // The last save is compared with the state after the tap. Had the second object changed
        // after that save, as with the cork coming out once the bottle was stored, the two would
        // differ.
        EXPECT_EQ(bag.lastSave, bag.inventory->getSaveData());
    }
}

// The art: every object of the state table has a frame per status; the
// others have a single frame, so a status such as the snake's "empty" moves
// no picture; each object sits inside the panel without overlapping another.
TEST_F(InventoryItemsTest, TheArtDrawsEveryObjectInItsOwnPlace) {
    BagScreen& bag = fresh();
    // The nine objects with several pictures. The others must have exactly one frame, so an object
    // gaining a second one has to be added here.
    const std::set<std::string> framed = {"champagne", "deodorant", "doll",  "frozenbread", "leaf",
                                          "plate",     "rings",     "strap", "straw"};
    const platform::Rect panel = bag.bagClip->bounds();
    std::vector<platform::Rect> places;
    for (const std::string& base : kBaseIds) {
        SCOPED_TRACE(base);
        platform::Clip* clip = bag.item(base).clip();
        EXPECT_EQ(clip->totalFrames() > 1, framed.count(base) == 1);
        platform::Rect r = clip->bounds();
        // The bounds are in the object's own coordinates. Adding its position brings them into
        // those of the bag clip, where the panel's bounds are measured.
        r.x += clip->x();
        r.y += clip->y();
        EXPECT_FALSE(r.empty());
        EXPECT_TRUE(r.x >= panel.x && r.y >= panel.y && r.x + r.w <= panel.x + panel.w &&
                    r.y + r.h <= panel.y + panel.h);
        // The object is compared with those placed before it, so a pair is tested once. The
        // comparisons are strict, so shared edges are allowed: a box that ends at x 10 and one
        // that starts there do not overlap.
        for (const platform::Rect& o : places)
            EXPECT_FALSE(r.x < o.x + o.w && o.x < r.x + r.w && r.y < o.y + o.h && o.y < r.y + r.h);
        places.push_back(r);
    }
}
