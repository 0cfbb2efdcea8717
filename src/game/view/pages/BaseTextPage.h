#pragma once
// A page that shows a title and a text from the art, one frame per language,
// and goes back to the menu by its back button or the back key.
#include <string>

#include "config/GameConfig.h"
#include "framework/ui/BaseTapButton.h"
#include "framework/view/BasePage.h"

class BaseTextPage : public BasePage, public BackKeyTarget {
public:
    void changeLanguage(unsigned newLanguageid) override;
    void goBack() override;

    platform::Clip* title;
    BaseTapButton* backButton;

protected:
    // Shows the configuration's language frame at once.
    BaseTextPage(std::string pageId, const std::string& symbolName, const std::string& textName,
                 const GameConfig& config);

    platform::Clip* text() const { return _text; }

private:
    platform::Clip* _text;
};
