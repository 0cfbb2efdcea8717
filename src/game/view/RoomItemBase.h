#pragma once
// The base of every object placed in a view. Adds the taken and hidden flags
// (shown exactly when neither is set), the start state its constructor
// declares once and every reset returns to, and the signal by which the
// object uses up the selected carried object.
#include <string>

#include "view/ItemBase.h"

class RoomItemBase : public ItemBase {
public:
    // Room objects are known by their place in the view, so their id is "".
    explicit RoomItemBase(platform::Clip* clip, unsigned newItemType = TYPE_STANDARD, const std::string& newId = "");

    // Status "normal" with no save request, not taken, not hidden, visible,
    // frame 1 and stopped. Dispatches nothing.
    virtual void resetBase();
    // The reset of a new game: resetBase(), then the declared start status
    // (shown through the status setter) and hidden flag. A class with more of
    // its own to stop or clear does that, then calls this.
    virtual void reset();

    bool taken() const { return _taken; }
    // Writing either flag applies the visibility rule and asks for no save.
    void taken(bool value);
    bool hidden() const { return _hidden; }
    void hidden(bool value);

    // Hook: a class writes its own keys into _saveData here.
    virtual void getItemSaveData();
    void getExtraSaveData() override;
    // Hook: a class reads its own keys back here.
    virtual void restorItemSavedData(const nlohmann::json& newSavedData);
    // A record without "taken" or "hidden" clears that flag.
    void restoreExtraSavedData(const nlohmann::json& newSavedData) override;

    // The argument: the carried object this object used up.
    platform::Signal<const std::string&> signalOnItemUsed;

    // The start state, declared once where the object is made (its
    // constructor, or its view's for a class it shares): applied at once and
    // again by every reset.
    void startsAs(const std::string& startStatus);
    void startsHidden();
    // A start status only the resets apply, for an object built in another.
    void resetsAs(const std::string& resetStatus);

private:
    void applyVisibility();

    std::string _startStatus = STATUS_NORMAL;
    bool _startsHidden = false;

    bool _taken = false;
    bool _hidden = false;
};
