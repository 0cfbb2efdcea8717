#pragma once
// Who made the game, with the maker's pages and another developer's game.
#include "view/pages/BaseLinksPage.h"

class CreditsPage : public BaseLinksPage {
public:
    inline static const std::string SYMBOL = "CreditsPage";

    CreditsPage(const GameConfig& config, platform::Browser& browser);

    platform::Clip* creditsText;
    // Outside the page's enable and disable: it answers while the page fades.
    BaseTapButton* tumbledrakeButton;

private:
    void onTumbledrake();
};
