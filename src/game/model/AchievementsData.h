/*
 * Gives game code one named string for the application id and for each achievement, copied from
 * the build settings when the program's static data is set up. Changing an id is therefore done in
 * the settings, not here.
 */
#pragma once
// The game-services application id and the 24 achievement ids, passed to the
// provider unchanged. The values are build settings.
#include <string>

#include "config/GameServicesSettings.h"

// Holds constants only. As inline members they need no separate definition, and the including
// sources share one object for each name.
class AchievementsData {
public:
    // No instance can be made; the constants are read through the class name.
    AchievementsData() = delete;

    // Taken whole, whereas an achievement's setting is a record from which only the id member is
    // copied.
    inline static const std::string GOOGLEGAMESSERVICES_APPID = GameServicesSettings::APP_ID;

    // The names here and in the settings match word for word, camel case against upper case:
    // achievementBusboy takes BUSBOY. A wrong pairing would still compile, since the ids all
    // convert to strings, so keep both sides of a line in step when adding or renaming one.
    inline static const std::string achievementBusboy = GameServicesSettings::BUSBOY.id;
    inline static const std::string achievementShedSomeLight = GameServicesSettings::SHED_SOME_LIGHT.id;
    inline static const std::string achievementCatBurglar = GameServicesSettings::CAT_BURGLAR.id;
    inline static const std::string achievementCelebrationTime = GameServicesSettings::CELEBRATION_TIME.id;
    inline static const std::string achievementAccidentalPyromaniac = GameServicesSettings::ACCIDENTAL_PYROMANIAC.id;
    inline static const std::string achievementEngineer = GameServicesSettings::ENGINEER.id;
    inline static const std::string achievementASqueakForHelp = GameServicesSettings::A_SQUEAK_FOR_HELP.id;
    inline static const std::string achievementSafeCracker = GameServicesSettings::SAFE_CRACKER.id;
    inline static const std::string achievementHeliosTheAlmighty = GameServicesSettings::HELIOS_THE_ALMIGHTY.id;
    inline static const std::string achievementCrosswordSolver = GameServicesSettings::CROSSWORD_SOLVER.id;
    inline static const std::string achievementKeyHunt = GameServicesSettings::KEY_HUNT.id;
    inline static const std::string achievementInNeedOfFreshAir = GameServicesSettings::IN_NEED_OF_FRESH_AIR.id;
    inline static const std::string achievementOrvenned = GameServicesSettings::ORVENNED.id;
    inline static const std::string achievementFateUnknown = GameServicesSettings::FATE_UNKNOWN.id;
    // The apostrophe of "didn't" is dropped on both sides.
    inline static const std::string achievementCuriosityDidntKillTheCat =
        GameServicesSettings::CURIOSITY_DIDNT_KILL_THE_CAT.id;
    inline static const std::string achievementSpeedrun = GameServicesSettings::SPEEDRUN.id;
    inline static const std::string achievementPopGoesTheWorld = GameServicesSettings::POP_GOES_THE_WORLD.id;
    inline static const std::string achievementStopTheAnimalCruelty = GameServicesSettings::STOP_THE_ANIMAL_CRUELTY.id;
    inline static const std::string achievementLungsOfSteel = GameServicesSettings::LUNGS_OF_STEEL.id;
    inline static const std::string achievementBurntTongue = GameServicesSettings::BURNT_TONGUE.id;
    inline static const std::string achievementWhatDoesItSay = GameServicesSettings::WHAT_DOES_IT_SAY.id;
    inline static const std::string achievementBeastWhisperer = GameServicesSettings::BEAST_WHISPERER.id;
    inline static const std::string achievementYuckityYuck = GameServicesSettings::YUCKITY_YUCK.id;
    inline static const std::string achievementBardling = GameServicesSettings::BARDLING.id;
};
