/*
 * Starts on the English frame; a later language change passes its index straight through as the
 * frame to stop on.
 */
#include "framework/ui/BaseTextButton.h"

#include "platform/ArtNeeds.h"

BaseTextButton::BaseTextButton(std::string name, const platform::Symbol* symbol)
    : BaseTapButton(std::move(name), symbol) {
    platform::ArtNeeds::needLabels(*this, {}, 2);
    gotoAndStop(1);
}

void BaseTextButton::changeLanguage(unsigned newLanguageid) { gotoAndStop(static_cast<int>(newLanguageid)); }
