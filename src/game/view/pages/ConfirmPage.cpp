/*
 * Binds the clips and buttons in the constructor and gives the question two ways out. Yes raises
 * signalOnConfirmed and leaves the next step to its listeners, while no goes to the menu directly.
 * The pictures follow changeLanguage, which passes one index to both texts and both buttons.
 */
#include "view/pages/ConfirmPage.h"

#include "framework/view/ArtBinding.h"
#include "model/PagesData.h"
#include "platform/ArtNeeds.h"

ConfirmPage::ConfirmPage(const GameConfig&) : BasePage(PagesData::PAGEID_CONFIRM, &artbinding::symbol(SYMBOL)) {
    artbinding::buildChildren(*this);
    coverMovie = child("coverMovie");
    title = child("title");
    confirmText = child("confirmText");
    // Frames 1 and 2: English and Spanish.
    for (platform::Clip* text : {title, confirmText}) platform::ArtNeeds::needLabels(*text, {}, 2);
    yesButton = switchedWithPage(artbinding::bind<BaseTextButton>(*this, "yesButton"));
    noButton = switchedWithPage(artbinding::bind<BaseTextButton>(*this, "noButton"));
    yesButton->signalOnClicked.add(this, &ConfirmPage::onYes);
    noButton->signalOnClicked.add(this, &ConfirmPage::onNo);
}

void ConfirmPage::changeLanguage(unsigned newLanguageid) {
    // The index is used as the frame number without a range check.
    title->gotoAndStop(static_cast<int>(newLanguageid));
    confirmText->gotoAndStop(static_cast<int>(newLanguageid));
    yesButton->changeLanguage(newLanguageid);
    noButton->changeLanguage(newLanguageid);
}

void ConfirmPage::onYes() {
    // Disabled before the dispatch, so that listeners find the page already switched off.
    disable();
    signalOnConfirmed.dispatch();
}

void ConfirmPage::onNo() { leaveFor(PagesData::PAGEID_MENU); }
