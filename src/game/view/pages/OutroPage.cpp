#include "view/pages/OutroPage.h"

#include "framework/view/ArtBinding.h"
#include "model/PagesData.h"
#include "platform/ArtNeeds.h"

OutroPage::OutroPage(const SizeData&)
    : BaseSkippableAnimation(PagesData::PAGEID_OUTRO, &artbinding::symbol(SYMBOL), FRAMES_PER_LANGUAGE) {
    artbinding::buildChildren(*this);
    skipButton = artbinding::bind<BaseTapButton>(*this, "skipButton");
    continueButton = artbinding::bind<BaseTapButton>(*this, "continueButton");
    for (platform::Clip* button : {skipButton, continueButton}) platform::ArtNeeds::needLabels(*button, {}, 2);
    continueButton->signalOnClicked.add(static_cast<BaseSkippableAnimation*>(this),
                                        &BaseSkippableAnimation::goToNextFrame);
    skipButton->signalOnClicked.add(static_cast<BaseSkippableAnimation*>(this), &BaseSkippableAnimation::onSkipped);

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

void OutroPage::changeLanguage(unsigned newLanguageid) {
    skipButton->gotoAndStop(static_cast<int>(newLanguageid));
    continueButton->gotoAndStop(static_cast<int>(newLanguageid));
    onChangeLanguage(newLanguageid);
}

void OutroPage::enable() { skipButton->enable(); }

void OutroPage::disable() { skipButton->disable(); }

void OutroPage::goBack() {
    disable();
    swapTo(PagesData::PAGEID_MENU);
}

void OutroPage::setPiranhaStatus(const std::string& newStatus) { bedroomBack->itemPiranha->status(newStatus); }

void OutroPage::setRespiratorStatus(const std::string& newStatus) { bedroomBack->itemRespirator->status(newStatus); }
