/*
 * Runs the root clip of the game from loading to the final page: a preloader shows while the art
 * is read in slices, then the pages are built, the save slot is read, and the pages' signals are
 * turned into page swaps, saves, setting changes and achievements. The start is a chain that
 * startOn sets off: init, preloader, fade, createDisplayElements, loadGame, each needing what the
 * one before it made. Saving depends on shared flags: _saveGameEnabled is true only after a swap
 * to the game page, _savePending joins the saves of one event, and _saveGameExists decides whether
 * resuming is offered.
 */
#include "OrvenneMain.h"

#include "framework/preloader/PreloaderMovie.h"
#include "framework/view/ArtBinding.h"
#include "model/AchievementsData.h"
#include "model/PagesData.h"
#include "platform/ArtLibrary.h"
#include "platform/Debug.h"
#include "platform/LocalGameServices.h"
#include "platform/LocalStore.h"
#include "platform/Stage.h"
#include "platform/Tween.h"
#include "view/GameTextBox.h"
#include "view/pages/AchievementsPage.h"
#include "view/pages/ConfigPage.h"
#include "view/pages/ConfirmPage.h"
#include "view/pages/CreditsPage.h"
#include "view/pages/FinalPage.h"
#include "view/pages/GamePage.h"
#include "view/pages/InstructionsPage.h"
#include "view/pages/IntroPage.h"
#include "view/pages/LanguageSelectionPage.h"
#include "view/pages/MenuPage.h"
#include "view/pages/OutroPage.h"

namespace {

// The root's own symbol and what its first frame shows must be there before
// the root can be built; the rest of the art loads while the preloader shows.
const platform::Symbol* rootSymbol() {
    platform::ArtLibrary& art = platform::ArtLibrary::shared();
    // Runs while the Clip base is being built, before any member exists. A loadStep that returns
    // false also ends the loop, so missing art cannot keep it spinning.
    while (!art.hasSymbol(OrvenneMain::SYMBOL) || !art.hasSymbol("PreloaderMovie") || !art.hasSymbol("Pallmoth"))
        if (!art.loadStep()) break;
    return &art.symbol(OrvenneMain::SYMBOL);
}

}  // namespace

DisplayMetrics OrvenneMain::designDisplay() {
    return {platform::Stage::kWidth, platform::Stage::kHeight, platform::Stage::kWidth, platform::Stage::kHeight};
}

// The destructor still takes its listeners off gameServices, so the services must outlive this
// object.
OrvenneMain::OrvenneMain(platform::GameServices& gameServices, platform::Browser& browser, DisplayMetrics display)
    : platform::Clip("orvenneMain", rootSymbol()), _gameServices(gameServices), _browser(browser), _display(display) {
    // The window shows the whole design area, scaled with its aspect kept.
    if (_gameServices.isSupported()) {
        _gameServices.create();
        // Stays false when the services are unsupported; signing in or out, unlocking and showing
        // achievements all test it first.
        _googleGamesSupported = true;
        _gameServices.signalOnSignedIn.add(this, &OrvenneMain::onSignedIn);
        _gameServices.signalOnSignInFailed.add(this, &OrvenneMain::onSignInFailed);
        _gameServices.signalOnSignedOut.add(this, &OrvenneMain::onSignedOut);
    }
    platform::Lifecycle& life = platform::Stage::current().lifecycle();
    life.setRunsInBackground(true);
    life.signalOnDeactivate.add(this, &OrvenneMain::handleDeactivate);
    life.signalOnActivate.add(this, &OrvenneMain::handleActivate);

    _gameConfig = std::make_unique<GameConfig>();
    // The language manager is built on the config, so the config comes first.
    _languageManager = std::make_unique<LanguageManager>(*_gameConfig);
    _sessionManager = std::make_unique<SessionManager>();
    _saveGameEnabled = false;
    _saveGameExists = false;
    // The rest starts once the game is on the display (startOn).
}

OrvenneMain::~OrvenneMain() {
    // A preloader still showing listens to this object's progress: it goes
    // first, while that signal still exists.
    if (_preloaderMovie) {
        removeChild(_preloaderMovie);
        _preloaderMovie = nullptr;
    }
    _gameServices.signalOnSignedIn.removeAllOf(this);
    _gameServices.signalOnSignInFailed.removeAllOf(this);
    _gameServices.signalOnSignedOut.removeAllOf(this);
    // The listener added in createDisplayElements captures this object, so it must not outlive it.
    if (auto* local = dynamic_cast<platform::LocalGameServices*>(&_gameServices))
        local->signalOnShowAchievements.removeAllOf(this);
    // Stage::current() is asked for only while there is a stage. The end-of-event listener may
    // still be waiting from saveSession.
    if (platform::Stage::exists()) {
        platform::Lifecycle& life = platform::Stage::current().lifecycle();
        life.signalOnDeactivate.removeAllOf(this);
        life.signalOnActivate.removeAllOf(this);
        platform::Stage::current().signalOnEventEnd.removeAllOf(this);
    }
}

// The display takes ownership, and the plain pointer kept from add is what remains usable after
// the move. The game is built up only once it is a child of the display.
OrvenneMain& OrvenneMain::startOn(platform::Clip& display, std::unique_ptr<OrvenneMain> game) {
    OrvenneMain* raw = display.add(std::move(game));
    raw->onAddedToDisplay();
    return *raw;
}

void OrvenneMain::onAddedToDisplay() {
    // A second call must not build the children and the preloader again.
    if (!_initDone) init();
}

void OrvenneMain::init() {
    _initDone = true;
    // The platform has no context menu to hide.
    artbinding::buildChildren(*this);
    // The preloader on frame 1, the pages from "main" on.
    platform::ArtNeeds::needLabels(*this, {LABEL_MAIN}, 2);
    gotoAndStop(1);
    _pageManager = std::make_unique<PageManager>();
    setStageSize();
}

void OrvenneMain::setStageSize() {
    // Made before the preloader, which takes its dimensions from it; several pages are later built
    // with the same object.
    _sizeData = std::make_unique<SizeData>(_display);
    _preloaderMovie = artbinding::bind<PreloaderMovie>(*this, PRELOADER_NAME);
    _preloaderMovie->bindArt();
    _preloaderMovie->setDimensions(*_sizeData);
    _preloaderMovie->setMovieToPreload(this);
    // Both listeners are on before start(), so neither a load frame nor the end of the animation
    // can be missed. addOnce keeps the fade from being started twice.
    _preloaderMovie->signalOnAnimationFinished.addOnce(this, &OrvenneMain::onMoviePreloaded);
    signalOnEnterFrame.add(this, &OrvenneMain::onLoadFrame);
    _preloaderMovie->start();
}

// The figures are those of the shared art library, which onLoadFrame moves forward, not of this
// clip.
std::size_t OrvenneMain::bytesLoaded() const { return platform::ArtLibrary::shared().bytesLoaded(); }

std::size_t OrvenneMain::bytesTotal() const { return platform::ArtLibrary::shared().bytesTotal(); }

void OrvenneMain::onLoadFrame() {
    platform::ArtLibrary& art = platform::ArtLibrary::shared();
    // A budget for one frame, so that the preloader keeps moving while art loads. With 1000 bytes
    // loaded and a budget of 500, steps run until the count reaches 1500 or more, since the last
    // step may go past the limit.
    const std::size_t until = art.bytesLoaded() + LOAD_BYTES_PER_FRAME;
    while (!art.loaded() && art.bytesLoaded() < until) art.loadStep();
    // The listener goes once everything is in, but the dispatch below still follows, so the
    // complete count is reported too.
    if (art.loaded()) signalOnEnterFrame.remove(this, &OrvenneMain::onLoadFrame);
    signalOnProgress.dispatch();
}

void OrvenneMain::onMoviePreloaded() { destroyPreloader(); }

void OrvenneMain::destroyPreloader() {
    // The preloader stays a child until the fade is over; only the callback removes it.
    platform::Tweens::to(_preloaderMovie, PRELOADER_FADE_MS,
                         {.alpha = 0.0f, .onComplete = [this] { onPreloaderDisappeared(); }});
}

void OrvenneMain::onPreloaderDisappeared() {
    _preloaderMovie->setVisible(false);
    removeChild(_preloaderMovie);
    // Cleared so that the destructor does not remove the preloader a second time.
    _preloaderMovie = nullptr;
    gotoAndStop(LABEL_MAIN);
    createDisplayElements();
}

// Connects the swap signal every such page shares, then gives the page to this clip. The returned
// pointer does not own the page; it stays good as long as the page remains a child.
template <class P>
P* OrvenneMain::adoptPage(std::unique_ptr<P> page) {
    page->signalOnShouldSwapToPage.add(this, &OrvenneMain::onShouldSwapToPage);
    return add(std::move(page));
}

void OrvenneMain::createDisplayElements() {
    auto game = std::make_unique<GamePage>(*_sizeData, *_languageManager);
    game->signalOnShouldSaveGame.add(this, &OrvenneMain::onShouldSaveGame);
    game->signalOnShouldUnlockAchievement.add(this, &OrvenneMain::onUnlockAchievement);
    gamePage = adoptPage(std::move(game));

    auto language = std::make_unique<LanguageSelectionPage>(*_sizeData);
    language->signalOnLanguageSelected.add(this, &OrvenneMain::onLanguageSelected);
    languageSelectionPage = adoptPage(std::move(language));

    auto menu = std::make_unique<MenuPage>(_browser);
    menu->signalOnGoogleGamesSignIn.add(this, &OrvenneMain::onGoogleGamesSignIn);
    menu->signalOnGoogleGamesSignOut.add(this, &OrvenneMain::onGoogleGamesSignOut);
    menu->signalOnResumeGameClicked.add(this, &OrvenneMain::onResumeGame);
    menu->signalOnStartClicked.add(this, &OrvenneMain::onNewGame);
    menu->signalOnGoogleGamesAchievementsClicked.add(this, &OrvenneMain::onShouldShowGooglePlayAchievements);
    menuPage = adoptPage(std::move(menu));

    auto confirm = std::make_unique<ConfirmPage>(*_gameConfig);
    confirm->signalOnConfirmed.add(this, &OrvenneMain::onNewGameConfirmed);
    confirmPage = adoptPage(std::move(confirm));

    auto config = std::make_unique<ConfigPage>(*_gameConfig);
    config->signalOnLanguageChanged.add(this, &OrvenneMain::onLanguageSelected);
    config->signalOnHandDexterityChanged.add(this, &OrvenneMain::onHandDexterityChosen);
    configPage = adoptPage(std::move(config));

    auto intro = std::make_unique<IntroPage>(*_sizeData);
    intro->signalOnAnimationFinished.add(this, &OrvenneMain::onIntroAnimationFinished);
    introPage = adoptPage(std::move(intro));

    auto outro = std::make_unique<OutroPage>(*_sizeData);
    outro->signalOnAnimationFinished.add(this, &OrvenneMain::onOutroPlayed);
    outroPage = adoptPage(std::move(outro));

    instructionsPage = adoptPage(std::make_unique<InstructionsPage>(*_gameConfig));
    creditsPage = adoptPage(std::make_unique<CreditsPage>(*_gameConfig, _browser));
    finalPage = adoptPage(std::make_unique<FinalPage>(*_gameConfig, _browser));

    // The local provider's achievements screen lies over every page.
    auto achievements = std::make_unique<AchievementsPage>();
    // A lambda cannot be told apart by object and method, so it is registered under a key made
    // from this object.
    achievements->signalOnShouldClose.add(platform::ListenerKey::handle(this),
                                          [this] { _pageManager->closeOverlay(); });
    achievementsPage = add(std::move(achievements));
    if (auto* local = dynamic_cast<platform::LocalGameServices*>(&_gameServices))
        local->signalOnShowAchievements.add(platform::ListenerKey::handle(this),
                                            [this](const std::vector<platform::AchievementEntry>& entries) {
                                                // The entries are filled in before the overlay
                                                // appears, so it never shows an older list.
                                                achievementsPage->showEntries(entries);
                                                _pageManager->showPageAsOverlay(AchievementsPage::PAGE_ID);
                                            });

    _pageManager->addPage(languageSelectionPage);
    _pageManager->addPage(menuPage);
    _pageManager->addPage(confirmPage);
    _pageManager->addPage(introPage);
    _pageManager->addPage(gamePage);
    _pageManager->addPage(outroPage);
    _pageManager->addPage(instructionsPage);
    _pageManager->addPage(configPage);
    _pageManager->addPage(creditsPage);
    _pageManager->addPage(finalPage);
    _pageManager->addOverlay(achievementsPage);

    // Comes last: loading fills the game page, sets the menu's buttons and asks the page manager
    // for the first page, so all of them must be in place.
    loadGame(SAVE_SLOT);
}

// Reads the slot, gathers what the player must be told, sets the menu's buttons and picks the
// first page: language selection without a stored game, the menu with one.
void OrvenneMain::loadGame(unsigned gameId) {
    _saveGameExists = _sessionManager->loadData(gameId, *_gameConfig, *gamePage);
    _loadNoticePending = _sessionManager->loadWasDamaged();
    // The achievements kept beside the game are told of as the game is.
    if (auto* local = dynamic_cast<platform::LocalGameServices*>(&_gameServices); local && local->damaged())
        _loadNoticePending = true;
    std::string why;
    _readOnly = !platform::LocalStore::mayWrite(why);
    // Needed here for the path without a stored game, which returns before onLanguageSwapped would
    // show the notices.
    showNotices();
    if (_googleGamesSupported) {
        showSignedInButtons(_gameServices.isSignedIn());
    } else {
        menuPage->disableGoogleGamesButton();
        menuPage->disableGoogleGamesSignOutButton();
    }
    if (!_saveGameExists) {
        menuPage->disableResumeButton();
        _pageManager->pageAppear(PagesData::PAGEID_LANGUAGESELECTION);
        return;
    }
    // False because these settings have just been read; writing them back would gain nothing. The
    // hand setting likewise takes the path that does not save.
    onLanguageSwapped(_gameConfig->languageIndex(), false);
    onShouldChangeHandDexterity(_gameConfig->handDexterityId());
    configPage->showHandDexterity(_gameConfig->handDexterityId());
    menuPage->enableResumeButton();
    _pageManager->pageAppear(PagesData::PAGEID_MENU);
}

// The save flag is set before the swap, so a save asked for while pages change already follows the
// rule of the new page.
void OrvenneMain::onShouldSwapToPage(const std::string& newPageId, const PageParams& extra) {
    if (newPageId == PagesData::PAGEID_GAME) {
        _saveGameEnabled = true;
        // Told before the game; once in it, a new record stands.
        if (_loadNoticePending) {
            _loadNoticePending = false;
            // With the flag now off, this takes the load notice away; a read-only notice stays.
            showNotices();
        }
    } else if (newPageId == PagesData::PAGEID_OUTRO) {
        // The outro is reset first and then given the two items' states as they are at this
        // moment.
        outroPage->reset();
        outroPage->setPiranhaStatus(gamePage->roomBedroom1->itemPiranha->status());
        outroPage->setRespiratorStatus(gamePage->roomBedroom1->itemRespirator->status());
        _saveGameEnabled = false;
    } else {
        _saveGameEnabled = false;
    }
    _pageManager->pageSwap(newPageId, extra);
}

void OrvenneMain::onShouldSaveGame() { saveSession(SAVE_SLOT); }

void OrvenneMain::saveSession(unsigned sessionId) {
    // Tested when a save is asked for, not when it is written: a tap that saves and then leaves
    // the game page still gets its write at the end of the event.
    if (!_saveGameEnabled) return;
    // One tap asks for many saves. They are written once, when the event
    // ends, so the store holds the state after the whole tap, never half of it.
    if (platform::Stage::exists() && platform::Stage::current().inEvent()) {
        // Only the first request of an event registers the listener; five requests in one tap
        // still make one write.
        if (!_savePending) {
            _savePending = true;
            platform::Stage::current().signalOnEventEnd.addOnce(this, &OrvenneMain::onEventEnded);
        }
        return;
    }
    writeSession(sessionId);
}

void OrvenneMain::onEventEnded() {
    // Lowered so that the next event's first save registers the listener again.
    _savePending = false;
    writeSession(SAVE_SLOT);
}

void OrvenneMain::writeSession(unsigned sessionId) {
    platform::debugLine("== Saving Game == ");
    if (!_sessionManager->saveSession(sessionId, *_gameConfig, *gamePage)) {
        // Told once for each run of failures: every tap of a full disk would
        // otherwise hide the game's own replies.
        if (!_saveFailing) {
            gamePage->onWriteMessage(TEXT_SAVE_FAILED);
            // Read back from the box because that holds the words shown, while TEXT_SAVE_FAILED
            // only names them. Comparing with it later tells whether the failure is still on show.
            // For two failures and then a success, the failure is written once and replaced by
            // TEXT_SAVED, unless another reply has taken its place.
            _saveFailedLine = gamePage->gameTextBox->text();
        }
        _saveFailing = true;
        return;
    }
    // A failure still on show would say the game is not saved when it is.
    if (_saveFailing && gamePage->gameTextBox->text() == _saveFailedLine) gamePage->onWriteMessage(TEXT_SAVED);
    _saveFailing = false;
    // Resume is offered only once there is a game written to resume.
    if (!_saveGameExists) {
        // From now on a new game also asks for confirmation first, see onNewGame.
        _saveGameExists = true;
        menuPage->enableResumeButton();
    }
}

void OrvenneMain::showNotices() {
    std::string english, spanish;
    // Adds a line to both languages at once, with a space between lines but none before the first,
    // so the two texts carry the same notices in the same order.
    auto add = [&english, &spanish](const std::string& en, const std::string& es) {
        english += (english.empty() ? "" : " ") + en;
        spanish += (spanish.empty() ? "" : " ") + es;
    };
    if (_loadNoticePending)
        add(_languageManager->getStringIn(GameConfig::LANGUAGE_ID_ENGLISH, TEXT_LOAD_FAILED).value_or(""),
            _languageManager->getStringIn(GameConfig::LANGUAGE_ID_SPANISH, TEXT_LOAD_FAILED).value_or(""));
    if (_readOnly) add(NoticeLine::NOTHING_SAVED.english, NoticeLine::NOTHING_SAVED.spanish);
    // The first page speaks both languages, the menu the one chosen.
    languageSelectionPage->notice->show(english.empty() ? "" : english + "\n" + spanish);
    menuPage->notice->show(_gameConfig->language() == GameConfig::LANGUAGE_ID_SPANISH ? spanish : english);
}

// There are three outcomes: nothing when the change came from loading, a full save on the game
// page, and the settings alone elsewhere.
void OrvenneMain::onGameConfigChanged(bool mustSaveGame) {
    if (!mustSaveGame) return;
    if (_saveGameEnabled) {
        saveSession(SAVE_SLOT);
        return;
    }
    // Off the game page no save is made, but a setting the player chose must
    // not wait for one: it is written alone, beside the stored game.
    _sessionManager->saveSettings(SAVE_SLOT, *_gameConfig);
}

void OrvenneMain::onLanguageSelected(unsigned languageIndex) { onLanguageSwapped(languageIndex, true); }

void OrvenneMain::onLanguageSwapped(unsigned newLanguageIndex, bool mustSaveGame) {
    _pageManager->changeLanguage(newLanguageIndex);
    // The config must have the new language before showNotices, which picks the menu's text by it,
    // and before onGameConfigChanged, which stores it.
    _gameConfig->setLanguagByIndex(newLanguageIndex);
    // The captions the art draws in both languages follow too.
    platform::Stage::current().setCaptionLanguage(static_cast<int>(newLanguageIndex));
    gamePage->changeLanguage(newLanguageIndex);
    showNotices();
    onGameConfigChanged(mustSaveGame);
}

void OrvenneMain::onShouldChangeHandDexterity(const std::string& newDexterity) {
    // Recorded, so that it is stored with the settings like the language.
    _gameConfig->setHandDexterityId(newDexterity);
    // No save is made here, so loadGame can use this too; onHandDexterityChosen adds the save for
    // a choice the player makes.
    gamePage->setHandDexterity(newDexterity);
}

void OrvenneMain::onHandDexterityChosen(const std::string& newDexterity) {
    onShouldChangeHandDexterity(newDexterity);
    onGameConfigChanged(true);
}

void OrvenneMain::onNewGame() {
    // Starting over would replace a stored game, so the player is asked first; the confirm page's
    // signal then leads to onNewGameConfirmed.
    if (_saveGameExists)
        onShouldSwapToPage(PagesData::PAGEID_CONFIRM, {});
    else
        onNewGameConfirmed();
}

void OrvenneMain::onNewGameConfirmed() {
    gamePage->shouldShowIntroText = true;
    // The pages are reset before the intro, whose swap leaves saving off. The stored game
    // therefore stays as it was until the game page is entered and asks for a save.
    _pageManager->resetAll();
    onShouldSwapToPage(PagesData::PAGEID_INTRO, {});
}

// Nothing is read from the store here: the game page already holds what loadGame put into it or
// what has been played since.
void OrvenneMain::onResumeGame() { onShouldSwapToPage(PagesData::PAGEID_GAME, {}); }

void OrvenneMain::onIntroAnimationFinished() { onShouldSwapToPage(PagesData::PAGEID_GAME, {}); }

void OrvenneMain::onOutroPlayed() {
    onShouldSwapToPage(PagesData::PAGEID_FINAL, {});
    // Finishing earns this one every time; the three below depend on how the game was played. They
    // ask the game page for its state, so it must not be reset before them.
    onUnlockAchievement(AchievementsData::achievementOrvenned);
    if (!gamePage->checkFishAlive()) onUnlockAchievement(AchievementsData::achievementFateUnknown);
    if (!gamePage->checkIsLocksmithHidden()) onUnlockAchievement(AchievementsData::achievementCuriosityDidntKillTheCat);
    if (gamePage->wasRecordTime()) onUnlockAchievement(AchievementsData::achievementSpeedrun);
}

// The support flag is tested first, so isSignedIn() is not asked of services that were never
// created.
bool OrvenneMain::playerSignedIn() const { return _googleGamesSupported && _gameServices.isSignedIn(); }

void OrvenneMain::onUnlockAchievement(const std::string& achievementId) {
    platform::debugLine("unlock achievement " + achievementId);
    // Without a signed-in player the request is only logged; it is not kept for a later sign-in.
    if (playerSignedIn()) _gameServices.unlockAchievement(achievementId);
}

void OrvenneMain::onGoogleGamesSignIn() {
    if (_googleGamesSupported) _gameServices.signIn();
}

void OrvenneMain::onGoogleGamesSignOut() {
    if (_googleGamesSupported) _gameServices.signOut();
}

void OrvenneMain::onShouldShowGooglePlayAchievements() {
    if (playerSignedIn()) _gameServices.showAchievements();
}

// Keeps the two buttons opposite, so the menu offers either signing in or signing out.
void OrvenneMain::showSignedInButtons(bool signedIn) {
    if (signedIn) {
        menuPage->disableGoogleGamesButton();
        menuPage->enableGoogleGamesSignOutButton();
    } else {
        menuPage->enableGoogleGamesButton();
        menuPage->disableGoogleGamesSignOutButton();
    }
}

void OrvenneMain::onSignedIn() {
    platform::debugLine("player signed in – ready to use google games services!");
    // Before the menu exists the start-up load sets its buttons.
    if (!menuPage) return;
    menuPage->trackThis("onSignedIn");
    showSignedInButtons(true);
}

void OrvenneMain::onSignInFailed() {
    platform::debugLine("something went wrong signing in.");
    // The listeners are on from construction, but the menu is built only after the preloader, so a
    // failure may arrive before it.
    if (!menuPage) return;
    menuPage->trackThis("onSignInFailed");
    showSignedInButtons(false);
}

void OrvenneMain::onSignedOut() {
    platform::debugLine("player signed out.");
    if (!menuPage) return;
    menuPage->trackThis("onSignedOut");
    showSignedInButtons(false);
}

void OrvenneMain::handleDeactivate() {
    // The game goes on running in the background, so it is drawn at low quality until it is active
    // again.
    platform::Stage::current().lifecycle().setRenderQuality(platform::RenderQuality::Low);
}

void OrvenneMain::handleActivate() {
    // Sets the best quality outright; what was in use before the deactivation is not remembered.
    platform::Stage::current().lifecycle().setRenderQuality(platform::RenderQuality::Best);
}
