/*
 * Keeps the picture in step with the state and language by rebuilding the frame label after a
 * change to either. A tap flips the state and then reports it, while setState called from code
 * changes only the picture.
 */
#include "framework/ui/OnOffMultilanguageButton.h"

OnOffMultilanguageButton::OnOffMultilanguageButton(std::string name, const platform::Symbol* symbol)
    : platform::Clip(std::move(name), symbol) {
    setChildrenTakeTaps(false);
    signalOnTap.add(this, &OnOffMultilanguageButton::onTap);
    // Shows "on_en", from the member defaults.
    showLabel();
    enable();
}

void OnOffMultilanguageButton::enable() {
    setTapEnabled(true);
    _enabled = true;
}

void OnOffMultilanguageButton::disable() {
    setTapEnabled(false);
    _enabled = false;
}

void OnOffMultilanguageButton::setState(bool newState) {
    _isOn = newState;
    showLabel();
}

void OnOffMultilanguageButton::setLanguageSuffix(const std::string& newSuffix) {
    _languageSuffix = newSuffix;
    showLabel();
}

void OnOffMultilanguageButton::showLabel() { gotoAndStop((_isOn ? "on_" : "off_") + _languageSuffix); }

void OnOffMultilanguageButton::onTap(platform::Clip*) {
    // Own check beside setTapEnabled: a disabled button neither flips nor reports.
    if (!_enabled) return;
    // Set before dispatching, so listeners that read isOn see the new state.
    setState(!_isOn);
    if (_isOn)
        signalOnToggledOn.dispatch();
    else
        signalOnToggledOff.dispatch();
}
