/*
 * Fits the on/off toggle with labels in two languages.
 */
#include "ui/HandDexterityButton.h"

#include "platform/ArtNeeds.h"

HandDexterityButton::HandDexterityButton(std::string name, const platform::Symbol* symbol)
    : OnOffMultilanguageButton(std::move(name), symbol) {
    platform::ArtNeeds::needLabels(*this, {"on_en", "off_en", "on_es", "off_es"}, 4);
}

void HandDexterityButton::changeLanguage(unsigned newLanguageid) {
    // Index 2 gives "es"; 0, 1 or 7 all give "en".
    setLanguageSuffix(newLanguageid == 2 ? "es" : "en");
}
