#pragma once
// The base of the 55 objects the player carries. Each is a clip placed once
// in the bag panel and shown there exactly while it is got and not used.
// Taking one inside the open bag selects it with the panel's use-item line.
#include <string>

#include <nlohmann/json.hpp>

#include "view/ItemBase.h"

class InventoryItemBase : public ItemBase {
public:
    inline static const std::string DESCRIPTION_ID_PREFIX = "inventory_item_";

    // Starts hidden, not got, not used, status "normal", on frame 1.
    InventoryItemBase(platform::Clip* clip, const std::string& newId, const std::string& newDescriptionId);

    // Not got, hidden, not used, frame 1, status "normal" written directly
    // (no save request). The ids stay: classes that switch them put them back
    // in their own reset.
    virtual void resetBase();
    // The reset of a new game.
    virtual void reset();

    bool got() const { return _got; }
    // True clears used and shows the object; false hides it.
    virtual void got(bool value);
    bool used() const { return _used; }
    // True hides the object; false leaves it hidden.
    virtual void used(bool value);

    const std::string& descriptionId() const { return _descriptionId; }

    // Hook: a class writes its own keys into _saveData here.
    virtual void getItemSaveData();
    // Hook: a class reads its own keys back here.
    virtual void restoreItemSavedData(const nlohmann::json& newSavedData);
    // Adds "got", "used" and "descriptionId".
    void getExtraSaveData() override;
    // Takes got, then used, then checks the description id against the one
    // the id gives; a key the record lacks leaves that part as it is.
    void restoreExtraSavedData(const nlohmann::json& newSavedData) override;
    // A record that could not be applied: the object starts anew, but stays
    // got (or used) if the record says so.
    void resetDamaged(const nlohmann::json& record);
    // The description id too is public and in the record.
    bool differsFromRecorded() const override;
    void noteRecorded() override;

    std::string _descriptionId;

protected:
    // The id (and description) the status gives, from the base id on.
    void restoreStatus(const std::string& value) override;
    // Takes newId as the current id and the description id that names it.
    void bearId(const std::string& newId);
    // A new game for a class whose id follows its state: resetBase(), then
    // the start status written directly and the base id borne again.
    void resetState(const std::string& initialStatus);

private:
    bool _got = false;
    bool _used = false;
    std::string _recordedDescriptionId;
};
