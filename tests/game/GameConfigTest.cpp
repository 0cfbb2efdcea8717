/*
 * Checks the settings object, where the language is held both as an id and as an index, and the
 * two can be set apart from each other. Index 0 stands for no language chosen yet, although the id
 * already reads "english".
 */
#include <gtest/gtest.h>

#include "config/GameConfig.h"

TEST(GameConfigTest, StartsEnglishRightHandedSilentWithNoLanguageChosen) {
    GameConfig config;
    EXPECT_EQ(config.language(), "english");
    EXPECT_EQ(config.languageIndex(), 0u);
    EXPECT_EQ(config.handDexterityId(), "right");
    EXPECT_FALSE(config.sfxOn());
}

TEST(GameConfigTest, LanguageIdByIndex) {
    EXPECT_EQ(GameConfig::getLanguageIdByIndex(1), "english");
    EXPECT_EQ(GameConfig::getLanguageIdByIndex(2), "spanish");
    // Unknown indices, 0 among them, give an empty optional and not a default language.
    for (unsigned index : {0u, 3u, 99u}) EXPECT_FALSE(GameConfig::getLanguageIdByIndex(index)) << index;
}

TEST(GameConfigTest, WritingTheLanguageSetsTheIndexAndKeepsTheIdAsWritten) {
    struct Case {
        const char* written;
        unsigned index;
    };
    // Only an exact "spanish" gives 2. Anything else gives 1, even "Spanish" or an empty text,
    // while the id keeps what was written.
    for (const Case& c : {Case{"spanish", 2}, Case{"english", 1}, Case{"french", 1}, Case{"", 1}, Case{"Spanish", 1}}) {
        GameConfig config;
        config.setLanguage(c.written);
        EXPECT_EQ(config.language(), c.written);
        EXPECT_EQ(config.languageIndex(), c.index) << c.written;
    }
}

TEST(GameConfigTest, SettingByIndexChangesTheIdOnlyForKnownIndices) {
    struct Case {
        unsigned index;
        const char* id;
    };
    // Starts from "spanish" so that an id left alone can be told from a fallback to English. Index
    // 7 is stored as 7, but the id stays "spanish".
    for (const Case& c : {Case{2, "spanish"}, Case{1, "english"}, Case{0, "spanish"}, Case{7, "spanish"}}) {
        GameConfig config;
        config.setLanguage("spanish");
        config.setLanguagByIndex(c.index);
        EXPECT_EQ(config.language(), c.id) << c.index;
        EXPECT_EQ(config.languageIndex(), c.index);
    }
}

TEST(GameConfigTest, HandAndSoundAreStoredAsGiven) {
    GameConfig config;
    config.setHandDexterityId(GameConfig::HANDDEXTERITY_ID_LEFTHANDED);
    config.setSfxOn(true);
    EXPECT_EQ(config.handDexterityId(), "left");
    EXPECT_TRUE(config.sfxOn());
}
