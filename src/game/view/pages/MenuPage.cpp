/*
 * Binds the menu's buttons from the art and turns their clicks into signals, page changes or
 * browser calls. Starting, resuming and the game services are only announced, so their work is
 * left to whoever listens. Settings, instructions and credits leave for another page directly, and
 * the two shares open an address through the browser. Most buttons switch with the page, but
 * resume and the game-services buttons are switched by their own methods.
 */
#include "view/pages/MenuPage.h"

#include "framework/view/ArtBinding.h"
#include "model/PagesData.h"
#include "platform/Stage.h"
#include "ui/ShareLinks.h"

// The browser is kept by reference, so it must outlive the page.
MenuPage::MenuPage(platform::Browser& browser)
    : BasePage(PagesData::PAGEID_MENU, &artbinding::symbol(SYMBOL)), _browser(browser) {
    // The children are built first, since the bindings below look them up by name.
    artbinding::buildChildren(*this);
    startButton = switchedWithPage(artbinding::bind<BaseTextButton>(*this, "startButton"));
    // Not wrapped in switchedWithPage, unlike start: whether there is a game to resume is decided
    // through enableResumeButton() and disableResumeButton().
    resumeGameButton = artbinding::bind<ResumeGameButton>(*this, "resumeGameButton");
    configButton = switchedWithPage(artbinding::bind<BaseTextButton>(*this, "configButton"));
    instructionsButton = switchedWithPage(artbinding::bind<BaseTextButton>(*this, "instructionsButton"));
    creditsButton = switchedWithPage(artbinding::bind<BaseTextButton>(*this, "creditsButton"));
    // These three also stay outside the page's own switching, because they depend on the sign-in
    // state and not on the page being shown.
    googleGamesButton = artbinding::bind<BaseTextButton>(*this, "googleGamesButton");
    googleGamesSignOutButton = artbinding::bind<BaseTextButton>(*this, "googleGamesSignOutButton");
    googleGamesAchievementsButton = artbinding::bind<BaseTextButton>(*this, "googleGamesAchievementsButton");
    facebookButton = switchedWithPage(artbinding::bind<BaseTapButton>(*this, "facebookButton"));
    twitterButton = switchedWithPage(artbinding::bind<BaseTapButton>(*this, "twitterButton"));
    debugText = child("debugText");
    notice = std::make_unique<NoticeLine>(*this);
    // Diagnostics are never shown to the player; the text is kept for tests.
    debugText->setVisible(false);

    startButton->signalOnClicked.add(this, &MenuPage::onStart);
    resumeGameButton->signalOnClicked.add(this, &MenuPage::onResume);
    configButton->signalOnClicked.add(this, &MenuPage::onConfig);
    instructionsButton->signalOnClicked.add(this, &MenuPage::onInstructions);
    creditsButton->signalOnClicked.add(this, &MenuPage::onCredits);
    googleGamesButton->signalOnClicked.add(this, &MenuPage::onSignIn);
    googleGamesSignOutButton->signalOnClicked.add(this, &MenuPage::onSignOut);
    googleGamesAchievementsButton->signalOnClicked.add(this, &MenuPage::onAchievements);
    facebookButton->signalOnClicked.add(this, &MenuPage::onFacebook);
    twitterButton->signalOnClicked.add(this, &MenuPage::onTwitter);

    // Resume starts disabled and waits for enableResumeButton().
    resumeGameButton->disableButton();
}

void MenuPage::enable() {
    BasePage::enable();
    platform::Stage::current().lifecycle().setIdleAllowed(true);
}

// The cast gives the braced list a single element type, without which the loop would not compile.
// The two share buttons are not text buttons and are left out; a new text button has to be added
// here to change language.
void MenuPage::changeLanguage(unsigned newLanguageid) {
    for (BaseTextButton* b :
         {startButton, static_cast<BaseTextButton*>(resumeGameButton), googleGamesButton, googleGamesSignOutButton,
          googleGamesAchievementsButton, configButton, instructionsButton, creditsButton})
        b->changeLanguage(newLanguageid);
}

void MenuPage::goBack() { platform::Stage::current().lifecycle().exitApp(); }

// Sign-in is switched apart from the sign-out and achievements pair. Neither side touches the
// other, so a caller that changes the sign-in state has to call a method for each.
void MenuPage::disableGoogleGamesButton() {
    googleGamesButton->disable();
    googleGamesButton->setVisible(false);
}

void MenuPage::enableGoogleGamesButton() { googleGamesButton->enable(); }

void MenuPage::disableGoogleGamesSignOutButton() {
    googleGamesSignOutButton->disable();
    googleGamesSignOutButton->setVisible(false);
    googleGamesAchievementsButton->disable();
    googleGamesAchievementsButton->setVisible(false);
}

void MenuPage::enableGoogleGamesSignOutButton() {
    googleGamesSignOutButton->enable();
    googleGamesAchievementsButton->enable();
}

void MenuPage::disableResumeButton() { resumeGameButton->disableAndKnockBack(); }

void MenuPage::enableResumeButton() { resumeGameButton->enable(); }

// The text only grows here: a line reading "a" becomes "a - b" after trackThis("b").
void MenuPage::trackThis(const std::string& text) { debugText->setText(debugText->text() + " - " + text); }

// Unlike the other two, this call passes the menu's own id along to the page it leaves for.
void MenuPage::onConfig() { leaveFor(PagesData::PAGEID_CONFIG, {PagesData::PAGEID_MENU}); }

void MenuPage::onInstructions() { leaveFor(PagesData::PAGEID_INSTRUCTIONS); }

void MenuPage::onCredits() { leaveFor(PagesData::PAGEID_CREDITS); }

// The menu stays the current page while the browser is asked to open the address.
void MenuPage::onFacebook() { _browser.openUrl(ShareLinks::facebookShare()); }

void MenuPage::onTwitter() { _browser.openUrl(ShareLinks::twitterPost()); }
