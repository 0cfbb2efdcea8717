/*
 * Turns a tap on a clip into the handler for the action panel's current verb, with refusals and
 * door behaviour as the default answers. A status change is stored, marked as a change, shown on
 * the clip and followed by a save request. Saving collects the id, the status, the declared fields
 * and whatever the subclass hook adds; restoring takes the status before it checks the id, since
 * an id may follow from the status. Results leave through signals, so the class holds no link to
 * the text box or the store.
 */
#include "view/ItemBase.h"

#include <stdexcept>

#include "model/ActionsData.h"
#include "platform/ArtNeeds.h"
#include "platform/Random.h"
#include "view/ActionsPanel.h"

ItemBase::ItemBase(platform::Clip* clip, unsigned newType, const std::string& newId)
    : _id(newId), _baseId(newId), _type(newType), _clip(clip) {
    if (!_clip) throw std::invalid_argument("an object was built without its clip (id '" + newId + "')");
    // Art drawn transparent to taps stays so.
    _tappable = _clip->tapEnabled() && !(_clip->symbol() && _clip->symbol()->tapTransparent);
    // The shared door answers open and close it.
    if (_type == TYPE_DOOR) platform::ArtNeeds::needLabels(*_clip, {STATUS_OPENED, STATUS_CLOSED});
    _clip->gotoAndStop(1);
    if (_type != TYPE_BACKGROUND) {
        // The listener captures a weak copy of _alive, which expires when the object is destroyed.
        // A tap arriving later then finds nothing to lock and does not touch the dangling this.
        std::weak_ptr<int> alive = _alive;
        _clip->signalOnTap.add(platform::ListenerKey::member(this, &ItemBase::onClicked),
                               [this, alive](platform::Clip* tap) {
                                   if (alive.lock()) onClicked(tap);
                               });
    }
    // No panel is set yet, so this turns the clip's taps off until setActionsPanel() is called. It
    // has to follow the reading of the clip's own tap flag above, which it overwrites.
    applyTapState();
}

ItemBase::~ItemBase() = default;

void ItemBase::applyTapState() {
    _clip->setTapEnabled(_type != TYPE_BACKGROUND && _actionsPanel != nullptr && _tappable);
}

void ItemBase::setActionsPanel(ActionsPanel* actionsPanel) {
    _actionsPanel = actionsPanel;
    applyTapState();
}

void ItemBase::setTappable(bool value) {
    // Remembered apart from the clip's flag, so that a later change of panel keeps the choice.
    _tappable = value;
    applyTapState();
}

void ItemBase::onClicked(platform::Clip*) {
    // The clip passes on no taps without a panel, but onClicked() is public and can be called
    // directly.
    if (!_actionsPanel) throw std::runtime_error(ERROR_NO_ACTIONS_PANEL);
    const std::string action = _actionsPanel->currentAction();
    if (action == ActionsData::ACTION_LOOK) {
        onItemLooked();
    } else if (action == ActionsData::ACTION_TAKE) {
        onItemTaken();
    } else if (action == ActionsData::ACTION_USE) {
        onItemUsed();
    } else if (action == ActionsData::ACTION_TALK) {
        onItemTalkedTo();
    } else if (action == ActionsData::ACTION_ITEM) {
        // A copy: the handler may use the object up, which clears the panel's.
        const std::string item = _actionsPanel->currentItem();
        onItemUsedOnItem(item);
    } else {
        throw std::runtime_error(ERROR_NO_ACTIONS_PANEL);
    }
}

std::string ItemBase::variantKey(const std::string& prefix, int n) {
    // With n = 3, "cant_do" becomes one of "cant_do1" to "cant_do4", so n + 1 texts are needed for
    // a prefix.
    return prefix + std::to_string(platform::Random::instance().between(1, 1 + n));
}

void ItemBase::cantDo() { signalOnShouldWrite.dispatch(variantKey("cant_do", 3)); }
void ItemBase::cantLook() { signalOnShouldWrite.dispatch("cant_look"); }
void ItemBase::cantTake() { signalOnShouldWrite.dispatch(variantKey("cant_take", 2)); }
void ItemBase::cantUse() { signalOnShouldWrite.dispatch(variantKey("cant_use", 3)); }
void ItemBase::cantTalk() { signalOnShouldWrite.dispatch(variantKey("cant_talk", 2)); }
void ItemBase::cantUseItem() { signalOnShouldWrite.dispatch(variantKey("cant_do", 3)); }
void ItemBase::cantReach() { signalOnShouldWrite.dispatch("cant_reach"); }
void ItemBase::wrongKey() { signalOnShouldWrite.dispatch("wrong_key"); }

void ItemBase::onItemLooked() {
    if (_type == TYPE_DOOR)
        doorLook();
    else
        cantLook();
}

void ItemBase::onItemTaken() {
    // Passes the current id, which for some carried objects differs from the base id after a
    // change of state.
    if (_type == TYPE_INVENTORY)
        signalOnShouldSelectInventoryItem.dispatch(_id, true);
    else
        cantTake();
}

void ItemBase::onDoorOpened() {}
void ItemBase::onDoorClosed() {}

void ItemBase::onItemUsed() {
    if (_type == TYPE_DOOR)
        doorUse();
    else
        cantUse();
}

void ItemBase::onItemTalkedTo() { cantTalk(); }
void ItemBase::onItemUsedOnItem(const std::string&) { cantUseItem(); }

void ItemBase::doorLook() { signalOnShouldWrite.dispatch(_status == STATUS_LOCKED ? "look_lockeddoor" : "look_door"); }

void ItemBase::doorUse() {
    // Any status other than locked or opened counts as closed, so a door still at "normal" opens
    // on its first use.
    if (_status == STATUS_LOCKED) {
        signalOnShouldWrite.dispatch("use_lockeddoor");
    } else if (_status == STATUS_OPENED) {
        signalOnShouldWrite.dispatch("use_openeddoor");
        status(STATUS_CLOSED);
        signalOnDoorClosed.dispatch();
        // status() has already asked for a save; this second request comes after the door signal's
        // listeners have run, so it can take in what they changed.
        signalOnShouldSave.dispatch();
    } else {
        signalOnShouldWrite.dispatch("use_closeddoor");
        status(STATUS_OPENED);
        signalOnDoorOpened.dispatch();
        signalOnShouldSave.dispatch();
    }
}

void ItemBase::reportChangesTo(ChangeFlag* flag) {
    _changeFlag = flag;
    _ownChanges.raiseAlso(flag);
    _savedFields.reportTo(&_ownChanges);
    // Marks the object as changed from the start, so that its first record gets built.
    noteChange();
}

// Catches direct writes to the public _id and _status, which raise no flag.
bool ItemBase::differsFromRecorded() const { return _id != _recordedId || _status != _recordedStatus; }

void ItemBase::noteRecorded() {
    _ownChanges.lower();
    _recordedId = _id;
    _recordedStatus = _status;
}

void ItemBase::setStatus(const std::string& value, bool useLabel, bool mustPlay, bool) {
    _status = value;
    noteChange();
    // A clip with a single frame is left alone, so an object without status art can still take on
    // any status.
    if (useLabel && _clip->totalFrames() > 1) {
        // "normal" is frame 1 whatever labels the art has.
        if (value == STATUS_NORMAL) {
            if (mustPlay)
                _clip->gotoAndPlay(1);
            else
                _clip->gotoAndStop(1);
        } else if (mustPlay) {
            _clip->gotoAndPlay(value);
        } else {
            _clip->gotoAndStop(value);
        }
    }
    // Dispatched last, so a listener that builds the record at once finds the new status in it.
    signalOnShouldSave.dispatch();
}

bool ItemBase::isLoopingStatus(const std::string& value) {
    return value == STATUS_ONFIRE || value == STATUS_ANIMATIONLOOP || value == STATUS_ALIVE ||
           value == STATUS_DEADPIRANHA || value == STATUS_WASHINGCYCLE || value == STATUS_ATTRACTED ||
           value == STATUS_FLYING;
}

void ItemBase::status(const std::string& value) {
    // A copy: value may be a reference to _status itself.
    const std::string v = value;
    // "fireLoop" plays on from its label, for example, while "opened" stops there.
    setStatus(v, true, isLoopingStatus(v), true);
}

void ItemBase::changeStatus(const std::string& newStatus) { status(newStatus); }

void ItemBase::getExtraSaveData() {}
void ItemBase::restoreExtraSavedData(const nlohmann::json&) {}
void ItemBase::showHint() {}

const nlohmann::json& ItemBase::getSaveData() {
    _saveData["id"] = _id;
    _saveData["status"] = _status;
    _savedFields.write(_saveData);
    // The hook runs last and can replace what was written above. _saveData is not emptied between
    // calls, so a key that a hook skips keeps its earlier value.
    getExtraSaveData();
    return _saveData;
}

void ItemBase::restoreSavedData(const nlohmann::json& newSavedData) {
    // Raised before anything is applied, so the change is noted even if a check below throws. A
    // mismatched id throws after the status has been applied, which leaves the object partly
    // restored.
    noteChange();
    if (newSavedData.is_object()) {
        auto st = newSavedData.find("status");
        if (st != newSavedData.end() && st->is_string()) {
            const std::string value = st->get<std::string>();
            if (!isStatusWord(value)) throw std::runtime_error("the status \"" + value + "\" is none the game gives");
            restoreStatus(value);
        }
        // The id follows from the object (and for a carried one, its status):
        // a record that says otherwise is damaged, and is never kept.
        auto id = newSavedData.find("id");
        if (id != newSavedData.end() && id->is_string() && *id != _id)
            throw std::runtime_error("the id \"" + id->get<std::string>() + "\" is not its own (\"" + _id + "\")");
    }
    // Reached for a record that is not an object too, so the hooks have to check its type
    // themselves.
    _savedFields.read(newSavedData);
    restoreExtraSavedData(newSavedData);
}

// Calls status() rather than changeStatus(), so an override of changeStatus() does not run on
// restore unless the class overrides this as well.
void ItemBase::restoreStatus(const std::string& value) { status(value); }
