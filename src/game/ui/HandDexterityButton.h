#pragma once
// The settings' hand toggle: on is right-handed, off left-handed.
#include "framework/ui/OnOffMultilanguageButton.h"

class HandDexterityButton : public OnOffMultilanguageButton {
public:
    explicit HandDexterityButton(std::string name = "", const platform::Symbol* symbol = nullptr);
    // Index 2 shows the Spanish labels, any other the English ones.
    void changeLanguage(unsigned newLanguageid);
};
