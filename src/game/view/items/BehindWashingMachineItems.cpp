/*
 * Runs the repair behind the washing machine's side panel: screws, panel, gears and pipe each keep
 * a status and answer according to it. The knife loosens the screws, the strap mends the gears,
 * and the pipe takes gum first and the extinguisher second. Each successful step says its line,
 * sets the status and, except for the gum, sends a signal of its own. The items do not call one
 * another, so what links them has to listen to those signals.
 */
#include "view/items/BehindWashingMachineItems.h"

#include "model/InventoryData.h"
#include "platform/ArtLibrary.h"
#include "view/items/BehindWashingMachineReplies.h"

using namespace BehindWashingMachineReplies;

Item_WasherScrews::Item_WasherScrews(platform::Clip* clip) : RoomItemBase(clip) {
    platform::ArtNeeds::needLabels(*clip, {"unscrewed"});
}

void Item_WasherScrews::onItemLooked() { say(SCREWS_LOOK); }
void Item_WasherScrews::onItemUsed() { say(SCREWS_USE); }
void Item_WasherScrews::onItemTalkedTo() { say(SCREWS_TALK); }

void Item_WasherScrews::onItemUsedOnItem(const std::string& itemUsedId) {
    // The test comes first so that any other item is refused before a status or signal is touched.
    if (itemUsedId != InventoryData::ITEMID_KNIFE) {
        cantDo();
        return;
    }
    // The knife stays in the bag: it has more to cut.
    say(SCREWS_KNIFE);
    status(STATUS_UNSCREWED);
    signalOnUnscrewed.dispatch();
}

Item_WasherCover::Item_WasherCover(platform::Clip* clip) : RoomItemBase(clip) {
    platform::ArtNeeds::needLabels(*clip, {"locked", "closed", "opened"});
    startsAs(STATUS_LOCKED);
}

void Item_WasherCover::onItemLooked() { say(PANEL_LOOK); }

void Item_WasherCover::onItemUsed() {
    // Nothing in this class leaves "locked"; the status has to be set from outside, once the
    // screws are undone.
    if (status() == STATUS_LOCKED) {
        say(PANEL_SCREWED);
        return;
    }
    say(PANEL_OPEN);
    status(STATUS_OPENED);
    signalOnPanelOpened.dispatch();
}

Item_WasherGears::Item_WasherGears(platform::Clip* clip) : RoomItemBase(clip) {
    platform::ArtNeeds::needLabels(*clip, {"broken", "fixed"});
    startsAs(STATUS_BROKEN);
}

void Item_WasherGears::onItemLooked() { say(status() == STATUS_FIXED ? GEARS_FIXED : GEARS_LOOK_BROKEN); }

void Item_WasherGears::onItemUsedOnItem(const std::string& itemUsedId) {
    // Tested before the item, so mended gears never use up a strap or send signalOnFixed again.
    if (status() == STATUS_FIXED) {
        say(GEARS_ALREADY_FIXED);
    } else if (itemUsedId == InventoryData::ITEMID_STRAP_FIXED) {
        say(GEARS_FIXED);
        signalOnItemUsed.dispatch(InventoryData::ITEMID_STRAP_FIXED);
        status(STATUS_FIXED);
        signalOnFixed.dispatch();
    } else {
        // Replaces the general refusal with a line of the gears' own.
        say(GEARS_WRONG);
    }
}

Item_WasherPipe::Item_WasherPipe(platform::Clip* clip) : RoomItemBase(clip) {
    platform::ArtNeeds::needLabels(*clip, {"broken", "gum", "fixed"});
    startsAs(STATUS_BROKEN);
}

void Item_WasherPipe::onItemLooked() {
    if (status() == STATUS_GUM)
        say(PIPE_LOOK_GUM);
    else if (status() == STATUS_FIXED)
        say(PIPE_LOOK_FIXED);
    else
        say(PIPE_LOOK_BROKEN);
}

void Item_WasherPipe::onItemUsedOnItem(const std::string& itemUsedId) {
    if (itemUsedId == InventoryData::ITEMID_GUM) {
        say(PIPE_GUM);
        signalOnItemUsed.dispatch(InventoryData::ITEMID_GUM);
        status(STATUS_GUM);
    } else if (itemUsedId == InventoryData::ITEMID_EXTINGUISHER && status() == STATUS_GUM) {
        // The extinguisher stays in the bag: the curtain fire needs it.
        say(PIPE_HARDENED);
        // Reached only from "gum": the extinguisher on a "broken" pipe falls through to the
        // refusal. The full course is "broken", then "gum", then "fixed".
        status(STATUS_FIXED);
        signalOnFixed.dispatch();
    } else {
        cantDo();
    }
}
