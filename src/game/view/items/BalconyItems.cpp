/*
 * Runs the balcony's objects: it answers the player's actions with replies and moves the birds and
 * clouds frame by frame. An object's status string holds its progress, such as how deep the pot is
 * dug, and decides which answer and effect an action gets. Effects outside the object go out as
 * signals: things picked up or used up, achievements, and news for the view. The two birds share
 * one class and hand over by signal, the flying one asking for a perch and perch() then being
 * called on the other. Movement hangs on listeners added to the clip, which the destructors take
 * off again.
 */
#include "view/items/BalconyItems.h"

#include "model/AchievementsData.h"
#include "model/InventoryData.h"
#include "platform/ArtNeeds.h"
#include "platform/Random.h"
#include "platform/Tween.h"
#include "view/items/BalconyReplies.h"

namespace R = BalconyReplies;
using platform::ArtNeeds;

// --- the birds

Item_Bird::Item_Bird(platform::Clip* clip) : RoomItemBase(clip) {
    ArtNeeds::needLabels(*clip, {"flying"});
    status(STATUS_FLYING);
    // The wings' loop plays whatever the bird does, as long as the bird lives.
    clip->signalOnEnterFrame.add(this, &Item_Bird::onWingsFrame);
    startFlight();
}

// Both listeners point at this bird, so they must leave the clip before the bird goes. A flight in
// may still be running; its end is held off by _alive, which dies with the bird.
Item_Bird::~Item_Bird() {
    clip()->signalOnEnterFrame.remove(this, &Item_Bird::onWingsFrame);
    stopFlight();
}

// The signal keeps one listener per key, so asking again changes nothing.
void Item_Bird::startFlight() { clip()->signalOnEnterFrame.add(this, &Item_Bird::onFlightStep); }
void Item_Bird::stopFlight() { clip()->signalOnEnterFrame.remove(this, &Item_Bird::onFlightStep); }
// The listener itself is the record of whether the bird flies, so there is no separate flag to
// keep in step with it.
bool Item_Bird::flying() const {
    return clip()->signalOnEnterFrame.has(platform::ListenerKey::member(this, &Item_Bird::onFlightStep));
}

void Item_Bird::onWingsFrame() {
    platform::Clip& c = *clip();
    // A stopped clip is left on its frame; only a playing one is sent from frame 24 back to 1.
    if (c.isPlaying() && c.currentFrame() == LOOP_LAST_FRAME) c.gotoAndPlay(1);
}

void Item_Bird::onFlightStep() {
    // The constructor starts the flight before the role is known, so a bird made the perching one
    // may still have this step running and must not be moved by it.
    if (_isPerchingBird) return;
    if (hidden()) {
        stopFlight();
        return;
    }
    platform::Clip& c = *clip();
    c.setX(c.x() + speed);
    // From -75 at speed 2 the bird needs 338 frames to get past 600: after 337 it is at 599, after
    // 338 at 601, and only then is a new crossing or the handover decided.
    if (c.x() <= FLIGHT_END_X) return;
    // An attracted bird first finishes its crossing, so it leaves from the edge and not from
    // mid-sky. Once it is hidden, the next frame's step removes itself.
    if (status() == STATUS_ATTRACTED) {
        signalOnShouldPerch.dispatch();
        hidden(true);
    } else {
        c.setX(FLIGHT_START_X);
        c.setY(static_cast<float>(platform::Random::instance().between(0, FLIGHT_MAX_Y)));
    }
}

// The clip is moved to the start point above the roof before it is shown, so the bird does not
// flash up at its old place. The tween then takes it from (371, -50) to (222.15, 134.2) in 5000
// ms.
void Item_Bird::perch() {
    clip()->setPosition(PERCH_FROM_X, PERCH_FROM_Y);
    status(STATUS_FLYING);
    hidden(false);
    // The callback holds a weak pointer: when the bird is destroyed the lock fails and this is not
    // touched.
    std::weak_ptr<int> alive = _alive;
    platform::Tweens::to(clip(), PERCH_MS, {.x = PERCH_X, .y = PERCH_Y, .onComplete = [this, alive] {
                                                if (alive.lock()) onPerchEnded();
                                            }});
}

void Item_Bird::onPerchEnded() {
    // The feather can be taken while the bird is still flying in, as onItemTaken refuses only the
    // taken status. Overwriting that status here would let it be plucked a second time.
    if (status() != STATUS_TAKEN) status(STATUS_PERCHED);
    signalOnPerched.dispatch();
}

// A flight in that is still on its way lands nowhere.
void Item_Bird::stopPerching() { platform::Tweens::killTweensOf(clip()); }

// Sets the pose and ends the flight across the sky; position and visibility stay as the caller has
// them.
void Item_Bird::forcePerch() {
    status(STATUS_PERCHED);
    stopFlight();
}

void Item_Bird::flyStatic() { stopFlight(); }

void Item_Bird::reset() {
    resetBase();
    // A tween still running would go on pulling the clip away from the position set below, so it
    // is ended first.
    stopPerching();
    if (_isPerchingBird) {
        hidden(true);
        stopFlight();
        clip()->setPosition(PERCH_FROM_X, PERCH_FROM_Y);
        return;
    }
    status(STATUS_FLYING);
    clip()->setPosition(START_X, START_Y);
    hidden(false);
    startFlight();
}

// Works from visible() and status() rather than from its argument, so both must already hold the
// saved values. What it puts right is the movement, which the two do not describe: the flying bird
// starts its crossing afresh and the perching one is set down at the perch.
void Item_Bird::restorItemSavedData(const nlohmann::json&) {
    stopPerching();
    if (!_isPerchingBird) {
        // Hidden, it has already given way to the perching bird.
        if (!visible()) return;
        clip()->setPosition(START_X, START_Y);
        startFlight();
        return;
    }
    if (!visible()) {
        status(STATUS_FLYING);
        return;
    }
    // A flight in that the save cut short ends at the perch at once.
    stopFlight();
    clip()->setPosition(PERCH_X, PERCH_Y);
    // A plucked bird keeps its status, so loading does not give it a new feather.
    if (status() != STATUS_TAKEN) status(STATUS_PERCHED);
}

void Item_Bird::onItemLooked() { signalOnShouldWrite.dispatch("look_bird"); }

void Item_Bird::onItemTaken() {
    // The role decides before the status does: the flying bird never yields a feather, whatever
    // its status.
    if (!_isPerchingBird) {
        signalOnShouldWrite.dispatch("take_bird");
    } else if (status() != STATUS_TAKEN) {
        say(R::BIRD_FEATHER);
        signalOnPickUpItem.dispatch(InventoryData::ITEMID_FEATHER);
        status(STATUS_TAKEN);
    } else {
        say(R::BIRD_ENOUGH);
    }
}

void Item_Bird::onItemUsed() { signalOnShouldWrite.dispatch("use_bird"); }

void Item_Bird::onItemTalkedTo() {
    if (_isPerchingBird)
        say(R::BIRD_TALK);
    else
        signalOnShouldWrite.dispatch("talkto_bird");
    // The flag is set ahead of both signals, so the check of the animals and the save each find it
    // true.
    talkedTo = true;
    signalOnShouldCheckAnimalsTalkedTo.dispatch();
    signalOnShouldSave.dispatch();
}

void Item_Bird::onItemUsedOnItem(const std::string& itemUsedId) {
    // Out in the sky the bird is beyond reach of every item, so the item is looked at only for the
    // perching bird.
    if (!_isPerchingBird) {
        cantReach();
    } else if (itemUsedId == InventoryData::ITEMID_KNIFE || itemUsedId == InventoryData::ITEMID_FLAMETHROWER) {
        say(R::BIRD_SCOLD);
    } else if (itemUsedId == InventoryData::ITEMID_SNAKE) {
        say(R::BIRD_SNAKE);
        signalOnShouldUnlockAchievement.dispatch(AchievementsData::achievementStopTheAnimalCruelty);
    } else {
        cantDo();
    }
}

// --- the pot holder

Item_PotHolder::Item_PotHolder(platform::Clip* clip)
    : RoomItemBase(clip), smokeAnimation(clip->child("smokeAnimation")) {
    ArtNeeds::needLabels(*clip, {"china", "frozenbread", "bread", "crumbs", "leaf", "dryleaf", "cheese"});
    ArtNeeds::needLabels(*smokeAnimation, {"smoke"});
    // The smoke rests on frame 1 until the lens burns the leaf, which plays it from its label.
    smokeAnimation->gotoAndStop(1);
}

void Item_PotHolder::hold(const std::string& newStatus) {
    status(newStatus);
    signalOnStatusChanged.dispatch();
}

void Item_PotHolder::crumbsEaten() {
    // Anything other than crumbs stays where it is, so a call that comes when the crumbs are gone
    // changes nothing and announces nothing.
    if (status() == STATUS_CRUMBS) hold(STATUS_CHINA);
}

void Item_PotHolder::onItemLooked() {
    const std::string& s = status();
    if (s == STATUS_NORMAL)
        say(R::HOLDER_LOOK_EMPTY);
    else if (s == STATUS_CHINA)
        say(R::HOLDER_LOOK_CHINA);
    else if (s == STATUS_FROZENBREAD)
        say(R::HOLDER_LOOK_FROZENBREAD);
    else if (s == STATUS_BREAD)
        say(R::HOLDER_LOOK_BREAD);
    else if (s == STATUS_CRUMBS)
        say(R::HOLDER_LOOK_CRUMBS);
    else if (s == STATUS_LEAF || s == STATUS_DRYLEAF)
        say(R::HOLDER_LOOK_LEAF);
    else if (s == STATUS_CHEESE)
        say(R::HOLDER_LOOK_CHEESE);
    else
        cantLook();
}

void Item_PotHolder::onItemTaken() {
    // What comes back is the bag's object under the id it has now.
    struct Back {
        // The rows refer to the constants instead of copying them, and the table is static, so
        // those constants must last as long as it does.
        const std::string& status;
        const Reply& reply;
        const std::string& itemId;
    };
    static const Back backs[] = {
        {STATUS_FROZENBREAD, R::HOLDER_TAKE_FROZENBREAD, InventoryData::ITEMID_FROZEN_BREAD},
        {STATUS_BREAD, R::HOLDER_TAKE_BREAD, InventoryData::ITEMID_BREAD},
        {STATUS_LEAF, R::HOLDER_TAKE_LEAF, InventoryData::ITEMID_LEAF},
        {STATUS_DRYLEAF, R::HOLDER_TAKE_DRYLEAF, InventoryData::ITEMID_LEAF_DRY},
        {STATUS_CHEESE, R::HOLDER_TAKE_CHEESE, InventoryData::ITEMID_CHEESE},
    };
    const std::string& s = status();
    // The plate and the crumbs have refusals of their own and so no row in the table.
    if (s == STATUS_CHINA) {
        say(R::HOLDER_TAKE_CHINA);
        return;
    }
    if (s == STATUS_CRUMBS) {
        say(R::HOLDER_TAKE_CRUMBS);
        return;
    }
    // A leaf on the plate, for example, matches the third row: its reply is said, ITEMID_LEAF is
    // picked up and the holder goes back to the bare plate. It never goes back to empty, since the
    // plate is wedged in.
    for (const Back& b : backs) {
        if (s != b.status) continue;
        say(b.reply);
        signalOnPickUpItem.dispatch(b.itemId);
        hold(STATUS_CHINA);
        return;
    }
    cantTake();
}

// The status and the item together pick the branch. Things are put only on a bare plate, so one
// must be taken or eaten before the next goes on. Putting something down uses it up in the bag;
// the lens is not used up and changes what lies there.
void Item_PotHolder::onItemUsedOnItem(const std::string& itemUsedId) {
    const std::string s = status();
    if (s == STATUS_NORMAL && itemUsedId == InventoryData::ITEMID_CHINA) {
        say(R::HOLDER_PUT_CHINA);
        signalOnItemUsed.dispatch(InventoryData::ITEMID_CHINA);
        hold(STATUS_CHINA);
    } else if (s == STATUS_CHINA && itemUsedId == InventoryData::ITEMID_FROZEN_BREAD) {
        say(R::HOLDER_PUT_FROZENBREAD);
        signalOnItemUsed.dispatch(InventoryData::ITEMID_FROZEN_BREAD);
        hold(STATUS_FROZENBREAD);
    } else if (s == STATUS_CHINA && itemUsedId == InventoryData::ITEMID_LEAF) {
        say(R::HOLDER_PUT_LEAF);
        signalOnItemUsed.dispatch(InventoryData::ITEMID_LEAF);
        hold(STATUS_LEAF);
    } else if (s == STATUS_CHINA && itemUsedId == InventoryData::ITEMID_CRUMBS) {
        say(R::HOLDER_PUT_CRUMBS);
        signalOnItemUsed.dispatch(InventoryData::ITEMID_CRUMBS);
        hold(STATUS_CRUMBS);
        // Sent after hold(), so whoever reacts to the crumbs already finds them as the holder's
        // status.
        signalOnBreadcrumbsPlaced.dispatch();
        signalOnShouldUnlockAchievement.dispatch(AchievementsData::achievementASqueakForHelp);
    } else if (s == STATUS_CHINA &&
               (itemUsedId == InventoryData::ITEMID_BREAD || itemUsedId == InventoryData::ITEMID_LEAF_DRY)) {
        say(R::HOLDER_NO_NEED);
    } else if (s == STATUS_FROZENBREAD && itemUsedId == InventoryData::ITEMID_LENS) {
        say(R::HOLDER_THAW);
        hold(STATUS_BREAD);
        // The object is named by the id it had until now, while the holder's new status makes
        // onItemTaken hand it back as ITEMID_BREAD. The leaf below works the same way and comes
        // back as ITEMID_LEAF_DRY.
        signalOnChangeItemStatus.dispatch(InventoryData::ITEMID_FROZEN_BREAD, STATUS_DEFROSTED, false);
    } else if (s == STATUS_LEAF && itemUsedId == InventoryData::ITEMID_LENS) {
        say(R::HOLDER_BURN);
        smokeAnimation->gotoAndPlay("smoke");
        hold(STATUS_DRYLEAF);
        signalOnChangeItemStatus.dispatch(InventoryData::ITEMID_LEAF, STATUS_DRY, false);
        signalOnShouldUnlockAchievement.dispatch(AchievementsData::achievementHeliosTheAlmighty);
    } else {
        cantDo();
    }
}

// --- the violet

Item_Violet::Item_Violet(platform::Clip* clip)
    : TakenOnceItem(clip, InventoryData::ITEMID_VIOLET, R::VIOLET_LOOK, R::VIOLET_TAKE) {}

void Item_Violet::onItemTaken() {
    // The taking is dealt with first, so listeners to the violet's own signal run after it.
    TakenOnceItem::onItemTaken();
    signalOnVioletTaken.dispatch();
}

// --- the plant and its pot

Item_BalconyPlant::Item_BalconyPlant(platform::Clip* clip) : RoomItemBase(clip) {
    ArtNeeds::needLabels(*clip, {"taken"});
}

void Item_BalconyPlant::onItemLooked() { say(R::PLANT_LOOK); }

void Item_BalconyPlant::onItemTaken() {
    // Any status but the normal one counts as picked, which keeps the plant to a single leaf.
    if (status() != STATUS_NORMAL) {
        say(R::PLANT_ENOUGH);
        return;
    }
    say(R::PLANT_TAKE);
    signalOnPickUpItem.dispatch(InventoryData::ITEMID_LEAF);
    status(STATUS_TAKEN);
}

Item_BalconyPlantPot::Item_BalconyPlantPot(platform::Clip* clip) : RoomItemBase(clip) {
    ArtNeeds::needLabels(*clip, {"dug1", "dug2", "dug3"});
}

void Item_BalconyPlantPot::onItemLooked() { say(R::POT_LOOK); }

void Item_BalconyPlantPot::onItemUsed() { say(R::POT_USE); }

// Each use of the spoon moves the status on by one dig: normal, dug1, dug2, dug3. Only the step to
// dug3 uses up the spoon and gives the key, so the key comes once until the status is set back.
void Item_BalconyPlantPot::onItemUsedOnItem(const std::string& itemUsedId) {
    if (itemUsedId != InventoryData::ITEMID_SPOON) {
        cantDo();
        return;
    }
    const std::string s = status();
    if (s == STATUS_NORMAL) {
        say(R::POT_DIG1);
        status(STATUS_DUG1);
    } else if (s == STATUS_DUG1) {
        say(R::POT_DIG2);
        status(STATUS_DUG2);
    } else if (s == STATUS_DUG2) {
        say(R::POT_DIG3);
        status(STATUS_DUG3);
        signalOnItemUsed.dispatch(InventoryData::ITEMID_SPOON);
        signalOnPickUpItem.dispatch(InventoryData::ITEMID_KEY_WINTER);
        signalOnStrangeKeyPickedUp.dispatch();
    } else {
        // The spoon went with the key; only a carried spoon from elsewhere gets here.
        cantDo();
    }
}

// --- the dish

Item_SatelliteDish::Item_SatelliteDish(platform::Clip* clip) : RoomItemBase(clip) {
    ArtNeeds::needLabels(*clip, {"position1", "position2", "position3"});
    startsAs(STATUS_POSITION1);
}

void Item_SatelliteDish::onItemLooked() { say(painted ? R::DISH_LOOK_PAINTED : R::DISH_LOOK); }

void Item_SatelliteDish::onItemUsed() {
    say(R::DISH_TURN);
    const std::string& s = status();
    // The positions run 1, 2, 3 and back to 1; the last arm also catches any unexpected status and
    // returns the dish to position 1.
    status(s == STATUS_POSITION1 ? STATUS_POSITION2 : s == STATUS_POSITION2 ? STATUS_POSITION3 : STATUS_POSITION1);
    // Sent once the new status is in place, so a listener can read the dish's position from it.
    signalOnMoved.dispatch();
}

void Item_SatelliteDish::onItemUsedOnItem(const std::string& itemUsedId) {
    if (itemUsedId != InventoryData::ITEMID_SILVER_PAINT) {
        cantDo();
        return;
    }
    say(R::DISH_PAINT);
    signalOnItemUsed.dispatch(InventoryData::ITEMID_SILVER_PAINT);
    // Paint is a flag beside the status, because the status is already taken up by the position; a
    // painted dish can still be turned.
    painted = true;
    signalOnPainted.dispatch();
}

// --- the sun

Item_Sun::Item_Sun(platform::Clip* clip) : RoomItemBase(clip) {}
void Item_Sun::onItemLooked() { signalOnShouldWrite.dispatch("look_sun"); }
void Item_Sun::onItemTaken() { signalOnShouldWrite.dispatch("take_sun"); }
void Item_Sun::onItemUsed() { signalOnShouldWrite.dispatch("use_sun"); }
void Item_Sun::onItemTalkedTo() {
    signalOnShouldWrite.dispatch("talkto_sun");
    signalOnShouldUnlockAchievement.dispatch(AchievementsData::achievementBurntTongue);
}
void Item_Sun::onItemUsedOnItem(const std::string&) { signalOnShouldWrite.dispatch("use__with_sun"); }

// --- the clouds

namespace {
int randomBetween(int lo, int hi) { return platform::Random::instance().between(lo, hi); }
}  // namespace

BalconyCloud::BalconyCloud(platform::Clip* clip, const Drift& drift)
    : RoomItemBase(clip, TYPE_BACKGROUND), _drift(drift) {
    ArtNeeds::needLabels(*clip, std::vector<std::string>{}, drift.looks);
    // A cloud sets out slowly, with a speed drawn up to 3, while the changes along the way draw up
    // to 6.
    speed = static_cast<float>(randomBetween(1, MAX_WRAP_SPEED));
    clip->setX(static_cast<float>(randomBetween(0, MAX_START_X)));
    clip->setY(static_cast<float>(randomBetween(drift.minY, drift.maxY)));
    newLook();
    steps = static_cast<unsigned>(randomBetween(MIN_STEPS, MAX_STEPS));
    clip->signalOnEnterFrame.add(this, &BalconyCloud::onDriftStep);
}

// The listener points at this cloud and must not stay on the clip after it.
BalconyCloud::~BalconyCloud() { clip()->signalOnEnterFrame.remove(this, &BalconyCloud::onDriftStep); }

void BalconyCloud::newLook() { clip()->gotoAndStop(randomBetween(1, _drift.looks)); }

void BalconyCloud::onDriftStep() {
    // The frame that finds 0 draws a new count without lowering it, so a count of 20 keeps its
    // speed for 21 frames, unless the cloud wraps in between.
    if (steps == 0) {
        speed = static_cast<float>(randomBetween(1, MAX_SPEED));
        steps = static_cast<unsigned>(randomBetween(MIN_STEPS, MAX_STEPS));
    } else {
        --steps;
    }
    platform::Clip& c = *clip();
    c.setX(c.x() + speed * static_cast<float>(_drift.direction));
    // The direction decides which side is the edge: Item_Cloud1 moves right and returns to -300
    // after passing 550, Item_Cloud2 moves left and returns to 850 after passing -300.
    const bool past = _drift.direction > 0 ? c.x() > _drift.wrapX : c.x() < _drift.wrapX;
    if (!past) return;
    c.setX(_drift.backX);
    c.setY(static_cast<float>(randomBetween(_drift.minY, _drift.maxY)));
    // The step count is left alone, so this slower speed lasts for what remains of it.
    speed = static_cast<float>(randomBetween(1, MAX_WRAP_SPEED));
    newLook();
}

Item_Cloud1::Item_Cloud1(platform::Clip* clip) : BalconyCloud(clip, DRIFT) {}
Item_Cloud2::Item_Cloud2(platform::Clip* clip) : BalconyCloud(clip, DRIFT) {}

// --- the sunbeam

Item_BalconySunbeam::Item_BalconySunbeam(platform::Clip* clip) : RoomItemBase(clip, TYPE_BACKGROUND) {
    // The labels are the same three as the dish's, so a dish status can serve as this item's
    // status.
    ArtNeeds::needLabels(*clip, {"position1", "position2", "position3"});
    startsHidden();
}
