#include "view/pages/CreditsPage.h"

#include "framework/view/ArtBinding.h"
#include "model/PagesData.h"
#include "platform/ArtNeeds.h"
#include "ui/ShareLinks.h"

CreditsPage::CreditsPage(const GameConfig& config, platform::Browser& browser)
    : BasePage(PagesData::PAGEID_CREDITS, &artbinding::symbol(SYMBOL)), _browser(browser) {
    artbinding::buildChildren(*this);
    title = child("title");
    creditsText = child("creditsText");
    // Frames 1 and 2: English and Spanish.
    for (platform::Clip* text : {title, creditsText}) platform::ArtNeeds::needLabels(*text, {}, 2);
    backButton = artbinding::bind<BaseTapButton>(*this, "backButton");
    twitterButton = artbinding::bind<BaseTapButton>(*this, "twitterButton");
    facebookButton = artbinding::bind<BaseTapButton>(*this, "facebookButton");
    tumbledrakeButton = artbinding::bind<BaseTapButton>(*this, "tumbledrakeButton");
    changeLanguage(config.languageIndex());
    backButton->signalOnClicked.add(this, &CreditsPage::goBack);
    twitterButton->signalOnClicked.add(this, &CreditsPage::onTwitter);
    facebookButton->signalOnClicked.add(this, &CreditsPage::onFacebook);
    tumbledrakeButton->signalOnClicked.add(this, &CreditsPage::onTumbledrake);
}

void CreditsPage::enable() {
    backButton->enable();
    twitterButton->enable();
    facebookButton->enable();
}

void CreditsPage::disable() {
    backButton->disable();
    twitterButton->disable();
    facebookButton->disable();
}

void CreditsPage::changeLanguage(unsigned newLanguageid) {
    title->gotoAndStop(static_cast<int>(newLanguageid));
    creditsText->gotoAndStop(static_cast<int>(newLanguageid));
}

void CreditsPage::goBack() {
    disable();
    swapTo(PagesData::PAGEID_MENU);
}

void CreditsPage::onTwitter() { _browser.openUrl(ShareLinks::twitterFollow()); }

void CreditsPage::onFacebook() { _browser.openUrl(ShareLinks::makerFacebookPage()); }

void CreditsPage::onTumbledrake() { _browser.openUrl(ShareLinks::tumbledrakePage()); }
