/*
 * Binds the objects that can be carried to their clips, keeps track of which are held or used up,
 * and passes their requests on as the bag's own signals. The list of raw pointers is what the
 * methods walk, while the named members own the objects. A pick-up marks the object and then
 * announces it as selected; a use marks it and then clears the selection. The saved record is
 * keyed by base id, and its text is kept until the shared change flag or a comparison with the
 * objects shows that it is out of date.
 */
#include "view/Inventory.h"

#include <stdexcept>

#include "config/GameConfig.h"
#include "platform/LocalStore.h"
#include "view/RestoreOrReset.h"

// The caller owns the object through the returned pointer, and the list keeps a plain one, so the
// result has to be stored for as long as the list is used. Reporting and listeners are set up
// here, which means an object bound this way needs no further wiring for the signals of its base
// class.
template <class T>
std::unique_ptr<T> Inventory::bindItem(const std::string& childName) {
    auto item = std::make_unique<T>(_clip->child(childName));
    item->reportChangesTo(&_changes);
    allInventoryItems.push_back(item.get());
    connect(*item);
    return item;
}

Inventory::Inventory(platform::Clip* clip) : _clip(clip) {
    if (!_clip) throw std::invalid_argument("the inventory was built without its clip");
    // The order of these lines is the order of the list. Saves do not depend on it, since they are
    // keyed by base id, but lookups and resets go through the objects in this order.
    item_champagne_graph = bindItem<InventoryItem_Champagne>("item_champagne_graph");
    item_deodorant_graph = bindItem<InventoryItem_Deodorant>("item_deodorant_graph");
    item_straw_graph = bindItem<InventoryItem_Straw>("item_straw_graph");
    item_rings_graph = bindItem<InventoryItem_Rings>("item_rings_graph");
    item_violet_graph = bindItem<InventoryItem_Violet>("item_violet_graph");
    item_doll_graph = bindItem<InventoryItem_Doll>("item_doll_graph");
    item_bread_graph = bindItem<InventoryItem_Bread>("item_bread_graph");
    item_plate_graph = bindItem<InventoryItem_Plate>("item_plate_graph");
    item_leaf_graph = bindItem<InventoryItem_Leaf>("item_leaf_graph");
    item_strap_graph = bindItem<InventoryItem_Strap>("item_strap_graph");
    item_cork_graph = bindItem<InventoryItem_Cork>("item_cork_graph");
    item_tape_graph = bindItem<InventoryItem_Tape>("item_tape_graph");
    item_mirror1_graph = bindItem<InventoryItem_Mirror1>("item_mirror1_graph");
    item_mirror2_graph = bindItem<InventoryItem_Mirror2>("item_mirror2_graph");
    item_mirror3_graph = bindItem<InventoryItem_Mirror3>("item_mirror3_graph");
    item_matchbox_graph = bindItem<InventoryItem_Matchbox>("item_matchbox_graph");
    item_gum_graph = bindItem<InventoryItem_Gum>("item_gum_graph");
    item_mallet_graph = bindItem<InventoryItem_Mallet>("item_mallet_graph");
    item_cockroach_graph = bindItem<InventoryItem_Cockroach>("item_cockroach_graph");
    item_peg_graph = bindItem<InventoryItem_Peg>("item_peg_graph");
    item_bakingsoda_graph = bindItem<InventoryItem_BakingSoda>("item_bakingsoda_graph");
    item_feather_graph = bindItem<InventoryItem_Feather>("item_feather_graph");
    item_cheese_graph = bindItem<InventoryItem_Cheese>("item_cheese_graph");
    item_scale_graph = bindItem<InventoryItem_Scale>("item_scale_graph");
    item_pokerchips_graph = bindItem<InventoryItem_PokerChips>("item_pokerchips_graph");
    item_crosswords_graph = bindItem<InventoryItem_Crosswords>("item_crosswords_graph");
    item_knife_graph = bindItem<InventoryItem_Knife>("item_knife_graph");
    item_china_graph = bindItem<InventoryItem_China>("item_china_graph");
    item_spine_graph = bindItem<InventoryItem_Spine>("item_spine_graph");
    item_book2_graph = bindItem<InventoryItem_Book2>("item_book2_graph");
    item_coke_graph = bindItem<InventoryItem_Coke>("item_coke_graph");
    item_lens_graph = bindItem<InventoryItem_Lens>("item_lens_graph");
    item_skull_graph = bindItem<InventoryItem_Skull>("item_skull_graph");
    item_extinguisher_graph = bindItem<InventoryItem_Extinguisher>("item_extinguisher_graph");
    item_snake_graph = bindItem<InventoryItem_Snake>("item_snake_graph");
    item_magnet_graph = bindItem<InventoryItem_Magnet>("item_magnet_graph");
    item_smallsafekey_graph = bindItem<InventoryItem_SmallSafeKey>("item_smallsafekey_graph");
    item_fallkey_graph = bindItem<InventoryItem_FallKey>("item_fallkey_graph");
    item_summerkey_graph = bindItem<InventoryItem_SummerKey>("item_summerkey_graph");
    item_springkey_graph = bindItem<InventoryItem_SpringKey>("item_springkey_graph");
    item_winterkey_graph = bindItem<InventoryItem_WinterKey>("item_winterkey_graph");
    item_vinegar_graph = bindItem<InventoryItem_Vinegar>("item_vinegar_graph");
    item_roomkey_graph = bindItem<InventoryItem_RoomKey>("item_roomkey_graph");
    item_silverpaint_graph = bindItem<InventoryItem_SilverPaint>("item_silverpaint_graph");
    item_toiletkey_graph = bindItem<InventoryItem_ToiletKey>("item_toiletkey_graph");
    item_balconykey_graph = bindItem<InventoryItem_BalconyKey>("item_balconykey_graph");
    item_crumbs_graph = bindItem<InventoryItem_Crumbs>("item_crumbs_graph");
    item_kitchenkey_graph = bindItem<InventoryItem_KitchenKey>("item_kitchenkey_graph");
    item_clockkey_graph = bindItem<InventoryItem_ClockKey>("item_clockkey_graph");
    item_book1_graph = bindItem<InventoryItem_Book1>("item_book1_graph");
    item_closetkey_graph = bindItem<InventoryItem_ClosetKey>("item_closetkey_graph");
    item_adaptor_graph = bindItem<InventoryItem_Adaptor>("item_adaptor_graph");
    item_spoon_graph = bindItem<InventoryItem_Spoon>("item_spoon_graph");
    item_hairpin_graph = bindItem<InventoryItem_Hairpin>("item_hairpin_graph");
    item_icicle_graph = bindItem<InventoryItem_Icicle>("item_icicle_graph");
    // This signal is connected apart from the others, because connect handles only what
    // InventoryItemBase offers.
    item_snake_graph->signalOnShouldCheckAnimalsTalkedTo.add(this, &Inventory::onShouldCheckAnimalsTalkedTo);
    _clip->setVisible(false);
}

Inventory::~Inventory() = default;

void Inventory::connect(InventoryItemBase& item) {
    item.signalOnShouldSelectInventoryItem.add(this, &Inventory::onShouldSelectInventoryItem);
    item.signalOnShouldWrite.add(this, &Inventory::onShouldWrite);
    item.signalOnPickUpItem.add(this, &Inventory::onPickUpItem);
    item.signalOnUseItem.add(this, &Inventory::onUseItem);
    item.signalOnChangeItemStatus.add(this, &Inventory::onChangeItemStatus);
    item.signalOnShowOverlay.add(this, &Inventory::onShowOverlay);
    item.signalOnShouldSave.add(this, &Inventory::onShouldSave);
    item.signalOnShouldUnlockAchievement.add(this, &Inventory::onShouldUnlockAchievement);
}

// Reaches the objects through the list, so it has to come after the constructor has bound them, as
// it does on any finished bag.
void Inventory::setActionsPanel(ActionsPanel* panel) {
    for (InventoryItemBase* item : allInventoryItems) item->setActionsPanel(panel);
}

// An object answers to its base id and to its current id, which a change of status can alter, so
// callers may use either. The first match in list order wins. An unknown id throws, so a returned
// index is valid for the list.
std::size_t Inventory::getItemIndexByItemId(const std::string& itemId) const {
    for (std::size_t i = 0; i < allInventoryItems.size(); ++i)
        if (allInventoryItems[i]->_baseId == itemId || allInventoryItems[i]->id() == itemId) return i;
    throw std::runtime_error("getItemIndexByItemId item " + itemId + " not found!");
}

InventoryItemBase& Inventory::getItemByItemId(const std::string& itemId) const {
    return *allInventoryItems[getItemIndexByItemId(itemId)];
}

std::string Inventory::getItemDescriptionId(const std::string& itemId) const {
    return getItemByItemId(itemId).descriptionId();
}

// Asks for no save itself; onPickUpItem adds one for pick-ups that start in the bag.
void Inventory::onItemPickedUp(const std::string& itemIdIn) {
    // The argument is a reference and may name a string that changes while the object is being
    // marked or the signal is handled. The copy keeps the id as it was asked for.
    const std::string itemId = itemIdIn;
    InventoryItemBase& item = getItemByItemId(itemId);
    item.got(true);
    // Read after got(true), so the description matches the object as it now is in the bag.
    const std::string descriptionId = item.descriptionId();
    // The last value is the one onShouldSelectInventoryItem forwards as useDefaultText; a pick-up
    // sends false.
    signalOnItemSelected.dispatch(itemId, descriptionId, false);
}

// The object is marked as used before the selection is cleared, so listeners to the signal find it
// already used. The signal names no object: it is the whole selection that goes.
void Inventory::onItemUsed(const std::string& itemId) {
    getItemByItemId(itemId).used(true);
    signalOnItemsUnselect.dispatch();
}

// Returns the id after the change, which can differ from the one passed in. A caller that goes on
// working with the object's current id should take this one.
std::string Inventory::itemChangeState(const std::string& itemId, const std::string& newStatus) {
    InventoryItemBase& item = getItemByItemId(itemId);
    item.changeStatus(newStatus);
    return item.id();
}

void Inventory::appear() { _clip->setVisible(true); }
void Inventory::disappear() { _clip->setVisible(false); }

// Holds every object of the bag, carried or not. Base ids have to be unique, since a second object
// with the same one would overwrite the entry of the first.
nlohmann::json Inventory::getSaveData() {
    nlohmann::json record = nlohmann::json::object();
    for (InventoryItemBase* item : allInventoryItems) record[item->_baseId] = item->getSaveData();
    return record;
}

bool Inventory::recordStale() const {
    if (_changes.raised() || allInventoryItems.size() != _recordedItems) return true;
    // The flag alone is not enough: an object tied to another flag, or one whose state differs
    // from what was last recorded, also makes the text stale.
    for (const InventoryItemBase* item : allInventoryItems)
        if (item->changeFlag() != &_changes || item->differsFromRecorded()) return true;
    return false;
}

// Unlike a view, the bag keeps no text for single objects, so one change builds the whole record
// again. The returned reference stays tied to _recordText and shows the new content after the next
// rebuild.
const std::string& Inventory::recordText() {
    if (!recordStale()) return _recordText;
    std::string text = platform::JsonText::of(getSaveData());
    // Each object notes the state just written, which is what differsFromRecorded is asked about
    // on the next call.
    for (InventoryItemBase* item : allInventoryItems) item->noteRecorded();
    _recordedItems = allInventoryItems.size();
    _recordText = std::move(text);
    // Comes last, so a failure while building the text does not hide a change that has been
    // reported.
    _changes.lower();
    return _recordText;
}

void Inventory::restoreSavedData(const nlohmann::json& newSavedData) {
    // Raised before the shape is checked, so even a record that is turned away leads to a fresh
    // text next time.
    _changes.raise();
    if (!newSavedData.is_object()) return;
    for (InventoryItemBase* item : allInventoryItems) {
        const std::string where = "carried object " + item->_baseId;
        auto entry = newSavedData.find(item->_baseId);
        // A missing entry is noted and the object keeps its present state; the remaining objects
        // are still restored.
        if (entry == newSavedData.end())
            noteMissing(where);
        else
            restoreOrReset(*item, *entry, where);
    }
}

// Looks for entries the bag has no object for, because restoreSavedData searches by its own
// objects and would pass over them. An object without an entry is accepted here and noted during
// the restore. An empty object therefore passes, and an empty answer means no problem was found.
std::string Inventory::recordShapeProblem(const nlohmann::json& record) const {
    if (!record.is_object()) return "is no record";
    for (auto it = record.begin(); it != record.end(); ++it) {
        bool known = false;
        for (const InventoryItemBase* item : allInventoryItems) known |= item->_baseId == it.key();
        if (!known) return "holds \"" + it.key() + "\", which the bag has not";
    }
    return "";
}

// Hides the bag as well as resetting its objects, so appear has to be called before it shows
// again.
void Inventory::reset() {
    _changes.raise();
    for (InventoryItemBase* item : allInventoryItems) item->reset();
    _clip->setVisible(false);
}

// Any id other than the right-handed one gives the left-hand position.
void Inventory::setHandDexterity(const std::string& handDexterityId) {
    _clip->setX(handDexterityId == GameConfig::HANDDEXTERITY_ID_RIGHTHANDED ? X_RIGHT_HAND : X_LEFT_HAND);
}

// Selecting changes nothing in the object, so no save is requested. The id is copied for the same
// reason as in onItemPickedUp.
void Inventory::onShouldSelectInventoryItem(const std::string& itemIdIn, bool useDefaultText) {
    const std::string itemId = itemIdIn;
    const std::string descriptionId = getItemDescriptionId(itemId);
    signalOnItemSelected.dispatch(itemId, descriptionId, useDefaultText);
}

void Inventory::onShouldWrite(const std::string& textId) { signalOnWriteText.dispatch(textId); }

// A pick-up or a use-up that a carried object makes by itself has no view to
// ask for the save after it; without one, a save already made in the same
// tap (the champagne's new state) could be the last, holding an opened
// bottle without its cork.
void Inventory::onPickUpItem(const std::string& itemId) {
    onItemPickedUp(itemId);
    signalOnShouldSaveGame.dispatch();
}

void Inventory::onUseItem(const std::string& itemId) {
    onItemUsed(itemId);
    signalOnShouldSaveGame.dispatch();
}

// The new id that itemChangeState returns is not needed here, and the last argument is ignored. No
// save is requested by this step; an object gets one through its own signalOnShouldSave.
void Inventory::onChangeItemStatus(const std::string& itemId, const std::string& newStatus, bool) {
    itemChangeState(itemId, newStatus);
}

void Inventory::onShowOverlay(const std::string& overlayId) { signalOnShouldShowOverlay.dispatch(overlayId); }
void Inventory::onShouldSave() { signalOnShouldSaveGame.dispatch(); }

void Inventory::onShouldUnlockAchievement(const std::string& achievementId) {
    signalOnShouldUnlockAchievement.dispatch(achievementId);
}

void Inventory::onShouldCheckAnimalsTalkedTo() { signalOnShouldCheckAnimalsTalkedTo.dispatch(); }
