#pragma once
// Keeps the 21 views of the game screen and makes every change of view: the
// view on screen slides out and the new one slides in. Passes the views'
// requests on to the game page, and resets, saves and restores the views in
// the order they were registered, which is their order in the saved game.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "model/DirectionsData.h"
#include "platform/Signal.h"

class ActionsPanel;
class BaseRoom;

class RoomsManager {
public:
    // The way the views move (see DirectionsData).
    static constexpr unsigned DIRECTION_LEFT = DirectionsData::DIRECTION_LEFT;
    static constexpr unsigned DIRECTION_RIGHT = DirectionsData::DIRECTION_RIGHT;
    static constexpr unsigned DIRECTION_UP = DirectionsData::DIRECTION_UP;
    static constexpr unsigned DIRECTION_DOWN = DirectionsData::DIRECTION_DOWN;

    // The home x of every view while the player is left-handed.
    static constexpr float LEFT_HANDED_X = 75.4f;

    inline static const std::string ERROR_ROOM_NOT_REGISTERED = "trying to go to a room that's not registered!";

    RoomsManager();
    ~RoomsManager();
    RoomsManager(const RoomsManager&) = delete;
    RoomsManager& operator=(const RoomsManager&) = delete;

    // Hears the view's signals and appends it; its place is its key in the save.
    void addRoom(BaseRoom* newRoom);
    // Slides the current view out and the view of that id in, then asks for a
    // save when shouldSave. An id no view has raises ERROR_ROOM_NOT_REGISTERED
    // before anything moves.
    void onShouldSwapRoom(const std::string& newRoomId, unsigned direction = DIRECTION_LEFT, bool shouldSave = true);
    void setActionsPanel(ActionsPanel* newActionsPanel);
    void showHints();
    // A new record: each view's record under its registration index ("0" ... "20").
    nlohmann::json getSaveData();
    // The text of that record, joined from each view's kept text.
    std::string recordText();
    // "" until the first swap.
    const std::string& getCurrentRoomId() const { return _currentRoomId; }
    // Each view whose index has an entry restores itself from it; the others stay as they are.
    void restoreSavedData(const nlohmann::json& newSavedData);
    // The saved view, slid in from the right, with a save request.
    void setCurrentRoom(const std::string& roomId);
    // Raises ERROR_ROOM_NOT_REGISTERED for an id no view has.
    bool isCurrentRoomThis(const std::string& roomToCheckId) const;
    void reset();
    // "left" puts every view's home at LEFT_HANDED_X, anything else at 0, at once.
    void setHandDexterity(const std::string& handDexterityId);

    const std::vector<BaseRoom*>& rooms() const { return _allRooms; }
    // The view on screen, or nullptr before the first swap.
    BaseRoom* currentRoom() const;

    platform::Signal<const std::string&> signalOnShouldWrite;
    platform::Signal<const std::string&, const std::string&> signalOnShouldWriteOld;
    platform::Signal<const std::string&> signalOnItemPickedUp;
    platform::Signal<const std::string&> signalOnItemUsed;
    platform::Signal<const std::string&, const std::string&, bool> signalOnItemChangeState;
    platform::Signal<const std::string&> signalOnShouldShowOVerlay;
    platform::Signal<> signalOnShouldSaveGame;
    platform::Signal<const std::string&> signalOnShouldUnlockAchievement;
    platform::Signal<const std::string&> signalOnShouldSelectInventoryItem;

private:
    std::size_t indexOf(const std::string& roomId) const;
    void onRoomShouldSwapRoom(const std::string& newRoomId, unsigned direction);
    void onShouldWrite(const std::string& key);
    void onShouldWriteOld(const std::string& englishText, const std::string& spanishText);
    void onItemPickedUp(const std::string& itemId);
    void onItemUsed(const std::string& itemId);
    void onItemChangeState(const std::string& itemId, const std::string& newStatus, bool selectItNow);
    void onShouldShowOverlay(const std::string& overlayId);
    void onShouldSaveGame(bool shouldSave = true);
    void onShouldUnlockAchievement(const std::string& achievementId);
    void onShouldSelectInventoryItem(const std::string& itemId);

    std::vector<BaseRoom*> _allRooms;
    std::optional<std::size_t> _currentRoomIndex;
    std::string _currentRoomId;
};
