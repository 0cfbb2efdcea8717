/*
 * Moves a view on and off the stage, passes the requests of its objects and arrows on as signals
 * of its own, and turns their state into a saved record and back. A request travels from an
 * object's signal through the relay connected in addAllListeners to the view's signal of the same
 * purpose, so the lists must be filled before that call. Saving rests on one shared change flag:
 * listed objects and saved fields report to it, restoring and resetting raise it, and recordText
 * lowers it once its kept text is up to date. Arrows do not report to it and are compared by value
 * instead.
 */
#include "view/BaseRoom.h"

#include <stdexcept>

#include "model/DirectionsData.h"
#include "platform/ArtNeeds.h"
#include "platform/Debug.h"
#include "platform/LocalStore.h"
#include "platform/Tween.h"
#include "view/RestoreOrReset.h"

BaseRoom::BaseRoom(platform::Clip* clip, const std::string& newId) : _id(newId), _clip(clip) {
    if (!_clip) throw std::invalid_argument("the view '" + newId + "' was built without its clip");
    platform::ArtNeeds::shows(*_clip, newId);
    // The saved fields report to the same flag that pushItem hands to the objects, so one check in
    // recordStale covers both.
    _savedFields.reportTo(&_changes);
    _clip->setVisible(false);
}

BaseRoom::~BaseRoom() = default;

void BaseRoom::xPosition(float value) { _xPosition = value; }

// The direction is the way the view travels. With the home at x 0, DIRECTION_LEFT places the view
// at x 750 and slides it to 0, and DIRECTION_UP places it at y 408.6 and slides it to 0. The same
// direction given to disappear continues the movement, ending at x -725 or y -408.6.
void BaseRoom::appear(unsigned direction) {
    switch (direction) {
        case DirectionsData::DIRECTION_LEFT:
            _clip->setPosition(_xPosition + SLIDE_IN_DISTANCE_X, 0);
            break;
        case DirectionsData::DIRECTION_RIGHT:
            _clip->setPosition(_xPosition - SLIDE_IN_DISTANCE_X, 0);
            break;
        case DirectionsData::DIRECTION_UP:
            _clip->setPosition(_xPosition, VIEW_HEIGHT);
            break;
        case DirectionsData::DIRECTION_DOWN:
            _clip->setPosition(_xPosition, -VIEW_HEIGHT);
            break;
        default:
            break;  // it slides home from wherever it stands
    }
    // Shown only after it has been placed at its starting point, so it does not appear first where
    // it last stood.
    _clip->setVisible(true);
    // Both properties, so that a slide out still running is replaced whole
    // and never hides the view at its end.
    platform::Tweens::to(_clip, SLIDE_MS, {.x = _xPosition, .y = 0.0f});
}

void BaseRoom::disappear(unsigned direction) {
    float endX = _xPosition;
    float endY = 0;
    switch (direction) {
        case DirectionsData::DIRECTION_LEFT:
            endX = _xPosition - VIEW_WIDTH;
            break;
        case DirectionsData::DIRECTION_RIGHT:
            endX = _xPosition + VIEW_WIDTH;
            break;
        case DirectionsData::DIRECTION_UP:
            endY = -VIEW_HEIGHT;
            break;
        case DirectionsData::DIRECTION_DOWN:
            endY = VIEW_HEIGHT;
            break;
        default:
            // With no direction to leave in, nothing is started: the view stays visible and where
            // it is, and a slide already running goes on.
            return;
    }
    // The tween keeps only a weak copy, which does not prolong the life of _alive. Once the view
    // is destroyed lock() gives null, and the completion returns without touching this.
    std::weak_ptr<int> alive = _alive;
    platform::Tweens::to(_clip, SLIDE_MS, {.x = endX, .y = endY, .onComplete = [this, alive] {
                                               if (alive.lock()) onSlidOut();
                                           }});
}

void BaseRoom::onSlidOut() { _clip->setVisible(false); }

// Connects what the lists hold at the time of the call; an object or arrow pushed afterwards is
// not reached.
void BaseRoom::addAllListeners() {
    for (RoomItemBase* item : _allItems) {
        item->signalOnShouldWrite.add(this, &BaseRoom::onItemShouldWrite);
        item->signalOnShouldWriteOld.add(this, &BaseRoom::onItemShouldWriteOld);
        item->signalOnPickUpItem.add(this, &BaseRoom::onItemPickedUp);
        item->signalOnItemUsed.add(this, &BaseRoom::onItemUsed);
        item->signalOnChangeItemStatus.add(this, &BaseRoom::onItemChangeStatus);
        item->signalOnShouldSave.add(this, &BaseRoom::onItemShouldSave);
        item->signalOnShouldUnlockAchievement.add(this, &BaseRoom::onItemShouldUnlockAchievement);
        item->signalOnShouldSelectInventoryItem.add(this, &BaseRoom::onItemShouldSelectInventoryItem);
    }
    for (BaseRoomMover* mover : _allMovers) mover->signalOnShouldSwapRoom.add(this, &BaseRoom::onMoverShouldSwapRoom);
}

void BaseRoom::onItemShouldWrite(const std::string& key) { signalOnShouldWrite.dispatch(key); }

void BaseRoom::onItemShouldWriteOld(const std::string& englishText, const std::string& spanishText) {
    signalOnShouldWriteOld.dispatch(englishText, spanishText);
}

// The three relays that change the bag ask for a save after it, so the save
// already holds the change.
void BaseRoom::onItemPickedUp(const std::string& itemId) {
    signalOnItemPickedUp.dispatch(itemId);
    signalOnShouldSaveGame.dispatch();
}

void BaseRoom::onItemUsed(const std::string& itemId) {
    signalOnItemUsed.dispatch(itemId);
    signalOnShouldSaveGame.dispatch();
}

void BaseRoom::onItemChangeStatus(const std::string& itemId, const std::string& newStatus, bool selectItNow) {
    signalOnItemChangeState.dispatch(itemId, newStatus, selectItNow);
    signalOnShouldSaveGame.dispatch();
}

void BaseRoom::onItemShouldSave() { signalOnShouldSaveGame.dispatch(); }

void BaseRoom::onItemShouldUnlockAchievement(const std::string& achievementId) {
    signalOnShouldUnlockAchievement.dispatch(achievementId);
}

// The second argument is dropped here, because the view's signal carries the item id alone.
void BaseRoom::onItemShouldSelectInventoryItem(const std::string& itemId, bool) {
    signalOnShouldSelectInventoryItem.dispatch(itemId);
}

void BaseRoom::onMoverShouldSwapRoom(const std::string& roomId, unsigned direction) {
    signalOnShouldSwapRoom.dispatch(roomId, direction);
}

void BaseRoom::setActionsPanel(ActionsPanel* newActionsPanel) {
    for (RoomItemBase* item : _allItems) item->setActionsPanel(newActionsPanel);
}

void BaseRoom::showHints() {
    for (RoomItemBase* item : _allItems) {
        platform::debugLine("item " + item->_baseId);
        item->showHint();
    }
}

// With two objects and one arrow the record holds "items" with the keys "0" and "1" and "movers"
// with the key "0". The position is the only link between an entry and its object, so changing the
// order of the pushes would give existing saves to the wrong objects. The saved fields are written
// last, straight into the top level of the record.
nlohmann::json BaseRoom::getSaveData() {
    nlohmann::json items = nlohmann::json::object();
    for (std::size_t i = 0; i < _allItems.size(); ++i) items[std::to_string(i)] = _allItems[i]->getSaveData();
    nlohmann::json movers = nlohmann::json::object();
    for (std::size_t i = 0; i < _allMovers.size(); ++i) movers[std::to_string(i)] = _allMovers[i]->getSaveData();
    nlohmann::json record = {{"id", _id}, {"items", std::move(items)}, {"movers", std::move(movers)}};
    _savedFields.write(record);
    return record;
}

bool BaseRoom::recordStale() const {
    // The sizes are compared first, which also keeps the index into _recordedMovers below within
    // its bounds.
    if (_changes.raised() || _allItems.size() != _recordedItems || _allMovers.size() != _recordedMovers.size())
        return true;
    // An object that reports to another flag counts as changed every time, since _changes cannot
    // tell of its setters.
    for (const RoomItemBase* item : _allItems)
        if (item->changeFlag() != &_changes || item->differsFromRecorded()) return true;
    for (std::size_t i = 0; i < _allMovers.size(); ++i)
        if (_recordedMovers[i] != std::pair(_allMovers[i]->isActive(), _allMovers[i]->clip()->currentFrame()))
            return true;
    return false;
}

// The reference is to the kept text, which the next rebuild replaces, so a caller that needs the
// text for longer has to copy it.
const std::string& BaseRoom::recordText() {
    if (!recordStale()) return _recordText;
    // The record getSaveData() builds, joined from kept texts: an object's
    // own text is built again only when it changed (or reports elsewhere).
    _itemTexts.resize(_allItems.size());
    platform::JsonText items;
    for (std::size_t i = 0; i < _allItems.size(); ++i) {
        RoomItemBase* item = _allItems[i];
        std::string& kept = _itemTexts[i];
        // A kept text is empty for an object new to the list, and for all of them after a restore
        // or reset has cleared the texts. If only object 1 of three has changed, the texts of 0
        // and 2 are joined as they are.
        if (kept.empty() || item->changeFlag() != &_changes || item->recordChanged()) {
            kept = platform::JsonText::of(item->getSaveData());
            item->noteRecorded();
        }
        items.addKept(std::to_string(i), kept);
    }
    nlohmann::json movers = nlohmann::json::object();
    // Arrows have no kept texts, so their part is built anew on each rebuild.
    for (std::size_t i = 0; i < _allMovers.size(); ++i) movers[std::to_string(i)] = _allMovers[i]->getSaveData();
    nlohmann::json fields = nlohmann::json::object();
    _savedFields.write(fields);
    platform::JsonText record;
    record.add("id", nlohmann::json(_id));
    record.add("items", items.str());
    record.add("movers", movers);
    record.addMembers(fields);
    std::string text = record.str();
    _recordedItems = _allItems.size();
    _recordedMovers.clear();
    for (const BaseRoomMover* mover : _allMovers)
        _recordedMovers.emplace_back(mover->isActive(), mover->clip()->currentFrame());
    _recordText = std::move(text);
    // Lowered only when the new text is in place. If something above throws, a raised flag stays
    // raised and the next call builds the record again.
    _changes.lower();
    return _recordText;
}

void BaseRoom::restoreSavedData(const nlohmann::json& newSavedData) {
    _changes.raise();
    // Without this, the texts kept from before the restore could be joined into the next record.
    _itemTexts.clear();
    restoreEach(_allItems, newSavedData, "items", " object ");
    restoreEach(_allMovers, newSavedData, "movers", " arrow ");
    _savedFields.read(newSavedData);
}

// Walks the parts and not the entries. With three parts and the entries "0" and "2", parts 0 and 2
// get their entries and part 1 is noted as missing; an entry past the end of the list is not
// looked at. If the record has no such list at all, it returns without noting anything.
template <class Part>
void BaseRoom::restoreEach(const std::vector<Part*>& parts, const nlohmann::json& record, const char* list,
                           const char* kind) {
    if (!record.is_object()) return;
    auto group = record.find(list);
    if (group == record.end() || !group->is_object()) return;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::string where = _id + kind + std::to_string(i);
        auto entry = group->find(std::to_string(i));
        if (entry == group->end())
            noteMissing(where);
        else
            restoreOrReset(*parts[i], *entry, where);
    }
}

// Checks from the outside in: the record itself, its id, then the two lists and their keys. Too
// few entries are no problem here, because restoreEach copes with a missing one; only keys that
// match no position are refused.
std::string BaseRoom::recordShapeProblem(const nlohmann::json& record) const {
    if (!record.is_object()) return "is no record";
    auto id = record.find("id");
    // An id that is not a string compares unequal too, so it is refused in the same way.
    if (id == record.end() || *id != _id) return "is not the record of " + _id;
    const std::pair<const char*, std::size_t> lists[] = {{"items", _allItems.size()}, {"movers", _allMovers.size()}};
    for (const auto& [list, count] : lists) {
        auto group = record.find(list);
        if (group == record.end() || !group->is_object()) return std::string("has no record of its ") + list;
        // The game writes one entry per place, under its number, and no more.
        for (auto it = group->begin(); it != group->end(); ++it)
            if (!isPlaceKey(it.key(), count))
                return std::string("has ") + list + " beyond those it holds (\"" + it.key() + "\")";
    }
    return "";
}

// Each position has just one accepted spelling: "0" and "12" can pass, "", "07" and "-1" cannot.
// The limit of four characters keeps n at 9999 or less, so the sum below cannot overflow.
bool BaseRoom::isPlaceKey(const std::string& key, std::size_t count) {
    if (key.empty() || key.size() > 4 || (key.size() > 1 && key[0] == '0')) return false;
    std::size_t n = 0;
    for (char c : key) {
        if (c < '0' || c > '9') return false;
        // For "12", n becomes 1 and then 12, which is accepted when count is at least 13. A count
        // of 0 accepts no key.
        n = n * 10 + static_cast<std::size_t>(c - '0');
    }
    return n < count;
}

void BaseRoom::resetBase() {
    _changes.raise();
    _itemTexts.clear();
    for (RoomItemBase* item : _allItems) item->reset();
    for (BaseRoomMover* mover : _allMovers) mover->reset();
    _savedFields.reset();
}

// Goes through the virtual resetBase, so a view that overrides only that one is reset in full from
// here as well.
void BaseRoom::reset() { resetBase(); }
