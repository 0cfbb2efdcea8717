#include "framework/ui/BaseTextButton.h"

BaseTextButton::BaseTextButton(std::string name, const platform::Symbol* symbol)
    : BaseTapButton(std::move(name), symbol) {
    gotoAndStop(1);
}

void BaseTextButton::changeLanguage(unsigned newLanguageid) { gotoAndStop(static_cast<int>(newLanguageid)); }
