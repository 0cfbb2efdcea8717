/*
 * Answers the player's actions on the three gums, the straw and the staples with text keys and
 * signals. Blue and green gum can be licked but never taken, and share the path through lick().
 * Pink gum has two stages: licking changes its status to chewed, and only then does a take put it
 * in the inventory.
 */
#include "view/items/UnderTableItems.h"

#include "model/InventoryData.h"
#include "platform/ArtNeeds.h"

GumItemBase::GumItemBase(platform::Clip* clip) : RoomItemBase(clip) {}

void GumItemBase::onItemLooked() { signalOnShouldWrite.dispatch("look_gumdry"); }
void GumItemBase::onItemTaken() { signalOnShouldWrite.dispatch("take_gumdry"); }

void GumItemBase::lick(const std::string& replyKey) {
    signalOnShouldWrite.dispatch(replyKey);
    // The mark is set before signalOnLicked, so a listener that counts the licked gums includes
    // this one. A second lick leaves the mark as it is but sends the signal and asks for a save
    // again.
    wasLicked = true;
    signalOnLicked.dispatch();
    signalOnShouldSave.dispatch();
}

Item_GumBlue::Item_GumBlue(platform::Clip* clip) : GumItemBase(clip) {}
void Item_GumBlue::onItemTalkedTo() { lick("talkto_gumblue"); }

Item_GumGreen::Item_GumGreen(platform::Clip* clip) : GumItemBase(clip) {}
void Item_GumGreen::onItemTalkedTo() { lick("talkto_gumgreen"); }

Item_GumPink::Item_GumPink(platform::Clip* clip) : GumItemBase(clip) {
    platform::ArtNeeds::needLabels(*clip, {STATUS_CHEWED});
}

void Item_GumPink::onItemLooked() {
    signalOnShouldWrite.dispatch(status() == STATUS_NORMAL ? "look_gumdry" : "look_gumpink");
}

void Item_GumPink::onItemTaken() {
    // A gum still dry only answers, as in the base; it returns before taken(true), so it stays in
    // place.
    if (status() == STATUS_NORMAL) {
        signalOnShouldWrite.dispatch("take_gumdry");
        return;
    }
    taken(true);
    signalOnShouldWrite.dispatch("take_gumpink");
    signalOnPickUpItem.dispatch(InventoryData::ITEMID_GUM);
}

void Item_GumPink::onItemTalkedTo() {
    signalOnShouldWrite.dispatch("talkto_gumpink");
    // The steps of lick() with the status change added before the signals, so that the save asked
    // for last comes after both the status and the mark.
    status(STATUS_CHEWED);
    wasLicked = true;
    signalOnLicked.dispatch();
    signalOnShouldSave.dispatch();
}

Item_Straw::Item_Straw(platform::Clip* clip) : RoomItemBase(clip) {}
void Item_Straw::onItemLooked() { signalOnShouldWrite.dispatch("look_straw"); }
void Item_Straw::onItemTaken() {
    taken(true);
    signalOnShouldWrite.dispatch("take_straw");
    signalOnPickUpItem.dispatch(InventoryData::ITEMID_STRAW);
}

Item_TableStaples::Item_TableStaples(platform::Clip* clip) : RoomItemBase(clip) {}
void Item_TableStaples::onItemLooked() { signalOnShouldWrite.dispatch("look_tablestaples"); }
