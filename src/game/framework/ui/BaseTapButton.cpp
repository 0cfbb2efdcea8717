#include "framework/ui/BaseTapButton.h"

BaseTapButton::BaseTapButton(std::string name, const platform::Symbol* symbol)
    : platform::Clip(std::move(name), symbol) {
    // The label and the picture inside count as the button.
    setChildrenTakeTaps(false);
    signalOnTap.add(this, &BaseTapButton::onTap);
    enable();
}

void BaseTapButton::enable() {
    setAlpha(1);
    setVisible(true);
    setTapEnabled(true);
    _enabled = true;
}

void BaseTapButton::disable() {
    // Without taps the hand cursor goes too, and a tap falls through.
    setTapEnabled(false);
    _enabled = false;
}

void BaseTapButton::disableAndKnockBack() {
    disable();
    setAlpha(KNOCKED_BACK_ALPHA);
}

void BaseTapButton::onTap(platform::Clip*) {
    if (_enabled) signalOnClicked.dispatch();
}
