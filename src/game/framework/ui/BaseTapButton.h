#pragma once
// A tappable clip that reports taps while enabled. A tap makes no sound and
// changes neither the button's look nor its state; its page decides.
#include <string>

#include "platform/Clip.h"
#include "platform/Signal.h"

class BaseTapButton : public platform::Clip {
public:
    static constexpr float KNOCKED_BACK_ALPHA = 0.2f;

    explicit BaseTapButton(std::string name = "", const platform::Symbol* symbol = nullptr);

    // Opacity 1, visible, taps reported.
    void enable();
    // Taps no longer reported; the look stays.
    void disable();
    void disableAndKnockBack();
    bool enabled() const { return _enabled; }

    platform::Signal<> signalOnClicked;

private:
    void onTap(platform::Clip* target);
    bool _enabled = false;
};
