#pragma once
// A picture story with its skip and continue buttons, whose clips hold one
// frame per language; the back key leaves it for the menu.
#include <string>

#include "framework/ui/BaseTapButton.h"
#include "view/pages/BaseSkippableAnimation.h"

class BaseStoryPage : public BaseSkippableAnimation, public BackKeyTarget {
public:
    void changeLanguage(unsigned newLanguageid) override;
    void resetPage() override { reset(); }
    void goBack() override;

    BaseTapButton* skipButton;
    // Outside the page's enable and disable: it answers while the page fades.
    BaseTapButton* continueButton;

protected:
    BaseStoryPage(std::string pageId, const std::string& symbolName, unsigned framesPerLanguage);
};
