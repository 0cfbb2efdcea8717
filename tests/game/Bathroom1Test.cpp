/*
 * Checks how a bathroom's objects answer the player and how its chain of events runs: the mallet
 * breaks the mirror, the flamethrower sets the cockroach alight, its burning lights the curtain,
 * and the extinguisher's cloud ends the fire. In the tests on a lone view, replies, saves,
 * pickups, achievements and the view's signals go into one log, so both content and order can be
 * compared. That log starts afresh at each apply, but not when only the clock moves, which is why
 * some tests clear it by hand. Timed steps are driven through the stage clock and read from clip
 * frames and labels. A table of rows covers single verbs, and separate tests cover runs that take
 * time, saves, restores and new games. The last two tests go through the shell and the game page
 * instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/AchievementsData.h"
#include "model/RoomsData.h"
#include "platform/LocalStore.h"
#include "support/GameScreen.h"
#include "support/ShellHarness.h"
#include "support/VerbTable.h"
#include "view/items/Bathroom1Replies.h"
#include "view/pages/GamePage.h"
#include "view/rooms/Room_Balcony.h"
#include "view/rooms/Room_Bathroom1.h"
#include "view/rooms/Room_Bedroom1.h"
#include "view/rooms/Room_Bedroom4.h"
#include "view/rooms/Room_ShowerCurtain.h"

using testsupport::said;
using namespace Bathroom1Replies;

namespace {

using View = testsupport::OneView<Room_Bathroom1>;
using Row = testsupport::VerbRow<Room_Bathroom1>;

// Spelled as the achievement appears in the view's log, so that it can be compared in order with
// the saves around it.
const std::string PYROMANIAC = "achievement:" + AchievementsData::achievementAccidentalPyromaniac;
const std::string LUNGS = "achievement:" + AchievementsData::achievementLungsOfSteel;

// The view's own signals, as the game page hears them.
void hearRoom(View& v) {
    // The signals go into the same log as the replies and saves, so a row can also check when they
    // come: the talk row expects the reply, then "animals", then the save. The listeners hold a
    // reference to v, which therefore has to outlive its view's signals.
    v.view.signalOnCurtainBurntOut.add([&v] { v.s.log.push_back("burntOut"); });
    v.view.signalOnShouldCheckAnimalsTalkedTo.add([&v] { v.s.log.push_back("animals"); });
}

// Moves the clock a frame at a time until the clip shows the frame.
void untilFrame(View& v, platform::Clip* clip, int frame) {
    // Steps of a single frame matter because the loop looks for an exact frame number, which a
    // larger step could jump over. The limit of 300 steps is ten seconds at 30 frames a second, so
    // a clip that never gets there ends in a failed assertion and not in an endless loop. If the
    // clip already shows the frame, no time passes.
    for (int i = 0; i < 300 && clip->currentFrame() != frame; ++i) v.s.stage.advance(1000.0 / 30);
    ASSERT_EQ(clip->currentFrame(), frame) << clip->name();
}

// Used as the preparing step of a row whose object is not the mirror. The row's own status column
// sets only the object it names, so a second object needs a hook.
void mirrorBroken(View& v) { v.view.itemMirror->status("broken"); }
void mirrorOpened(View& v) { v.view.itemMirror->status("opened"); }
void talked(View& v) { EXPECT_TRUE(v.view.itemCockroach->talkedTo); }
void notTalked(View& v) { EXPECT_FALSE(v.view.itemCockroach->talkedTo); }

// Checks the row where the mallet misses the cockroach and hits the mirror. Its five saves match
// the five objects that change status: the mirror, the three pieces and the shards. Piece 1 is at
// its resting label at once, while the others still have a fall to play.
void mirrorShatters(View& v) {
    Room_Bathroom1& r = v.view;
    EXPECT_EQ(r.itemMirror->clip()->currentLabel(), "broken");
    EXPECT_EQ(r.itemMirrorPiece1->status(), "pickable");
    EXPECT_EQ(r.itemMirrorPiece1->clip()->currentLabel(), "pickable");
    // Pieces 2 and 3 and the shards fall, already recorded where they end.
    for (RoomItemBase* falls :
         {static_cast<RoomItemBase*>(r.itemMirrorPiece2), static_cast<RoomItemBase*>(r.itemMirrorPiece3),
          static_cast<RoomItemBase*>(r.itemMirrorPieces)}) {
        // Status and picture differ on purpose here: the status already holds the final value
        // while the clip still plays "breaking". A game saved in mid-fall therefore comes back
        // with the pieces down.
        EXPECT_TRUE(falls->clip()->isPlaying()) << falls->clip()->name();
        EXPECT_EQ(falls->clip()->currentLabel(), "breaking") << falls->clip()->name();
    }
    EXPECT_EQ(r.itemMirrorPiece2->status(), "pickable");
    EXPECT_EQ(r.itemMirrorPiece3->status(), "pickable");
    EXPECT_EQ(r.itemMirrorPieces->status(), "broken");
    // One second is about 30 frames, enough for the longest of the three falls, which ends on
    // frame 20. Each clip must then stand on its own last frame of the fall.
    v.s.stage.advance(1000);
    EXPECT_EQ(r.itemMirrorPiece2->clip()->currentFrame(), 19);
    EXPECT_EQ(r.itemMirrorPiece3->clip()->currentFrame(), 20);
    EXPECT_EQ(r.itemMirrorPieces->clip()->currentFrame(), 18);
    EXPECT_EQ(r.itemCockroach->status(), "normal") << "missed";
}
// With the mirror broken beforehand, a further blow gives only the reply. The row expects no save,
// and piece 2 must stay still.
void stillBroken(View& v) {
    EXPECT_EQ(v.view.itemMirror->status(), "broken");
    EXPECT_FALSE(v.view.itemMirrorPiece2->clip()->isPlaying()) << "nothing falls again";
}
// Stored dead at once; the curtain waits for the burning's frame.
void burnsFirst(View& v) {
    // The row expects the status "dead" while the clip shows "onfire", so the two must not be
    // taken for the same thing. The curtain's change comes on frame 32 of this clip, and no time
    // has passed yet.
    EXPECT_EQ(v.view.itemCockroach->clip()->currentLabel(), "onfire");
    EXPECT_TRUE(v.view.itemCockroach->clip()->isPlaying());
    EXPECT_EQ(v.view.itemShowerCurtain->status(), "normal");
}
// The extinguisher's first effect is on the cloud alone: the row still expects the curtain at
// "fireLoop", because the curtain goes only once the cloud has reached its frame 11.
void cloudRises(View& v) {
    EXPECT_TRUE(v.view.itemShowerCloud->visible());
    EXPECT_TRUE(v.view.itemShowerCloud->clip()->isPlaying());
    EXPECT_EQ(v.view.itemShowerCloud->clip()->currentLabel(), "show");
}
// Needed because the log cannot tell the whole story: on a curtain that is not burning the
// extinguisher gives an empty log, and only the cloud's clip shows that nothing was started.
void noCloud(View& v) { EXPECT_FALSE(v.view.itemShowerCloud->clip()->isPlaying()); }
// The kit has no verb of its own that opens it. Using the cabinet moves both objects to the same
// status, "opened" or "closed", and comparing them with each other lets one check serve both
// directions.
void kitFollows(View& v) { EXPECT_EQ(v.view.itemFirstAidKit->status(), v.view.itemMirror->status()); }

// The columns of a row are the object, the verb, the inventory item used on it, the status to
// start from, the expected log, the status afterwards, whether the object is taken, a preparing
// hook and a checking hook. An empty starting status leaves the object as a new view has it: the
// cockroach then ends "normal" after a look, but the first aid kit ends "closed". The log is
// compared in order, so a reply stands before the saves it leads to.
std::vector<Row> rows() {
    std::vector<Row> r = {
        {"itemCockroach", "look", "", "", {said(COCKROACH_LOOK)}, "normal"},
        {"itemCockroach", "look", "", "dead", {said(COCKROACH_LOOK)}, "dead"},
        {"itemCockroach", "take", "", "", {said(COCKROACH_TAKE)}, "normal"},
        {"itemCockroach", "take", "", "dead", {said(COCKROACH_TAKE_DEAD), "pickup:cockroach", "save"}, "dead", true},
        {"itemCockroach", "use", "", "", {said(COCKROACH_USE)}, "normal"},
        {"itemCockroach", "use", "", "dead", {said(COCKROACH_USE)}, "dead"},
        {"itemCockroach", "talk", "", "", {said(COCKROACH_TALK), "animals", "save"}, "normal", false, hearRoom, talked},
        {"itemCockroach",
         "talk",
         "",
         "dead",
         {said(COCKROACH_TALK_DEAD), "animals", "save"},
         "dead",
         false,
         hearRoom,
         talked},
        {"itemCockroach",
         "item",
         "mallet",
         "",
         {said(MALLET_SHATTERS), "save", "save", "save", "save", "save"},
         "normal",
         false,
         nullptr,
         mirrorShatters},
        {"itemCockroach",
         "item",
         "mallet",
         "",
         {said(MALLET_MISSED_AGAIN)},
         "normal",
         false,
         mirrorBroken,
         stillBroken},
        {"itemCockroach", "item", "matchbox", "", {said(COCKROACH_MATCHBOX)}, "normal"},
        {"itemCockroach",
         "item",
         "flamethrower",
         "",
         {said(COCKROACH_FLAMETHROWER), "save", "used:flamethrower", "save"},
         "dead",
         false,
         mirrorBroken,
         burnsFirst},
        {"itemCockroach", "item", "mallet", "dead", {"write:cant_do*"}, "dead"},
        {"itemCockroach", "item", "flamethrower", "dead", {"write:cant_do*"}, "dead"},
        {"itemCockroach", "item", "extinguisher", "", {"write:cant_do*"}, "normal", false, nullptr, notTalked},
        {"itemShowerCurtain", "look", "", "", {said(CURTAIN_LOOK)}, "normal"},
        {"itemShowerCurtain", "look", "", "fireLoop", {said(CURTAIN_LOOK_FIRE)}, "fireLoop"},
        {"itemShowerCurtain", "look", "", "gone", {said(CURTAIN_LOOK_GONE)}, "gone"},
        {"itemShowerCurtain", "take", "", "", {"write:cant_take*"}, "normal"},
        {"itemShowerCurtain", "take", "", "fireLoop", {said(CURTAIN_TAKE_FIRE)}, "fireLoop"},
        {"itemShowerCurtain", "take", "", "gone", {"write:cant_take*"}, "gone"},
        {"itemShowerCurtain", "use", "", "", {said(CURTAIN_USE)}, "normal"},
        {"itemShowerCurtain", "use", "", "fireLoop", {said(CURTAIN_USE_FIRE)}, "fireLoop"},
        {"itemShowerCurtain", "use", "", "gone", {"write:cant_use*"}, "gone"},
        {"itemShowerCurtain", "talk", "", "", {"write:cant_talk*"}, "normal"},
        {"itemShowerCurtain", "talk", "", "fireLoop", {said(CURTAIN_TALK_FIRE), LUNGS}, "fireLoop"},
        {"itemShowerCurtain", "talk", "", "gone", {"write:cant_talk*"}, "gone"},
        {"itemShowerCurtain",
         "item",
         "extinguisher",
         "fireLoop",
         {said(CURTAIN_EXTINGUISHER)},
         "fireLoop",
         false,
         nullptr,
         cloudRises},
        {"itemShowerCurtain", "item", "extinguisher", "", {}, "normal", false, nullptr, noCloud},
        {"itemShowerCurtain", "item", "extinguisher", "gone", {}, "gone", false, nullptr, noCloud},
        {"itemShowerCurtain", "item", "knife", "fireLoop", {"write:cant_do*"}, "fireLoop", false, nullptr, noCloud},
        {"itemTaps", "look", "", "", {said(TAPS_LOOK)}, "normal"},
        {"itemTaps", "use", "", "", {said(TAPS_USE)}, "normal"},
        {"itemTaps", "take", "", "", {"write:cant_take*"}, "normal"},
        {"itemMirror", "look", "", "", {said(CABINET_LOOK)}, "normal"},
        {"itemMirror", "look", "", "broken", {said(CABINET_LOOK_BROKEN)}, "broken"},
        {"itemMirror", "look", "", "closed", {said(CABINET_LOOK_BROKEN)}, "closed"},
        {"itemMirror", "look", "", "opened", {said(CABINET_LOOK_OPENED)}, "opened"},
        {"itemMirror", "use", "", "", {said(CABINET_USE_MONSTER)}, "normal"},
        {"itemMirror", "use", "", "broken", {said(CABINET_USE_MONSTER)}, "broken"},
        {"itemMirror",
         "use",
         "",
         "closed",
         {said(CABINET_OPEN), "save", "save", "save"},
         "opened",
         false,
         nullptr,
         kitFollows},
        {"itemMirror",
         "use",
         "",
         "opened",
         {said(CABINET_CLOSE), "save", "save", "save"},
         "closed",
         false,
         mirrorOpened,
         kitFollows},
        {"itemMirror", "talk", "", "", {said(CABINET_TALK)}, "normal"},
        {"itemMirror", "talk", "", "broken", {"write:cant_talk*"}, "broken"},
        {"itemMirror", "take", "", "", {"write:cant_take*"}, "normal"},
        {"itemMirrorPieces", "look", "", "broken", {said(SHARDS_LOOK)}, "broken"},
        {"itemMirrorPieces", "take", "", "broken", {said(SHARDS_TAKE)}, "broken"},
        {"itemMirrorPieces", "use", "", "broken", {"write:cant_use*"}, "broken"},
        {"itemFirstAidKit", "look", "", "", {said(KIT_LOOK)}, "closed", false, mirrorOpened},
        {"itemFirstAidKit", "look", "", "opened", {said(KIT_LOOK_OPENED)}, "opened", false, mirrorOpened},
        {"itemFirstAidKit", "take", "", "opened", {"write:cant_take*"}, "opened", false, mirrorOpened},
    };
    // The three pieces differ only in the item they give. The last character of the object's name
    // is its number, so "itemMirrorPiece3" gives the id "mirror3" and the log entry
    // "pickup:mirror3". The rows start from "pickable" because the pieces are out of reach before
    // the mirror breaks.
    for (const char* piece : {"itemMirrorPiece1", "itemMirrorPiece2", "itemMirrorPiece3"}) {
        const std::string id = std::string("mirror") + piece[std::string(piece).size() - 1];
        r.push_back({piece, "look", "", "pickable", {said(PIECE_LOOK)}, "pickable"});
        r.push_back({piece, "take", "", "pickable", {said(PIECE_TAKE), "pickup:" + id, "save"}, "pickable", true});
        r.push_back({piece, "use", "", "pickable", {"write:cant_use*"}, "pickable"});
    }
    return r;
}

}  // namespace

TEST(Bathroom1Test, EveryObjectAnswersEveryVerbInEveryState) { testsupport::runVerbTable(rows()); }

// Tests reach as well as status. The verb table applies verbs straight to an object, so it would
// not notice a piece that answers correctly but cannot be tapped, or one that can be tapped too
// early.
TEST(Bathroom1Test, TheMalletShattersTheMirrorIntoPiecesOutOfReachUntilThen) {
    View v;
    Room_Bathroom1& r = v.view;
    for (RoomItemBase* hidden :
         {static_cast<RoomItemBase*>(r.itemMirrorPiece1), static_cast<RoomItemBase*>(r.itemMirrorPiece2),
          static_cast<RoomItemBase*>(r.itemMirrorPiece3), static_cast<RoomItemBase*>(r.itemMirrorPieces),
          static_cast<RoomItemBase*>(r.itemFirstAidKit)})
        EXPECT_FALSE(v.s.tappable(hidden->clip())) << hidden->clip()->name();
    // The assertion stops the test if the mallet is not accepted, since everything below depends
    // on a broken mirror. The second that follows lets the pieces finish falling before they are
    // tapped.
    ASSERT_TRUE(v.apply(r.itemCockroach, "item", "mallet"));
    v.s.stage.advance(1000);
    for (RoomItemBase* piece :
         {static_cast<RoomItemBase*>(r.itemMirrorPiece1), static_cast<RoomItemBase*>(r.itemMirrorPiece2),
          static_cast<RoomItemBase*>(r.itemMirrorPiece3), static_cast<RoomItemBase*>(r.itemMirrorPieces)})
        EXPECT_TRUE(v.s.tappable(piece->clip())) << piece->clip()->name();
    // The cabinet stays shut while the cockroach lives.
    ASSERT_TRUE(v.apply(r.itemMirror, "use"));
    // A single entry, with no save, shows that the cabinet did not change: a broken mirror with a
    // living cockroach behind it answers with the monster line. The kit inside must stay out of
    // reach too.
    EXPECT_EQ(v.s.log, (std::vector<std::string>{said(CABINET_USE_MONSTER)}));
    EXPECT_FALSE(v.s.tappable(r.itemFirstAidKit->clip()));
    for (const char* piece : {"itemMirrorPiece1", "itemMirrorPiece2", "itemMirrorPiece3"})
        ASSERT_TRUE(v.apply(piece, "take"));
    // Only the third piece is in the log although three were taken, because each apply begins with
    // an empty log. The loop's last round leaves the reply, "pickup:mirror3" and one save.
    EXPECT_EQ(v.s.log, (std::vector<std::string>{said(PIECE_TAKE), "pickup:mirror3", "save"}));
    // Taking all the pieces must not make the mirror whole again: the mallet still gets the answer
    // for a repeated miss, with no saves and no new pieces.
    ASSERT_TRUE(v.apply(r.itemCockroach, "item", "mallet"));
    EXPECT_EQ(v.s.log, (std::vector<std::string>{said(MALLET_MISSED_AGAIN)}));
}

// Follows one burning from the flamethrower to the open cabinet. The lighting of the curtain is
// tied to a frame of the cockroach's clip and not to a delay, so the test stops one frame before
// it and then on it.
TEST(Bathroom1Test, TheBurningCockroachLightsTheCurtainAtItsThirtySecondFrameAndTheFireLoops) {
    View v;
    Room_Bathroom1& r = v.view;
    hearRoom(v);
    r.itemMirror->status("broken");
    ASSERT_TRUE(v.apply(r.itemCockroach, "item", "flamethrower"));
    // The cockroach's clip holds another clip with labels of its own. The outer one runs the
    // movement while the inner one shows the flames, so both have to be started together.
    platform::Clip* inner = r.itemCockroach->clip()->child("cockroach");
    EXPECT_EQ(inner->currentLabel(), "onflames") << "the flames take it from the run's first frame";
    // Frame 31 is the last one before the change. Checking the curtain and the mirror here proves
    // that nothing comes early, and clearing the log afterwards leaves only what frame 32 itself
    // adds.
    untilFrame(v, r.itemCockroach->clip(), 31);
    EXPECT_EQ(r.itemShowerCurtain->status(), "normal");
    EXPECT_EQ(r.itemMirror->status(), "broken");
    v.s.log.clear();
    untilFrame(v, r.itemCockroach->clip(), 32);
    // The two saves match the two statuses that change on this frame, the curtain to "fireLoop"
    // and the mirror from "broken" to "closed". The achievement comes after both, so the changed
    // room is already saved when it is earned.
    EXPECT_EQ(v.s.log, (std::vector<std::string>{"save", "save", PYROMANIAC}));
    EXPECT_EQ(r.itemShowerCurtain->status(), "fireLoop");
    // The status is already "fireLoop", but the clip first plays the run labelled "onfire" and
    // reaches the loop afterwards. A restore skips that run and goes straight to the loop's label.
    EXPECT_EQ(r.itemShowerCurtain->clip()->currentLabel(), "onfire");
    EXPECT_EQ(r.itemMirror->clip()->currentLabel(), "closed") << "the monster is gone: the cabinet opens now";
    v.s.log.clear();
    // Ten seconds take the cockroach well past frame 32, to its end on frame 41, and the curtain
    // into its loop. An empty log shows that neither the lighting nor the achievement is repeated.
    v.s.stage.advance(10000);
    EXPECT_TRUE(v.s.log.empty()) << "lit once";
    EXPECT_EQ(r.itemCockroach->clip()->currentFrame(), 41);
    EXPECT_FALSE(r.itemCockroach->clip()->isPlaying());
    EXPECT_TRUE(r.itemShowerCurtain->clip()->isPlaying());
    // Sixty single frames are two seconds of fire. Each frame must lie between the loop's first
    // and last, both included, so a loop that ran on into the next pictures or jumped back to the
    // "onfire" run would fail here.
    const int fireLoop = r.itemShowerCurtain->clip()->frameOfLabel("fireLoop");
    for (int i = 0; i < 60; ++i) {
        v.s.stage.advance(1000.0 / 30);
        const int frame = r.itemShowerCurtain->clip()->currentFrame();
        ASSERT_TRUE(frame >= fireLoop && frame <= Item_ShowerCurtain::FRAME_LOOP_END) << frame;
    }
    ASSERT_TRUE(v.apply(r.itemMirror, "use"));
    EXPECT_EQ(r.itemFirstAidKit->clip()->currentLabel(), "opened");
    EXPECT_TRUE(v.s.tappable(r.itemFirstAidKit->clip()));
}

// The curtain burns out when the cloud reaches frame 11. A second use before that starts the cloud
// over, and the danger is a second listener on its frames, which would save and signal the burning
// out twice.
TEST(Bathroom1Test, TheExtinguisherUsedAgainBeforeTheCloudThickensStillPutsTheFireOutOnce) {
    View v;
    Room_Bathroom1& r = v.view;
    hearRoom(v);
    r.itemShowerCurtain->status("fireLoop");
    ASSERT_TRUE(v.apply(r.itemShowerCurtain, "item", "extinguisher"));
    // Frame 8 is late enough for the first cloud to be well under way and early enough for the
    // curtain to be burning still, so the second use meets a fire that is not yet out.
    untilFrame(v, r.itemShowerCloud->clip(), 8);
    ASSERT_TRUE(v.apply(r.itemShowerCurtain, "item", "extinguisher"));
    EXPECT_EQ(r.itemShowerCloud->clip()->currentLabel(), "show") << "the cloud starts again";
    EXPECT_EQ(r.itemShowerCloud->clip()->signalOnEnterFrame.numListeners(), 1u) << "with the one watch it had";
    // Frames 10 and 11 are the two sides of the change: the curtain still burns on the first and
    // is gone on the second. The count starts from the restarted cloud, not from the first use.
    untilFrame(v, r.itemShowerCloud->clip(), 10);
    EXPECT_EQ(r.itemShowerCurtain->status(), "fireLoop");
    untilFrame(v, r.itemShowerCloud->clip(), 11);
    // The reply belongs to the second use, since apply emptied the log. The save comes before
    // "burntOut", so a listener to that signal finds the curtain's new status already stored.
    EXPECT_EQ(v.s.log, (std::vector<std::string>{said(CURTAIN_EXTINGUISHER), "save", "burntOut"}));
    EXPECT_EQ(r.itemShowerCurtain->clip()->currentLabel(), "gone");
    v.s.log.clear();
    v.s.stage.advance(3000);
    EXPECT_TRUE(v.s.log.empty()) << "burnt out once";
    EXPECT_EQ(r.itemShowerCloud->clip()->currentFrame(), 24);
    EXPECT_TRUE(r.itemShowerCloud->clip()->bounds().empty()) << "the smoke is gone";
    // With the curtain gone, the extinguisher is accepted without a word: apply succeeds, yet it
    // adds neither a reply nor a save, and no cloud needs waiting for.
    ASSERT_TRUE(v.apply(r.itemShowerCurtain, "item", "extinguisher"));
    EXPECT_TRUE(v.s.log.empty());
}

// Each step of the fire saved and brought back on a new view, then played on:
// the curtain burns out exactly once whatever step the game was saved at.
TEST(Bathroom1Test, TheFireSavedAtEveryStepComesBackAndBurnsOutOnce) {
    // The steps stand in the order of play, because playTo compares them with >= and so carries
    // out every step up to the one asked for.
    enum Step { START, MIRROR_BROKEN, COCKROACH_BURNING, CURTAIN_LIT, CLOUD_RISING, BURNT_OUT };
    // Plays on from wherever the view stands, so it serves both a new view and a restored one.
    // Each step first looks at a status and is skipped if already done: a view restored with the
    // curtain at "fireLoop" goes straight to the extinguisher. The 1200 ms are about 36 frames,
    // past frame 32 where the curtain lights. Frame 6 of the cloud lies before frame 11, where the
    // fire ends, and the last second takes it past that.
    auto playTo = [](View& v, Step step) {
        Room_Bathroom1& r = v.view;
        if (step >= MIRROR_BROKEN && r.itemMirror->status() == "normal") v.apply(r.itemCockroach, "item", "mallet");
        if (step >= COCKROACH_BURNING && r.itemCockroach->status() == "normal")
            v.apply(r.itemCockroach, "item", "flamethrower");
        if (step >= CURTAIN_LIT && r.itemShowerCurtain->status() == "normal") v.s.stage.advance(1200);
        if (step >= CLOUD_RISING && r.itemShowerCurtain->status() == "fireLoop") {
            v.apply(r.itemShowerCurtain, "item", "extinguisher");
            untilFrame(v, r.itemShowerCloud->clip(), 6);
        }
        if (step >= BURNT_OUT) v.s.stage.advance(1000);
    };
    struct Case {
        Step saved;
        const char* name;
        const char* restoredCurtain;  // the curtain the saved game comes back with
        // How often the restore itself earns the achievement. It is 1 only for the save made
        // between the flamethrower and the lighting, because there the restore does what frame 32
        // would have done; in the later steps the curtain was lit before saving.
        int pyromaniacAtRestore;
    };
    const Case cases[] = {
        {START, "before anything", "normal", 0},
        {MIRROR_BROKEN, "the mirror broken", "normal", 0},
        // The flamethrower is spent: the restore lights the curtain itself.
        {COCKROACH_BURNING, "the cockroach burning, the curtain not yet lit", "fireLoop", 1},
        {CURTAIN_LIT, "the curtain burning", "fireLoop", 0},
        {CLOUD_RISING, "the cloud rising", "fireLoop", 0},
        {BURNT_OUT, "burnt out", "gone", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nlohmann::json record;
        {
            // The inner block ends the played view before the new one is built, so only the record
            // carries anything over. A cloud or a burning still running in the old view cannot
            // reach the new one.
            View played;
            playTo(played, c.saved);
            record = played.view.getSaveData();
        }
        // The copy is taken before the restore so that a change made to the record would show.
        // This matters most where the restore lights the curtain: the view moves on, but the
        // record must stay as it was.
        const nlohmann::json written = record;
        View v;
        hearRoom(v);
        v.view.restoreSavedData(record);
        EXPECT_EQ(record, written);
        EXPECT_EQ(v.view.itemShowerCurtain->status(), c.restoredCurtain);
        EXPECT_EQ(std::count(v.s.log.begin(), v.s.log.end(), PYROMANIAC), c.pyromaniacAtRestore);
        // A lit or burnt curtain means that the cockroach is done for, so the cabinet must have
        // left "broken" and the cockroach must lie at "dead" without playing its burning again.
        // Otherwise that run could light the curtain once more.
        if (std::string(c.restoredCurtain) != "normal") {
            EXPECT_TRUE(v.view.itemMirror->status() == "closed" || v.view.itemMirror->status() == "opened");
            EXPECT_EQ(v.view.itemCockroach->clip()->currentLabel(), "dead");
        }
        playTo(v, BURNT_OUT);
        v.s.stage.advance(3000);
        EXPECT_EQ(v.view.itemShowerCurtain->status(), "gone");
        const long burnt = std::count(v.s.log.begin(), v.s.log.end(), "burntOut");
        // The signal counts from the restore onwards. A save made after the burning out restores
        // "gone" silently and gives 0; from each earlier step the fire is still to be put out,
        // which gives exactly 1. The extinguisher is the last apply, so the signal is still in the
        // log here.
        EXPECT_EQ(burnt, c.saved == BURNT_OUT ? 0 : 1);
        EXPECT_LE(std::count(v.s.log.begin(), v.s.log.end(), PYROMANIAC), 1);
    }
}

TEST(Bathroom1Test, ANewGameOrARestoreDuringARunLeavesNothingToHappenLater) {
    // Each cut is a plain function pointer, which a lambda without captures converts to. The view
    // and the untouched record are therefore passed in as arguments.
    struct Cut {
        const char* name;
        void (*cut)(View&, const nlohmann::json& fresh);
    };
    const Cut cuts[] = {
        {"a new game", [](View& v, const nlohmann::json&) { v.view.reset(); }},
        {"a restore", [](View& v, const nlohmann::json& fresh) { v.view.restoreSavedData(fresh); }},
    };
    for (const Cut& c : cuts) {
        SCOPED_TRACE(c.name);
        View v;
        // Taken before anything happens, so restoring it asks for a living cockroach and a whole
        // curtain, the same state that reset gives.
        const nlohmann::json fresh = v.view.getSaveData();
        hearRoom(v);
        v.view.itemMirror->status("broken");
        ASSERT_TRUE(v.apply(v.view.itemCockroach, "item", "flamethrower"));
        // Frame 20 is in the middle of the run, before the curtain lights on frame 32. The three
        // seconds after the cut would pass that frame if the run or its listener were still there.
        untilFrame(v, v.view.itemCockroach->clip(), 20);
        c.cut(v, fresh);
        EXPECT_FALSE(v.view.itemCockroach->burning());
        // Whatever the cut itself logs is not the question here; only entries that come later,
        // from a run that should have ended, would fail the check.
        v.s.log.clear();
        v.s.stage.advance(3000);
        EXPECT_TRUE(v.s.log.empty()) << testsupport::joined(v.s.log);
        EXPECT_EQ(v.view.itemShowerCurtain->status(), "normal");
        EXPECT_EQ(v.view.itemCockroach->clip()->child("cockroach")->currentFrame(), 1) << "alive again";

        // The same view goes on to the second timed run, the cloud. Here the cut comes before the
        // cloud has moved at all, and the burning out on its frame 11 must never follow.
        v.view.itemShowerCurtain->status("fireLoop");
        ASSERT_TRUE(v.apply(v.view.itemShowerCurtain, "item", "extinguisher"));
        c.cut(v, fresh);
        EXPECT_FALSE(v.view.itemShowerCloud->watching());
        v.s.log.clear();
        v.s.stage.advance(3000);
        EXPECT_TRUE(v.s.log.empty()) << testsupport::joined(v.s.log);
    }
    View v;
    v.apply(v.view.itemCockroach, "talk");
    v.view.reset();
    testsupport::expectOnTheirLabels(v.view, {"normal", "normal", "normal", "normal", "normal", "normal", "normal",
                                              "normal", "normal", "normal", "closed", "normal"});
    EXPECT_FALSE(v.view.itemCockroach->talkedTo);
}

// Restores can set a status directly, so each one needs a label in the clip. The burning curtain
// is left out of the list and checked below, since it must also be playing after the restore.
TEST(Bathroom1Test, EveryStatusARestoreCanGoToIsDeclaredAndDrawn) {
    const std::vector<std::pair<const char*, std::vector<const char*>>> statuses = {
        {"itemCockroach", {"normal", "dead"}},
        {"itemShowerCurtain", {"normal", "gone"}},
        {"itemMirror", {"normal", "broken", "closed", "opened"}},
        {"itemMirrorPiece1", {"normal", "pickable"}},
        {"itemMirrorPiece2", {"normal", "pickable"}},
        {"itemMirrorPiece3", {"normal", "pickable"}},
        {"itemMirrorPieces", {"normal", "broken"}},
        {"itemFirstAidKit", {"closed", "opened"}},
    };
    testsupport::expectEveryStatusRestoresToItsLabel<Room_Bathroom1>(statuses);
    testsupport::expectLabelsDeclaredAndDrawn<Room_Bathroom1>(statuses);
    // Searched by hand because the flames belong to the inner clip's symbol, not to an object of
    // the room. A symbol may be met more than once, so the results are joined with "or"; if it is
    // not met at all, the flag stays false and the test fails.
    bool flames = false;
    for (const platform::ArtNeed& need : platform::ArtNeeds::instance().all())
        if (need.symbol == "Room_Bathroom1_cockroach")
            flames = flames || std::find(need.labels.begin(), need.labels.end(), "onflames") != need.labels.end();
    EXPECT_TRUE(flames) << "the inner cockroach declares its flames";
    // A saved burning curtain comes back burning.
    View v;
    nlohmann::json record = v.view.getSaveData();
    // Items are stored under their index, and "1" is the shower curtain. Only this status is
    // changed, so the fire must come back from the curtain's own record, without a dead cockroach
    // beside it.
    record["items"]["1"]["status"] = "fireLoop";
    v.view.restoreSavedData(record);
    EXPECT_EQ(v.view.itemShowerCurtain->clip()->currentLabel(), "fireLoop");
    EXPECT_TRUE(v.view.itemShowerCurtain->clip()->isPlaying());
}

// In the game itself: the window between the burning and the fire, saved by
// the game and resumed on a new start.
TEST(Bathroom1Test, AGameSavedWhileTheCockroachBurnedLightsTheCurtainWhenItStartsAgain) {
    testsupport::ShellHarness h;
    h.start();
    ASSERT_TRUE(h.playNewGameInEnglish());
    GamePage* page = h.game->gamePage;
    // The flamethrower is not picked up as such: the deodorant is put in the inventory and its
    // state is then changed.
    page->inventory->onItemPickedUp("deodorant");
    page->inventory->itemChangeState("deodorant", "flamethrower");
    page->roomBathroom1->itemMirror->status("broken");
    page->roomsManager.onShouldSwapRoom(RoomsData::ROOMID_TOILET_1, RoomsManager::DIRECTION_DOWN);
    h.wait(600);
    page->actionsPanel->setSelectedItem("flamethrower", "flamethrower", false);
    ASSERT_TRUE(h.tap("game/roomBathroom1/itemCockroach"));
    // About six frames at 30 a second: time for the tap to take effect and the game to be saved,
    // but far from frame 32, where the curtain would be lit.
    h.wait(200);
    const std::filesystem::path file = h.dataDir / "pmor2sd1.json";
    // Reads the whole file in binary mode, so the later comparison is byte for byte and no line
    // ending is converted.
    auto bytes = [&file] {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    };
    const std::string written = bytes();
    const nlohmann::json saved = nlohmann::json::parse(written)["game_data"]["roomsData"]["18"]["items"];
    // These two are assertions because the rest has no meaning unless the file really holds the
    // gap: the cockroach, item "0", dead, and the curtain, item "1", still whole.
    ASSERT_EQ(saved["0"]["status"], "dead");
    ASSERT_EQ(saved["1"]["status"], "normal") << "saved in the window";

    // Cleared so that the count of unlock lines below covers the restart alone.
    platform::DebugLog::instance().clear();
    h.restart();
    // The pointer has to be fetched again, since the old one belongs to the game from before the
    // restart.
    page = h.game->gamePage;
    EXPECT_EQ(page->roomBathroom1->itemShowerCurtain->status(), "fireLoop");
    EXPECT_EQ(page->roomBathroom1->itemMirror->status(), "closed");
    EXPECT_EQ(h.count("unlock achievement " + AchievementsData::achievementAccidentalPyromaniac), 1);
    // Lighting the curtain during the restore changes the view and earns the achievement but does
    // not write the file. Until something else saves, a further start would find the same gap.
    EXPECT_EQ(bytes(), written) << "the stored save stays as written";

    ASSERT_TRUE(h.tap("menu/resumeGameButton"));
    h.settle();
    page->inventory->onItemPickedUp("extinguisher");
    page->actionsPanel->setSelectedItem("extinguisher", "extinguisher", false);
    ASSERT_TRUE(h.tap("game/roomBathroom1/itemShowerCurtain"));
    h.wait(1000);
    EXPECT_EQ(page->roomBathroom1->itemShowerCurtain->status(), "gone");
    // The burning out also has to reach another room, where the curtain is seen close up: there
    // the curtain is gone as well and its rings can be taken.
    EXPECT_EQ(page->roomShowerCurtain->itemRings->status(), "pickable");
    EXPECT_EQ(page->roomShowerCurtain->itemCurtain->status(), "gone");
}

// Through the game page: the snake and the cockroach, talked to last, complete
// the animals; the dead cockroach still listens, and each later talk asks again.
TEST(Bathroom1Test, TalkingToTheSnakeAndTheCockroachLastEarnsTheBeastWhisperer) {
    testsupport::GameScreen s;
    s.newGame();
    GamePage& page = *s.page;
    // The bird and the piranha are marked by hand, which leaves the snake and the cockroach as the
    // two animals still to be talked to.
    page.roomBalcony->itemBird->talkedTo = true;
    page.roomBedroom1->itemPiranha->talkedTo = true;
    const auto whisperer = [&s] {
        return std::count(s.achievements.begin(), s.achievements.end(), AchievementsData::achievementBeastWhisperer);
    };
    page.roomsManager.onShouldSwapRoom(RoomsData::ROOMID_BEDROOM_4, RoomsManager::DIRECTION_LEFT);
    s.stage.advance(600);
    // Chosen once for all the taps that follow, in both rooms; changing the room keeps the verb.
    s.chooseVerb("talk");
    s.tap(page.roomBedroom4->itemSnake->clip());
    EXPECT_EQ(whisperer(), 0) << "the cockroach is not talked to yet";
    page.roomsManager.onShouldSwapRoom(RoomsData::ROOMID_TOILET_1, RoomsManager::DIRECTION_DOWN);
    s.stage.advance(600);
    page.roomBathroom1->itemCockroach->status("dead");
    s.tap(page.roomBathroom1->itemCockroach->clip());
    EXPECT_EQ(s.shown(), COCKROACH_TALK_DEAD.english);
    EXPECT_EQ(whisperer(), 1);
    // The check runs at each talk and not only at the first, so a second talk to an animal already
    // counted reports the achievement again.
    s.tap(page.roomBathroom1->itemCockroach->clip());
    EXPECT_EQ(whisperer(), 2);
}
