/*
 * Turns language ids into indexes and back, storing both forms at each change.
 */
#include "config/GameConfig.h"

std::optional<std::string> GameConfig::getLanguageIdByIndex(unsigned newLanguageIndex) {
    if (newLanguageIndex == LANGUAGE_INDEX_ENGLISH) return LANGUAGE_ID_ENGLISH;
    if (newLanguageIndex == LANGUAGE_INDEX_SPANISH) return LANGUAGE_ID_SPANISH;
    return std::nullopt;
}

void GameConfig::setLanguage(const std::string& value) {
    _languageIndex = value == LANGUAGE_ID_SPANISH ? LANGUAGE_INDEX_SPANISH : LANGUAGE_INDEX_ENGLISH;
    _language = value;
}

void GameConfig::setLanguagByIndex(unsigned langIndex) {
    // With Spanish set, index 5 gives nullopt: the id stays "spanish" while the index becomes 5.
    if (auto id = getLanguageIdByIndex(langIndex)) _language = *id;
    _languageIndex = langIndex;
}
