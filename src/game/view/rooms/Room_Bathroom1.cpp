/*
 * Builds the first bathroom's objects and carries out what one does to another. A mallet used on
 * the cockroach breaks the mirror and frees its pieces, while setting the curtain on fire shuts
 * the mirror cabinet. Putting the fire out brings up the cloud, and when the cloud reports the
 * curtain burnt, the curtain goes and the room signals it. The first aid kit follows the cabinet,
 * opening and closing with the mirror.
 */
#include "view/rooms/Room_Bathroom1.h"

#include "model/AchievementsData.h"
#include "model/RoomsData.h"
#include "view/items/Bathroom1Replies.h"
#include "view/rooms/BuildRoom.h"

Room_Bathroom1::Room_Bathroom1(platform::Clip* clip) : BaseRoom(clip, RoomsData::ROOMID_TOILET_1) {
    // The order of both lists is the saved game's.
    itemCockroach = pushItem<Item_Cockroach>("itemCockroach");
    itemShowerCurtain = pushItem<Item_ShowerCurtain>("itemShowerCurtain");
    itemTaps = pushItem<Item_ToiletTaps>("itemTaps");
    itemFaucet = pushItem<Item_ToiletFaucet>("itemFaucet");
    itemMirror = pushItem<Item_ToiletMirror>("itemMirror");
    itemMirrorPiece1 = pushItem<Item_MirrorPiece1>("itemMirrorPiece1");
    itemMirrorPiece2 = pushItem<Item_MirrorPiece2>("itemMirrorPiece2");
    itemMirrorPiece3 = pushItem<Item_MirrorPiece3>("itemMirrorPiece3");
    itemMirrorPieces = pushItem<Item_MirrorPieces>("itemMirrorPieces");
    itemLavatory = pushItem<Item_ToiletLavatory>("itemLavatory");
    itemFirstAidKit = pushItem<Item_FirstAidKit>("itemFirstAidKit");
    itemShowerCloud = pushItem<Item_ShowerCurtainCloud>("itemShowerCloud");
    moverBathroom2 = pushMover<MoverBathroom1Bat2>("moverBathroom2");
    moverCurtain = pushMover<MoverBathroom1Curt>("moverCurtain");
    // Called once every object and arrow has been pushed, so none is left out.
    addAllListeners();

    itemCockroach->signalOnMalletUsedOnCockroach.add(this, &Room_Bathroom1::onMalletUsedOnCockroach);
    itemCockroach->signalOnSetCurtainOnFire.add(this, &Room_Bathroom1::onSetCurtainOnFire);
    itemCockroach->signalOnShouldCheckAnimalsTalkedTo.add(this, &Room_Bathroom1::onCockroachTalkedTo);
    itemShowerCurtain->signalOnFirePutOut.add(this, &Room_Bathroom1::onFirePutOut);
    itemShowerCloud->signalOnCurtainBurnt.add(this, &Room_Bathroom1::onCurtainBurnt);
    itemMirror->signalOnOpened.add(this, &Room_Bathroom1::onMirrorOpened);
    itemMirror->signalOnClosed.add(this, &Room_Bathroom1::onMirrorClosed);
}

void Room_Bathroom1::restoreSavedData(const nlohmann::json& newSavedData) {
    // The statuses compared below are the restored ones, so the base has to run first.
    BaseRoom::restoreSavedData(newSavedData);
    // The saved game itself stays as it was written; only the view moves on.
    if (itemCockroach->status() == ItemBase::STATUS_DEAD && itemShowerCurtain->status() == ItemBase::STATUS_NORMAL) {
        // A dead cockroach beside a normal curtain is a save in which the fire never started, so
        // the live handler starts it now. With the curtain already on fire or gone, the test fails
        // and nothing is repeated.
        onSetCurtainOnFire();
        // Goes out during the restore, so a listener has to be connected before it.
        signalOnShouldUnlockAchievement.dispatch(AchievementsData::achievementAccidentalPyromaniac);
    }
}

// The mallet misses the cockroach and finds the mirror.
void Room_Bathroom1::onMalletUsedOnCockroach() {
    // A mirror that is already broken gets only a reply; the pieces are not told again, which
    // would disturb any already taken.
    if (itemMirror->status() == ItemBase::STATUS_BROKEN) {
        say(Bathroom1Replies::MALLET_MISSED_AGAIN);
        return;
    }
    say(Bathroom1Replies::MALLET_SHATTERS);
    // The mirror is marked first, then each of the three single pieces and the joint object hears
    // of the break. A further piece would need its own call here.
    itemMirror->status(ItemBase::STATUS_BROKEN);
    itemMirrorPiece1->onMirrorBroken();
    itemMirrorPiece2->onMirrorBroken();
    itemMirrorPiece3->onMirrorBroken();
    itemMirrorPieces->onMirrorBroken();
}

// With the cockroach gone the cabinet can be opened, whatever it showed.
void Room_Bathroom1::onSetCurtainOnFire() {
    // The clip is sent playing from "onfire" by hand, and the status is then recorded with false
    // so that the recording does not disturb the running animation.
    itemShowerCurtain->clip()->gotoAndPlay("onfire");
    itemShowerCurtain->setStatus(ItemBase::STATUS_ONFIRE, false);
    // This replaces a broken status too: after the fire the mirror reads as closed, not broken.
    itemMirror->status(ItemBase::STATUS_CLOSED);
}

void Room_Bathroom1::onCockroachTalkedTo() { signalOnShouldCheckAnimalsTalkedTo.dispatch(); }

// The curtain burns on under the cloud until the cloud is thick enough.
void Room_Bathroom1::onFirePutOut() { itemShowerCloud->appear(); }

void Room_Bathroom1::onCurtainBurnt() {
    // The curtain is already gone when the signal goes out, so a listener that looks at it sees
    // the final status.
    itemShowerCurtain->status(ItemBase::STATUS_GONE);
    signalOnCurtainBurntOut.dispatch();
}

// The kit has no say of its own here: its status is set from the mirror's signals, and both
// handlers are needed to keep the two in step.
void Room_Bathroom1::onMirrorOpened() { itemFirstAidKit->status(ItemBase::STATUS_OPENED); }

void Room_Bathroom1::onMirrorClosed() { itemFirstAidKit->status(ItemBase::STATUS_CLOSED); }

// The one instantiation of the builder for this room; the factory relies on it to link.
template Room_Bathroom1* buildRoom<Room_Bathroom1>(RoomSite&, const std::string&);
