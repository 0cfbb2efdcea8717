#pragma once
// The settings: language, left- or right-hand layout, and quit to the menu
// when opened from the game.
#include "config/GameConfig.h"
#include "framework/ui/BaseTextButton.h"
#include "framework/view/BasePage.h"
#include "ui/HandDexterityButton.h"

class ConfigPage : public BasePage, public BackKeyTarget {
public:
    inline static const std::string SYMBOL = "ConfigPage";
    // The language buttons' states: the current language is selected.
    inline static const std::string LABEL_SELECTED = "selected";
    inline static const std::string LABEL_UNSELECTED = "unselected";

    explicit ConfigPage(const GameConfig& config);

    // The first extra value is the page to go back to: "menu" or "game";
    // anything else, or nothing, means the menu.
    bool customAppear(const PageParams& restParams) override;
    // The language and back buttons; quit only when opened from the game.
    void enable() override;
    void disable() override;
    void changeLanguage(unsigned newLanguageid) override;
    void goBack() override;

    // Shows a hand the settings hold (from a restored game) on the toggle.
    void showHandDexterity(const std::string& handDexterityId);

    const std::string& pageToGoBackTo() const { return _pageToGoBackTo; }

    platform::Clip* title;
    platform::Clip* languageTitle;
    BaseTapButton* languageEnglishButton;
    BaseTapButton* languageSpanishButton;
    HandDexterityButton* handDexterityButton;
    BaseTextButton* quitGameButton;
    BaseTapButton* backButton;

    platform::Signal<unsigned> signalOnLanguageChanged;
    platform::Signal<const std::string&> signalOnHandDexterityChanged;

private:
    // Marks the button of the language of this index (none for another).
    void showLanguage(unsigned languageIndex);
    void onEnglish();
    void onSpanish();
    void onRightHanded();
    void onLeftHanded();
    void onBack();
    void onQuit();

    std::string _pageToGoBackTo;
};
