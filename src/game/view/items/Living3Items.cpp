/*
 * Runs the balcony door, the blinds and their strap, the two hidden keys and the paintings as
 * items whose status decides each answer, and keeps a small copy of the balcony for the view
 * through the window. Items here do not call one another: a gesture sets the item's own status and
 * raises a signal, and a listener carries the effect on. The spring painting, for instance, sends
 * a count of moves in the same range that the spring key's moveToPosition understands. The balcony
 * copy takes its changes through its on... methods and remembers them in fields, from which it is
 * rebuilt after loading.
 */
#include "view/items/Living3Items.h"

#include <algorithm>
#include <array>

#include "model/InventoryData.h"
#include "platform/ArtNeeds.h"
#include "view/items/Living3Replies.h"

namespace R = Living3Replies;
using platform::ArtNeeds;

namespace {

// The keys that fit elsewhere.
bool isOtherKey(const std::string& itemId) {
    // Built on the first call and kept from then on. The balcony key is left out because the door
    // tests for it before asking here. The size is fixed at 10, so an eleventh key will not
    // compile until the number grows too.
    static const std::array<std::string, 10> keys = {
        InventoryData::ITEMID_KEY_ROOM,   InventoryData::ITEMID_KEY_CLOCK,   InventoryData::ITEMID_KEY_CLOSET,
        InventoryData::ITEMID_KEY_FALL,   InventoryData::ITEMID_KEY_KITCHEN, InventoryData::ITEMID_KEY_SMALLSAFE,
        InventoryData::ITEMID_KEY_SPRING, InventoryData::ITEMID_KEY_SUMMER,  InventoryData::ITEMID_KEY_TOILET,
        InventoryData::ITEMID_KEY_WINTER};
    return std::find(keys.begin(), keys.end(), itemId) != keys.end();
}

}  // namespace

// --- the balcony door

Item_DoorBalcony::Item_DoorBalcony(platform::Clip* clip) : RoomItemBase(clip, TYPE_DOOR) {
    ArtNeeds::needLabels(*clip, {"locked", "closed", "opened"});
    startsAs(STATUS_LOCKED);
}

// Opening is one way: once the door is "opened", a further use only writes the jammed line, and no
// branch here shuts it again.
void Item_DoorBalcony::onItemUsed() {
    if (status() == STATUS_LOCKED) {
        signalOnShouldWrite.dispatch("use_lockeddoor");
    } else if (status() == STATUS_OPENED) {
        signalOnShouldWrite.dispatch("use_jammeddoor");
    } else {
        signalOnShouldWrite.dispatch("use_closeddoor");
        status(STATUS_OPENED);
        signalOnBalconyDoorOpened.dispatch();
        signalOnShouldSave.dispatch();
    }
}

void Item_DoorBalcony::onItemUsedOnItem(const std::string& itemUsedId) {
    if (itemUsedId == InventoryData::ITEMID_KEY_BALCONY) {
        signalOnShouldWrite.dispatch("use_key_with_door");
        signalOnItemUsed.dispatch(InventoryData::ITEMID_KEY_BALCONY);
        // Unlocked but still shut: the next use takes the last branch of onItemUsed, which opens
        // the door and fires signalOnBalconyDoorOpened.
        status(STATUS_CLOSED);
    } else if (isOtherKey(itemUsedId)) {
        wrongKey();
    } else {
        cantDo();
    }
}

// --- the strap and the blinds

Item_BlindsStrap::Item_BlindsStrap(platform::Clip* clip) : RoomItemBase(clip) {
    ArtNeeds::needLabels(*clip, {"closed", "opened", "stuck", "cut"});
    // Strap and blinds both start closed but hold separate statuses. They stay in step only
    // through whoever listens to the strap's signals, so a change to one start status needs the
    // same change to the other.
    startsAs(STATUS_CLOSED);
}

void Item_BlindsStrap::onItemLooked() { say(status() == STATUS_CUT ? R::STRAP_LOOK_CUT : R::STRAP_LOOK); }

void Item_BlindsStrap::onItemUsed() {
    // If status() hands out the live string, s changes along with it. The else-if chain keeps this
    // harmless, since nothing compares s again after a branch has set a new status.
    const std::string& s = status();
    if (s == STATUS_CLOSED) {
        say(R::STRAP_UP);
        status(STATUS_OPENED);
        signalOnOpen.dispatch();
        signalOnShouldSave.dispatch();
    } else if (s == STATUS_OPENED) {
        say(R::STRAP_DOWN);
        status(STATUS_CLOSED);
        signalOnClose.dispatch();
        signalOnShouldSave.dispatch();
    } else if (s == STATUS_STUCK) {
        // No gesture on the strap sets "stuck"; that status comes from outside, and from then on
        // pulling changes nothing.
        say(R::STRAP_STUCK);
    } else if (s == STATUS_CUT) {
        say(R::STRAP_USELESS);
    }
}

// The knife works only on a stuck strap. A strap that still runs is refused with STRAP_DONT_CUT,
// and one already cut gives no second piece for the bag.
void Item_BlindsStrap::onItemUsedOnItem(const std::string& itemUsedId) {
    if (itemUsedId != InventoryData::ITEMID_KNIFE) {
        cantDo();
    } else if (status() == STATUS_STUCK) {
        // Goes out before the status changes, so listeners still find the strap "stuck" at this
        // point.
        signalOnCut.dispatch();
        changeStatus(STATUS_CUT);
        say(R::STRAP_CUT);
        signalOnPickUpItem.dispatch(InventoryData::ITEMID_STRAP);
    } else if (status() == STATUS_CUT) {
        say(R::STRAP_CUT_ALREADY);
    } else {
        say(R::STRAP_DONT_CUT);
    }
}

Item_BalconyBlinds::Item_BalconyBlinds(platform::Clip* clip) : RoomItemBase(clip) {
    ArtNeeds::needLabels(*clip, {"closed", "opened", "skull", "stuck"});
    startsAs(STATUS_CLOSED);
}

void Item_BalconyBlinds::onItemLooked() {
    const std::string& s = status();
    if (s == STATUS_OPENED)
        signalOnShouldWrite.dispatch("look_blindsopened");
    else if (s == STATUS_CLOSED)
        signalOnShouldWrite.dispatch("look_blindsclosed");
    else if (s == STATUS_SKULL || s == STATUS_STUCK)
        signalOnShouldWrite.dispatch("look_blindsjammed");
    else
        cantLook();
}

// Accepts the skull only while the blinds are open. Afterwards the status is "skull", so the same
// test also turns down a second try.
void Item_BalconyBlinds::onItemUsedOnItem(const std::string& itemUsedId) {
    if (itemUsedId != InventoryData::ITEMID_SKULL || status() != STATUS_OPENED) {
        cantDo();
        return;
    }
    say(R::BLINDS_SKULL);
    // The new status is in place before the skull is reported as used and signalOnSkullStuck
    // fires, so listeners find the blinds already jammed.
    changeStatus(STATUS_SKULL);
    signalOnItemUsed.dispatch(InventoryData::ITEMID_SKULL);
    signalOnSkullStuck.dispatch();
}

// --- the spring key

Item_SpringKey::Item_SpringKey(platform::Clip* clip)
    : TakenOnceItem(clip, InventoryData::ITEMID_KEY_SPRING, R::SPRING_KEY_LOOK, R::SPRING_KEY_TAKE) {
    ArtNeeds::needLabels(*clip, {"position1", "position2", "position3", "falling", "floor"}, 11);
    startsAs(STATUS_POSITION1);
}

// The argument counts moves, not position labels, so it runs one behind them: 1 shows "position2",
// 2 shows "position3" and 3 starts the fall. Zero and anything above 3 do nothing.
void Item_SpringKey::moveToPosition(unsigned newPos) {
    if (newPos == 1) {
        status(STATUS_POSITION2);
    } else if (newPos == 2) {
        status(STATUS_POSITION3);
    } else if (newPos == 3) {
        // The fall plays on by itself; the key already counts as on the floor.
        clip()->gotoAndPlay(STATUS_FALLING);
        setStatus(STATUS_FLOOR, false);
    }
}

// Until it is on the floor the key gives no reply at all, not even a refusal.
void Item_SpringKey::onItemLooked() {
    if (status() == STATUS_FLOOR) say(R::SPRING_KEY_LOOK);
}

// The status reads "floor" as soon as the fall begins, so the key can be taken from that moment,
// even while the animation is still playing.
void Item_SpringKey::onItemTaken() {
    if (status() != STATUS_FLOOR) return;
    TakenOnceItem::onItemTaken();
    signalOnStrangeKeyPickedUp.dispatch();
}

// --- the lemons and their tree

Item_Lemons::Item_Lemons(platform::Clip* clip) : RoomItemBase(clip) {
    ArtNeeds::needLabels(*clip, {"looked", "taken"});
}

// The first look moves "normal" to "looked", which is what makes the lemons takeable. Later looks
// give LEMONS_ODD until the key is taken, then LEMONS_LOOK.
void Item_Lemons::onItemLooked() {
    if (status() == STATUS_NORMAL) {
        say(R::LEMONS_NOTICE);
        changeStatus(STATUS_LOOKED);
    } else if (status() == STATUS_LOOKED) {
        say(R::LEMONS_ODD);
    } else {
        say(R::LEMONS_LOOK);
    }
}

// Taking works only between the first look and the first take. Lemons not yet looked at and lemons
// already taken both answer LEMONS_NO_USE, so the fall key is handed out once.
void Item_Lemons::onItemTaken() {
    if (status() != STATUS_LOOKED) {
        say(R::LEMONS_NO_USE);
        return;
    }
    say(R::LEMONS_TAKE);
    changeStatus(STATUS_TAKEN);
    signalOnPickUpItem.dispatch(InventoryData::ITEMID_KEY_FALL);
    signalOnStrangeKeyPickedUp.dispatch();
}

Item_LemonTree::Item_LemonTree(platform::Clip* clip) : RoomItemBase(clip) {}
void Item_LemonTree::onItemLooked() { say(R::TREE_LOOK); }
void Item_LemonTree::onItemTalkedTo() { say(R::TREE_TALK); }

// --- the paintings

Living3Painting::Living3Painting(platform::Clip* clip, const Reply& look) : RoomItemBase(clip), _look(look) {}
void Living3Painting::onItemLooked() { say(_look); }
void Living3Painting::onItemUsed() { say(R::PAINTING_STAYS); }

// These three paintings differ only in their look line and stay put when used. The spring painting
// is not built on Living3Painting because using it shifts it.
Item_PaintingSummer::Item_PaintingSummer(platform::Clip* clip) : Living3Painting(clip, R::SUMMER_LOOK) {}
Item_PaintingFall::Item_PaintingFall(platform::Clip* clip) : Living3Painting(clip, R::FALL_LOOK) {}
Item_PaintingWinter::Item_PaintingWinter(platform::Clip* clip) : Living3Painting(clip, R::WINTER_LOOK) {}

Item_PaintingSpring::Item_PaintingSpring(platform::Clip* clip) : RoomItemBase(clip) {}

void Item_PaintingSpring::onItemLooked() { say(R::SPRING_LOOK); }

void Item_PaintingSpring::onItemUsed() {
    // One line per move, indexed by the moves already made. MOVES and this list must change
    // together: a larger MOVES would leave null entries for the dereference below to hit.
    static const Reply* const shifts[MOVES] = {&R::SPRING_MOVE1, &R::SPRING_MOVE2, &R::SPRING_MOVE3};
    if (movedCounter >= MOVES) {
        say(R::PAINTING_STAYS);
        return;
    }
    say(*shifts[movedCounter]);
    movedCounter = movedCounter + 1;
    // Sends the count after the increment: with movedCounter at 0, the first line is said and 1 is
    // sent; with it at 2, the third line is said and 3 is sent.
    signalOnMoved.dispatch(movedCounter);
}

// --- the balcony through the window

Item_BalconyView::Item_BalconyView(platform::Clip* clip)
    : RoomItemBase(clip),
      _bird(std::make_unique<Item_Bird>(clip->child("itemBirdPerched"))),
      _plantHolder(std::make_unique<Item_PotHolder>(clip->child("itemPlantHolder"))),
      _violet(std::make_unique<Item_Violet>(clip->child("itemViolet"))) {
    // These plain pointers only lend access to the copies. The unique_ptr members own them, so
    // nobody else may delete them or keep them beyond the life of this view.
    itemBirdPerched = _bird.get();
    itemPlantHolder = _plantHolder.get();
    itemViolet = _violet.get();
    ArtNeeds::needLabels(*_bird->clip(), {"flying", "perched"});
    // The copy never flies across the window: it only ever appears perched.
    _bird->flyStatic();
    hideBird();
}

// Defaulted in this file, where the copies' types are complete, as unique_ptr needs in order to
// destroy them.
Item_BalconyView::~Item_BalconyView() = default;

// Exact comparison against the statuses the holder's copy can show, with the empty "normal" among
// them. A caller can use it to check a string before onPlantHolderStatusChanged, which does no
// check of its own.
bool Item_BalconyView::isHolderStatus(const std::string& status) {
    static const std::array<std::string, 8> statuses = {STATUS_NORMAL, STATUS_CHINA, STATUS_FROZENBREAD, STATUS_BREAD,
                                                        STATUS_CRUMBS, STATUS_LEAF,  STATUS_DRYLEAF,     STATUS_CHEESE};
    return std::find(statuses.begin(), statuses.end(), status) != statuses.end();
}

// Changes only the picture and leaves birdPerched as it is, because restoreExtraSavedData reads
// that flag to choose between hiding and perching.
void Item_BalconyView::hideBird() {
    _bird->status(STATUS_PERCHED);
    _bird->hidden(true);
}

void Item_BalconyView::onBirdPerched() {
    birdPerched = true;
    _bird->status(STATUS_PERCHED);
    _bird->hidden(false);
    _bird->forcePerch();
    // Placed last, after forcePerch, so the fixed spot holds whatever the earlier calls did to the
    // clip.
    _bird->clip()->setPosition(BIRD_PERCHED_X, BIRD_PERCHED_Y);
}

void Item_BalconyView::onVioletTaken() {
    _violet->hidden(true);
    violetTaken = true;
}

void Item_BalconyView::onPlantHolderStatusChanged(const std::string& newStatus) {
    // newStatus may be the balcony's own status string, which changes later.
    const std::string value = newStatus;
    _plantHolder->status(value);
    plantHolderStatus = value;
}

// The holder and the violet have their own resets, but the bird goes through hideBird, which
// returns it to the hidden, perched state the constructor left it in.
void Item_BalconyView::reset() {
    resetBase();
    _plantHolder->reset();
    hideBird();
    _violet->reset();
}

// Rebuilds the three copies from the fields, not from the JSON argument, so plantHolderStatus,
// birdPerched and violetTaken must already hold their loaded values when this runs.
void Item_BalconyView::restoreExtraSavedData(const nlohmann::json&) {
    onPlantHolderStatusChanged(plantHolderStatus);
    if (birdPerched)
        onBirdPerched();
    else
        hideBird();
    // Follows the flag both ways: a save from before the violet was taken shows it again, even if
    // it was hidden until now.
    _violet->hidden(violetTaken);
}

// --- the side speaker and the sunbeam

Item_Living3Speaker::Item_Living3Speaker(platform::Clip* clip) : RoomItemBase(clip, TYPE_BACKGROUND) {
    ArtNeeds::needLabels(*clip, {"broken"});
}

// Starts hidden, and nothing in this class chooses among the five positions or shows the beam;
// both are left to outside code.
Item_SunBeamLiving3_1::Item_SunBeamLiving3_1(platform::Clip* clip) : RoomItemBase(clip, TYPE_BACKGROUND) {
    ArtNeeds::needLabels(*clip, {"position1", "position2", "position3", "position4", "position5"});
    startsHidden();
}
