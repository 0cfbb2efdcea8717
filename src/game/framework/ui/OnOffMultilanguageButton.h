#pragma once
// A two-state toggle whose picture is the state and a language suffix: the
// labels "on_en", "on_es", "off_en", "off_es".
#include <string>

#include "platform/Clip.h"
#include "platform/Signal.h"

class OnOffMultilanguageButton : public platform::Clip {
public:
    explicit OnOffMultilanguageButton(std::string name = "", const platform::Symbol* symbol = nullptr);

    void enable();
    void disable();
    bool enabled() const { return _enabled; }

    // Shows the state; dispatches nothing.
    void setState(bool newState);
    bool isOn() const { return _isOn; }
    void setLanguageSuffix(const std::string& newSuffix);
    const std::string& languageSuffix() const { return _languageSuffix; }

    platform::Signal<> signalOnToggledOn;
    platform::Signal<> signalOnToggledOff;

private:
    void onTap(platform::Clip* target);
    void showLabel();

    bool _isOn = true;
    std::string _languageSuffix = "en";
    bool _enabled = false;
};
