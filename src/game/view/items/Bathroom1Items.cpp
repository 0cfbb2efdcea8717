/*
 * Answers the player's actions on the objects of one bathroom wall by picking a line, and
 * sometimes a new state, from the object's status. The objects hold no pointers to one another:
 * what one causes in another leaves as a signal, and calls such as appear() and onMirrorBroken()
 * come in from outside. The longest chain runs from the flamethrower through the cockroach's
 * burning run to the curtain's fire, then from the extinguisher through the smoke cloud to the
 * burnt curtain. Timed steps hang on a clip's enter-frame signal, so a class that listens there
 * also takes its listener off again.
 */
#include "view/items/Bathroom1Items.h"

#include "model/AchievementsData.h"
#include "model/InventoryData.h"
#include "platform/ArtNeeds.h"
#include "view/items/Bathroom1Replies.h"

using namespace Bathroom1Replies;

// --- the cockroach

Item_Cockroach::Item_Cockroach(platform::Clip* clip) : RoomItemBase(clip), _inner(clip->child("cockroach")) {
    // The burning run stops on its last frame, 41.
    platform::ArtNeeds::needLabels(*clip, {"onfire", "dead"}, 41);
    // The flames play on the inner clip's own timeline, so their label is asked for there and not
    // on the outer clip.
    platform::ArtNeeds::needLabels(*_inner, {"onflames"});
}

// The listener is bound to this object's address, so it has to go before the object does.
Item_Cockroach::~Item_Cockroach() { stopBurning(); }

// A run cut short by a new game must not set the new game's curtain on fire.
void Item_Cockroach::reset() {
    stopBurning();
    resetBase();
    // onBurningFrame() sends the inner clip to its flames on a timeline of its own, so it is
    // rewound here as well.
    _inner->gotoAndStop(1);
}

// No run comes back with a saved game; the view mends a save taken mid-run.
void Item_Cockroach::restorItemSavedData(const nlohmann::json&) {
    stopBurning();
    _inner->gotoAndStop(1);
}

bool Item_Cockroach::burning() const {
    // The key is built from the same object and method that burn() adds and stopBurning() removes.
    // The answer is true from burn() up to frame 32, not up to the end of the run at frame 41.
    return clip()->signalOnEnterFrame.has(platform::ListenerKey::member(this, &Item_Cockroach::onBurningFrame));
}

void Item_Cockroach::onItemLooked() { say(COCKROACH_LOOK); }

void Item_Cockroach::onItemTaken() {
    if (status() != STATUS_DEAD) {
        say(COCKROACH_TAKE);
        return;
    }
    taken(true);
    say(COCKROACH_TAKE_DEAD);
    signalOnPickUpItem.dispatch(InventoryData::ITEMID_COCKROACH);
}

void Item_Cockroach::onItemUsed() { say(COCKROACH_USE); }

void Item_Cockroach::onItemTalkedTo() {
    say(status() == STATUS_DEAD ? COCKROACH_TALK_DEAD : COCKROACH_TALK);
    // Set before the signals go out, so that whoever checks the animals already finds this one
    // counted. The save is asked for last and so includes what that check may change.
    talkedTo = true;
    signalOnShouldCheckAnimalsTalkedTo.dispatch();
    signalOnShouldSave.dispatch();
}

void Item_Cockroach::onItemUsedOnItem(const std::string& itemUsedId) {
    // A dead cockroach refuses every item, which also keeps a second flamethrower from starting
    // the run again.
    if (status() != STATUS_NORMAL) {
        cantDo();
    } else if (itemUsedId == InventoryData::ITEMID_MALLET) {
        // The view answers; the mallet stays in the bag.
        signalOnMalletUsedOnCockroach.dispatch();
    } else if (itemUsedId == InventoryData::ITEMID_MATCHBOX) {
        say(COCKROACH_MATCHBOX);
    } else if (itemUsedId == InventoryData::ITEMID_FLAMETHROWER) {
        burn();
    } else {
        cantDo();
    }
}

void Item_Cockroach::burn() {
    say(COCKROACH_FLAMETHROWER);
    // Saved as dead from now on, while the picture still burns.
    setStatus(STATUS_DEAD, false);
    clip()->gotoAndPlay("onfire");
    clip()->signalOnEnterFrame.add(this, &Item_Cockroach::onBurningFrame);
    // The run starts on its first frame: it is watched from there.
    onBurningFrame();
    signalOnItemUsed.dispatch(InventoryData::ITEMID_FLAMETHROWER);
}

void Item_Cockroach::onBurningFrame() {
    // Example: frame 2 starts the inner flames and returns at the next test, frames 3 to 31 do
    // nothing, and frame 32 goes on to light the curtain.
    const int frame = clip()->currentFrame();
    if (frame == FRAME_FLAMES) _inner->gotoAndPlay("onflames");
    if (frame != FRAME_IGNITION) return;
    // Comes before the signals, so burning() is already false for their listeners, and the rest of
    // the run up to frame 41 can't light the curtain again.
    stopBurning();
    signalOnSetCurtainOnFire.dispatch();
    signalOnShouldUnlockAchievement.dispatch(AchievementsData::achievementAccidentalPyromaniac);
}

void Item_Cockroach::stopBurning() { clip()->signalOnEnterFrame.remove(this, &Item_Cockroach::onBurningFrame); }

// --- the shower curtain

Item_ShowerCurtain::Item_ShowerCurtain(platform::Clip* clip) : RoomItemBase(clip) {
    platform::ArtNeeds::needLabels(*clip, {"onfire", "fireLoop", "gone"}, FRAME_LOOP_END);
    // Added once and kept for the curtain's whole life, unlike the cockroach's watch; onFrame()
    // does nothing outside the loop's last frame.
    clip->signalOnEnterFrame.add(this, &Item_ShowerCurtain::onFrame);
}

Item_ShowerCurtain::~Item_ShowerCurtain() { clip()->signalOnEnterFrame.remove(this, &Item_ShowerCurtain::onFrame); }

// The fire loops until the curtain's status moves the picture elsewhere.
void Item_ShowerCurtain::onFrame() {
    // The status name doubles as the frame label to play from. A clip standing still on frame 48
    // is left alone, since only a playing one is sent back.
    if (clip()->isPlaying() && clip()->currentFrame() == FRAME_LOOP_END) clip()->gotoAndPlay(STATUS_ONFIRE);
}

void Item_ShowerCurtain::onItemLooked() {
    if (status() == STATUS_ONFIRE)
        say(CURTAIN_LOOK_FIRE);
    else if (status() == STATUS_GONE)
        say(CURTAIN_LOOK_GONE);
    else
        say(CURTAIN_LOOK);
}

void Item_ShowerCurtain::onItemTaken() {
    if (status() == STATUS_ONFIRE)
        say(CURTAIN_TAKE_FIRE);
    else
        cantTake();
}

void Item_ShowerCurtain::onItemUsed() {
    if (status() == STATUS_NORMAL)
        say(CURTAIN_USE);
    else if (status() == STATUS_ONFIRE)
        say(CURTAIN_USE_FIRE);
    else
        cantUse();
}

void Item_ShowerCurtain::onItemTalkedTo() {
    if (status() != STATUS_ONFIRE) {
        cantTalk();
        return;
    }
    say(CURTAIN_TALK_FIRE);
    // Reached only while the curtain burns; blowing changes no status, so the fire goes on.
    signalOnShouldUnlockAchievement.dispatch(AchievementsData::achievementLungsOfSteel);
}

void Item_ShowerCurtain::onItemUsedOnItem(const std::string& itemUsedId) {
    if (itemUsedId != InventoryData::ITEMID_EXTINGUISHER) {
        cantDo();
    } else if (status() == STATUS_ONFIRE) {
        // The extinguisher stays in the bag; the curtain burns on until the cloud is thick enough.
        say(CURTAIN_EXTINGUISHER);
        // The status stays on fire here, so the extinguisher can be used again while the cloud is
        // still growing.
        signalOnFirePutOut.dispatch();
    }
}

// --- the taps and the faucet

Item_ToiletTaps::Item_ToiletTaps(platform::Clip* clip) : RoomItemBase(clip) {}
void Item_ToiletTaps::onItemLooked() { say(TAPS_LOOK); }
void Item_ToiletTaps::onItemUsed() { say(TAPS_USE); }

Item_ToiletFaucet::Item_ToiletFaucet(platform::Clip* clip) : RoomItemBase(clip, TYPE_BACKGROUND) {}

// --- the mirror cabinet

Item_ToiletMirror::Item_ToiletMirror(platform::Clip* clip) : RoomItemBase(clip) {
    platform::ArtNeeds::needLabels(*clip, {"broken", "closed", "opened"});
}

// A closed cabinet falls to the last branch along with a broken one, so both get the line about
// the broken mirror.
void Item_ToiletMirror::onItemLooked() {
    if (status() == STATUS_NORMAL)
        say(CABINET_LOOK);
    else if (status() == STATUS_OPENED)
        say(CABINET_LOOK_OPENED);
    else
        say(CABINET_LOOK_BROKEN);
}

void Item_ToiletMirror::onItemUsed() {
    if (status() == STATUS_CLOSED) {
        say(CABINET_OPEN);
        status(STATUS_OPENED);
        // Sent after the status has changed, so listeners see the cabinet open; the save follows
        // them and takes in what they changed. Closing keeps the same order.
        signalOnOpened.dispatch();
        signalOnShouldSave.dispatch();
    } else if (status() == STATUS_OPENED) {
        say(CABINET_CLOSE);
        status(STATUS_CLOSED);
        signalOnClosed.dispatch();
        signalOnShouldSave.dispatch();
    } else {
        say(CABINET_USE_MONSTER);
    }
}

void Item_ToiletMirror::onItemTalkedTo() {
    if (status() == STATUS_NORMAL)
        say(CABINET_TALK);
    else
        cantTalk();
}

// --- the pieces of the mirror

MirrorPieceBase::MirrorPieceBase(platform::Clip* clip, const std::string& itemId)
    : RoomItemBase(clip), _itemId(itemId) {}

void MirrorPieceBase::onItemLooked() { say(PIECE_LOOK); }

void MirrorPieceBase::onItemTaken() {
    // The signal is handed this local copy, so its listeners don't depend on the member staying
    // alive.
    const std::string itemId = _itemId;
    taken(true);
    say(PIECE_TAKE);
    signalOnPickUpItem.dispatch(itemId);
}

Item_MirrorPiece1::Item_MirrorPiece1(platform::Clip* clip) : MirrorPieceBase(clip, InventoryData::ITEMID_MIRROR1) {
    platform::ArtNeeds::needLabels(*clip, {"pickable"});
}

// This piece has no falling run: the one-argument status() call is enough to show it.
void Item_MirrorPiece1::onMirrorBroken() { status(STATUS_PICKABLE); }

// Its fall ends stopped on frame 19, where "pickable" shows it again after a restore.
Item_MirrorPiece2::Item_MirrorPiece2(platform::Clip* clip) : MirrorPieceBase(clip, InventoryData::ITEMID_MIRROR2) {
    platform::ArtNeeds::needLabels(*clip, {"breaking", "pickable"}, 19);
}

void Item_MirrorPiece2::onMirrorBroken() {
    clip()->gotoAndPlay("breaking");
    // The false leaves the picture to the run just started; without it the piece would jump to its
    // resting frame and the fall would not be seen.
    setStatus(STATUS_PICKABLE, false);
}

// Its fall ends stopped on frame 20.
Item_MirrorPiece3::Item_MirrorPiece3(platform::Clip* clip) : MirrorPieceBase(clip, InventoryData::ITEMID_MIRROR3) {
    platform::ArtNeeds::needLabels(*clip, {"breaking", "pickable"}, 20);
}

void Item_MirrorPiece3::onMirrorBroken() {
    clip()->gotoAndPlay("breaking");
    setStatus(STATUS_PICKABLE, false);
}

// Their fall ends stopped on frame 18.
Item_MirrorPieces::Item_MirrorPieces(platform::Clip* clip) : RoomItemBase(clip) {
    platform::ArtNeeds::needLabels(*clip, {"breaking", "broken"}, 18);
}

void Item_MirrorPieces::onItemLooked() { say(SHARDS_LOOK); }
void Item_MirrorPieces::onItemTaken() { say(SHARDS_TAKE); }

void Item_MirrorPieces::onMirrorBroken() {
    clip()->gotoAndPlay("breaking");
    // Recorded as broken while the shards still fall, for the same reason as the pieces above.
    setStatus(STATUS_BROKEN, false);
}

// --- the basin, the first-aid kit

Item_ToiletLavatory::Item_ToiletLavatory(platform::Clip* clip) : RoomItemBase(clip, TYPE_BACKGROUND) {}

Item_FirstAidKit::Item_FirstAidKit(platform::Clip* clip) : RoomItemBase(clip) {
    platform::ArtNeeds::needLabels(*clip, {"closed", "opened"});
    // The kit starts as closed instead of the normal status, because onItemLooked() takes anything
    // but closed for an open kit.
    startsAs(STATUS_CLOSED);
}

void Item_FirstAidKit::onItemLooked() { say(status() == STATUS_CLOSED ? KIT_LOOK : KIT_LOOK_OPENED); }

// --- the smoke cloud

// The cloud stops on frame 24.
Item_ShowerCurtainCloud::Item_ShowerCurtainCloud(platform::Clip* clip) : RoomItemBase(clip, TYPE_BACKGROUND) {
    platform::ArtNeeds::needLabels(*clip, {"show"}, 24);
}

Item_ShowerCurtainCloud::~Item_ShowerCurtainCloud() { stopWatching(); }

void Item_ShowerCurtainCloud::reset() {
    // A cloud cut short must not report a burnt curtain to the game that follows.
    stopWatching();
    resetBase();
}

void Item_ShowerCurtainCloud::restorItemSavedData(const nlohmann::json&) { stopWatching(); }

void Item_ShowerCurtainCloud::appear() {
    setVisible(true);
    clip()->gotoAndPlay("show");
    // Keyed: adding it again while it watches changes nothing.
    clip()->signalOnEnterFrame.add(this, &Item_ShowerCurtainCloud::onFrame);
}

bool Item_ShowerCurtainCloud::watching() const {
    return clip()->signalOnEnterFrame.has(platform::ListenerKey::member(this, &Item_ShowerCurtainCloud::onFrame));
}

void Item_ShowerCurtainCloud::onFrame() {
    // Compares with less-than, so frame 10 waits while 11 or any later frame goes on; the signal
    // doesn't depend on landing exactly on 11.
    if (clip()->currentFrame() < FRAME_BURNT_OUT) return;
    // Removed before the signal, or frames 12 to 24 would each report the burnt curtain again.
    stopWatching();
    signalOnCurtainBurnt.dispatch();
}

void Item_ShowerCurtainCloud::stopWatching() {
    clip()->signalOnEnterFrame.remove(this, &Item_ShowerCurtainCloud::onFrame);
}
