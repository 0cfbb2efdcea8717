#pragma once
// The base of every object the player can tap, in a view or in the bag.
//
// An object is bound to the clip of the same name in the art: it keeps a
// pointer to it (the clip tree owns the clip), listens to its taps and shows
// its status by switching the clip to the label of that name ("normal" is
// frame 1). An object never talks to the text box, the bag or the store: it
// only dispatches its signals, and its view or the inventory passes them on.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/Clip.h"
#include "platform/Signal.h"
#include "view/Reply.h"
#include "view/SavedField.h"

class ActionsPanel;

class ItemBase {
public:
    static constexpr unsigned TYPE_STANDARD = 0;
    static constexpr unsigned TYPE_DOOR = 1;
    // Takes no taps at all: a tap passes through it and all inside it.
    static constexpr unsigned TYPE_BACKGROUND = 2;
    static constexpr unsigned TYPE_INVENTORY = 3;

    inline static const std::string STATUS_NORMAL = "normal";
    inline static const std::string STATUS_INITIAL = "normal";
    inline static const std::string STATUS_OPENED = "opened";
    inline static const std::string STATUS_CLOSED = "closed";
    inline static const std::string STATUS_SHOOK = "shook";
    inline static const std::string STATUS_TIED = "tied";
    inline static const std::string STATUS_FRESH = "fresh";
    inline static const std::string STATUS_DRY = "dry";
    inline static const std::string STATUS_RUSTY = "rusty";
    inline static const std::string STATUS_SHINY = "shiny";
    inline static const std::string STATUS_FROZEN = "frozen";
    inline static const std::string STATUS_DEFROSTED = "unfrozen";
    inline static const std::string STATUS_DRESSED = "dressed";
    inline static const std::string STATUS_UNDRESSED = "undressed";
    inline static const std::string STATUS_SMELLY = "smelly";
    inline static const std::string STATUS_FLAMETHROWER = "flamethrower";
    inline static const std::string STATUS_LOADED = "loaded";
    inline static const std::string STATUS_UNLOADED = "unloaded";
    inline static const std::string STATUS_UNCHAINED = "unchained";
    inline static const std::string STATUS_CHAINED = "chained";
    inline static const std::string STATUS_MAGNETISED = "magnetized";
    inline static const std::string STATUS_FLIPPED = "flipped";
    inline static const std::string STATUS_CHEWED = "chewed";
    inline static const std::string STATUS_LOCKED = "locked";
    inline static const std::string STATUS_HIDDEN = "hidden";
    inline static const std::string STATUS_POPPED = "popped";
    inline static const std::string STATUS_PUSHED = "pushed";
    inline static const std::string STATUS_MOVED = "moved";
    inline static const std::string STATUS_PLACED = "placed";
    inline static const std::string STATUS_CUT = "cut";
    inline static const std::string STATUS_STUCK = "stuck";
    inline static const std::string STATUS_SKULL = "skull";
    inline static const std::string STATUS_LOOKED = "looked";
    inline static const std::string STATUS_TAKEN = "taken";
    inline static const std::string STATUS_UNSCREWED = "unscrewed";
    inline static const std::string STATUS_BROKEN = "broken";
    inline static const std::string STATUS_FIXED = "fixed";
    inline static const std::string STATUS_GUM = "gum";
    inline static const std::string STATUS_GONE = "gone";
    inline static const std::string STATUS_PICKABLE = "pickable";
    inline static const std::string STATUS_FALLING = "falling";
    inline static const std::string STATUS_FALLEN = "fallen";
    inline static const std::string STATUS_UP = "up";
    inline static const std::string STATUS_DOWN = "down";
    inline static const std::string STATUS_PLUGGED = "plugged";
    inline static const std::string STATUS_UNPLUGGED = "unplugged";
    inline static const std::string STATUS_ADAPTOR = "adaptor";
    inline static const std::string STATUS_COKE = "coke";
    inline static const std::string STATUS_SODA = "soda";
    inline static const std::string STATUS_EMPTY = "empty";
    inline static const std::string STATUS_OFF = "off";
    inline static const std::string STATUS_ON = "on";
    inline static const std::string STATUS_ONFIRE = "fireLoop";
    inline static const std::string STATUS_DEAD = "dead";
    inline static const std::string STATUS_IDENTIFIED = "identified";
    inline static const std::string STATUS_SHOWN = "shown";
    inline static const std::string STATUS_NOADAPTOR = "noadaptor";
    inline static const std::string STATUS_SHATTERED = "shattered";
    inline static const std::string STATUS_ANIMATIONLOOP = "animationLoop";
    inline static const std::string STATUS_PEGGED = "pegged";
    inline static const std::string STATUS_ALIVE = "alive";
    inline static const std::string STATUS_DEADPIRANHA = "deadpiranha";
    inline static const std::string STATUS_DARK = "dark";
    inline static const std::string STATUS_NOTSMELLY = "notsmelly";
    inline static const std::string STATUS_MIRROR = "mirror";
    inline static const std::string STATUS_STOPPED = "stopped";
    inline static const std::string STATUS_STARTED = "started";
    inline static const std::string STATUS_READY = "ready";
    inline static const std::string STATUS_WASHING = "washing";
    inline static const std::string STATUS_CHAMPAGNE = "champagne";
    inline static const std::string STATUS_CHAMPAGNESHOOK = "champagneshook";
    inline static const std::string STATUS_WASHINGCYCLE = "washingcycle";
    inline static const std::string STATUS_NONE = "none";
    inline static const std::string STATUS_DUG1 = "dug1";
    inline static const std::string STATUS_DUG2 = "dug2";
    inline static const std::string STATUS_DUG3 = "dug3";
    inline static const std::string STATUS_CHINA = "china";
    inline static const std::string STATUS_FROZENBREAD = "frozenbread";
    inline static const std::string STATUS_BREAD = "bread";
    inline static const std::string STATUS_CRUMBS = "crumbs";
    inline static const std::string STATUS_CHEESE = "cheese";
    inline static const std::string STATUS_LEAF = "leaf";
    inline static const std::string STATUS_DRYLEAF = "dryleaf";
    inline static const std::string STATUS_POSITION1 = "position1";
    inline static const std::string STATUS_POSITION2 = "position2";
    inline static const std::string STATUS_POSITION3 = "position3";
    inline static const std::string STATUS_POSITION4 = "position4";
    inline static const std::string STATUS_POSITION5 = "position5";
    inline static const std::string STATUS_KEY = "key";
    inline static const std::string STATUS_TWISTED = "twisted";
    inline static const std::string STATUS_ICICLE = "icicle";
    inline static const std::string STATUS_VIOLET = "violet";
    inline static const std::string STATUS_FLOOR = "floor";
    inline static const std::string STATUS_ATTRACTED = "attracted";
    inline static const std::string STATUS_FLYING = "flying";
    inline static const std::string STATUS_PERCHED = "perched";
    inline static const std::string STATUS_ENGLISH = "english";
    inline static const std::string STATUS_SPANISH = "spanish";
    inline static const std::string STATUS_MIRROR3 = "mirror3";
    inline static const std::string STATUS_COCKROACH = "cockroach";
    inline static const std::string STATUS_POKERCHIPS = "pokerchips";
    inline static const std::string STATUS_DOLL = "doll";
    inline static const std::string STATUS_DOLLNUDE = "dollnude";
    inline static const std::string STATUS_SCALE = "scale";
    inline static const std::string STATUS_FEATHER = "feather";
    inline static const std::string STATUS_SHORT = "short";
    inline static const std::string STATUS_LONG = "long";
    inline static const std::string STATUS_LONGER = "longer";
    inline static const std::string STATUS_LIGHTS_0 = "lights0";
    inline static const std::string STATUS_LIGHTS_1 = "lights1";
    inline static const std::string STATUS_LIGHTS_2 = "lights2";
    inline static const std::string STATUS_LIGHTS_3 = "lights3";
    inline static const std::string STATUS_LIGHTS_4 = "lights4";
    inline static const std::string STATUS_LIGHTS_5 = "lights5";
    inline static const std::string STATUS_LIGHTS_6 = "lights6";
    inline static const std::string STATUS_LIGHTS_7 = "lights7";

    // Raised by a tap while the panel's verb is none of the five.
    inline static const std::string ERROR_NO_ACTIONS_PANEL =
        "It seems you forgot to set the actionsPanel in one ItemBase";

    // clip: the object's clip in the art, owned by the clip tree. The object
    // starts with status "normal" on frame 1.
    ItemBase(platform::Clip* clip, unsigned newType, const std::string& newId);
    virtual ~ItemBase();
    ItemBase(const ItemBase&) = delete;
    ItemBase& operator=(const ItemBase&) = delete;

    // Until it has a panel an object takes no taps: they fall to whatever
    // lies beneath it.
    virtual void setActionsPanel(ActionsPanel* actionsPanel);
    // The tap handler: runs the handler of the panel's current verb.
    virtual void onClicked(platform::Clip* tap);

    // The shared refusals.
    virtual void cantDo();
    virtual void cantLook();
    virtual void cantTake();
    virtual void cantUse();
    virtual void cantTalk();
    virtual void cantUseItem();
    virtual void cantReach();
    virtual void wrongKey();

    // The verb handlers; each class overrides those it answers.
    virtual void onItemLooked();
    virtual void onItemTaken();
    virtual void onDoorOpened();
    virtual void onDoorClosed();
    virtual void onItemUsed();
    virtual void onItemTalkedTo();
    virtual void onItemUsedOnItem(const std::string& itemUsedId);

    const std::string& status() const { return _status; }
    // Stores the status; with useLabel the clip (if it has more than one
    // frame) goes to frame 1 for "normal", else to the label of that name,
    // playing on with mustPlay. Always asks for a save; mustSave is not read.
    void setStatus(const std::string& value, bool useLabel, bool mustPlay = false, bool mustSave = true);
    // The status setter: shows the status's label, playing the looping ones.
    void status(const std::string& value);
    const std::string& id() const { return _id; }
    // The same as the status setter here; carried objects whose id follows
    // their state override it.
    virtual void changeStatus(const std::string& newStatus);

    // Hooks of the save record, and of hints.
    virtual void getExtraSaveData();
    virtual void restoreExtraSavedData(const nlohmann::json& newSavedData);
    virtual void showHint();

    // The object's one record, refilled on every call: "id", "status" and
    // whatever the hook adds.
    virtual const nlohmann::json& getSaveData();
    // A key the record lacks leaves that part of the object as it is; a
    // status that is no status word, or an id not the object's, throws.
    virtual void restoreSavedData(const nlohmann::json& newSavedData);
    // Every status the game gives an object, whatever its art.
    static bool isStatusWord(const std::string& value);

    // The fields this object's class declares as Saved<...>: reset by its
    // base's reset, written into its record and read back from it.
    SavedFields& savedFields() { return _savedFields; }
    // The flag of the record that holds this object's (its view's or the
    // bag's): raised by every setter of what getSaveData writes. A class
    // whose hook writes anything else must raise it itself, by noteChange().
    void reportChangesTo(ChangeFlag* flag);
    ChangeFlag* changeFlag() const { return _changeFlag; }
    // The public fields the record holds can be written past the setters:
    // they are compared with their values when the record was last built.
    virtual bool differsFromRecorded() const;
    virtual void noteRecorded();
    // Whether this object's own record changed since noteRecorded(): its flag
    // (raised with the one above) or a public field.
    bool recordChanged() const { return _ownChanges.raised() || differsFromRecorded(); }
    // Writes a literal line of this object's, in the current language.
    void say(const Reply& reply) { signalOnShouldWriteOld.dispatch(reply.english, reply.spanish); }

    // Whether the status setter plays this status rather than stopping on it.
    static bool isLoopingStatus(const std::string& value);

    platform::Clip* clip() const { return _clip; }
    unsigned type() const { return _type; }
    ActionsPanel* actionsPanel() const { return _actionsPanel; }
    bool visible() const { return _clip->visible(); }
    void setVisible(bool value) { _clip->setVisible(value); }
    // A copy of another view's object takes no taps even with a panel. Use
    // this rather than the clip's own flag, which the panel hand-over sets.
    void setTappable(bool value);
    bool tappable() const { return _tappable; }

    std::string _id;
    const std::string _baseId;
    std::string _status = STATUS_NORMAL;

    platform::Signal<const std::string&> signalOnShouldWrite;
    platform::Signal<const std::string&, const std::string&> signalOnShouldWriteOld;
    // Carried objects pass whether the panel writes its line; a view passes
    // the id alone, so room objects may pass anything there.
    platform::Signal<const std::string&, bool> signalOnShouldSelectInventoryItem;
    platform::Signal<const std::string&> signalOnShowOverlay;
    platform::Signal<const std::string&> signalOnPickUpItem;
    platform::Signal<const std::string&> signalOnUseItem;
    platform::Signal<const std::string&, const std::string&, bool> signalOnChangeItemStatus;
    platform::Signal<> signalOnDoorOpened;
    platform::Signal<> signalOnDoorClosed;
    platform::Signal<> signalOnShouldSave;
    platform::Signal<const std::string&> signalOnShouldUnlockAchievement;

    nlohmann::json _saveData = nlohmann::json::object();

protected:
    // A saved status applied: through the status setter.
    virtual void restoreStatus(const std::string& value);
    void noteChange() { _ownChanges.raise(); }
    // "prefix" followed by a whole number from 1 to 1 + n, the ends half as
    // likely as the numbers between.
    static std::string variantKey(const std::string& prefix, int n);

private:
    void applyTapState();
    void doorLook();
    void doorUse();

    SavedFields _savedFields;
    ChangeFlag* _changeFlag = nullptr;
    ChangeFlag _ownChanges;
    std::string _recordedId;
    std::string _recordedStatus;
    ActionsPanel* _actionsPanel = nullptr;
    const unsigned _type;
    platform::Clip* const _clip;
    bool _tappable = true;
    // The tap listener stays in the clip's signal; it checks this first.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};
