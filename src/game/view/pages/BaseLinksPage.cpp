/*
 * Adds two link buttons to a text page and opens their addresses in the browser it was given. The
 * page holds only a reference to that browser, which must therefore outlive it.
 */
#include "view/pages/BaseLinksPage.h"

#include "framework/view/ArtBinding.h"
#include "ui/ShareLinks.h"

BaseLinksPage::BaseLinksPage(std::string pageId, const std::string& symbolName, const std::string& textName,
                             const GameConfig& config, platform::Browser& browser)
    : BaseTextPage(std::move(pageId), symbolName, textName, config), _browser(browser) {
    // Both buttons are tied to the page's enable and disable, like the back button of the base.
    twitterButton = switchedWithPage(artbinding::bind<BaseTapButton>(*this, "twitterButton"));
    facebookButton = switchedWithPage(artbinding::bind<BaseTapButton>(*this, "facebookButton"));
    twitterButton->signalOnClicked.add(this, &BaseLinksPage::onTwitter);
    facebookButton->signalOnClicked.add(this, &BaseLinksPage::onFacebook);
}

void BaseLinksPage::onTwitter() { _browser.openUrl(ShareLinks::twitterFollow()); }

void BaseLinksPage::onFacebook() { _browser.openUrl(ShareLinks::makerFacebookPage()); }
