/*
 * Builds a Spanish and an English text table once, at construction, and answers lookups from them.
 * getString asks the configuration for the language on each call, so a language change takes
 * effect at the next lookup without rebuilding anything.
 */
#include "model/LanguageManager.h"

#include "model/LanguageTextRows.h"

namespace {

std::unique_ptr<LanguageTextData> buildTable(const std::string& languageId, std::span<const LanguageTextRow> rows) {
    auto table = std::make_unique<LanguageTextData>(languageId);
    for (const LanguageTextRow& row : rows) {
        table->addTextString(std::string(row.textId), row.text);
    }
    return table;
}

}  // namespace

// Only the address of the configuration is kept, so it must outlive this manager.
LanguageManager::LanguageManager(const GameConfig& gameConfig) : _gameConfig(&gameConfig) {
    auto spanish = buildTable(GameConfig::LANGUAGE_ID_SPANISH, spanishTextRows());
    auto english = buildTable(GameConfig::LANGUAGE_ID_ENGLISH, englishTextRows());
    // The plain pointers are taken before the moves below empty the unique_ptrs; the tables stay
    // at the same address once the map owns them.
    spanishData = spanish.get();
    englishData = english.get();
    allLanguagesData.emplace(GameConfig::LANGUAGE_ID_SPANISH, std::move(spanish));
    allLanguagesData.emplace(GameConfig::LANGUAGE_ID_ENGLISH, std::move(english));
}

std::optional<std::string> LanguageManager::getString(const std::string& id) const {
    return getStringIn(_gameConfig->language(), id);
}

std::optional<std::string> LanguageManager::getStringIn(const std::string& languageId, const std::string& id) const {
    // A stored language id we have no table for must still answer: the rest
    // of the game shows English for it, so do we.
    const auto it = allLanguagesData.find(languageId);
    // The fallback covers an unknown language only; an id absent from a known language's table is
    // not looked up in English.
    const LanguageTextData* table = it != allLanguagesData.end() ? it->second.get() : englishData;
    return table->getTextString(id);
}

const std::string& LanguageManager::language() const { return _gameConfig->language(); }
