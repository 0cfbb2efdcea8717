/*
 * Handles the carried objects that change or combine in the bag. An item's status picks its lines,
 * and changeStatus() also swaps the id it bears, so one object can be rings, then a chain, then a
 * chain with a magnet. In a combination, onItemUsedOnItem() gets the other item's id, turns down a
 * wrong partner with cantUseItem(), and otherwise writes a line, has the partner used up and
 * changes status. Selecting the result comes last, since it goes by the id that the status change
 * assigns. The magnet works the other way round: it leaves the bag and has the chain change.
 */
#include "view/inventory/InventoryCombinedItems.h"

#include "model/InventoryData.h"
#include "platform/ArtNeeds.h"

// --- champagne

InventoryItem_Champagne::InventoryItem_Champagne(platform::Clip* clip)
    : InventoryItemBase(clip, InventoryData::ITEMID_CHAMPAGNE,
                        DESCRIPTION_ID_PREFIX + InventoryData::ITEMID_CHAMPAGNE) {
    platform::ArtNeeds::needLabels(*clip, {STATUS_CLOSED, STATUS_OPENED, STATUS_SHOOK}, 3);
    // The bottle starts as "closed", not "normal", and reset() names the same status, so the two
    // have to be changed together.
    _status = STATUS_CLOSED;
}

void InventoryItem_Champagne::onItemLooked() {
    if (_status == STATUS_OPENED)
        signalOnShouldWrite.dispatch("look_item_champagneopened");
    else if (_status == STATUS_SHOOK)
        signalOnShouldWrite.dispatch("look_item_champagne_shook");
    else
        signalOnShouldWrite.dispatch("look_item_champagne");
}

// Only the closed bottle changes when used: it opens and gives the cork as a separate carried
// object. The open and the shaken bottle just answer with a line, so the cork is not handed out
// again until the bottle has been closed.
void InventoryItem_Champagne::onItemUsed() {
    if (_status == STATUS_OPENED) {
        // The catalogue has no line of its own for using the open bottle.
        signalOnShouldWrite.dispatch("talkto_item_champagne");
    } else if (_status == STATUS_SHOOK) {
        signalOnShouldWrite.dispatch("use_item_champagne_shook");
    } else {
        signalOnShouldWrite.dispatch("use_item_champagne");
        changeStatus(STATUS_OPENED);
        signalOnPickUpItem.dispatch(InventoryData::ITEMID_CORK);
    }
}

void InventoryItem_Champagne::onItemTalkedTo() { signalOnShouldWrite.dispatch("talkto_item_champagne"); }

void InventoryItem_Champagne::onItemUsedOnItem(const std::string& itemUsedId) {
    if (itemUsedId != InventoryData::ITEMID_CORK) return cantUseItem();
    // The cork leaves the bag here and comes back through onItemUsed() when the bottle is next
    // opened, so the pair can go round as often as the player likes.
    signalOnUseItem.dispatch(InventoryData::ITEMID_CORK);
    signalOnShouldWrite.dispatch("use_cork_with_champagne");
    changeStatus(STATUS_CLOSED);
    signalOnShouldSelectInventoryItem.dispatch(InventoryData::ITEMID_CHAMPAGNE, false);
}

// Each of the three statuses has its own id, so closing the bottle gives it back ITEMID_CHAMPAGNE.
// A status outside the three keeps the current id and is still passed to the base.
void InventoryItem_Champagne::changeStatus(const std::string& newStatus) {
    if (newStatus == STATUS_CLOSED)
        bearId(InventoryData::ITEMID_CHAMPAGNE);
    else if (newStatus == STATUS_OPENED)
        bearId(InventoryData::ITEMID_CHAMPAGNE_OPENED);
    else if (newStatus == STATUS_SHOOK)
        bearId(InventoryData::ITEMID_CHAMPAGNE_SHOOK);
    InventoryItemBase::changeStatus(newStatus);
}

void InventoryItem_Champagne::reset() { resetState(STATUS_CLOSED); }

// --- deodorant

InventoryItem_Deodorant::InventoryItem_Deodorant(platform::Clip* clip)
    : InventoryItemBase(clip, InventoryData::ITEMID_DEODORANT,
                        DESCRIPTION_ID_PREFIX + InventoryData::ITEMID_DEODORANT) {
    platform::ArtNeeds::needLabels(*clip, {STATUS_FLAMETHROWER}, 2);
}

void InventoryItem_Deodorant::onItemLooked() {
    // Anything but "normal" counts as the flamethrower here, so a third status would need its own
    // case in the look, use and talk methods.
    signalOnShouldWrite.dispatch(_status == STATUS_NORMAL ? "look_item_deodorant" : "look_item_flamethrower");
}

void InventoryItem_Deodorant::onItemUsed() {
    signalOnShouldWrite.dispatch(_status == STATUS_NORMAL ? "use_item_deodorant" : "use_item_flamethrower");
}

void InventoryItem_Deodorant::onItemTalkedTo() {
    if (_status == STATUS_NORMAL)
        signalOnShouldWrite.dispatch("talkto_item_deodorant");
    else
        cantTalk();
}

void InventoryItem_Deodorant::onItemUsedOnItem(const std::string& itemUsedId) {
    // Both conditions must hold: a flamethrower refuses even the matchbox, so a finished one
    // cannot use up another item.
    if (_status != STATUS_NORMAL || itemUsedId != InventoryData::ITEMID_MATCHBOX) return cantUseItem();
    signalOnUseItem.dispatch(InventoryData::ITEMID_MATCHBOX);
    signalOnShouldWrite.dispatch("use_matchbox_with_deodorant");
    changeStatus(STATUS_FLAMETHROWER);
    signalOnShouldSelectInventoryItem.dispatch(InventoryData::ITEMID_FLAMETHROWER, false);
}

void InventoryItem_Deodorant::changeStatus(const std::string& newStatus) {
    if (newStatus == STATUS_FLAMETHROWER) bearId(InventoryData::ITEMID_FLAMETHROWER);
    InventoryItemBase::changeStatus(newStatus);
}

void InventoryItem_Deodorant::reset() { resetState(STATUS_NORMAL); }

// --- magnet

InventoryItem_Magnet::InventoryItem_Magnet(platform::Clip* clip)
    : InventoryItemBase(clip, InventoryData::ITEMID_MAGNET, DESCRIPTION_ID_PREFIX + InventoryData::ITEMID_MAGNET) {}

void InventoryItem_Magnet::onItemLooked() { signalOnShouldWrite.dispatch("look_item_magnet"); }

void InventoryItem_Magnet::onItemUsedOnItem(const std::string& itemUsedId) {
    if (itemUsedId != InventoryData::ITEMID_CHAIN) return cantUseItem();
    signalOnShouldWrite.dispatch("use_magnet_with_chain");
    // The chain is the rings object under its second id, so it is addressed by ITEMID_CHAIN. Its
    // own changeStatus() then makes it bear ITEMID_CHAIN_MAGNET, the id selected at the end of
    // this method; selecting first would name an id that nothing bears yet.
    signalOnChangeItemStatus.dispatch(InventoryData::ITEMID_CHAIN, STATUS_MAGNETISED, false);
    // The magnet is the item acted on here, so it marks itself used instead of sending
    // signalOnUseItem as the other combinations do for their partner.
    used(true);
    // Leaving the bag by itself asks for no save of its own otherwise, and a
    // reload would show the magnet again.
    signalOnShouldSave.dispatch();
    signalOnShouldSelectInventoryItem.dispatch(InventoryData::ITEMID_CHAIN_MAGNET, false);
}

// --- rings

InventoryItem_Rings::InventoryItem_Rings(platform::Clip* clip)
    : InventoryItemBase(clip, InventoryData::ITEMID_RINGS, DESCRIPTION_ID_PREFIX + InventoryData::ITEMID_RINGS) {
    platform::ArtNeeds::needLabels(*clip, {STATUS_UNCHAINED, STATUS_CHAINED, STATUS_MAGNETISED}, 3);
    _status = STATUS_UNCHAINED;
}

void InventoryItem_Rings::onItemLooked() {
    if (_status == STATUS_UNCHAINED)
        signalOnShouldWrite.dispatch("look_item_rings");
    else if (_status == STATUS_CHAINED)
        signalOnShouldWrite.dispatch("look_item_chain");
    else
        signalOnShouldWrite.dispatch("look_item_chainmagnet");
}

void InventoryItem_Rings::onItemUsed() {
    // Chaining happens once. The rings go from "unchained" to "chained" and bear ITEMID_CHAIN,
    // which the magnet looks for; any later use is refused.
    if (_status != STATUS_UNCHAINED) return cantUse();
    signalOnShouldWrite.dispatch("use_item_rings");
    changeStatus(STATUS_CHAINED);
    signalOnShouldSelectInventoryItem.dispatch(InventoryData::ITEMID_CHAIN, false);
}

void InventoryItem_Rings::onItemUsedOnItem(const std::string& itemUsedId) {
    // The same join as in InventoryItem_Magnet, started from the other side: here the chain is
    // acted on, so the magnet is used up by signal and this object changes itself. Loose rings
    // refuse the magnet, as they must be chained first.
    if (_status != STATUS_CHAINED || itemUsedId != InventoryData::ITEMID_MAGNET) return cantUseItem();
    signalOnUseItem.dispatch(InventoryData::ITEMID_MAGNET);
    signalOnShouldWrite.dispatch("use_magnet_with_chain");
    changeStatus(STATUS_MAGNETISED);
    signalOnShouldSelectInventoryItem.dispatch(InventoryData::ITEMID_CHAIN_MAGNET, false);
}

void InventoryItem_Rings::changeStatus(const std::string& newStatus) {
    if (newStatus == STATUS_CHAINED)
        bearId(InventoryData::ITEMID_CHAIN);
    else if (newStatus == STATUS_MAGNETISED)
        bearId(InventoryData::ITEMID_CHAIN_MAGNET);
    // "unchained" has no branch above, so passing it to this method changes the status and leaves
    // the id alone.
    InventoryItemBase::changeStatus(newStatus);
}

void InventoryItem_Rings::reset() { resetState(STATUS_UNCHAINED); }

// --- strap

InventoryItem_Strap::InventoryItem_Strap(platform::Clip* clip)
    : InventoryItemBase(clip, InventoryData::ITEMID_STRAP, DESCRIPTION_ID_PREFIX + InventoryData::ITEMID_STRAP) {
    platform::ArtNeeds::needLabels(*clip, {STATUS_TIED}, 2);
}

void InventoryItem_Strap::onItemLooked() {
    signalOnShouldWrite.dispatch(_status == STATUS_NORMAL ? "look_item_strap" : "look_item_strapfixed");
}

void InventoryItem_Strap::onItemUsedOnItem(const std::string& itemUsedId) {
    if (itemUsedId != InventoryData::ITEMID_TAPE) return cantUseItem();
    signalOnShouldWrite.dispatch("use_tape_with_strap");
    signalOnUseItem.dispatch(InventoryData::ITEMID_TAPE);
    changeStatus(STATUS_TIED);
    signalOnShouldSelectInventoryItem.dispatch(InventoryData::ITEMID_STRAP_FIXED, false);
}

void InventoryItem_Strap::changeStatus(const std::string& newStatus) {
    // Tying gives the strap a new id, so code that checks for ITEMID_STRAP no longer matches it;
    // the fixed strap goes by ITEMID_STRAP_FIXED.
    if (newStatus == STATUS_TIED) bearId(InventoryData::ITEMID_STRAP_FIXED);
    InventoryItemBase::changeStatus(newStatus);
}

void InventoryItem_Strap::reset() { resetState(STATUS_NORMAL); }

// --- straw

InventoryItem_Straw::InventoryItem_Straw(platform::Clip* clip)
    : InventoryItemBase(clip, InventoryData::ITEMID_STRAW, DESCRIPTION_ID_PREFIX + InventoryData::ITEMID_STRAW) {
    platform::ArtNeeds::needLabels(*clip, {STATUS_UNLOADED, STATUS_LOADED}, 2);
    _status = STATUS_UNLOADED;
}

void InventoryItem_Straw::onItemLooked() {
    signalOnShouldWrite.dispatch(_status == STATUS_UNLOADED ? "look_item_straw" : "look_item_strawloaded");
}

void InventoryItem_Straw::onItemTalkedTo() {
    signalOnShouldWrite.dispatch(_status == STATUS_UNLOADED ? "talkto_item_straw" : "talkto_item_blowpipe");
}

void InventoryItem_Straw::onItemUsedOnItem(const std::string& itemUsedId) {
    // A loaded straw refuses a second spine. With an unloaded one, the spine is used up, the
    // status becomes "loaded" and the object bears ITEMID_LOADEDSTRAW, which is then selected.
    if (_status != STATUS_UNLOADED || itemUsedId != InventoryData::ITEMID_SPINE) return cantUseItem();
    signalOnUseItem.dispatch(InventoryData::ITEMID_SPINE);
    signalOnShouldWrite.dispatch("use_spine_with_straw");
    changeStatus(STATUS_LOADED);
    signalOnShouldSelectInventoryItem.dispatch(InventoryData::ITEMID_LOADEDSTRAW, false);
}

void InventoryItem_Straw::changeStatus(const std::string& newStatus) {
    // Both statuses have a branch, so unloading through this method also gives back the plain
    // straw's id.
    if (newStatus == STATUS_UNLOADED)
        bearId(InventoryData::ITEMID_STRAW);
    else if (newStatus == STATUS_LOADED)
        bearId(InventoryData::ITEMID_LOADEDSTRAW);
    InventoryItemBase::changeStatus(newStatus);
}

void InventoryItem_Straw::reset() { resetState(STATUS_UNLOADED); }
