#include "ui/HandDexterityButton.h"

void HandDexterityButton::changeLanguage(unsigned newLanguageid) {
    setLanguageSuffix(newLanguageid == 2 ? "es" : "en");
}
