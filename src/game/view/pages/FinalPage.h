#pragma once
// The last page: a closing text, a bird flapping in place and the maker's pages.
#include <memory>

#include "config/GameConfig.h"
#include "framework/ui/BaseTapButton.h"
#include "framework/view/BasePage.h"
#include "platform/Browser.h"
#include "view/items/BalconyItems.h"

class FinalPage : public BasePage, public BackKeyTarget {
public:
    inline static const std::string SYMBOL = "FinalPage";

    FinalPage(const GameConfig& config, platform::Browser& browser);

    void enable() override;
    void disable() override;
    void changeLanguage(unsigned newLanguageid) override;
    void goBack() override;

    platform::Clip* title;
    platform::Clip* finalText;
    BaseTapButton* backButton;
    BaseTapButton* twitterButton;
    BaseTapButton* facebookButton;
    std::unique_ptr<Item_Bird> bird;

private:
    void onTwitter();
    void onFacebook();

    platform::Browser& _browser;
};
