/*
 * Answers the look and mouth verbs for a group of carried objects by sending text ids through
 * signalOnShouldWrite. The answers are fixed: no method reads or changes any state, so a repeated
 * verb gives the same line again. Two objects go further than that pair of answers: the cork also
 * replies to the use verb, and the cheese sends a second signal that gives up the item.
 */
#include "view/inventory/InventoryMouthItems.h"

#include "model/InventoryData.h"

// One item id constant serves both as the id and, after the prefix, as the description id, so the
// two can't drift apart as long as both arguments name the same constant.
InventoryItem_BakingSoda::InventoryItem_BakingSoda(platform::Clip* clip)
    : InventoryItemBase(clip, InventoryData::ITEMID_BAKING_SODA,
                        DESCRIPTION_ID_PREFIX + InventoryData::ITEMID_BAKING_SODA) {}

void InventoryItem_BakingSoda::onItemLooked() { signalOnShouldWrite.dispatch("look_item_bakingsoda"); }
void InventoryItem_BakingSoda::onItemTalkedTo() { signalOnShouldWrite.dispatch("talkto_item_bakingsoda"); }

InventoryItem_Cheese::InventoryItem_Cheese(platform::Clip* clip)
    : InventoryItemBase(clip, InventoryData::ITEMID_CHEESE, DESCRIPTION_ID_PREFIX + InventoryData::ITEMID_CHEESE) {}

void InventoryItem_Cheese::onItemLooked() { signalOnShouldWrite.dispatch("look_item_cheese"); }
// The only mouth answer here with an effect beyond text: it sends two signals, first the line and
// then the use of the item.
void InventoryItem_Cheese::onItemTalkedTo() {
    // The line goes out while the cheese is still carried. Keep the use signal last, since its
    // listeners take the item out of the bag and nothing here should depend on the item after
    // that.
    signalOnShouldWrite.dispatch("talkto_item_cheese");
    // Eaten: it leaves the bag.
    signalOnUseItem.dispatch(InventoryData::ITEMID_CHEESE);
}

InventoryItem_China::InventoryItem_China(platform::Clip* clip)
    : InventoryItemBase(clip, InventoryData::ITEMID_CHINA, DESCRIPTION_ID_PREFIX + InventoryData::ITEMID_CHINA) {}

void InventoryItem_China::onItemLooked() { signalOnShouldWrite.dispatch("look_item_china"); }
void InventoryItem_China::onItemTalkedTo() { signalOnShouldWrite.dispatch("talkto_item_china"); }

InventoryItem_Cockroach::InventoryItem_Cockroach(platform::Clip* clip)
    : InventoryItemBase(clip, InventoryData::ITEMID_COCKROACH,
                        DESCRIPTION_ID_PREFIX + InventoryData::ITEMID_COCKROACH) {}

void InventoryItem_Cockroach::onItemLooked() { signalOnShouldWrite.dispatch("look_item_cockroach"); }
void InventoryItem_Cockroach::onItemTalkedTo() { signalOnShouldWrite.dispatch("talkto_item_cockroach"); }

InventoryItem_Coke::InventoryItem_Coke(platform::Clip* clip)
    : InventoryItemBase(clip, InventoryData::ITEMID_COKE, DESCRIPTION_ID_PREFIX + InventoryData::ITEMID_COKE) {}

// The item id says coke but both text ids say cola. Text ids are looked up as written, so don't
// derive them from the name of the class or the constant.
void InventoryItem_Coke::onItemLooked() { signalOnShouldWrite.dispatch("look_item_cola"); }
void InventoryItem_Coke::onItemTalkedTo() { signalOnShouldWrite.dispatch("talkto_item_cola"); }

InventoryItem_Cork::InventoryItem_Cork(platform::Clip* clip)
    : InventoryItemBase(clip, InventoryData::ITEMID_CORK, DESCRIPTION_ID_PREFIX + InventoryData::ITEMID_CORK) {}

void InventoryItem_Cork::onItemLooked() { signalOnShouldWrite.dispatch("look_item_cork"); }
// Covers the cork used by itself. Putting it on the champagne is handled by the champagne's
// onItemUsedOnItem, because the tapped object decides.
void InventoryItem_Cork::onItemUsed() { signalOnShouldWrite.dispatch("use_item_cork"); }
void InventoryItem_Cork::onItemTalkedTo() { signalOnShouldWrite.dispatch("talkto_item_cork"); }

InventoryItem_Crumbs::InventoryItem_Crumbs(platform::Clip* clip)
    : InventoryItemBase(clip, InventoryData::ITEMID_CRUMBS, DESCRIPTION_ID_PREFIX + InventoryData::ITEMID_CRUMBS) {}

void InventoryItem_Crumbs::onItemLooked() { signalOnShouldWrite.dispatch("look_item_crumbs"); }
void InventoryItem_Crumbs::onItemTalkedTo() { signalOnShouldWrite.dispatch("talkto_item_crumbs"); }

InventoryItem_Gum::InventoryItem_Gum(platform::Clip* clip)
    : InventoryItemBase(clip, InventoryData::ITEMID_GUM, DESCRIPTION_ID_PREFIX + InventoryData::ITEMID_GUM) {}

void InventoryItem_Gum::onItemLooked() { signalOnShouldWrite.dispatch("look_item_gum"); }
void InventoryItem_Gum::onItemTalkedTo() { signalOnShouldWrite.dispatch("talkto_item_gum"); }

InventoryItem_Icicle::InventoryItem_Icicle(platform::Clip* clip)
    : InventoryItemBase(clip, InventoryData::ITEMID_ICICLE, DESCRIPTION_ID_PREFIX + InventoryData::ITEMID_ICICLE) {}

void InventoryItem_Icicle::onItemLooked() { signalOnShouldWrite.dispatch("look_item_icicle"); }
void InventoryItem_Icicle::onItemTalkedTo() { signalOnShouldWrite.dispatch("talkto_item_icicle"); }

InventoryItem_Knife::InventoryItem_Knife(platform::Clip* clip)
    : InventoryItemBase(clip, InventoryData::ITEMID_KNIFE, DESCRIPTION_ID_PREFIX + InventoryData::ITEMID_KNIFE) {}

// Looking and talking differ only in the look_ or talkto_ start of the text id; the item part,
// here knife, has to match in both for the answers to belong together.
void InventoryItem_Knife::onItemLooked() { signalOnShouldWrite.dispatch("look_item_knife"); }
void InventoryItem_Knife::onItemTalkedTo() { signalOnShouldWrite.dispatch("talkto_item_knife"); }

InventoryItem_Vinegar::InventoryItem_Vinegar(platform::Clip* clip)
    : InventoryItemBase(clip, InventoryData::ITEMID_VINEGAR, DESCRIPTION_ID_PREFIX + InventoryData::ITEMID_VINEGAR) {}

void InventoryItem_Vinegar::onItemLooked() { signalOnShouldWrite.dispatch("look_item_vinegar"); }
void InventoryItem_Vinegar::onItemTalkedTo() { signalOnShouldWrite.dispatch("talkto_item_vinegar"); }
