/*
 * Fills the caller's ArtNeeds with one entry per symbol: its name, the clips it must hold by
 * instance name or path, its frame labels, and a frame count. The one function here only adds
 * entries; it opens no art and compares nothing itself. The names are plain strings, so the
 * compiler cannot notice when one of them stops matching the art.
 */
#include "ShellArtNeeds.h"

namespace game {

void declareShellArtNeeds(platform::ArtNeeds& needs) {
    // One label for each pairing of state and language: 2 states x 2 languages = 4, the frame
    // count HandDexterityButton is given below.
    const std::vector<std::string> toggle = {"on_en", "off_en", "on_es", "off_es"};
    // Symbols whose frames 1 and 2 are English and Spanish.
    for (const char* s : {"StartButton",
                          "ResumeGameButton",
                          "ConfigButton",
                          "InstructionsButton",
                          "CreditsButton",
                          "GoogleGamesButton",
                          "GoogleGamesSignOutButton",
                          "GoogleAchievementsButton",
                          "QuitGameButton",
                          "YesButton",
                          "NoButton",
                          "SkipButton",
                          "ContinueButton",
                          "ConfigTitle",
                          "ConfigLanguageTitle",
                          "ConfirmTitle",
                          "ConfirmText",
                          "InstructionsTitle",
                          "InstructionsText",
                          "CreditsTitle",
                          "CreditsText",
                          "FinalTitle",
                          "FinalText",
                          "AchievementsTitle"})
        needs.require({s, {}, {}, 2});

    // The child "preloader" and the label "main" are the values of OrvenneMain::PRELOADER_NAME and
    // LABEL_MAIN written out again, so a change to either constant has to be made here too. A
    // slash steps into a clip: "preloader/logo" is the logo inside the preloader.
    needs.require({"OrvenneMain", {"preloader", "preloader/back_mc", "preloader/logo"}, {"main"}, 2});
    needs.require({"PreloaderMovie", {"back_mc", "logo"}, {}, 2});
    needs.require({"Pallmoth", {}, {}, 2});

    needs.require({"LanguageSelectionPage", {"englishButton", "spanishButton"}, {}, 0});
    needs.require(
        {"MenuPage",
         {"startButton", "resumeGameButton", "configButton", "instructionsButton", "creditsButton", "googleGamesButton",
          "googleGamesSignOutButton", "googleGamesAchievementsButton", "facebookButton", "twitterButton", "debugText"},
         {},
         0});
    needs.require({"ConfigPage",
                   {"title", "languageTitle", "languageEnglishButton", "languageSpanishButton", "handDexterityButton",
                    "quitGameButton", "backButton"},
                   {},
                   0});
    needs.require({"HandDexterityButton", {}, toggle, 4});
    needs.require({"ConfirmPage", {"title", "confirmText", "yesButton", "noButton", "coverMovie"}, {}, 0});
    needs.require({"InstructionsPage", {"title", "creditsText", "backButton"}, {}, 0});
    needs.require({"CreditsPage",
                   {"title", "creditsText", "backButton", "twitterButton", "facebookButton", "tumbledrakeButton"},
                   {},
                   0});
    needs.require(
        {"FinalPage", {"title", "finalText", "backButton", "twitterButton", "facebookButton", "bird"}, {}, 0});
    needs.require({"FinalPageBird", {}, {"flying"}, 0});
    // Two languages of eight and of eleven pictures.
    needs.require({"IntroPage", {"skipButton", "continueButton"}, {}, 16});
    // Eleven pictures in two languages make 2 x 11 = 22 frames, against 2 x 8 = 16 for the intro,
    // so one more picture in either story adds two to its count.
    needs.require({"OutroPage", {"skipButton", "continueButton", "bedroomBack"}, {}, 22});
    needs.require({"Room_Bedroom1",
                   {"itemPiranha", "itemRespirator", "itemClosetKey", "itemSidePadlockDebris", "itemSidePadlock",
                    "itemSideChest", "moverBedroom2", "moverBedroom4"},
                   {},
                   0});
    needs.require({"Bedroom1Piranha", {}, {"alive", "deadpiranha"}, 0});
    needs.require({"Bedroom1Respirator", {}, {"animationLoop", "pegged"}, 0});
    needs.require({"Bedroom1SideChest", {}, {"closed", "opened"}, 0});
    needs.require({"Bedroom1SidePadlock", {}, {"frozen", "shattered"}, 0});

    std::vector<std::string> rows;
    // Rows count from 1, giving "row1/nameText" to "row24/nameText". The 24 is the size of
    // GameServicesSettings::ACHIEVEMENTS written as a literal, so a longer or shorter list there
    // needs this bound changed as well.
    for (int i = 1; i <= 24; ++i) rows.push_back("row" + std::to_string(i) + "/nameText");
    // The title joins the same vector, so the page is asked for 24 + 1 = 25 children.
    rows.push_back("title");
    needs.require({"AchievementsPage", rows, {}, 0});
    needs.require({"AchievementRow", {"nameText"}, {}, 2});
}

}  // namespace game
