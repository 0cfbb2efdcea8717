/*
 * Holds the page ids and the achievement list to fixed expectations, then feeds that same list to
 * the local game services and reads the unlocked entries back. The expected achievements are
 * compared by position, so a change of order fails as well as a changed id. The service runs
 * against a temporary directory named in an environment variable, which has to be set before the
 * service is built.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "config/GameServicesSettings.h"
#include "model/AchievementsData.h"
#include "model/PagesData.h"
#include "platform/LocalGameServices.h"
#include "platform/Stage.h"

namespace {

// In the order the achievements are declared.
const std::vector<std::string> kAchievementIds = {
    AchievementsData::achievementBusboy,
    AchievementsData::achievementShedSomeLight,
    AchievementsData::achievementCatBurglar,
    AchievementsData::achievementCelebrationTime,
    AchievementsData::achievementAccidentalPyromaniac,
    AchievementsData::achievementEngineer,
    AchievementsData::achievementASqueakForHelp,
    AchievementsData::achievementSafeCracker,
    AchievementsData::achievementHeliosTheAlmighty,
    AchievementsData::achievementCrosswordSolver,
    AchievementsData::achievementKeyHunt,
    AchievementsData::achievementInNeedOfFreshAir,
    AchievementsData::achievementOrvenned,
    AchievementsData::achievementFateUnknown,
    AchievementsData::achievementCuriosityDidntKillTheCat,
    AchievementsData::achievementSpeedrun,
    AchievementsData::achievementPopGoesTheWorld,
    AchievementsData::achievementStopTheAnimalCruelty,
    AchievementsData::achievementLungsOfSteel,
    AchievementsData::achievementBurntTongue,
    AchievementsData::achievementWhatDoesItSay,
    AchievementsData::achievementBeastWhisperer,
    AchievementsData::achievementYuckityYuck,
    AchievementsData::achievementBardling,
};

}  // namespace

TEST(PageAndAchievementIdsTest, PageIdsAreTheTenPageNames) {
    const std::vector<std::string> ids = {
        PagesData::PAGEID_LANGUAGESELECTION,
        PagesData::PAGEID_MENU,
        PagesData::PAGEID_INTRO,
        PagesData::PAGEID_GAME,
        PagesData::PAGEID_OUTRO,
        PagesData::PAGEID_INSTRUCTIONS,
        PagesData::PAGEID_CONFIG,
        PagesData::PAGEID_CREDITS,
        PagesData::PAGEID_FINAL,
        PagesData::PAGEID_CONFIRM,
    };
    // The expected names are written out as literals, so a changed constant fails here even though
    // the code that uses it still compiles.
    EXPECT_EQ(ids, (std::vector<std::string>{"language", "menu", "intro", "game", "outro", "instructions", "config",
                                             "credits", "final", "confirm"}));
}

TEST(PageAndAchievementIdsTest, AchievementIdsAreDistinctAndListedWithNamesInOrder) {
    const auto list = GameServicesSettings::achievementList();
    // Has to stop the test on a mismatch, since the loop uses one index for both lists and could
    // run past the end of the shorter one.
    ASSERT_EQ(list.size(), kAchievementIds.size());
    std::set<std::string> ids, names;
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i].first, kAchievementIds[i]) << i;
        EXPECT_FALSE(list[i].first.empty()) << i;
        EXPECT_FALSE(list[i].second.empty()) << i;
        ids.insert(list[i].first);
        names.insert(list[i].second);
    }
    // A set drops duplicates, so 24 entries left means that no id occurs twice; the same goes for
    // the names.
    EXPECT_EQ(ids.size(), 24u);
    EXPECT_EQ(names.size(), 24u);
    EXPECT_FALSE(AchievementsData::GOOGLEGAMESSERVICES_APPID.empty());
}

TEST(PageAndAchievementIdsTest, TheLocalProviderUnlocksTheGamesAchievements) {
    char pattern[] = "/tmp/orvenne-ids-XXXXXX";
    // mkdtemp writes the chosen name over the X characters, so the pattern is a writable array and
    // holds the real path from here on.
    ASSERT_NE(mkdtemp(pattern), nullptr);
    ::setenv("ORVENNE_DATA_DIR", pattern, 1);
    {
        // The inner scope destroys the service and the stage before the variable is unset and the
        // directory removed.
        platform::Stage stage;
        platform::LocalGameServices services(GameServicesSettings::achievementList());
        services.create();
        services.signIn();
        stage.advance(1);
        ASSERT_TRUE(services.isSignedIn());
        services.unlockAchievement(AchievementsData::achievementSpeedrun);
        // Unlocking a second time must neither fail nor touch another entry: the loop below
        // expects exactly this one to be unlocked.
        services.unlockAchievement(AchievementsData::achievementSpeedrun);

        auto entries = services.entries();
        ASSERT_EQ(entries.size(), 24u);
        for (const auto& entry : entries)
            EXPECT_EQ(entry.unlocked, entry.id == AchievementsData::achievementSpeedrun) << entry.id;
        // Entries keep the order of the list; counted from 0, this achievement is number 15 in
        // kAchievementIds.
        EXPECT_EQ(entries[15].name, "Speedrun");
    }
    ::unsetenv("ORVENNE_DATA_DIR");
    std::filesystem::remove_all(pattern);
}
