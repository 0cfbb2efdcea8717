#pragma once
// A text page with the maker's pages on Twitter and Facebook, opened in the
// browser without leaving the page.
#include <string>

#include "platform/Browser.h"
#include "view/pages/BaseTextPage.h"

class BaseLinksPage : public BaseTextPage {
public:
    BaseTapButton* twitterButton;
    BaseTapButton* facebookButton;

protected:
    BaseLinksPage(std::string pageId, const std::string& symbolName, const std::string& textName,
                  const GameConfig& config, platform::Browser& browser);

    platform::Browser& browser() const { return _browser; }

private:
    void onTwitter();
    void onFacebook();

    platform::Browser& _browser;
};
