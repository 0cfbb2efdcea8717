#pragma once
// A tap button whose frame shows its label in the current language: frame 1
// English, frame 2 Spanish.
#include "framework/ui/BaseTapButton.h"

class BaseTextButton : public BaseTapButton {
public:
    explicit BaseTextButton(std::string name = "", const platform::Symbol* symbol = nullptr);
    // The language index is the frame number.
    void changeLanguage(unsigned newLanguageid);
};
