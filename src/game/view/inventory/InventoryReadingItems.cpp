/*
 * Answers the look and use verbs for books, crosswords and a lens with fixed text ids, and for two
 * of them also asks for an overlay. These methods only send signals; showing the text and the
 * overlay is left to the listeners.
 */
#include "view/inventory/InventoryReadingItems.h"

#include "model/InventoryData.h"
#include "model/OverlaysData.h"

InventoryItem_Book1::InventoryItem_Book1(platform::Clip* clip)
    : InventoryItemBase(clip, InventoryData::ITEMID_BOOK1, DESCRIPTION_ID_PREFIX + InventoryData::ITEMID_BOOK1) {}

void InventoryItem_Book1::onItemLooked() { signalOnShouldWrite.dispatch("look_item_book1"); }
void InventoryItem_Book1::onItemUsed() { signalOnShouldWrite.dispatch("use_item_book1"); }

InventoryItem_Book2::InventoryItem_Book2(platform::Clip* clip)
    : InventoryItemBase(clip, InventoryData::ITEMID_BOOK2, DESCRIPTION_ID_PREFIX + InventoryData::ITEMID_BOOK2) {}

void InventoryItem_Book2::onItemLooked() { signalOnShouldWrite.dispatch("look_item_book2"); }

// Unlike the first book, using this one sends two signals: the line first, then the request for
// the storybook overlay.
void InventoryItem_Book2::onItemUsed() {
    signalOnShouldWrite.dispatch("use_item_book2");
    signalOnShowOverlay.dispatch(OverlaysData::OVERLAYID_STORYBOOK);
}

InventoryItem_Crosswords::InventoryItem_Crosswords(platform::Clip* clip)
    : InventoryItemBase(clip, InventoryData::ITEMID_CROSSWORDS,
                        DESCRIPTION_ID_PREFIX + InventoryData::ITEMID_CROSSWORDS) {}

// Here a look is enough to open the overlay, while the second book opens its own only when used.
void InventoryItem_Crosswords::onItemLooked() {
    signalOnShouldWrite.dispatch("look_item_crosswords");
    signalOnShowOverlay.dispatch(OverlaysData::OVERLAYID_CROSSWORDS);
}

InventoryItem_Lens::InventoryItem_Lens(platform::Clip* clip)
    : InventoryItemBase(clip, InventoryData::ITEMID_LENS, DESCRIPTION_ID_PREFIX + InventoryData::ITEMID_LENS) {}

void InventoryItem_Lens::onItemLooked() { signalOnShouldWrite.dispatch("look_item_lens"); }
// Only writes a line; no overlay is requested for the lens.
void InventoryItem_Lens::onItemUsed() { signalOnShouldWrite.dispatch("use_item_lens"); }
