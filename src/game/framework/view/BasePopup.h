#pragma once
// A page shown over the current one rather than in its place.
#include "framework/view/BasePage.h"

class BasePopup : public BasePage {
public:
    explicit BasePopup(std::string pageId, const platform::Symbol* symbol = nullptr);
    void enable() override {}
    void disable() override {}
};
