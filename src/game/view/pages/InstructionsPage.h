#pragma once
// How to play, as a text in the art.
#include "config/GameConfig.h"
#include "framework/ui/BaseTapButton.h"
#include "framework/view/BasePage.h"

class InstructionsPage : public BasePage, public BackKeyTarget {
public:
    inline static const std::string SYMBOL = "InstructionsPage";

    explicit InstructionsPage(const GameConfig& config);

    void enable() override;
    void disable() override;
    void changeLanguage(unsigned newLanguageid) override;
    void goBack() override;

    platform::Clip* title;
    platform::Clip* creditsText;  // holds the instructions
    BaseTapButton* backButton;
};
