/*
 * Plays the card table and the space under it as two rooms in one setup and compares the log of
 * texts, pickups, saves and signals with what each verb should cause. A list of single steps gives
 * object, verb and starting state with the expected outcome. The tests after it follow chains in
 * which one step opens the way for the next, then a new game, a save with its restore, and the
 * reach of every object. Both rooms are driven through one helper that finds an object in either
 * and puts its room on screen before the verb is applied.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "model/RoomsData.h"
#include "support/VerbTable.h"
#include "view/rooms/Room_Table.h"
#include "view/rooms/Room_UnderTable.h"

using namespace platform;

namespace {

// The card table and the space under it, one of them on screen, with their
// own signals in the log.
struct TableViews : testsupport::OneView<Room_Table> {
    // The base is built before this initialiser runs, so s is ready to build the second room. Both
    // rooms are held by reference and live in the same setup.
    TableViews() : under(s.build<Room_UnderTable>()) {
        visibleUnlessTaken = true;
        // The words given here are the ones the rows expect in their logs, so a signal's place
        // among the writes and saves can be checked as well.
        hear(table.signalOnStrangeKeyPickedUp, "strangeKey");
        hear(under.signalOnCheckDisgustingThingsLicked, "licked");
        s.show(table);
    }
    // Looks an object up by its clip's name, in the table first and then under it. Finding it also
    // switches the screen to its room, so even a mere lookup changes what is on view.
    RoomItemBase* object(const std::string& field) {
        for (BaseRoom* view : {static_cast<BaseRoom*>(&table), static_cast<BaseRoom*>(&under)})
            for (RoomItemBase* i : view->_allItems)
                if (i->clip()->name() == field) {
                    s.show(*view);
                    return i;
                }
        // ADD_FAILURE records the failure but doesn't end the test, so a misspelled name still has
        // to return something, and that is null.
        ADD_FAILURE() << "no object " << field;
        return nullptr;
    }
    // On the view that holds the object.
    bool apply(RoomItemBase* item, const std::string& verb, const std::string& carried = "") {
        // The item is matched by its address. Its room must be on screen before the verb goes out,
        // as the room shown last may be the other one.
        for (BaseRoom* view : {static_cast<BaseRoom*>(&table), static_cast<BaseRoom*>(&under)})
            if (std::find(view->_allItems.begin(), view->_allItems.end(), item) != view->_allItems.end()) s.show(*view);
        // The base's version is named in full because the overloads here hide it; a plain call
        // would come straight back to this one.
        return OneView::apply(item, verb, carried);
    }
    // For callers that know only the name, as in the loops over the gums; it finds the object and
    // hands over to the version above.
    bool apply(const std::string& field, const std::string& verb, const std::string& carried = "") {
        return apply(object(field), verb, carried);
    }

    // Another name for the view the base already holds, so that the tests can speak of table and
    // under side by side.
    Room_Table& table = view;
    Room_UnderTable& under;
};

using Row = testsupport::VerbRowOn<TableViews>;

// These checks run on a row's views after its verb, for effects on an object other than the one
// the verb was used on.
void bulgeShown(TableViews& t) { EXPECT_TRUE(t.table.itemTableBulge->visible()) << "the bulge shows"; }
void summerKeyShown(TableViews& t) { EXPECT_TRUE(t.table.itemSummerKey->visible()) << "the summer key shows"; }
void balconyKeyShown(TableViews& t) { EXPECT_TRUE(t.table.itemBalconyKey->visible()) << "the balcony key shows"; }
// The counterpart to summerKeyShown: a spoon must leave the cloth closed and the key out of sight.
void summerKeyStillHidden(TableViews& t) { EXPECT_FALSE(t.table.itemSummerKey->visible()); }
// The expected mark is a template argument, so one body serves both the rows that take a gum and
// those that lick it. The captured pointer stays good because the names passed in are string
// literals.
template <bool licked>
std::function<void(TableViews&)> lickedIs(const char* gum) {
    return [gum](TableViews& t) {
        RoomItemBase* g = t.object(gum);
        // The cast is to a reference, so an object that isn't a gum throws here instead of being
        // read as one.
        EXPECT_EQ(dynamic_cast<GumItemBase&>(*g).wasLicked, licked) << gum;
    };
}

std::vector<Row> rows() {
    // A row gives object, verb, carried thing, starting state, expected log, status afterwards and
    // whether the object is then taken. An empty state means the one a new game gives. For
    // example, the knife on itemTableBulge starts closed, logs its text and two saves, ends
    // opened, isn't taken, and must have brought the summer key into view.
    std::vector<Row> t = {
        {"itemChampagneBottle", "look", "", "", {"write:look_champagne"}, "normal"},
        {"itemChampagneBottle",
         "take",
         "",
         "",
         {"write:take_champagne", "pickup:champagne", "save"},
         "normal",
         true,
         nullptr,
         bulgeShown},
        {"itemChampagneBottle", "use", "", "", {"write:cant_use*"}, "normal"},
        {"itemChampagneBottle", "talk", "", "", {"write:cant_talk*"}, "normal"},
        {"itemChampagneBottle", "item", "knife", "", {"write:cant_do*"}, "normal"},
        {"itemDeckOfCards", "look", "", "", {"write:look_deckofcards"}, "normal"},
        {"itemDeckOfCards", "use", "", "", {"write:use_deckofcards"}, "normal"},
        {"itemDeckOfCards", "take", "", "", {"write:cant_take*"}, "normal"},
        {"itemPokerChips", "look", "", "", {"write:look_pokerchips"}, "normal"},
        {"itemPokerChips", "take", "", "", {"write:take_pokerchips", "pickup:pokerchips", "save"}, "normal", true},
        {"itemPokerChips", "use", "", "", {"write:cant_use*"}, "normal"},
        {"itemSingleCard", "look", "", "", {"write:look_card"}, "normal"},
        {"itemSingleCard", "use", "", "", {"write:use_card", "save"}, "flipped", false, nullptr, balconyKeyShown},
        {"itemSingleCard", "look", "", "flipped", {"write:look_cardflipped"}, "flipped"},
        {"itemSingleCard", "use", "", "flipped", {"write:use_cardflipped"}, "flipped"},
        {"itemSingleCard", "take", "", "", {"write:cant_take*"}, "normal"},
        {"itemSummerKey", "look", "", "", {"write:look_season_key"}, "normal"},
        {"itemSummerKey",
         "take",
         "",
         "",
         {"write:take_summerkey", "pickup:summerkey", "save", "strangeKey"},
         "normal",
         true},
        {"itemSummerKey", "use", "", "", {"write:cant_use*"}, "normal"},
        {"itemTableBulge", "look", "", "", {"write:look_tablecloth"}, "closed"},
        {"itemTableBulge", "use", "", "", {"write:use_tablecloth"}, "closed"},
        {"itemTableBulge", "take", "", "", {"write:cant_take*"}, "closed"},
        {"itemTableBulge",
         "item",
         "knife",
         "",
         {"write:use_knife_with_tablecloth", "save", "save"},
         "opened",
         false,
         nullptr,
         summerKeyShown},
        {"itemTableBulge", "item", "spoon", "", {"write:cant_do*"}, "closed", false, nullptr, summerKeyStillHidden},
        {"itemTableBulge", "look", "", "opened", {"write:look_tableclothopened"}, "opened"},
        {"itemTableBulge", "use", "", "opened", {"write:cant_use*"}, "opened"},
        {"itemTableBulge", "item", "knife", "opened", {"write:cant_do*"}, "opened"},
        {"itemTableBulge", "item", "spoon", "opened", {"write:cant_do*"}, "opened"},
        {"itemBalconyKey", "look", "", "", {"write:look_keyundercard"}, "normal"},
        {"itemBalconyKey", "take", "", "", {"write:take_key", "pickup:balconykey", "save"}, "normal", true},
        {"itemBalconyKey", "use", "", "", {"write:cant_use*"}, "normal"},
        // Under the table.
        {"itemGumBlue", "look", "", "", {"write:look_gumdry"}, "normal"},
        {"itemGumBlue",
         "take",
         "",
         "",
         {"write:take_gumdry"},
         "normal",
         false,
         nullptr,
         lickedIs<false>("itemGumBlue")},
        {"itemGumBlue", "use", "", "", {"write:cant_use*"}, "normal"},
        {"itemGumBlue", "item", "knife", "", {"write:cant_do*"}, "normal"},
        {"itemGumBlue",
         "talk",
         "",
         "",
         {"write:talkto_gumblue", "licked", "save"},
         "normal",
         false,
         nullptr,
         lickedIs<true>("itemGumBlue")},
        {"itemGumGreen", "look", "", "", {"write:look_gumdry"}, "normal"},
        {"itemGumGreen", "take", "", "", {"write:take_gumdry"}, "normal"},
        {"itemGumGreen",
         "talk",
         "",
         "",
         {"write:talkto_gumgreen", "licked", "save"},
         "normal",
         false,
         nullptr,
         lickedIs<true>("itemGumGreen")},
        {"itemGumPink", "look", "", "", {"write:look_gumdry"}, "normal"},
        {"itemGumPink",
         "take",
         "",
         "",
         {"write:take_gumdry"},
         "normal",
         false,
         nullptr,
         lickedIs<false>("itemGumPink")},
        {"itemGumPink",
         "talk",
         "",
         "",
         {"write:talkto_gumpink", "save", "licked", "save"},
         "chewed",
         false,
         nullptr,
         lickedIs<true>("itemGumPink")},
        {"itemGumPink", "look", "", "chewed", {"write:look_gumpink"}, "chewed"},
        {"itemGumPink", "take", "", "chewed", {"write:take_gumpink", "pickup:gum", "save"}, "chewed", true},
        {"itemGumPink", "talk", "", "chewed", {"write:talkto_gumpink", "save", "licked", "save"}, "chewed"},
        {"itemGumPink", "use", "", "chewed", {"write:cant_use*"}, "chewed"},
        {"itemStraw", "look", "", "", {"write:look_straw"}, "normal"},
        {"itemStraw", "take", "", "", {"write:take_straw", "pickup:straw", "save"}, "normal", true},
        {"itemStraw", "talk", "", "", {"write:cant_talk*"}, "normal"},
        {"itemTableStaples", "look", "", "", {"write:look_tablestaples"}, "normal"},
        {"itemTableStaples", "take", "", "", {"write:cant_take*"}, "normal"},
        {"itemTableStaples", "use", "", "", {"write:cant_use*"}, "normal"},
        {"itemTableStaples", "item", "knife", "", {"write:cant_do*"}, "normal"},
    };
    // What starts hidden is on view once the chain has shown it.
    for (Row& row : t) row.setup = [field = row.object](TableViews& v) { v.object(field)->hidden(false); };
    // Each setup holds its own copy of the object's name, so it doesn't depend on the row it was
    // made from. It unhides the object because a hidden one couldn't be reached by the verb.
    return t;
}

}  // namespace

TEST(TableTest, EveryObjectAnswersEveryVerbInEveryState) { testsupport::runVerbTable(rows()); }

TEST(TableTest, TheSummerKeyLiesUnderTheChampagneAndTheStapledCloth) {
    TableViews t;
    Room_Table& v = t.table;
    EXPECT_FALSE(v.itemTableBulge->visible());
    EXPECT_FALSE(v.itemSummerKey->visible());
    // The cloth's bulge can't be tapped while the bottle still stands on it; taking the bottle is
    // what opens the chain.
    EXPECT_FALSE(t.s.tappable(v.itemTableBulge->clip()));

    ASSERT_TRUE(t.apply(v.itemChampagneBottle, "take"));
    EXPECT_TRUE(t.s.tappable(v.itemTableBulge->clip()));
    EXPECT_EQ(v.itemTableBulge->clip()->currentLabel(), "closed");
    ASSERT_TRUE(t.apply(v.itemTableBulge, "use"));
    // The log holds only what the last verb caused, since the bottle's text and pickup are no
    // longer in it. Feeling the cloth by hand writes a text and uncovers nothing.
    EXPECT_EQ(t.s.log, (std::vector<std::string>{"write:use_tablecloth"}));
    EXPECT_FALSE(v.itemSummerKey->visible());

    ASSERT_TRUE(t.apply(v.itemTableBulge, "item", "knife"));
    EXPECT_EQ(v.itemTableBulge->clip()->currentLabel(), "opened");
    EXPECT_TRUE(v.itemTableBulge->visible()) << "the cut cloth stays in view";
    EXPECT_TRUE(t.s.tappable(v.itemSummerKey->clip()));
    // Seeing the key isn't enough: the check turns true only when it has been taken.
    EXPECT_FALSE(v.checkStrangeKeysTaken());
    // A "used:" entry would mean that the knife was spent on the cloth.
    EXPECT_EQ(std::count(t.s.log.begin(), t.s.log.end(), "used:knife"), 0) << "the knife stays in the bag";

    ASSERT_TRUE(t.apply(v.itemSummerKey, "take"));
    EXPECT_TRUE(v.checkStrangeKeysTaken());
    EXPECT_EQ(t.s.log.back(), "strangeKey") << "the key hunt is checked once the key is in the bag";
    // The opened cloth must remain within reach after the key has gone from it.
    EXPECT_TRUE(t.s.tappable(v.itemTableBulge->clip()));
}

TEST(TableTest, TheFlippedCardShowsTheBalconyKeyWhereItLay) {
    TableViews t;
    Room_Table& v = t.table;
    EXPECT_FALSE(v.itemBalconyKey->visible());
    ASSERT_TRUE(t.apply(v.itemSingleCard, "use"));
    EXPECT_EQ(v.itemSingleCard->clip()->currentLabel(), "flipped");
    // Visible alone wouldn't do: the key must also not be covered by the card that was just
    // turned.
    EXPECT_TRUE(t.s.tappable(v.itemBalconyKey->clip()));
    // A second use doesn't turn the card back. It only writes a text, with no save, and so the key
    // can't be covered again.
    ASSERT_TRUE(t.apply(v.itemSingleCard, "use"));
    EXPECT_EQ(t.s.log, (std::vector<std::string>{"write:use_cardflipped"}));
    EXPECT_TRUE(v.itemBalconyKey->visible()) << "shown until it is taken";
    ASSERT_TRUE(t.apply(v.itemBalconyKey, "take"));
    EXPECT_FALSE(v.itemBalconyKey->visible());
    // Taking the key leaves the card where it is, still open to the other verbs.
    EXPECT_TRUE(t.s.tappable(v.itemSingleCard->clip()));
}

TEST(TableTest, ThePinkGumCanBeTakenOnlyOnceLicked) {
    TableViews t;
    Item_GumPink& pink = *t.under.itemGumPink;
    t.s.show(t.under);
    // While dry, all three gums give the same text, with no pickup and no save, and stay where
    // they are.
    for (const char* gum : {"itemGumBlue", "itemGumGreen", "itemGumPink"}) {
        ASSERT_TRUE(t.apply(gum, "take"));
        EXPECT_EQ(t.s.log, (std::vector<std::string>{"write:take_gumdry"})) << gum;
        EXPECT_TRUE(t.object(gum)->visible()) << gum;
    }
    // Talking to a gum is what licks it. For the pink one it also changes the status from normal
    // to chewed, and that is what the take looks at.
    ASSERT_TRUE(t.apply(&pink, "talk"));
    EXPECT_EQ(pink.clip()->currentLabel(), "chewed");
    ASSERT_TRUE(t.apply(&pink, "take"));
    EXPECT_EQ(t.s.log, (std::vector<std::string>{"write:take_gumpink", "pickup:gum", "save"}));
    EXPECT_FALSE(t.s.tappable(pink.clip())) << "gone once taken";
    // The blue and the green gum never come off, licked or not.
    for (const char* gum : {"itemGumBlue", "itemGumGreen"}) {
        ASSERT_TRUE(t.apply(gum, "talk"));
        ASSERT_TRUE(t.apply(gum, "take"));
        EXPECT_EQ(t.s.log, (std::vector<std::string>{"write:take_gumdry"})) << gum;
    }
}

TEST(TableTest, EveryLickOfEveryGumAsksTheGamePageToCount) {
    TableViews t;
    // Two listeners hang on the one signal: this one counts the calls, and the one below notes
    // what could be read from the gums at each call.
    int checks = 0;
    t.under.signalOnCheckDisgustingThingsLicked.add([&] { ++checks; });
    // The count reads the marks: each is set before its signal goes.
    std::vector<bool> markedAtCheck;
    t.under.signalOnCheckDisgustingThingsLicked.add([&] {
        markedAtCheck.push_back(t.under.itemGumBlue->wasLicked && t.under.itemGumPink->wasLicked &&
                                t.under.itemGumGreen->wasLicked);
    });
    // Blue and pink leave one gum unlicked, so the first two readings are false. Green completes
    // the three, and its own call must already read true. The last two are repeats, which still
    // send the signal though nothing new is marked.
    for (const char* gum : {"itemGumBlue", "itemGumPink", "itemGumGreen", "itemGumBlue", "itemGumPink"})
        ASSERT_TRUE(t.apply(gum, "talk")) << gum;
    EXPECT_EQ(checks, 5) << "again at every lick";
    EXPECT_EQ(markedAtCheck, (std::vector<bool>{false, false, true, true, true}));
}

TEST(TableTest, ANewGameCoversTheTableAgainAndDriesTheGums) {
    TableViews t;
    Room_Table& v = t.table;
    // The steps up to the clearing of the log only build a played state that touches both rooms,
    // with things taken, opened, flipped and licked, for the resets to undo.
    t.apply(v.itemChampagneBottle, "take");
    t.apply(v.itemTableBulge, "item", "knife");
    t.apply(v.itemSummerKey, "take");
    t.apply(v.itemSingleCard, "use");
    t.apply(v.itemPokerChips, "take");
    t.apply(t.under.itemGumPink, "talk");
    t.apply(t.under.itemGumPink, "take");
    t.apply(t.under.itemGumBlue, "talk");
    t.apply(t.under.itemStraw, "take");
    // Cleared after the last verb and before both resets, so the log compared below holds the
    // entries of the two resets and nothing else.
    t.s.log.clear();
    v.reset();
    t.under.reset();
    EXPECT_EQ(t.s.log, (std::vector<std::string>{"save"})) << "the bulge's status alone asks for a save";

    for (BaseRoom* view : {static_cast<BaseRoom*>(&v), static_cast<BaseRoom*>(&t.under)})
        for (RoomItemBase* item : view->_allItems) {
            const std::string& f = item->clip()->name();
            // These three are the objects that lie beneath something else when a game begins; the
            // rest are in view from the start.
            const bool startsHidden = f == "itemSummerKey" || f == "itemTableBulge" || f == "itemBalconyKey";
            // The bulge is the one object whose first status isn't "normal", so it needs a branch
            // of its own.
            EXPECT_EQ(item->status(), f == "itemTableBulge" ? "closed" : "normal") << f;
            EXPECT_FALSE(item->taken()) << f;
            EXPECT_EQ(item->hidden(), startsHidden) << f;
            EXPECT_EQ(item->visible(), !startsHidden) << f;
        }
    // The status alone doesn't prove the picture: the clip has to be back on its first frame too,
    // or the card would still be seen face up.
    EXPECT_EQ(v.itemSingleCard->clip()->currentFrame(), 1) << "face down";
    EXPECT_EQ(t.under.itemGumPink->clip()->currentFrame(), 1) << "dry";
    EXPECT_EQ(v.itemTableBulge->clip()->currentLabel(), "closed");
    // The three pointers have different types, and a braced list in a loop needs a single one,
    // hence the casts to the shared base.
    for (GumItemBase* gum :
         {static_cast<GumItemBase*>(t.under.itemGumBlue), static_cast<GumItemBase*>(t.under.itemGumPink),
          static_cast<GumItemBase*>(t.under.itemGumGreen)})
        EXPECT_FALSE(gum->wasLicked);
    EXPECT_FALSE(v.checkStrangeKeysTaken());
}

TEST(TableTest, SavedViewsComeBackStraightToTheirLabelsAndTheGumsRememberTheirLicks) {
    nlohmann::json tableRecord, underRecord;
    {
        // The played rooms live only within this block. The records are all that is left of them,
        // so whatever the new rooms show later must have come through the save.
        TableViews played;
        played.apply(played.table.itemChampagneBottle, "take");
        played.apply(played.table.itemTableBulge, "item", "knife");
        played.apply(played.table.itemSingleCard, "use");
        played.apply(played.under.itemGumPink, "talk");
        played.apply(played.under.itemGumGreen, "talk");
        played.apply(played.under.itemStraw, "take");
        tableRecord = played.table.getSaveData();
        underRecord = played.under.getSaveData();
    }
    EXPECT_EQ(tableRecord["id"], RoomsData::ROOMID_TABLE);
    EXPECT_EQ(underRecord["id"], RoomsData::ROOMID_TABLE_UNDER);
    // Keys 0 to 2 are the gums. The mark is written for each of them, licked or not, here with the
    // blue one unlicked; a missing key would read as null and fail the check.
    for (const char* gum : {"0", "1", "2"}) EXPECT_TRUE(underRecord["items"][gum]["wasLicked"].is_boolean()) << gum;
    EXPECT_FALSE(underRecord["items"]["3"].contains("wasLicked")) << "only the gums add the key";

    TableViews t;
    // A list apart from the harness's log, added before the restore, so that a signal sent while
    // the records are read in would be caught.
    std::vector<std::string> heard;
    t.table.signalOnStrangeKeyPickedUp.add([&] { heard.push_back("strangeKey"); });
    t.under.signalOnCheckDisgustingThingsLicked.add([&] { heard.push_back("licked"); });
    t.table.restoreSavedData(tableRecord);
    t.under.restoreSavedData(underRecord);
    EXPECT_TRUE(heard.empty()) << "a restore runs neither check";

    // Saving again straight after the restore must give the same records, which also covers fields
    // that the checks below don't name one by one.
    EXPECT_EQ(t.table.getSaveData(), tableRecord);
    EXPECT_EQ(t.under.getSaveData(), underRecord);
    EXPECT_TRUE(t.table.itemChampagneBottle->taken());
    EXPECT_EQ(t.table.itemTableBulge->clip()->currentLabel(), "opened");
    EXPECT_TRUE(t.table.itemTableBulge->visible());
    // No verb has been used on these views, so the key's being in view comes from the record and
    // not from cutting the cloth.
    EXPECT_TRUE(t.table.itemSummerKey->visible());
    EXPECT_EQ(t.table.itemSingleCard->clip()->currentLabel(), "flipped");
    EXPECT_TRUE(t.table.itemBalconyKey->visible());
    EXPECT_EQ(t.under.itemGumPink->clip()->currentLabel(), "chewed");
    EXPECT_TRUE(t.under.itemGumPink->wasLicked);
    EXPECT_TRUE(t.under.itemGumGreen->wasLicked);
    // The blue gum was left alone in the played game: the marks have to come back gum by gum, not
    // all at once.
    EXPECT_FALSE(t.under.itemGumBlue->wasLicked);
    EXPECT_TRUE(t.under.itemStraw->taken());
    // Opened, flipped and chewed must be reached by a jump. A clip still playing would mean that
    // the restore had started the animation a player sees when doing the step.
    for (BaseRoom* view : {static_cast<BaseRoom*>(&t.table), static_cast<BaseRoom*>(&t.under)})
        for (RoomItemBase* item : view->_allItems) EXPECT_FALSE(item->clip()->isPlaying()) << item->clip()->name();
}

TEST(TableTest, EveryObjectAndArrowIsWithinReachWhereItShows) {
    TableViews t;
    for (BaseRoom* view : {static_cast<BaseRoom*>(&t.table), static_cast<BaseRoom*>(&t.under)}) {
        t.s.show(*view);
        for (RoomItemBase* item : view->_allItems) {
            // In its first state an object must be open to taps exactly when it isn't hidden: one
            // in view may not be covered, and a hidden one may not answer.
            const bool shown = !item->hidden();
            EXPECT_EQ(t.s.tappable(item->clip()), shown) << item->clip()->name();
            // Nothing is hidden again afterwards, so later objects are tried with the earlier ones
            // uncovered around them, and none may lie wholly beneath another.
            item->hidden(false);
            EXPECT_TRUE(t.s.tappable(item->clip())) << item->clip()->name() << " once shown";
        }
        // The arrows come last, when every object of the room is in view, so this also shows that
        // no uncovered object blocks the way out.
        for (BaseRoomMover* mover : view->_allMovers) EXPECT_TRUE(t.s.tappable(mover->clip())) << mover->clip()->name();
    }
}
