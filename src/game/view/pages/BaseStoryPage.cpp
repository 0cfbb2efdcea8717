/*
 * Joins the picture story to its two buttons: continue steps it, skip ends it. The buttons carry
 * their own language frames, so a change of language moves them as well as the picture.
 */
#include "view/pages/BaseStoryPage.h"

#include "framework/view/ArtBinding.h"
#include "model/PagesData.h"
#include "platform/ArtNeeds.h"

BaseStoryPage::BaseStoryPage(std::string pageId, const std::string& symbolName, unsigned framesPerLanguage)
    : BaseSkippableAnimation(std::move(pageId), &artbinding::symbol(symbolName), framesPerLanguage) {
    // The children have to be built before the buttons can be bound to them by name.
    artbinding::buildChildren(*this);
    skipButton = switchedWithPage(artbinding::bind<BaseTapButton>(*this, "skipButton"));
    continueButton = artbinding::bind<BaseTapButton>(*this, "continueButton");
    for (platform::Clip* button : {skipButton, continueButton}) platform::ArtNeeds::needLabels(*button, {}, 2);
    // The cast makes the object's type match the class that declares the method, as the pointer to
    // goToNextFrame belongs to BaseSkippableAnimation.
    continueButton->signalOnClicked.add(static_cast<BaseSkippableAnimation*>(this),
                                        &BaseSkippableAnimation::goToNextFrame);
    skipButton->signalOnClicked.add(static_cast<BaseSkippableAnimation*>(this), &BaseSkippableAnimation::onSkipped);
}

void BaseStoryPage::changeLanguage(unsigned newLanguageid) {
    // The language index is used directly as a frame number: 1 English, 2 Spanish.
    skipButton->gotoAndStop(static_cast<int>(newLanguageid));
    continueButton->gotoAndStop(static_cast<int>(newLanguageid));
    onChangeLanguage(newLanguageid);
}

void BaseStoryPage::goBack() { leaveFor(PagesData::PAGEID_MENU); }
