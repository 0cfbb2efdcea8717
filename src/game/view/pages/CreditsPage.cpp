/*
 * Adds one tap button to the shared links page, bound by its name in the art, and opens an address
 * from ShareLinks when it is tapped.
 */
#include "view/pages/CreditsPage.h"

#include "framework/view/ArtBinding.h"
#include "model/PagesData.h"
#include "ui/ShareLinks.h"

CreditsPage::CreditsPage(const GameConfig& config, platform::Browser& browser)
    : BaseLinksPage(PagesData::PAGEID_CREDITS, SYMBOL, "creditsText", config, browser), creditsText(text()) {
    tumbledrakeButton = artbinding::bind<BaseTapButton>(*this, "tumbledrakeButton");
    tumbledrakeButton->signalOnClicked.add(this, &CreditsPage::onTumbledrake);
}

void CreditsPage::onTumbledrake() { browser().openUrl(ShareLinks::tumbledrakePage()); }
