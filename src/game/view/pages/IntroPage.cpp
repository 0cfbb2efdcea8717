#include "view/pages/IntroPage.h"

#include "framework/view/ArtBinding.h"
#include "model/PagesData.h"
#include "platform/ArtNeeds.h"

IntroPage::IntroPage(const SizeData&)
    : BaseSkippableAnimation(PagesData::PAGEID_INTRO, &artbinding::symbol(SYMBOL), FRAMES_PER_LANGUAGE) {
    artbinding::buildChildren(*this);
    skipButton = artbinding::bind<BaseTapButton>(*this, "skipButton");
    continueButton = artbinding::bind<BaseTapButton>(*this, "continueButton");
    for (platform::Clip* button : {skipButton, continueButton}) platform::ArtNeeds::needLabels(*button, {}, 2);
    continueButton->signalOnClicked.add(static_cast<BaseSkippableAnimation*>(this),
                                        &BaseSkippableAnimation::goToNextFrame);
    skipButton->signalOnClicked.add(static_cast<BaseSkippableAnimation*>(this), &BaseSkippableAnimation::onSkipped);
}

void IntroPage::changeLanguage(unsigned newLanguageid) {
    skipButton->gotoAndStop(static_cast<int>(newLanguageid));
    continueButton->gotoAndStop(static_cast<int>(newLanguageid));
    onChangeLanguage(newLanguageid);
}

void IntroPage::enable() { skipButton->enable(); }

void IntroPage::disable() { skipButton->disable(); }

void IntroPage::goBack() {
    disable();
    swapTo(PagesData::PAGEID_MENU);
}
