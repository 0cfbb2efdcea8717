/*
 * Drives the rooms through a list of plain pointers and one optional index into it. A room's own
 * wish to move, a restored room and a direct call all meet in onShouldSwapRoom, the one place
 * where the current index and id change. The rooms' other signals are dispatched again from here,
 * so a listener needs to know only this object. Add the rooms before calling setActionsPanel,
 * setHandDexterity or restoreSavedData, since these reach just the rooms registered by then.
 */
#include "control/RoomsManager.h"

#include <stdexcept>

#include "config/GameConfig.h"
#include "platform/Debug.h"
#include "platform/LocalStore.h"
#include "platform/Tween.h"
#include "view/BaseRoom.h"

RoomsManager::RoomsManager() = default;

RoomsManager::~RoomsManager() = default;

void RoomsManager::addRoom(BaseRoom* newRoom) {
    newRoom->signalOnShouldSwapRoom.add(this, &RoomsManager::onRoomShouldSwapRoom);
    newRoom->signalOnShouldWrite.add(this, &RoomsManager::onShouldWrite);
    newRoom->signalOnShouldWriteOld.add(this, &RoomsManager::onShouldWriteOld);
    newRoom->signalOnItemPickedUp.add(this, &RoomsManager::onItemPickedUp);
    newRoom->signalOnItemUsed.add(this, &RoomsManager::onItemUsed);
    newRoom->signalOnItemChangeState.add(this, &RoomsManager::onItemChangeState);
    newRoom->signalOnShouldShowOverlay.add(this, &RoomsManager::onShouldShowOverlay);
    // A pointer to a member carries no default arguments, so a lambda makes the call and
    // shouldSave takes its default of true. The key still names this object and member as the
    // listener.
    newRoom->signalOnShouldSaveGame.add(platform::ListenerKey::member(this, &RoomsManager::onShouldSaveGame),
                                        [this] { onShouldSaveGame(); });
    newRoom->signalOnShouldUnlockAchievement.add(this, &RoomsManager::onShouldUnlockAchievement);
    newRoom->signalOnShouldSelectInventoryItem.add(this, &RoomsManager::onShouldSelectInventoryItem);
    _allRooms.push_back(newRoom);
}

std::size_t RoomsManager::indexOf(const std::string& roomId) const {
    for (std::size_t i = 0; i < _allRooms.size(); ++i)
        if (_allRooms[i]->id() == roomId) return i;
    throw std::runtime_error(ERROR_ROOM_NOT_REGISTERED);
}

BaseRoom* RoomsManager::currentRoom() const { return _currentRoomIndex ? _allRooms[*_currentRoomIndex] : nullptr; }

void RoomsManager::onShouldSwapRoom(const std::string& newRoomId, unsigned direction, bool shouldSave) {
    // Looked up first: an unknown id leaves the view on screen where it is.
    const std::size_t newIndex = indexOf(newRoomId);
    // Before the first swap there is no current room, and only the new one moves.
    if (BaseRoom* current = currentRoom()) current->disappear(direction);
    _currentRoomIndex = newIndex;
    _currentRoomId = _allRooms[newIndex]->id();
    _allRooms[newIndex]->appear(direction);
    // Comes last, so a listener that reads getCurrentRoomId while saving gets the new room and not
    // the one just left.
    if (shouldSave) signalOnShouldSaveGame.dispatch();
}

void RoomsManager::onRoomShouldSwapRoom(const std::string& newRoomId, unsigned direction) {
    // Leaves shouldSave at its default, so a swap requested by a room ends with a save request.
    onShouldSwapRoom(newRoomId, direction);
}

void RoomsManager::setActionsPanel(ActionsPanel* newActionsPanel) {
    for (BaseRoom* room : _allRooms) room->setActionsPanel(newActionsPanel);
}

void RoomsManager::showHints() {
    platform::debugLine("showHints");
    if (BaseRoom* current = currentRoom()) {
        platform::debugLine("showHints2");
        current->showHints();
    }
}

nlohmann::json RoomsManager::getSaveData() {
    nlohmann::json record = nlohmann::json::object();
    // The key is the position in the list: three rooms give "0", "1" and "2". Registering a new
    // room ahead of others shifts their keys, and an older save would then hand its entries to the
    // wrong rooms; appending at the end keeps them matched.
    for (std::size_t i = 0; i < _allRooms.size(); ++i) record[std::to_string(i)] = _allRooms[i]->getSaveData();
    return record;
}

std::string RoomsManager::recordText() {
    platform::JsonText text;
    // Uses the same keys in the same order as getSaveData; the two must change together, as
    // restoreSavedData looks entries up by these keys.
    for (std::size_t i = 0; i < _allRooms.size(); ++i) text.addKept(std::to_string(i), _allRooms[i]->recordText());
    return text.str();
}

void RoomsManager::restoreSavedData(const nlohmann::json& newSavedData) {
    for (std::size_t i = 0; i < _allRooms.size(); ++i) {
        platform::debugLine("item " + _allRooms[i]->id());
        // Data that is not an object, such as null, leaves the rooms untouched; the loop runs on
        // only to log their ids.
        if (!newSavedData.is_object()) continue;
        // find copes with a missing key, whereas operator[] on a const json object requires the
        // key to exist.
        auto entry = newSavedData.find(std::to_string(i));
        if (entry != newSavedData.end()) _allRooms[i]->restoreSavedData(*entry);
    }
}

void RoomsManager::setCurrentRoom(const std::string& roomId) { onShouldSwapRoom(roomId); }

bool RoomsManager::isCurrentRoomThis(const std::string& roomToCheckId) const {
    // Before the first swap a registered id gives false, while an unknown one still throws.
    const std::size_t index = indexOf(roomToCheckId);
    return _currentRoomIndex && *_currentRoomIndex == index;
}

void RoomsManager::reset() {
    // Resets the rooms' own state only. The current index and id stay, so the same room remains
    // current afterwards.
    for (BaseRoom* room : _allRooms) room->reset();
}

void RoomsManager::setHandDexterity(const std::string& handDexterityId) {
    const float homeX = handDexterityId == GameConfig::HANDDEXTERITY_ID_LEFTHANDED ? LEFT_HANDED_X : 0.0f;
    for (BaseRoom* room : _allRooms) {
        // The home and the clip's present x are set together; with the home alone changed, a
        // resting room would stay at its old place until something moved it.
        room->xPosition(homeX);
        room->clip()->setX(homeX);
    }
    // A view still sliding home (a restore shows one) would end at the old home.
    if (BaseRoom* current = currentRoom(); current && platform::Tweens::isTweening(current->clip())) {
        // The tween is stopped before the clip is placed, or its next step would overwrite the
        // position. A vertical slide may be cut off partway, so y returns to 0 along with x.
        platform::Tweens::killTweensOf(current->clip());
        current->clip()->setPosition(homeX, 0);
    }
}

void RoomsManager::onShouldWrite(const std::string& key) { signalOnShouldWrite.dispatch(key); }

void RoomsManager::onShouldWriteOld(const std::string& englishText, const std::string& spanishText) {
    signalOnShouldWriteOld.dispatch(englishText, spanishText);
}

void RoomsManager::onItemPickedUp(const std::string& itemId) { signalOnItemPickedUp.dispatch(itemId); }

void RoomsManager::onItemUsed(const std::string& itemId) { signalOnItemUsed.dispatch(itemId); }

void RoomsManager::onItemChangeState(const std::string& itemId, const std::string& newStatus, bool selectItNow) {
    signalOnItemChangeState.dispatch(itemId, newStatus, selectItNow);
}

void RoomsManager::onShouldShowOverlay(const std::string& overlayId) { signalOnShouldShowOVerlay.dispatch(overlayId); }

void RoomsManager::onShouldSaveGame(bool shouldSave) {
    // Requests from rooms arrive with true, through the lambda in addRoom; false drops the
    // request.
    if (shouldSave) signalOnShouldSaveGame.dispatch();
}

void RoomsManager::onShouldUnlockAchievement(const std::string& achievementId) {
    signalOnShouldUnlockAchievement.dispatch(achievementId);
}

void RoomsManager::onShouldSelectInventoryItem(const std::string& itemId) {
    signalOnShouldSelectInventoryItem.dispatch(itemId);
}
