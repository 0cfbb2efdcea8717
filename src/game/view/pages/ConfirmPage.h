#pragma once
// Asks before a new game replaces the stored one. No back operation: the
// back key does nothing here.
#include "config/GameConfig.h"
#include "framework/ui/BaseTextButton.h"
#include "framework/view/BasePage.h"

class ConfirmPage : public BasePage {
public:
    inline static const std::string SYMBOL = "ConfirmPage";

    // The configuration is not read: the first language broadcast comes
    // before the page can show.
    explicit ConfirmPage(const GameConfig& config);

    void changeLanguage(unsigned newLanguageid) override;

    platform::Clip* title;
    platform::Clip* confirmText;
    BaseTextButton* yesButton;
    BaseTextButton* noButton;
    platform::Clip* coverMovie;

    platform::Signal<> signalOnConfirmed;

private:
    void onYes();
    void onNo();
};
