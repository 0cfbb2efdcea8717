/*
 * Sets up carried objects whose only answer of their own is to the look verb. Each constructor
 * passes its item id and the prefixed description id to the base, and each onItemLooked sends one
 * fixed text id through signalOnShouldWrite. Nothing is stored or tested, so a look never changes
 * the object or the bag. What such an object does when combined with another is decided in the
 * class of the object it is used on.
 */
#include "view/inventory/InventoryPlainItems.h"

#include "model/InventoryData.h"

// The arguments are worked out before the base exists, so they may use constants and the clip
// passed in, but no state of the object. The clip is only handed on; this class does nothing else
// with it.
InventoryItem_Adaptor::InventoryItem_Adaptor(platform::Clip* clip)
    : InventoryItemBase(clip, InventoryData::ITEMID_ADAPTOR, DESCRIPTION_ID_PREFIX + InventoryData::ITEMID_ADAPTOR) {}

void InventoryItem_Adaptor::onItemLooked() { signalOnShouldWrite.dispatch("look_item_adaptor"); }

InventoryItem_Extinguisher::InventoryItem_Extinguisher(platform::Clip* clip)
    : InventoryItemBase(clip, InventoryData::ITEMID_EXTINGUISHER,
                        DESCRIPTION_ID_PREFIX + InventoryData::ITEMID_EXTINGUISHER) {}

void InventoryItem_Extinguisher::onItemLooked() { signalOnShouldWrite.dispatch("look_item_extinguisher"); }

InventoryItem_Feather::InventoryItem_Feather(platform::Clip* clip)
    : InventoryItemBase(clip, InventoryData::ITEMID_FEATHER, DESCRIPTION_ID_PREFIX + InventoryData::ITEMID_FEATHER) {}

void InventoryItem_Feather::onItemLooked() { signalOnShouldWrite.dispatch("look_item_feather"); }

InventoryItem_Hairpin::InventoryItem_Hairpin(platform::Clip* clip)
    : InventoryItemBase(clip, InventoryData::ITEMID_HAIRPIN, DESCRIPTION_ID_PREFIX + InventoryData::ITEMID_HAIRPIN) {}

void InventoryItem_Hairpin::onItemLooked() { signalOnShouldWrite.dispatch("look_item_hairpin"); }

InventoryItem_Mallet::InventoryItem_Mallet(platform::Clip* clip)
    : InventoryItemBase(clip, InventoryData::ITEMID_MALLET, DESCRIPTION_ID_PREFIX + InventoryData::ITEMID_MALLET) {}

void InventoryItem_Mallet::onItemLooked() { signalOnShouldWrite.dispatch("look_item_mallet"); }

InventoryItem_Matchbox::InventoryItem_Matchbox(platform::Clip* clip)
    : InventoryItemBase(clip, InventoryData::ITEMID_MATCHBOX, DESCRIPTION_ID_PREFIX + InventoryData::ITEMID_MATCHBOX) {}

// The text id ends in _1, unlike the others here. The number is a fixed part of the literal: no
// count is kept, and each look sends the same id.
void InventoryItem_Matchbox::onItemLooked() { signalOnShouldWrite.dispatch("look_item_matchbox_1"); }

// The three mirrors are separate items with ids of their own, so one can be carried, selected or
// given up without the others.
InventoryItem_Mirror1::InventoryItem_Mirror1(platform::Clip* clip)
    : InventoryItemBase(clip, InventoryData::ITEMID_MIRROR1, DESCRIPTION_ID_PREFIX + InventoryData::ITEMID_MIRROR1) {}

// All three mirrors send this one text id. A line for a single mirror needs a new id in that
// mirror's method; editing the shared text changes the answer of all three.
void InventoryItem_Mirror1::onItemLooked() { signalOnShouldWrite.dispatch("look_item_mirror"); }

InventoryItem_Mirror2::InventoryItem_Mirror2(platform::Clip* clip)
    : InventoryItemBase(clip, InventoryData::ITEMID_MIRROR2, DESCRIPTION_ID_PREFIX + InventoryData::ITEMID_MIRROR2) {}

void InventoryItem_Mirror2::onItemLooked() { signalOnShouldWrite.dispatch("look_item_mirror"); }

InventoryItem_Mirror3::InventoryItem_Mirror3(platform::Clip* clip)
    : InventoryItemBase(clip, InventoryData::ITEMID_MIRROR3, DESCRIPTION_ID_PREFIX + InventoryData::ITEMID_MIRROR3) {}

void InventoryItem_Mirror3::onItemLooked() { signalOnShouldWrite.dispatch("look_item_mirror"); }

InventoryItem_Peg::InventoryItem_Peg(platform::Clip* clip)
    : InventoryItemBase(clip, InventoryData::ITEMID_PEG, DESCRIPTION_ID_PREFIX + InventoryData::ITEMID_PEG) {}

void InventoryItem_Peg::onItemLooked() { signalOnShouldWrite.dispatch("look_item_peg"); }

InventoryItem_PokerChips::InventoryItem_PokerChips(platform::Clip* clip)
    : InventoryItemBase(clip, InventoryData::ITEMID_POKER_CHIPS,
                        DESCRIPTION_ID_PREFIX + InventoryData::ITEMID_POKER_CHIPS) {}

// The text id writes pokerchips as one word while the constant has POKER_CHIPS; the two are
// independent strings and neither is made from the other.
void InventoryItem_PokerChips::onItemLooked() { signalOnShouldWrite.dispatch("look_item_pokerchips"); }

InventoryItem_Scale::InventoryItem_Scale(platform::Clip* clip)
    : InventoryItemBase(clip, InventoryData::ITEMID_SCALE, DESCRIPTION_ID_PREFIX + InventoryData::ITEMID_SCALE) {}

void InventoryItem_Scale::onItemLooked() { signalOnShouldWrite.dispatch("look_item_scale"); }

InventoryItem_SilverPaint::InventoryItem_SilverPaint(platform::Clip* clip)
    : InventoryItemBase(clip, InventoryData::ITEMID_SILVER_PAINT,
                        DESCRIPTION_ID_PREFIX + InventoryData::ITEMID_SILVER_PAINT) {}

void InventoryItem_SilverPaint::onItemLooked() { signalOnShouldWrite.dispatch("look_item_silverpaint"); }

InventoryItem_Spine::InventoryItem_Spine(platform::Clip* clip)
    : InventoryItemBase(clip, InventoryData::ITEMID_SPINE, DESCRIPTION_ID_PREFIX + InventoryData::ITEMID_SPINE) {}

// Looking is all the spine handles itself. Loading it into the straw is the work of the straw's
// onItemUsedOnItem, which receives the id of the item used.
void InventoryItem_Spine::onItemLooked() { signalOnShouldWrite.dispatch("look_item_spine"); }

InventoryItem_Spoon::InventoryItem_Spoon(platform::Clip* clip)
    : InventoryItemBase(clip, InventoryData::ITEMID_SPOON, DESCRIPTION_ID_PREFIX + InventoryData::ITEMID_SPOON) {}

void InventoryItem_Spoon::onItemLooked() { signalOnShouldWrite.dispatch("look_item_spoon"); }

InventoryItem_Tape::InventoryItem_Tape(platform::Clip* clip)
    : InventoryItemBase(clip, InventoryData::ITEMID_TAPE, DESCRIPTION_ID_PREFIX + InventoryData::ITEMID_TAPE) {}

// The tape likewise has no code for mending the strap; the strap handles that when the tape is
// used on it.
void InventoryItem_Tape::onItemLooked() { signalOnShouldWrite.dispatch("look_item_tape"); }

InventoryItem_Violet::InventoryItem_Violet(platform::Clip* clip)
    : InventoryItemBase(clip, InventoryData::ITEMID_VIOLET, DESCRIPTION_ID_PREFIX + InventoryData::ITEMID_VIOLET) {}

void InventoryItem_Violet::onItemLooked() { signalOnShouldWrite.dispatch("look_item_violet"); }
