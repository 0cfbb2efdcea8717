/*
 * Shows the selected carried object by moving the child clip `items` to the frame labelled with
 * the object's id. Two clips are in play: the button's own clip hears the taps and has the
 * selected look, both through ActionButtonBase, while `items` carries the picture of the object.
 * The button stores no item id; ActionsPanel holds the current one and calls setItem and clearItem
 * to keep the picture in step with it.
 */
#include "ui/ActionItemButton.h"

#include <vector>

#include "model/ActionsData.h"
#include "model/InventoryData.h"
#include "platform/ArtNeeds.h"

namespace {

// "none" and every id a carried object can bear.
const std::vector<std::string>& selectableItemIds() {
    // These ids double as frame labels, because setItem passes an id straight to gotoAndStop. A
    // new carried object therefore needs an entry here as well as a frame of that label in
    // `items`. The list is built on the first call and not at program start, so it does not depend
    // on the order in which the static objects of different files are initialised.
    static const std::vector<std::string> ids = {InventoryData::ITEMID_NONE,
                                                 InventoryData::ITEMID_CHAMPAGNE,
                                                 InventoryData::ITEMID_CORK,
                                                 InventoryData::ITEMID_GUM,
                                                 InventoryData::ITEMID_SPINE,
                                                 InventoryData::ITEMID_STRAW,
                                                 InventoryData::ITEMID_MAGNET,
                                                 InventoryData::ITEMID_RINGS,
                                                 InventoryData::ITEMID_TAPE,
                                                 InventoryData::ITEMID_SILVER_PAINT,
                                                 InventoryData::ITEMID_MIRROR1,
                                                 InventoryData::ITEMID_MIRROR2,
                                                 InventoryData::ITEMID_MIRROR3,
                                                 InventoryData::ITEMID_FEATHER,
                                                 InventoryData::ITEMID_FROZEN_BREAD,
                                                 InventoryData::ITEMID_CRUMBS,
                                                 InventoryData::ITEMID_CHEESE,
                                                 InventoryData::ITEMID_LENS,
                                                 InventoryData::ITEMID_KEY_SPRING,
                                                 InventoryData::ITEMID_KEY_SUMMER,
                                                 InventoryData::ITEMID_KEY_FALL,
                                                 InventoryData::ITEMID_KEY_WINTER,
                                                 InventoryData::ITEMID_VIOLET,
                                                 InventoryData::ITEMID_LEAF,
                                                 InventoryData::ITEMID_ICICLE,
                                                 InventoryData::ITEMID_EXTINGUISHER,
                                                 InventoryData::ITEMID_COCKROACH,
                                                 InventoryData::ITEMID_POKER_CHIPS,
                                                 InventoryData::ITEMID_DOLL,
                                                 InventoryData::ITEMID_KNIFE,
                                                 InventoryData::ITEMID_STRAP,
                                                 InventoryData::ITEMID_KEY_CLOCK,
                                                 InventoryData::ITEMID_SCALE,
                                                 InventoryData::ITEMID_MALLET,
                                                 InventoryData::ITEMID_SPOON,
                                                 InventoryData::ITEMID_COKE,
                                                 InventoryData::ITEMID_BAKING_SODA,
                                                 InventoryData::ITEMID_VINEGAR,
                                                 InventoryData::ITEMID_PLATE,
                                                 InventoryData::ITEMID_DEODORANT,
                                                 InventoryData::ITEMID_SKULL,
                                                 InventoryData::ITEMID_CHINA,
                                                 InventoryData::ITEMID_SNAKE,
                                                 InventoryData::ITEMID_MATCHBOX,
                                                 InventoryData::ITEMID_PEG,
                                                 InventoryData::ITEMID_BOOK1,
                                                 InventoryData::ITEMID_BOOK2,
                                                 InventoryData::ITEMID_CROSSWORDS,
                                                 InventoryData::ITEMID_KEY_KITCHEN,
                                                 InventoryData::ITEMID_KEY_ROOM,
                                                 InventoryData::ITEMID_KEY_TOILET,
                                                 InventoryData::ITEMID_KEY_CLOSET,
                                                 InventoryData::ITEMID_KEY_BALCONY,
                                                 InventoryData::ITEMID_HAIRPIN,
                                                 InventoryData::ITEMID_ADAPTOR,
                                                 InventoryData::ITEMID_KEY_SMALLSAFE,
                                                 InventoryData::ITEMID_CHAMPAGNE_OPENED,
                                                 InventoryData::ITEMID_CHAMPAGNE_SHOOK,
                                                 InventoryData::ITEMID_LOADEDSTRAW,
                                                 InventoryData::ITEMID_CHAIN,
                                                 InventoryData::ITEMID_CHAIN_MAGNET,
                                                 InventoryData::ITEMID_BREAD,
                                                 InventoryData::ITEMID_LEAF_DRY,
                                                 InventoryData::ITEMID_DOLL_NUDE,
                                                 InventoryData::ITEMID_STRAP_FIXED,
                                                 InventoryData::ITEMID_PLATE_SHINY,
                                                 InventoryData::ITEMID_FLAMETHROWER};
    // The list lives until the program ends, so the reference stays valid and the constructor can
    // call this twice without copying the ids.
    return ids;
}

}  // namespace

// The base is constructed before _items, so a null clip throws there and clip->child is never
// reached. The art must supply a child named "items".
ActionItemButton::ActionItemButton(platform::Clip* clip)
    : ActionButtonBase(clip, ActionsData::ACTION_ITEM), _items(clip->child("items")) {
    // The count is taken from the list itself and follows when an id is added, unlike the
    // hand-written counts of the buttons with two labels. The cast is there because size() is
    // unsigned and wider than int on common platforms.
    platform::ArtNeeds::needLabels(*_items, selectableItemIds(), static_cast<int>(selectableItemIds().size()));
    // The base constructor has put the button's own clip on frame 1; this does the same for the
    // child, so a new button shows no object until setItem is called.
    _items->gotoAndStop(1);
}

// Changes the picture only. The verb and the selected look are left to the caller:
// ActionsPanel::setSelectedItem follows this call with onActionChanged, which deals with both.
void ActionItemButton::setItem(const std::string& itemId) { _items->gotoAndStop(itemId); }

// Goes by frame number, so it needs no id. ActionsPanel sets its current item to ITEMID_NONE
// alongside each call, which keeps the picture and the stored id in agreement.
void ActionItemButton::clearItem() { _items->gotoAndStop(1); }
