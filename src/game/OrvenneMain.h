#pragma once
// The root of the game's display and the hub of every page, save and
// achievement request. Its first frame holds the preloader; its frame
// "main" shows once loading is over and the pages are built.
#include <memory>
#include <string>

#include "config/GameConfig.h"
#include "control/SessionManager.h"
#include "framework/control/PageManager.h"
#include "framework/model/SizeData.h"
#include "framework/preloader/LoadingContent.h"
#include "model/LanguageManager.h"
#include "platform/Browser.h"
#include "platform/Clip.h"
#include "platform/GameServices.h"

class PreloaderMovie;
class GamePage;
class LanguageSelectionPage;
class MenuPage;
class ConfirmPage;
class ConfigPage;
class IntroPage;
class OutroPage;
class InstructionsPage;
class CreditsPage;
class FinalPage;
class AchievementsPage;

class OrvenneMain : public platform::Clip, public LoadingContent {
public:
    inline static const std::string SYMBOL = "OrvenneMain";
    inline static const std::string PRELOADER_NAME = "preloader";
    inline static const std::string LABEL_MAIN = "main";
    static constexpr unsigned SAVE_SLOT = 1;
    // The catalogue's lines for a save or a load that failed, and for a save
    // that worked again after failing.
    inline static const std::string TEXT_SAVE_FAILED = "game_saved_error";
    inline static const std::string TEXT_SAVED = "game_saved";
    inline static const std::string TEXT_LOAD_FAILED = "game_restore_error";
    static constexpr double PRELOADER_FADE_MS = 200;
    // Art parsed per displayed frame while the preloader shows.
    static constexpr std::size_t LOAD_BYTES_PER_FRAME = 256 * 1024;

    // The whole design area, as the window shows it.
    static DisplayMetrics designDisplay();

    OrvenneMain(platform::GameServices& gameServices, platform::Browser& browser,
                DisplayMetrics display = designDisplay());
    ~OrvenneMain() override;

    // Puts the game on the display and starts it there.
    static OrvenneMain& startOn(platform::Clip& display, std::unique_ptr<OrvenneMain> game);
    // Runs the on-display start once; startOn calls it.
    void onAddedToDisplay();

    // LoadingContent: the art parsed so far.
    std::size_t bytesLoaded() const override;
    std::size_t bytesTotal() const override;

    // What tests and the play driver look at.
    GameConfig& gameConfig() { return *_gameConfig; }
    LanguageManager& languageManager() { return *_languageManager; }
    PageManager* pageManager() { return _pageManager.get(); }
    const SizeData* sizeData() const { return _sizeData.get(); }
    PreloaderMovie* preloaderMovie() const { return _preloaderMovie; }
    bool saveGameEnabled() const { return _saveGameEnabled; }
    bool saveGameExists() const { return _saveGameExists; }
    // Nothing this run does is written: the data folder cannot be (see main).
    bool readOnly() const { return _readOnly; }
    bool googleGamesSupported() const { return _googleGamesSupported; }
    bool displayBuilt() const { return gamePage != nullptr; }

    // The pages; they exist from the end of the preloader on.
    GamePage* gamePage = nullptr;
    LanguageSelectionPage* languageSelectionPage = nullptr;
    MenuPage* menuPage = nullptr;
    ConfirmPage* confirmPage = nullptr;
    ConfigPage* configPage = nullptr;
    IntroPage* introPage = nullptr;
    OutroPage* outroPage = nullptr;
    InstructionsPage* instructionsPage = nullptr;
    CreditsPage* creditsPage = nullptr;
    FinalPage* finalPage = nullptr;
    // The game services' achievements screen, shown over the menu.
    AchievementsPage* achievementsPage = nullptr;

private:
    void init();
    void setStageSize();
    void onLoadFrame();
    void onMoviePreloaded();
    void destroyPreloader();
    void onPreloaderDisappeared();
    void createDisplayElements();
    // Adds a page to the tree with its requests for other pages routed here.
    template <class P>
    P* adoptPage(std::unique_ptr<P> page);
    void loadGame(unsigned gameId);
    void saveSession(unsigned sessionId);
    void writeSession(unsigned sessionId);
    void onEventEnded();
    void onGameConfigChanged(bool mustSaveGame);
    void showNotices();

    void onShouldSwapToPage(const std::string& newPageId, const PageParams& extra);
    void onShouldSaveGame();
    void onUnlockAchievement(const std::string& achievementId);
    void onLanguageSelected(unsigned languageIndex);
    void onLanguageSwapped(unsigned newLanguageIndex, bool mustSaveGame = true);
    void onShouldChangeHandDexterity(const std::string& newDexterity);
    // The hand the player chose in the settings: laid out and stored.
    void onHandDexterityChosen(const std::string& newDexterity);
    void onNewGame();
    void onNewGameConfirmed();
    void onResumeGame();
    void onIntroAnimationFinished();
    void onOutroPlayed();

    void onGoogleGamesSignIn();
    void onGoogleGamesSignOut();
    void onShouldShowGooglePlayAchievements();
    void onSignedIn();
    void onSignInFailed();
    void onSignedOut();
    void showSignedInButtons(bool signedIn);
    bool playerSignedIn() const;

    void handleDeactivate();
    void handleActivate();

    platform::GameServices& _gameServices;
    platform::Browser& _browser;
    DisplayMetrics _display;

    std::unique_ptr<GameConfig> _gameConfig;
    std::unique_ptr<LanguageManager> _languageManager;
    std::unique_ptr<SessionManager> _sessionManager;
    std::unique_ptr<PageManager> _pageManager;
    std::unique_ptr<SizeData> _sizeData;
    PreloaderMovie* _preloaderMovie = nullptr;
    bool _initDone = false;
    bool _saveGameEnabled = false;
    bool _saveGameExists = false;
    // The last save failed; the player has been told, with this line.
    bool _saveFailing = false;
    std::string _saveFailedLine;
    // The start met a saved game it could not load whole: said on the first
    // page and the menu until a game is played.
    bool _loadNoticePending = false;
    bool _readOnly = false;
    // A save asked for during the event being handled, written when it ends.
    bool _savePending = false;
    bool _googleGamesSupported = false;
};
