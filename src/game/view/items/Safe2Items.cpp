/*
 * Runs the objects of the safe in the trunk, which answer a look, a take or a use by themselves
 * and report the rest through signals. A slot keeps its content as its status and trades it with
 * the bag; nothing here compares the slots with a solution. The button only tells that a push has
 * run its course, and the lights only describe the status they were given. For the opening,
 * setSubMovieStates dresses the nested copy of the front and open() starts the run, so the states
 * have to be set first.
 */
#include "view/items/Safe2Items.h"

#include <algorithm>

#include "model/AchievementsData.h"
#include "model/InventoryData.h"
#include "platform/ArtNeeds.h"
#include "view/items/Safe2Replies.h"

using namespace Safe2Replies;

namespace {

// The catalogue's name of what a slot holds: both dolls share their placing
// and taking lines, the mirror piece goes by "mirror".
std::string keyName(const std::string& held) {
    // Only two ids are renamed and any other passes unchanged, "empty" included. So
    // ITEMID_DOLL_NUDE gives "take_doll_fromsafeslot", the same key as the dressed doll.
    if (held == InventoryData::ITEMID_MIRROR3) return "mirror";
    if (held == InventoryData::ITEMID_DOLL_NUDE) return "doll";
    return held;
}

}  // namespace

// --- the slots

const std::array<std::string, 8>& Item_Safe2SlotBase::holdable() {
    // Built on the first call and shared by all slots, so the returned reference stays good. The
    // size 8 is part of the type: a further object needs a new size here and in the header, and
    // its label in the constructor's list.
    static const std::array<std::string, 8> ids = {InventoryData::ITEMID_MIRROR3, InventoryData::ITEMID_COCKROACH,
                                                   InventoryData::ITEMID_CHEESE,  InventoryData::ITEMID_POKER_CHIPS,
                                                   InventoryData::ITEMID_DOLL,    InventoryData::ITEMID_DOLL_NUDE,
                                                   InventoryData::ITEMID_SCALE,   InventoryData::ITEMID_FEATHER};
    return ids;
}

bool Item_Safe2SlotBase::holds(const std::string& itemId) {
    return std::find(holdable().begin(), holdable().end(), itemId) != holdable().end();
}

Item_Safe2SlotBase::Item_Safe2SlotBase(platform::Clip* clip) : RoomItemBase(clip) {
    // "empty" plus one label for each id in holdable(): a slot's status is also the name of a
    // frame, which is how the opening's copies show it too.
    platform::ArtNeeds::needLabels(
        *clip, {"empty", "mirror3", "cockroach", "cheese", "pokerchips", "doll", "dollnude", "scale", "feather"});
    startsAs(STATUS_EMPTY);
}

void Item_Safe2SlotBase::onItemLooked() {
    // The undressed doll has a look of its own.
    const std::string& held = status();
    // Keeps the undressed doll's own id where keyName would merge it with the dressed one. The
    // mirror piece still goes through keyName and ends as "look_safeslot_mirror".
    const std::string name = held == InventoryData::ITEMID_DOLL_NUDE ? held : keyName(held);
    // The key is put together at run time, so a search for the full key will not lead here. Each
    // possible name needs its entry in the catalogue.
    signalOnShouldWrite.dispatch("look_safeslot_" + name);
}

void Item_Safe2SlotBase::onItemTaken() {
    if (status() == STATUS_EMPTY) {
        cantTake();
        return;
    }
    // A copy, so that the line, the pick-up and the bag all speak of the same object even if a
    // listener changes the status meanwhile.
    const std::string held = status();
    signalOnShouldWrite.dispatch("take_" + keyName(held) + "_fromsafeslot");
    signalOnPickUpItem.dispatch(held);
    // Emptied last: listeners to the two signals above still find the object in the slot.
    status(STATUS_EMPTY);
}

void Item_Safe2SlotBase::onItemUsedOnItem(const std::string& itemUsedId) {
    // The double underscore in the key below marks the place of the object's name, left blank
    // because one line serves for all. It must stay as the catalogue spells it.
    if (status() != STATUS_EMPTY) {
        // Whatever it is: the slot must be emptied first.
        signalOnShouldWrite.dispatch("use__with_usedsafeslot");
    } else if (holds(itemUsedId)) {
        // The argument refers to a string of the caller's, which a listener to signalOnItemUsed
        // might change. The copy keeps the right id for the status set afterwards.
        const std::string id = itemUsedId;
        signalOnShouldWrite.dispatch("use_" + keyName(id) + "_with_safeslot");
        signalOnItemUsed.dispatch(id);
        status(id);
    } else {
        cantDo();
    }
}

// --- the plates

Item_Safe2SlotHintBase::Item_Safe2SlotHintBase(platform::Clip* clip, Reply look) : RoomItemBase(clip), _look(look) {
    platform::ArtNeeds::needLabels(*clip, {"english", "spanish"});
    // A plate shows English until its status is set to the other language.
    status(STATUS_ENGLISH);
}

// The plate's status is not consulted: both texts are handed over. The language of the line and
// that of the plate therefore have to be kept the same from outside.
void Item_Safe2SlotHintBase::onItemLooked() { say(_look); }

// The plates differ only in their text. The number in the class and in the PLATE line must agree,
// or a look would describe another slot's letter.
Item_Safe2Slot1Hint::Item_Safe2Slot1Hint(platform::Clip* clip) : Item_Safe2SlotHintBase(clip, PLATE1_LOOK) {}
Item_Safe2Slot2Hint::Item_Safe2Slot2Hint(platform::Clip* clip) : Item_Safe2SlotHintBase(clip, PLATE2_LOOK) {}
Item_Safe2Slot3Hint::Item_Safe2Slot3Hint(platform::Clip* clip) : Item_Safe2SlotHintBase(clip, PLATE3_LOOK) {}
Item_Safe2Slot4Hint::Item_Safe2Slot4Hint(platform::Clip* clip) : Item_Safe2SlotHintBase(clip, PLATE4_LOOK) {}
Item_Safe2Slot5Hint::Item_Safe2Slot5Hint(platform::Clip* clip) : Item_Safe2SlotHintBase(clip, PLATE5_LOOK) {}
Item_Safe2Slot6Hint::Item_Safe2Slot6Hint(platform::Clip* clip) : Item_Safe2SlotHintBase(clip, PLATE6_LOOK) {}
Item_Safe2Slot7Hint::Item_Safe2Slot7Hint(platform::Clip* clip) : Item_Safe2SlotHintBase(clip, PLATE7_LOOK) {}

// --- the button and the lights

Item_Safe2Button::Item_Safe2Button(platform::Clip* clip) : RoomItemBase(clip) {
    platform::ArtNeeds::needLabels(*clip, {"down"}, 2);
}

// Takes the frame listener off, so that the clip cannot call a button that is gone.
Item_Safe2Button::~Item_Safe2Button() { stopWatching(); }

void Item_Safe2Button::reset() {
    // Left on, the listener would take a clip put back to frame 1 and stopped for a finished run,
    // and signal a press nobody completed.
    stopWatching();
    resetBase();
}

// Nothing is read from the saved data: a press is momentary, so loading just ends one under way.
void Item_Safe2Button::restorItemSavedData(const nlohmann::json&) { stopWatching(); }

void Item_Safe2Button::onItemLooked() { say(BUTTON_LOOK); }

void Item_Safe2Button::onItemUsed() {
    say(BUTTON_PUSH);
    // The line above is said at every push, but a push during the run neither rewinds the clip nor
    // adds a second listener.
    if (_pressing) return;
    _pressing = true;
    // Rewinds first, so the run always has its full length wherever the clip stood.
    clip()->gotoAndStop(1);
    clip()->play();
    clip()->signalOnEnterFrame.add(this, &Item_Safe2Button::onFrame);
}

// Both tests are needed: at the start the clip is on frame 1 but still playing, and a clip halted
// elsewhere has not come back round.
void Item_Safe2Button::onFrame() {
    // The run is over once the clip is back on frame 1, where it stops.
    if (clip()->isPlaying() || clip()->currentFrame() != 1) return;
    // Cleared before the signal goes out, so a listener may start a new press. Done afterwards, it
    // would cancel that new run.
    stopWatching();
    signalOnPressed.dispatch();
}

// Also called with no run under way, from reset, loading and the destructor, so it has to do no
// harm then.
void Item_Safe2Button::stopWatching() {
    _pressing = false;
    clip()->signalOnEnterFrame.remove(this, &Item_Safe2Button::onFrame);
}

Item_Safe2CorrectLights::Item_Safe2CorrectLights(platform::Clip* clip) : RoomItemBase(clip) {
    platform::ArtNeeds::needLabels(
        *clip, {"lights0", "lights1", "lights2", "lights3", "lights4", "lights5", "lights6", "lights7"});
    startsAs(STATUS_LIGHTS_0);
}

// Eight statuses share three lines: "lights0" and "lights1" have their own, and "lights2" to
// "lights7" all get the last.
void Item_Safe2CorrectLights::onItemLooked() {
    if (status() == STATUS_LIGHTS_0)
        say(LIGHTS_ALL_OFF);
    else if (status() == STATUS_LIGHTS_1)
        say(LIGHTS_ONE_ON);
    else
        say(LIGHTS_SOME_ON);
}

Item_Safe2SmallPrint::Item_Safe2SmallPrint(platform::Clip* clip) : RoomItemBase(clip) {}

void Item_Safe2SmallPrint::onItemLooked() { say(SMALL_PRINT_LOOK); }

void Item_Safe2SmallPrint::onItemUsedOnItem(const std::string& itemUsedId) {
    if (itemUsedId != InventoryData::ITEMID_LENS) {
        cantDo();
        return;
    }
    // The lens stays in the bag, and the achievement is asked for at every reading.
    say(SMALL_PRINT_READ);
    // Sent again at each reading, so whoever listens has to cope with an achievement already
    // unlocked.
    signalOnShouldUnlockAchievement.dispatch(AchievementsData::achievementWhatDoesItSay);
}

// --- the safe's frame and its opening

Item_Safe2Back::Item_Safe2Back(platform::Clip* clip) : RoomItemBase(clip, TYPE_BACKGROUND) {}

Item_Safe2TopBorder::Item_Safe2TopBorder(platform::Clip* clip) : RoomItemBase(clip, TYPE_BACKGROUND) {}

Item_Safe2Animation::Item_Safe2Animation(platform::Clip* clip) : RoomItemBase(clip, TYPE_BACKGROUND) {
    platform::ArtNeeds::needLabels(*clip, {"closed", "opening", "opened"}, 18);
    platform::Clip* front = clip->child(COPY);
    for (std::size_t i = 0; i < 7; ++i) {
        // The children count from 1 and the arrays from 0: i = 0 finds "slot1" and "slot1Hint", i
        // = 6 finds "slot7" and "slot7Hint".
        const std::string n = std::to_string(i + 1);
        _slotCopies[i] = front->child("slot" + n);
        _plateCopies[i] = front->child("slot" + n + "Hint");
    }
    _lightsCopy = front->child("lights");
    _buttonCopy = front->child("button");
    // One label each is enough, since setSubMovieStates never sends these two copies anywhere
    // else.
    platform::ArtNeeds::needLabels(*_lightsCopy, {"lights7"});
    platform::ArtNeeds::needLabels(*_buttonCopy, {"down"});
    startsAs(STATUS_CLOSED);
    startsHidden();
}

void Item_Safe2Animation::setSubMovieStates(const std::array<std::string, 7>& slotStatuses,
                                            const std::string& language) {
    _slotStatuses = slotStatuses;
    _language = language;
    // Each status is used directly as a frame label, so it must be one a slot can have, "empty" or
    // a held id. The language likewise must be a plate's label, "english" or "spanish".
    for (std::size_t i = 0; i < 7; ++i) _slotCopies[i]->gotoAndStop(_slotStatuses[i]);
    for (platform::Clip* plate : _plateCopies) plate->gotoAndStop(_language);
    // Not passed in, because the opening always shows the same: all seven lights on and the button
    // down.
    _lightsCopy->gotoAndStop(STATUS_LIGHTS_7);
    _buttonCopy->gotoAndStop(Item_Safe2Button::LABEL_DOWN);
}

void Item_Safe2Animation::open() {
    clip()->gotoAndPlay(LABEL_OPENING);
    // The status reads "opened" from here on while the clip is still playing, so it cannot be used
    // to tell that the run has ended.
    setStatus(STATUS_OPENED, false);
}

// --- the trunk's false bottom, the coin and the crossword page

Item_ChestSecretCompartment::Item_ChestSecretCompartment(platform::Clip* clip) : RoomItemBase(clip) {
    platform::ArtNeeds::needLabels(*clip, {"closed", "opened"});
    startsAs(STATUS_CLOSED);
}

void Item_ChestSecretCompartment::onItemLooked() {
    say(status() == STATUS_CLOSED ? FALSE_BOTTOM_LOOK_CLOSED : FALSE_BOTTOM_LOOK);
}

void Item_ChestSecretCompartment::onItemUsed() {
    if (status() == STATUS_CLOSED)
        say(FALSE_BOTTOM_LOCKED);
    else
        cantDo();
}

void Item_ChestSecretCompartment::onItemUsedOnItem(const std::string& itemUsedId) {
    if (itemUsedId != InventoryData::ITEMID_KEY_SMALLSAFE) {
        cantDo();
        return;
    }
    say(FALSE_BOTTOM_UNLOCK);
    // Set before the signal, so that a listener told of the key's use already finds the
    // compartment open.
    status(STATUS_OPENED);
    signalOnItemUsed.dispatch(InventoryData::ITEMID_KEY_SMALLSAFE);
}

Item_Coin::Item_Coin(platform::Clip* clip) : RoomItemBase(clip) {}

void Item_Coin::onItemLooked() { say(COIN_LOOK); }
void Item_Coin::onItemTaken() { signalOnTaken.dispatch(); }

Item_Crosswords::Item_Crosswords(platform::Clip* clip) : RoomItemBase(clip) {}

void Item_Crosswords::onItemLooked() { say(CROSSWORDS_LOOK); }

void Item_Crosswords::onItemTaken() {
    // Marked first, so that whoever handles the pick-up sees the page as already gone from the
    // room.
    taken(true);
    say(CROSSWORDS_TAKE);
    signalOnPickUpItem.dispatch(InventoryData::ITEMID_CROSSWORDS);
}
