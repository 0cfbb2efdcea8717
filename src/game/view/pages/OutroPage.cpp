#include "view/pages/OutroPage.h"

#include "model/PagesData.h"

OutroPage::OutroPage(const SizeData&) : BaseStoryPage(PagesData::PAGEID_OUTRO, SYMBOL, FRAMES_PER_LANGUAGE) {
    // The bedroom as the game leaves it: trunk open, padlock in pieces, key gone.
    bedroomBack = std::make_unique<Room_Bedroom1>(child("bedroomBack"));
    bedroomBack->clip()->setVisible(true);
    bedroomBack->itemSidePadlockDebris->hidden(false);
    bedroomBack->itemSidePadlock->hidden(true);
    bedroomBack->itemSideChest->status(ItemBase::STATUS_OPENED);
    bedroomBack->itemClosetKey->setVisible(false);
    // A backdrop, not a view to play in: taps on it reach nothing.
    bedroomBack->clip()->setTapEnabled(false);
}

void OutroPage::setPiranhaStatus(const std::string& newStatus) { bedroomBack->itemPiranha->status(newStatus); }

void OutroPage::setRespiratorStatus(const std::string& newStatus) { bedroomBack->itemRespirator->status(newStatus); }
