#pragma once
// The menu's resume button: a text button with a disabled look of its own.
#include "framework/ui/BaseTextButton.h"

class ResumeGameButton : public BaseTextButton {
public:
    static constexpr float DISABLED_ALPHA = 0.5f;

    explicit ResumeGameButton(std::string name = "", const platform::Symbol* symbol = nullptr)
        : BaseTextButton(std::move(name), symbol) {}
    void disableButton();
};
