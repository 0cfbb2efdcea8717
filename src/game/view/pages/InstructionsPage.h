#pragma once
// How to play, as a text in the art.
#include "view/pages/BaseTextPage.h"

class InstructionsPage : public BaseTextPage {
public:
    inline static const std::string SYMBOL = "InstructionsPage";

    explicit InstructionsPage(const GameConfig& config);

    platform::Clip* creditsText;  // holds the instructions
};
