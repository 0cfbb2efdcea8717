#pragma once
// The hub outside play: new game, resume, settings, instructions, credits,
// the game-services buttons and two shares of the maker's other game.
#include <memory>

#include "framework/ui/BaseTextButton.h"
#include "framework/view/BasePage.h"
#include "platform/Browser.h"
#include "ui/NoticeLine.h"
#include "ui/ResumeGameButton.h"

class MenuPage : public BasePage, public BackKeyTarget {
public:
    inline static const std::string SYMBOL = "MenuPage";

    explicit MenuPage(platform::Browser& browser);

    // Its buttons, and the device may sleep here.
    void enable() override;
    void changeLanguage(unsigned newLanguageid) override;
    // Leaves the app at once.
    void goBack() override;

    void disableGoogleGamesButton();
    void enableGoogleGamesButton();
    // The sign-out and achievements buttons go together.
    void disableGoogleGamesSignOutButton();
    void enableGoogleGamesSignOutButton();
    void disableResumeButton();
    void enableResumeButton();
    // Appends " - " and the text to the diagnostic line.
    void trackThis(const std::string& text);

    BaseTextButton* startButton;
    ResumeGameButton* resumeGameButton;
    BaseTextButton* configButton;
    BaseTextButton* instructionsButton;
    BaseTextButton* creditsButton;
    BaseTextButton* googleGamesButton;
    BaseTextButton* googleGamesSignOutButton;
    BaseTextButton* googleGamesAchievementsButton;
    BaseTapButton* facebookButton;
    BaseTapButton* twitterButton;
    platform::Clip* debugText;
    std::unique_ptr<NoticeLine> notice;

    platform::Signal<> signalOnStartClicked;
    platform::Signal<> signalOnResumeGameClicked;
    platform::Signal<> signalOnGoogleGamesSignIn;
    platform::Signal<> signalOnGoogleGamesSignOut;
    platform::Signal<> signalOnGoogleGamesAchievementsClicked;

private:
    void onStart() { signalOnStartClicked.dispatch(); }
    void onResume() { signalOnResumeGameClicked.dispatch(); }
    void onConfig();
    void onInstructions();
    void onCredits();
    void onSignIn() { signalOnGoogleGamesSignIn.dispatch(); }
    void onSignOut() { signalOnGoogleGamesSignOut.dispatch(); }
    void onAchievements() { signalOnGoogleGamesAchievementsClicked.dispatch(); }
    void onFacebook();
    void onTwitter();

    platform::Browser& _browser;
};
