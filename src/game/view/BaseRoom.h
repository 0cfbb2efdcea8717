#pragma once
// The base of every view of the apartment: a wall or a close-up, bound to its
// clip in the game page's art. A view keeps its objects and arrows in two
// ordered lists, whose positions are their keys in the saved game; it passes
// their requests upward as its own signals, slides in and out, and resets,
// saves and restores everything in its lists.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Clip.h"
#include "platform/Signal.h"
#include "view/BaseRoomMover.h"
#include "view/Reply.h"
#include "view/RoomItemBase.h"
#include "view/SavedField.h"

class ActionsPanel;

class BaseRoom {
public:
    static constexpr double SLIDE_MS = 500;
    // A view enters from this far away sideways, and leaves to VIEW_WIDTH away.
    static constexpr float SLIDE_IN_DISTANCE_X = 750;
    static constexpr float VIEW_WIDTH = 725;
    static constexpr float VIEW_HEIGHT = 408.6f;

    // clip: the view's clip, owned by the clip tree. The view starts
    // invisible, with its home at x 0.
    BaseRoom(platform::Clip* clip, const std::string& newId);
    virtual ~BaseRoom();
    BaseRoom(const BaseRoom&) = delete;
    BaseRoom& operator=(const BaseRoom&) = delete;

    const std::string& id() const { return _id; }
    // The home x; the rooms manager moves the view there itself.
    virtual void xPosition(float value);
    // Slides the view in from the side the direction names, or out towards it.
    virtual void appear(unsigned direction = 0);
    virtual void disappear(unsigned direction = 0);
    // Connects the relays of everything in the two lists; a view calls it once,
    // after filling them.
    virtual void addAllListeners();
    virtual void setActionsPanel(ActionsPanel* newActionsPanel);
    virtual void showHints();
    // A new record: "id", and "items" and "movers" keyed by list position.
    virtual nlohmann::json getSaveData();
    // The text of that record, built again only when something in it has
    // changed since it was last built: the flag raised by the setters, an
    // object not reporting to it, a public field written past them, the
    // lists changed, or an arrow's frame or active flag moved. Of the objects,
    // only those whose own record changed are built again.
    const std::string& recordText();
    bool recordStale() const;
    // Entries are matched by position; a missing one leaves its object or
    // arrow as it is, and is counted as a reset.
    virtual void restoreSavedData(const nlohmann::json& newSavedData);
    // Why the record cannot be this view's (not a record, another view's, no
    // list of objects or arrows, entries beyond those it holds), or "".
    std::string recordShapeProblem(const nlohmann::json& record) const;
    // Every object's reset in list order, then every arrow's.
    virtual void resetBase();
    virtual void reset();

    platform::Clip* clip() const { return _clip; }
    // The view's own Saved<...> fields, kept in its record beside "items" and "movers".
    SavedFields& savedFields() { return _savedFields; }
    // Writes a literal line of the view's, in the current language.
    void say(const Reply& reply) { signalOnShouldWriteOld.dispatch(reply.english, reply.spanish); }
    // The home x last given.
    float homeX() const { return _xPosition; }

    std::vector<RoomItemBase*> _allItems;
    std::vector<BaseRoomMover*> _allMovers;

    platform::Signal<const std::string&, unsigned> signalOnShouldSwapRoom;
    platform::Signal<const std::string&> signalOnShouldWrite;
    platform::Signal<const std::string&, const std::string&> signalOnShouldWriteOld;
    platform::Signal<const std::string&> signalOnItemPickedUp;
    platform::Signal<const std::string&> signalOnItemUsed;
    platform::Signal<const std::string&, const std::string&, bool> signalOnItemChangeState;
    platform::Signal<const std::string&> signalOnShouldShowOverlay;
    platform::Signal<> signalOnShouldSaveGame;
    platform::Signal<const std::string&> signalOnShouldUnlockAchievement;
    platform::Signal<const std::string&> signalOnShouldSelectInventoryItem;

protected:
    // Builds an object on the art child of that name and appends it to the
    // object list; the view owns it.
    template <class T, class... Args>
    T* pushItem(const std::string& childName, Args&&... args) {
        T* item = own<T>(childName, std::forward<Args>(args)...);
        item->reportChangesTo(&_changes);
        _allItems.push_back(item);
        return item;
    }
    // The same for an arrow and the arrow list.
    template <class T, class... Args>
    T* pushMover(const std::string& childName, Args&&... args) {
        auto mover = std::make_unique<T>(_clip->child(childName), std::forward<Args>(args)...);
        T* raw = mover.get();
        _ownedMovers.push_back(std::move(mover));
        _allMovers.push_back(raw);
        return raw;
    }
    // An object the view holds outside its list: never wired, reset or saved.
    template <class T, class... Args>
    T* own(const std::string& childName, Args&&... args) {
        auto item = std::make_unique<T>(_clip->child(childName), std::forward<Args>(args)...);
        T* raw = item.get();
        _ownedItems.push_back(std::move(item));
        return raw;
    }

private:
    template <class Part>
    void restoreEach(const std::vector<Part*>& parts, const nlohmann::json& record, const char* list, const char* kind);
    // "0" to count - 1, written as the game writes them.
    static bool isPlaceKey(const std::string& key, std::size_t count);
    void onSlidOut();
    void onItemShouldWrite(const std::string& key);
    void onItemShouldWriteOld(const std::string& englishText, const std::string& spanishText);
    void onItemPickedUp(const std::string& itemId);
    void onItemUsed(const std::string& itemId);
    void onItemChangeStatus(const std::string& itemId, const std::string& newStatus, bool selectItNow);
    void onItemShouldSave();
    void onItemShouldUnlockAchievement(const std::string& achievementId);
    void onItemShouldSelectInventoryItem(const std::string& itemId, bool useDefaultText);
    void onMoverShouldSwapRoom(const std::string& roomId, unsigned direction);

    const std::string _id;
    platform::Clip* const _clip;
    float _xPosition = 0;
    ChangeFlag _changes;
    SavedFields _savedFields;
    std::string _recordText;
    // Each object's record text when the view's was built; empty when unknown.
    std::vector<std::string> _itemTexts;
    std::size_t _recordedItems = 0;
    // Each arrow's active flag and frame when the record was built.
    std::vector<std::pair<bool, int>> _recordedMovers;
    std::vector<std::unique_ptr<ItemBase>> _ownedItems;
    std::vector<std::unique_ptr<BaseRoomMover>> _ownedMovers;
    // Tween completions check this first: the view may be gone by then.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};
