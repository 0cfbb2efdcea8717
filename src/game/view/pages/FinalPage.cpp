#include "view/pages/FinalPage.h"

#include "framework/view/ArtBinding.h"
#include "model/PagesData.h"
#include "platform/ArtNeeds.h"
#include "ui/ShareLinks.h"

FinalPage::FinalPage(const GameConfig& config, platform::Browser& browser)
    : BasePage(PagesData::PAGEID_FINAL, &artbinding::symbol(SYMBOL)), _browser(browser) {
    artbinding::buildChildren(*this);
    title = child("title");
    finalText = child("finalText");
    // Frames 1 and 2: English and Spanish.
    for (platform::Clip* text : {title, finalText}) platform::ArtNeeds::needLabels(*text, {}, 2);
    backButton = artbinding::bind<BaseTapButton>(*this, "backButton");
    twitterButton = artbinding::bind<BaseTapButton>(*this, "twitterButton");
    facebookButton = artbinding::bind<BaseTapButton>(*this, "facebookButton");
    bird = std::make_unique<Item_Bird>(child("bird"));
    changeLanguage(config.languageIndex());
    bird->flyStatic();
    // Not part of play: a tap on it reaches what lies beneath.
    bird->clip()->setTapEnabled(false);
    backButton->signalOnClicked.add(this, &FinalPage::goBack);
    twitterButton->signalOnClicked.add(this, &FinalPage::onTwitter);
    facebookButton->signalOnClicked.add(this, &FinalPage::onFacebook);
}

void FinalPage::enable() {
    backButton->enable();
    twitterButton->enable();
    facebookButton->enable();
}

void FinalPage::disable() {
    backButton->disable();
    twitterButton->disable();
    facebookButton->disable();
}

void FinalPage::changeLanguage(unsigned newLanguageid) {
    title->gotoAndStop(static_cast<int>(newLanguageid));
    finalText->gotoAndStop(static_cast<int>(newLanguageid));
}

void FinalPage::goBack() {
    disable();
    swapTo(PagesData::PAGEID_MENU);
}

void FinalPage::onTwitter() { _browser.openUrl(ShareLinks::twitterFollow()); }

void FinalPage::onFacebook() { _browser.openUrl(ShareLinks::makerFacebookPage()); }
