/*
 * Gives four carried objects a status that decides their text and, on a change, their id. Each
 * constructor sets the starting status, and each changeStatus override calls bearId for the
 * statuses that mean a new id before passing the status on to the base class. The doll brings
 * about its own change by counting uses; the other three wait for changeStatus to be called on
 * them.
 */
#include "view/inventory/InventoryStateItems.h"

#include "model/InventoryData.h"
#include "platform/ArtNeeds.h"

namespace {
constexpr unsigned DOLL_USES_TO_UNDRESS = 4;
}

// --- doll

InventoryItem_Doll::InventoryItem_Doll(platform::Clip* clip)
    : InventoryItemBase(clip, InventoryData::ITEMID_DOLL, DESCRIPTION_ID_PREFIX + InventoryData::ITEMID_DOLL) {
    platform::ArtNeeds::needLabels(*clip, {STATUS_DRESSED, STATUS_UNDRESSED}, 2);
    _status = STATUS_DRESSED;
}

// The doll's lines follow its id, not its status.
void InventoryItem_Doll::onItemLooked() {
    signalOnShouldWrite.dispatch(_id == InventoryData::ITEMID_DOLL ? "look_item_doll" : "look_item_dollnude");
}

void InventoryItem_Doll::onItemUsed() {
    if (_id != InventoryData::ITEMID_DOLL) {
        signalOnShouldWrite.dispatch("use_item_dollnude");
        return;
    }
    // The key takes the count before it goes up, so the dressed doll's four uses say
    // use_item_doll_0 to use_item_doll_3, and the last of them also undresses it.
    signalOnShouldWrite.dispatch("use_item_doll_" + std::to_string(_counter));
    ++_counter;
    if (_counter == DOLL_USES_TO_UNDRESS) {
        changeStatus(STATUS_UNDRESSED);
        signalOnShouldSelectInventoryItem.dispatch(InventoryData::ITEMID_DOLL_NUDE, false);
    }
}

void InventoryItem_Doll::onItemTalkedTo() { signalOnShouldWrite.dispatch("talkto_item_doll"); }

void InventoryItem_Doll::changeStatus(const std::string& newStatus) {
    if (newStatus == STATUS_UNDRESSED) bearId(InventoryData::ITEMID_DOLL_NUDE);
    InventoryItemBase::changeStatus(newStatus);
}

// The count has to go back with the status: left at 4, the next use would step to 5 and miss the
// equality test that undresses the doll.
void InventoryItem_Doll::reset() {
    resetState(STATUS_DRESSED);
    _counter = 0;
}

// --- bread

InventoryItem_Bread::InventoryItem_Bread(platform::Clip* clip)
    : InventoryItemBase(clip, InventoryData::ITEMID_FROZEN_BREAD,
                        DESCRIPTION_ID_PREFIX + InventoryData::ITEMID_FROZEN_BREAD) {
    platform::ArtNeeds::needLabels(*clip, {STATUS_FROZEN, STATUS_DEFROSTED}, 2);
    _status = STATUS_FROZEN;
}

void InventoryItem_Bread::onItemLooked() {
    // Only the frozen status is tested, so both the defrosted and the normal status read as plain
    // bread.
    signalOnShouldWrite.dispatch(_status == STATUS_FROZEN ? "look_item_frozenbread" : "look_item_bread");
}

void InventoryItem_Bread::onItemTalkedTo() {
    signalOnShouldWrite.dispatch(_status == STATUS_FROZEN ? "talkto_item_frozenbread" : "talkto_item_bread");
}

void InventoryItem_Bread::changeStatus(const std::string& newStatus) {
    // Two statuses lead to the same id, so bread set to normal is ordinary bread just as thawed
    // bread is.
    if (newStatus == STATUS_DEFROSTED || newStatus == STATUS_NORMAL) bearId(InventoryData::ITEMID_BREAD);
    InventoryItemBase::changeStatus(newStatus);
}

void InventoryItem_Bread::reset() { resetState(STATUS_FROZEN); }

// --- leaf

InventoryItem_Leaf::InventoryItem_Leaf(platform::Clip* clip)
    : InventoryItemBase(clip, InventoryData::ITEMID_LEAF, DESCRIPTION_ID_PREFIX + InventoryData::ITEMID_LEAF) {
    platform::ArtNeeds::needLabels(*clip, {STATUS_FRESH, STATUS_DRY}, 2);
    _status = STATUS_FRESH;
}

void InventoryItem_Leaf::onItemLooked() {
    signalOnShouldWrite.dispatch(_status == STATUS_FRESH ? "look_item_leaf" : "look_item_leafdry");
}

void InventoryItem_Leaf::changeStatus(const std::string& newStatus) {
    // Drying is the one change that calls for another id here; any other status goes straight to
    // the base class.
    if (newStatus == STATUS_DRY) bearId(InventoryData::ITEMID_LEAF_DRY);
    InventoryItemBase::changeStatus(newStatus);
}

void InventoryItem_Leaf::reset() { resetState(STATUS_FRESH); }

// --- plate

InventoryItem_Plate::InventoryItem_Plate(platform::Clip* clip)
    : InventoryItemBase(clip, InventoryData::ITEMID_PLATE, DESCRIPTION_ID_PREFIX + InventoryData::ITEMID_PLATE) {
    platform::ArtNeeds::needLabels(*clip, {STATUS_RUSTY, STATUS_SHINY}, 2);
    _status = STATUS_RUSTY;
}

void InventoryItem_Plate::onItemLooked() {
    // Whatever is not rusty reads as shiny.
    signalOnShouldWrite.dispatch(_status == STATUS_RUSTY ? "look_item_plate" : "look_item_plateshiny");
}

void InventoryItem_Plate::changeStatus(const std::string& newStatus) {
    if (newStatus == STATUS_SHINY) bearId(InventoryData::ITEMID_PLATE_SHINY);
    InventoryItemBase::changeStatus(newStatus);
}

void InventoryItem_Plate::reset() { resetState(STATUS_RUSTY); }
