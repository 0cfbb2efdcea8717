#pragma once
// The text catalogue: both languages' tables, looked up in the language the
// settings hold at the moment of each lookup.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "config/GameConfig.h"
#include "model/LanguageTextData.h"

class LanguageManager {
public:
    explicit LanguageManager(const GameConfig& gameConfig);

    LanguageManager(const LanguageManager&) = delete;
    LanguageManager& operator=(const LanguageManager&) = delete;

    // The text of key id in the current language, or no value when that
    // table lacks the key. Any language id other than Spanish reads English.
    std::optional<std::string> getString(const std::string& id) const;
    // The same in the given language, whatever the settings hold.
    std::optional<std::string> getStringIn(const std::string& languageId, const std::string& id) const;

    // The language id the settings hold, as they hold it.
    const std::string& language() const;

private:
    std::map<std::string, std::unique_ptr<LanguageTextData>> allLanguagesData;
    LanguageTextData* spanishData = nullptr;
    LanguageTextData* englishData = nullptr;
    const GameConfig* _gameConfig;
};
