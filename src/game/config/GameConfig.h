#pragma once
// The player's settings: language, hand and the sound switch. Also the ids
// the rest of the game compares against.
#include <optional>
#include <string>

class GameConfig {
public:
    inline static const std::string LANGUAGE_ID_ENGLISH = "english";
    inline static const std::string LANGUAGE_ID_SPANISH = "spanish";
    static constexpr unsigned LANGUAGE_INDEX_ENGLISH = 1;
    static constexpr unsigned LANGUAGE_INDEX_SPANISH = 2;
    inline static const std::string HANDDEXTERITY_ID_RIGHTHANDED = "right";
    inline static const std::string HANDDEXTERITY_ID_LEFTHANDED = "left";

    GameConfig() = default;

    // 1 and 2 name a language; any other index names none.
    static std::optional<std::string> getLanguageIdByIndex(unsigned newLanguageIndex);

    const std::string& language() const { return _language; }
    // Anything but "spanish" counts as English for the index; the id keeps
    // what was written.
    void setLanguage(const std::string& value);
    // An unknown index leaves the id alone but is still recorded.
    void setLanguagByIndex(unsigned langIndex);
    // 0 until a language has been set.
    unsigned languageIndex() const { return _languageIndex; }

    const std::string& handDexterityId() const { return _handDexterityId; }
    void setHandDexterityId(const std::string& value) { _handDexterityId = value; }

    bool sfxOn() const { return _sfxOn; }
    void setSfxOn(bool value) { _sfxOn = value; }

private:
    bool _sfxOn = false;
    std::string _language = LANGUAGE_ID_ENGLISH;
    unsigned _languageIndex = 0;
    std::string _handDexterityId = HANDDEXTERITY_ID_RIGHTHANDED;
};
