#pragma once
// The column of action buttons beside the view. It holds what a tap on any
// object means: the current verb and the selected carried object. Bound to
// the clip `actionsPanel` of the game page's art, whose children are the
// seven buttons.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Clip.h"
#include "platform/Signal.h"
#include "ui/ActionBagButton.h"
#include "ui/ActionButtons.h"
#include "ui/ActionItemButton.h"

class ActionsPanel {
public:
    static constexpr float BUTTONS_X_RIGHT_HAND = 735;
    static constexpr float BUTTONS_X_LEFT_HAND = 10;

    explicit ActionsPanel(platform::Clip* clip);
    ~ActionsPanel();
    ActionsPanel(const ActionsPanel&) = delete;
    ActionsPanel& operator=(const ActionsPanel&) = delete;

    // Verb "look", no object, bag closed. Writes and dispatches nothing.
    void reset();

    const std::string& currentAction() const { return _currentAction; }
    // The button of one of the five verbs (ActionsData's actions), or nullptr.
    ActionButtonBase* buttonOf(const std::string& actionId) const;
    const std::string& currentItem() const { return _currentItem; }
    bool inventoryOpened() const { return _inventoryOpened; }

    // Makes itemId the selected object and "item" the verb, with the
    // use-item line when useDefaultText. descriptionId is not used: the line
    // is built from the id.
    void setSelectedItem(const std::string& itemId, const std::string& descriptionId, bool useDefaultText);
    // Drops the object; an "item" verb falls back to "look" without a line.
    void clearSelectedItem();
    // Selects the record's "currentItem", then chooses its "currentAction",
    // both with their lines.
    void restoreSavedData(const nlohmann::json& record);
    // "right" puts the buttons at 735, anything else at 10.
    void setHandDexterity(const std::string& handDexterityId);

    // Choosing a verb or the item; the verb buttons' tap handler.
    void onActionChanged(const std::string& actionId, bool useDefaultText);

    platform::Clip* clip() const { return _clip; }

    std::unique_ptr<ActionLookButton> lookButton;
    std::unique_ptr<ActionTakeButton> takeButton;
    std::unique_ptr<ActionUseButton> useButton;
    std::unique_ptr<ActionTalkButton> talkButton;
    std::unique_ptr<ActionItemButton> itemButton;
    std::unique_ptr<ActionBagButton> bagButton;
    std::unique_ptr<ActionSettingsButton> settingsButton;

    // A key to write; or "" with a list of keys whose texts run together.
    platform::Signal<const std::string&, const std::vector<std::string>&> signalOnWriteText;
    platform::Signal<bool> signalOnInventoryToggled;
    platform::Signal<> signalOnSettingsClicked;
    // Nothing dispatches it.
    platform::Signal<> signalOnHelpToggled;

private:
    void onBagClicked(const std::string& actionId, bool useDefaultText);
    void onSettingsClicked(const std::string& actionId, bool useDefaultText);
    std::array<ActionButtonBase*, 7> allButtons() const;

    platform::Clip* const _clip;
    std::string _currentAction;
    std::string _currentItem;
    bool _inventoryOpened = false;
};
