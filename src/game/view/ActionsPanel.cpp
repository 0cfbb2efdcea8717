/*
 * Keeps the current verb, the selected object and the bag's state in step with the seven buttons.
 * A tap on a verb button reaches onActionChanged, which moves the selected look and asks for a
 * line through signalOnWriteText. Bag and settings taps have handlers and signals of their own.
 * Selecting an object and restoring a saved record also switch the verb through onActionChanged,
 * so they follow the same rules as a tap.
 */
#include "view/ActionsPanel.h"

#include <stdexcept>

#include "config/GameConfig.h"
#include "model/ActionsData.h"
#include "model/InventoryData.h"
#include "platform/ArtNeeds.h"

namespace {
// Tests the type before reading, so a record that is no object, a missing key or a value that is
// not a string gives the fallback instead of an exception.
std::string textOr(const nlohmann::json& record, const char* key, const std::string& fallback) {
    if (!record.is_object()) return fallback;
    auto it = record.find(key);
    return it != record.end() && it->is_string() ? it->get<std::string>() : fallback;
}
}  // namespace

ActionsPanel::ActionsPanel(platform::Clip* clip) : _clip(clip) {
    if (!_clip) throw std::invalid_argument("the actions panel was built without its clip");
    lookButton = std::make_unique<ActionLookButton>(_clip->child("lookButton"));
    takeButton = std::make_unique<ActionTakeButton>(_clip->child("takeButton"));
    useButton = std::make_unique<ActionUseButton>(_clip->child("useButton"));
    talkButton = std::make_unique<ActionTalkButton>(_clip->child("talkButton"));
    itemButton = std::make_unique<ActionItemButton>(_clip->child("itemButton"));
    bagButton = std::make_unique<ActionBagButton>(_clip->child("bagButton"));
    settingsButton = std::make_unique<ActionSettingsButton>(_clip->child("settingsButton"));

    for (ActionButtonBase* b : allButtons()) {
        // Passes over the bag and settings buttons, which are not verbs and get their own handlers
        // below.
        if (!buttonOf(b->actionId())) continue;
        b->signalOnClicked.add(this, &ActionsPanel::onActionChanged);
        platform::ArtNeeds::needLabels(*b->clip(), {"selected", "unselected"}, 2);
    }
    // Only this label is asked for, as the panel unselects the settings button in reset() but
    // never selects it.
    platform::ArtNeeds::needLabels(*settingsButton->clip(), {"unselected"});
    bagButton->signalOnClicked.add(this, &ActionsPanel::onBagClicked);
    settingsButton->signalOnClicked.add(this, &ActionsPanel::onSettingsClicked);

    // Comes last because it touches all seven buttons.
    reset();
}

ActionsPanel::~ActionsPanel() = default;

std::array<ActionButtonBase*, 7> ActionsPanel::allButtons() const {
    return {lookButton.get(), takeButton.get(), useButton.get(),     talkButton.get(),
            itemButton.get(), bagButton.get(),  settingsButton.get()};
}

ActionButtonBase* ActionsPanel::buttonOf(const std::string& actionId) const {
    if (actionId == ActionsData::ACTION_LOOK) return lookButton.get();
    if (actionId == ActionsData::ACTION_TAKE) return takeButton.get();
    if (actionId == ActionsData::ACTION_USE) return useButton.get();
    if (actionId == ActionsData::ACTION_TALK) return talkButton.get();
    if (actionId == ActionsData::ACTION_ITEM) return itemButton.get();
    return nullptr;
}

void ActionsPanel::reset() {
    _inventoryOpened = false;
    lookButton->select();
    _currentAction = ActionsData::ACTION_LOOK;
    takeButton->unselect();
    useButton->unselect();
    talkButton->unselect();
    itemButton->unselect();
    bagButton->close();
    settingsButton->unselect();
    _currentItem = InventoryData::ITEMID_NONE;
    itemButton->clearItem();
}

void ActionsPanel::onActionChanged(const std::string& actionIdIn, bool useDefaultText) {
    // The argument may refer to a string held elsewhere, and listeners run during the dispatches
    // below; the copy keeps the id steady to the end.
    const std::string actionId = actionIdIn;
    // With no object to use, only the hint is written; the verb and the selected look stay as they
    // were.
    if (actionId == ActionsData::ACTION_ITEM && _currentItem == InventoryData::ITEMID_NONE) {
        signalOnWriteText.dispatch("action_item_none", {});
        return;
    }
    // The old button is unselected before the new one is selected, so choosing the current verb
    // again still leaves it selected.
    if (ActionButtonBase* old = buttonOf(_currentAction)) old->unselect();
    _currentAction = actionId;
    if (actionId == ActionsData::ACTION_ITEM) {
        if (useDefaultText)
            signalOnWriteText.dispatch("", {"action_item_use", "inventory_item_" + _currentItem, "action_item_with"});
        itemButton->select();
    } else if (ActionButtonBase* button = buttonOf(actionId)) {
        if (useDefaultText) signalOnWriteText.dispatch("action_" + actionId, {});
        button->select();
    }
}

void ActionsPanel::setSelectedItem(const std::string& itemId, const std::string&, bool useDefaultText) {
    // Must be set before onActionChanged, which reads it both to refuse an empty selection and to
    // build the line.
    _currentItem = itemId;
    itemButton->setItem(_currentItem);
    onActionChanged(ActionsData::ACTION_ITEM, useDefaultText);
}

void ActionsPanel::clearSelectedItem() {
    // Without this the verb would stay "item" with no object behind it.
    if (_currentAction == ActionsData::ACTION_ITEM) onActionChanged(ActionsData::ACTION_LOOK, false);
    _currentItem = InventoryData::ITEMID_NONE;
    itemButton->clearItem();
}

void ActionsPanel::restoreSavedData(const nlohmann::json& record) {
    const std::string item = textOr(record, "currentItem", InventoryData::ITEMID_NONE);
    std::string action = textOr(record, "currentAction", ActionsData::ACTION_LOOK);
    // A damaged verb would make every later tap a set-up error.
    if (!buttonOf(action)) action = ActionsData::ACTION_LOOK;
    // The object goes first because selecting one makes "item" the verb; the recorded verb then
    // replaces it. A record with an object and "look" ends on "look" with the object still shown.
    setSelectedItem(item, "", true);
    onActionChanged(action, true);
}

void ActionsPanel::setHandDexterity(const std::string& handDexterityId) {
    const float x =
        handDexterityId == GameConfig::HANDDEXTERITY_ID_RIGHTHANDED ? BUTTONS_X_RIGHT_HAND : BUTTONS_X_LEFT_HAND;
    // All seven share one x, so changing hands moves the whole column and leaves each button's
    // height alone.
    for (ActionButtonBase* b : allButtons()) b->clip()->setX(x);
}

void ActionsPanel::onBagClicked(const std::string&, bool) {
    // Flipped before the dispatch, so a listener that asks inventoryOpened() gets the new state.
    _inventoryOpened = !_inventoryOpened;
    if (_inventoryOpened)
        bagButton->open();
    else
        bagButton->close();
    signalOnInventoryToggled.dispatch(_inventoryOpened);
}

void ActionsPanel::onSettingsClicked(const std::string&, bool) { signalOnSettingsClicked.dispatch(); }
