#pragma once
// Who made the game, with the maker's pages and another developer's game.
#include "config/GameConfig.h"
#include "framework/ui/BaseTapButton.h"
#include "framework/view/BasePage.h"
#include "platform/Browser.h"

class CreditsPage : public BasePage, public BackKeyTarget {
public:
    inline static const std::string SYMBOL = "CreditsPage";

    CreditsPage(const GameConfig& config, platform::Browser& browser);

    void enable() override;
    void disable() override;
    void changeLanguage(unsigned newLanguageid) override;
    void goBack() override;

    platform::Clip* title;
    platform::Clip* creditsText;
    BaseTapButton* backButton;
    BaseTapButton* twitterButton;
    BaseTapButton* facebookButton;
    BaseTapButton* tumbledrakeButton;

private:
    void onTwitter();
    void onFacebook();
    void onTumbledrake();

    platform::Browser& _browser;
};
