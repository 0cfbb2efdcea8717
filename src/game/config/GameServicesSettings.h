#pragma once
// The game's registration with the game-services provider: the application
// id and one id per achievement, with the name the achievements screen shows.
// These stand-in ids are what the local provider keeps; a release build for
// a real provider swaps this header's values.
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace GameServicesSettings {

inline constexpr const char* APP_ID = "orvenne_local";

struct AchievementSetting {
    const char* id;
    const char* name;
};

inline constexpr AchievementSetting BUSBOY{"ach_busboy", "Busboy"};
inline constexpr AchievementSetting SHED_SOME_LIGHT{"ach_shed_some_light", "Shed Some Light"};
inline constexpr AchievementSetting CAT_BURGLAR{"ach_cat_burglar", "Cat Burglar"};
inline constexpr AchievementSetting CELEBRATION_TIME{"ach_celebration_time", "Celebration Time"};
inline constexpr AchievementSetting ACCIDENTAL_PYROMANIAC{"ach_accidental_pyromaniac", "Accidental Pyromaniac"};
inline constexpr AchievementSetting ENGINEER{"ach_engineer", "Engineer"};
inline constexpr AchievementSetting A_SQUEAK_FOR_HELP{"ach_a_squeak_for_help", "A Squeak for Help"};
inline constexpr AchievementSetting SAFE_CRACKER{"ach_safe_cracker", "Safe Cracker"};
inline constexpr AchievementSetting HELIOS_THE_ALMIGHTY{"ach_helios_the_almighty", "Helios the Almighty"};
inline constexpr AchievementSetting CROSSWORD_SOLVER{"ach_crossword_solver", "Crossword Solver"};
inline constexpr AchievementSetting KEY_HUNT{"ach_key_hunt", "Key Hunt"};
inline constexpr AchievementSetting IN_NEED_OF_FRESH_AIR{"ach_in_need_of_fresh_air", "In Need of Fresh Air"};
inline constexpr AchievementSetting ORVENNED{"ach_orvenned", "Orvenned"};
inline constexpr AchievementSetting FATE_UNKNOWN{"ach_fate_unknown", "Fate Unknown"};
inline constexpr AchievementSetting CURIOSITY_DIDNT_KILL_THE_CAT{"ach_curiosity_didnt_kill_the_cat",
                                                                 "Curiosity Didn't Kill the Cat"};
inline constexpr AchievementSetting SPEEDRUN{"ach_speedrun", "Speedrun"};
inline constexpr AchievementSetting POP_GOES_THE_WORLD{"ach_pop_goes_the_world", "Pop Goes the World"};
inline constexpr AchievementSetting STOP_THE_ANIMAL_CRUELTY{"ach_stop_the_animal_cruelty", "Stop the Animal Cruelty"};
inline constexpr AchievementSetting LUNGS_OF_STEEL{"ach_lungs_of_steel", "Lungs of Steel"};
inline constexpr AchievementSetting BURNT_TONGUE{"ach_burnt_tongue", "Burnt Tongue"};
inline constexpr AchievementSetting WHAT_DOES_IT_SAY{"ach_what_does_it_say", "What Does It Say?"};
inline constexpr AchievementSetting BEAST_WHISPERER{"ach_beast_whisperer", "Beast Whisperer"};
inline constexpr AchievementSetting YUCKITY_YUCK{"ach_yuckity_yuck", "Yuckity Yuck"};
inline constexpr AchievementSetting BARDLING{"ach_bardling", "Bardling"};

// In the order the achievements screen lists them.
inline constexpr std::array<AchievementSetting, 24> ACHIEVEMENTS{
    BUSBOY,
    SHED_SOME_LIGHT,
    CAT_BURGLAR,
    CELEBRATION_TIME,
    ACCIDENTAL_PYROMANIAC,
    ENGINEER,
    A_SQUEAK_FOR_HELP,
    SAFE_CRACKER,
    HELIOS_THE_ALMIGHTY,
    CROSSWORD_SOLVER,
    KEY_HUNT,
    IN_NEED_OF_FRESH_AIR,
    ORVENNED,
    FATE_UNKNOWN,
    CURIOSITY_DIDNT_KILL_THE_CAT,
    SPEEDRUN,
    POP_GOES_THE_WORLD,
    STOP_THE_ANIMAL_CRUELTY,
    LUNGS_OF_STEEL,
    BURNT_TONGUE,
    WHAT_DOES_IT_SAY,
    BEAST_WHISPERER,
    YUCKITY_YUCK,
    BARDLING,
};

// (id, name) pairs, the form the provider is given them in.
inline std::vector<std::pair<std::string, std::string>> achievementList() {
    std::vector<std::pair<std::string, std::string>> list;
    list.reserve(ACHIEVEMENTS.size());
    for (const auto& a : ACHIEVEMENTS) list.emplace_back(a.id, a.name);
    return list;
}

}  // namespace GameServicesSettings
