#pragma once
// The game's registration with the game-services provider: the application
// id and one id per achievement, with the names the achievements screen shows.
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
    const char* name;         // English
    const char* spanishName;  // what the screen shows in Spanish
};

inline constexpr AchievementSetting BUSBOY{"ach_busboy", "Busboy", "Lavacopas"};
inline constexpr AchievementSetting SHED_SOME_LIGHT{"ach_shed_some_light", "Shed Some Light", "Que se haga la luz"};
inline constexpr AchievementSetting CAT_BURGLAR{"ach_cat_burglar", "Cat Burglar", "Ladrón de guante blanco"};
inline constexpr AchievementSetting CELEBRATION_TIME{"ach_celebration_time", "Celebration Time", "Hora de festejar"};
inline constexpr AchievementSetting ACCIDENTAL_PYROMANIAC{"ach_accidental_pyromaniac", "Accidental Pyromaniac",
                                                          "Pirómano sin querer"};
inline constexpr AchievementSetting ENGINEER{"ach_engineer", "Engineer", "Ingeniero"};
inline constexpr AchievementSetting A_SQUEAK_FOR_HELP{"ach_a_squeak_for_help", "A Squeak for Help",
                                                      "Un chillido de auxilio"};
inline constexpr AchievementSetting SAFE_CRACKER{"ach_safe_cracker", "Safe Cracker", "Revientacajas"};
inline constexpr AchievementSetting HELIOS_THE_ALMIGHTY{"ach_helios_the_almighty", "Helios the Almighty",
                                                        "Helios todopoderoso"};
inline constexpr AchievementSetting CROSSWORD_SOLVER{"ach_crossword_solver", "Crossword Solver", "Crucigramista"};
inline constexpr AchievementSetting KEY_HUNT{"ach_key_hunt", "Key Hunt", "A la caza de llaves"};
inline constexpr AchievementSetting IN_NEED_OF_FRESH_AIR{"ach_in_need_of_fresh_air", "In Need of Fresh Air",
                                                         "Falta aire fresco"};
inline constexpr AchievementSetting ORVENNED{"ach_orvenned", "Orvenned", "Orvenneado"};
inline constexpr AchievementSetting FATE_UNKNOWN{"ach_fate_unknown", "Fate Unknown", "Destino incierto"};
inline constexpr AchievementSetting CURIOSITY_DIDNT_KILL_THE_CAT{
    "ach_curiosity_didnt_kill_the_cat", "Curiosity Didn't Kill the Cat", "La curiosidad no mató al gato"};
inline constexpr AchievementSetting SPEEDRUN{"ach_speedrun", "Speedrun", "Contrarreloj"};
inline constexpr AchievementSetting POP_GOES_THE_WORLD{"ach_pop_goes_the_world", "Pop Goes the World",
                                                       "Y el mundo hizo pum"};
inline constexpr AchievementSetting STOP_THE_ANIMAL_CRUELTY{"ach_stop_the_animal_cruelty", "Stop the Animal Cruelty",
                                                            "Basta de crueldad animal"};
inline constexpr AchievementSetting LUNGS_OF_STEEL{"ach_lungs_of_steel", "Lungs of Steel", "Pulmones de acero"};
inline constexpr AchievementSetting BURNT_TONGUE{"ach_burnt_tongue", "Burnt Tongue", "Lengua quemada"};
inline constexpr AchievementSetting WHAT_DOES_IT_SAY{"ach_what_does_it_say", "What Does It Say?", "¿Qué dice ahí?"};
inline constexpr AchievementSetting BEAST_WHISPERER{"ach_beast_whisperer", "Beast Whisperer", "Encantador de bestias"};
inline constexpr AchievementSetting YUCKITY_YUCK{"ach_yuckity_yuck", "Yuckity Yuck", "¡Puaj, puaj!"};
inline constexpr AchievementSetting BARDLING{"ach_bardling", "Bardling", "Aprendiz de bardo"};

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

// The name of the achievement of this id in the language of this index (2
// Spanish, any other English); nullptr for an id that is none of them.
inline const char* achievementName(const std::string& id, unsigned languageIndex) {
    for (const auto& a : ACHIEVEMENTS)
        if (id == a.id) return languageIndex == 2 ? a.spanishName : a.name;
    return nullptr;
}

// (id, name) pairs, the form the provider is given them in.
inline std::vector<std::pair<std::string, std::string>> achievementList() {
    std::vector<std::pair<std::string, std::string>> list;
    list.reserve(ACHIEVEMENTS.size());
    for (const auto& a : ACHIEVEMENTS) list.emplace_back(a.id, a.name);
    return list;
}

}  // namespace GameServicesSettings
